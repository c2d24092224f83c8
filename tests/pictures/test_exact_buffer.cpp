// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/exact_buffer.h"

#include <QtGlobal>
#include <gtest/gtest.h>
#include <limits>

using namespace tessalume;

namespace {

// What Qt would print to the player's terminal while the test runs.
QString warnings;

void Catch(QtMsgType, const QMessageLogContext&, const QString& message) {
    warnings += message + QLatin1Char('\n');
}

struct SeekCase {
    const char* Name;
    qint64 Pos;
    bool Inside;
};

class ExactBufferSeek : public ::testing::TestWithParam<SeekCase> {};

// A header may point anywhere: outside the file the seek fails quietly and the file counts as
// ended, inside it the reading goes on from there.
TEST_P(ExactBufferSeek, OutsideTheFileIsItsEndAndNoWarning) {
    const SeekCase& c = GetParam();
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler(Catch);
    ExactBuffer buffer(QByteArray("0123456789"));
    const bool sought = buffer.seek(c.Pos);
    qInstallMessageHandler(before);
    EXPECT_EQ(sought, c.Inside);
    EXPECT_EQ(buffer.RanOut(), !c.Inside);
    EXPECT_EQ(warnings, QString());
    if (c.Inside) {
        EXPECT_EQ(buffer.pos(), c.Pos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Places, ExactBufferSeek,
    ::testing::Values(SeekCase{"Start", 0, true}, SeekCase{"Middle", 4, true},
                      SeekCase{"End", 10, true}, SeekCase{"PastTheEnd", 11, false},
                      SeekCase{"FarBeforeTheStart", -985249461, false},
                      SeekCase{"JustBeforeTheStart", -1, false},
                      SeekCase{"Lowest", std::numeric_limits<qint64>::min(), false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(ExactBuffer, AShortReadIsTheEndOfTheFile) {
    ExactBuffer buffer(QByteArray("0123"));
    char bytes[8];
    EXPECT_EQ(buffer.read(bytes, 4), 4);
    EXPECT_FALSE(buffer.RanOut());
    EXPECT_EQ(buffer.read(bytes, 1), 0);
    EXPECT_TRUE(buffer.RanOut());
}

} // namespace
