// SPDX-License-Identifier: GPL-3.0-or-later
// The background picture as the configuration dialog offers it: the path labels, which keep the
// mark of a picture or folder that is gone, and the open-picture dialog's filters, which list
// what the folder mode shows.
#include "settings/language.h"
#include "settings/store.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "support_game_home.h"
#include "windows/config/frm_cfg.h"
#include "windows/config/picture_choice.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace tessalume;
using namespace tessalume::window_test;

namespace {

constexpr QChar Ellipsis(0x2026);

} // namespace

class PicturePathsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void LabelKeepsTheMarkAndBothEnds_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("depth");
        QTest::newRow("missing, short") << false << 0;
        QTest::newRow("missing, long") << false << 12;
        QTest::newRow("there, long") << true << 12;
    }
    void LabelKeepsTheMarkAndBothEnds() {
        QFETCH(bool, exists);
        QFETCH(int, depth);
        GameHome home;
        QTemporaryDir dir;
        QString folder = exists ? dir.path() : QStringLiteral("/weg");
        for (int level = 0; level < depth; ++level) {
            folder += QStringLiteral("/Urlaubsbilder-%1").arg(level);
        }
        const QString picture = folder + QStringLiteral("/strand.jpg");
        if (exists) {
            QVERIFY(QDir().mkpath(folder));
            QFile file(picture);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        {
            TSysComp store(home.StoreFile());
            store.SetProgRoot(TessalumeRoot);
            store.SaveRegInt("", "Version", 3);
            store.SaveRegInt("", "Sprache", GermanOffset);
            store.SaveRegStr("Konfiguration", "Hintergrund-Bildchen", picture.toStdString());
            store.SaveRegStr("Konfiguration", "Hintergrund-Verzeichnis", folder.toStdString());
        }
        const auto game = home.StartGame();
        TfrmCfg cfg(game->SysComp());
        for (QLabel* label : {cfg.findChild<QLabel*>(QStringLiteral("lblPic")),
                              cfg.findChild<QLabel*>(QStringLiteral("lblDir"))}) {
            const QString full =
                label == cfg.findChild<QLabel*>(QStringLiteral("lblPic")) ? picture : folder;
            const QString shown = label->text();
            QCOMPARE(label->toolTip(), (exists ? QString() : QStringLiteral("???: ")) + full);
            QCOMPARE(shown.startsWith(QStringLiteral("???: ")), !exists);
            QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->width(),
                     qPrintable(shown));
            // The short path fits whole; the long ones cannot.
            QCOMPARE(shown.contains(Ellipsis), depth > 0);
            if (!shown.contains(Ellipsis)) {
                QCOMPARE(shown, label->toolTip());
                continue;
            }
            // Cut in the middle: where the path begins, and its last part, stay in view.
            const QString path = exists ? shown : shown.mid(5);
            const QStringList ends = path.split(Ellipsis);
            QCOMPARE(ends.size(), 2);
            QVERIFY2(full.startsWith(ends[0]) && full.endsWith(ends[1]) && !ends[0].isEmpty() &&
                         !ends[1].isEmpty(),
                     qPrintable(shown));
        }
    }

    // The "all pictures" filter of each language takes every name the folder mode shows, in any
    // case of letters, and nothing else.
    void AllPicturesFilterTakesWhatTheFolderShows_data() {
        QTest::addColumn<int>("offset");
        QTest::newRow("German") << GermanOffset;
        QTest::newRow("English") << EnglishOffset;
        QTest::newRow("French") << FrenchOffset;
    }
    void AllPicturesFilterTakesWhatTheFolderShows() {
        QFETCH(int, offset);
        const QStringList filters = PictureFilters(LoadStr(offset + TextId::CfgPictureFilter));
        QCOMPARE(filters.size(), 4);
        const QString all = filters[2];
        const QStringList patterns =
            all.section(u'(', -1).chopped(1).split(u' ', Qt::SkipEmptyParts);
        const auto taken = [&](const QString& name) {
            return QDir::match(patterns.join(u' '), name);
        };
        for (const char* name :
             {"a.jpg", "b.JPG", "c.jpeg", "d.JPEG", "e.Jpeg", "f.bmp", "g.BMP"}) {
            QVERIFY2(taken(QString::fromLatin1(name)), name);
        }
        for (const char* name : {"a.png", "b.jpg.txt", "jpeg"}) {
            QVERIFY2(!taken(QString::fromLatin1(name)), name);
        }
        // The JPEG filter of its own takes both endings too.
        QVERIFY(filters[0].contains(QStringLiteral("*.jpeg")));
    }
};

QTEST_MAIN(PicturePathsTest)
#include "qtest_picture_paths.moc"
