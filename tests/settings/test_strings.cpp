// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_lookup.h"
#include "scoped_env.h"
#include "settings/language.h"
#include "settings/load_game_settings.h"
#include "settings/store.h"
#include "settings/strings.h"
#include "settings/text_ids.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace tessalume;

// Failures show texts as text rather than as bytes.
void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Every case of the tables below is shown, and its test named, by its name.
template <class Case>
requires requires(const Case& c) {
    // Limits the template to case structs with a name member, so other types, such as the int
    // parameters of TranslatedBlock, keep gtest's own printing.
    c.name;
}
// gtest finds this through argument-dependent lookup, which works because the case structs live in
// the same unnamed namespace.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}
// gtest builds the test's name from this result, so a case name must be unique within its table
// and hold only letters and digits, without blanks or dashes.
constexpr auto ByName = [](const auto& info) { return std::string(info.param.name); };

// ---------------------------------------------------------------------------------------------
// The German block as shipped.

// The ids of the raw block file, one per text line, in file order; a line that would be
// skipped by the parser fails the test instead of vanishing.
std::vector<int> RawBlockIds(const QByteArray& content, int block) {
    std::vector<int> ids;
    const QList<QByteArray> lines = content.split('\n');
    // The index is kept for the messages, which count lines from 1. A final line break leaves one
    // empty element after the split, which the next check skips.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (line.isEmpty() || line.startsWith('#')) {
            continue;
        }
        const qsizetype tab = line.indexOf('\t');
        bool isNumber = false;
        // Without a tab (-1), or with one in first place (0), there is no id to read; isNumber
        // then stays false and the line fails below.
        const int id = tab > 0 ? line.left(tab).toInt(&isNumber) : 0;
        // The upper bound is exclusive, as it is the first id of the next block. These are EXPECT
        // checks because a fatal ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(isNumber && id >= block * StringBlockSize && id < (block + 1) * StringBlockSize)
            << "line " << i + 1 << ": " << line.toStdString();
        // Stricter than the parser, which accepts Windows line ends (see the WindowsLineEnds
        // case): the shipped files must not have them.
        EXPECT_FALSE(line.endsWith('\r')) << "line " << i + 1;
        // An id outside the block has failed already but is still collected, so the callers can
        // report it as a duplicate or as an extra one too.
        if (isNumber) {
            ids.push_back(id);
        }
    }
    return ids;
}

// Compares the raw file with the named ids in both directions. It must read the file itself: the
// parser keeps the first of two lines with the same id, so a duplicate could not be seen through
// LoadStr.
TEST(StringTable, GermanBlockHoldsExactlyTheNamedTextsOnce) {
    const QByteArray raw = ResourceData("BLOCK0");
    ASSERT_FALSE(raw.isEmpty());
    const std::vector<int> fileIds = RawBlockIds(raw, 0);

    std::map<int, int> timesInFile;
    for (int id : fileIds) {
        ++timesInFile[id];
    }
    for (const auto& [id, times] : timesInFile) {
        EXPECT_EQ(times, 1) << "id " << id << " appears more than once";
    }

    const std::vector<int> named(std::begin(TextId::AllTextIds), std::end(TextId::AllTextIds));
    const std::set<int> namedSet(named.begin(), named.end());
    // A set drops duplicates, so it is smaller than the list as soon as one id is listed twice.
    EXPECT_EQ(namedSet.size(), named.size()) << "an id is listed twice among the named ids";

    for (int id : named) {
        EXPECT_EQ(timesInFile.count(id), 1U) << "id " << id << " missing from block 0";
        EXPECT_FALSE(LoadStr(id).isEmpty()) << "id " << id << " has no text";
    }
    // Every text of the file is one the game asks for.
    for (const auto& [id, times] : timesInFile) {
        EXPECT_EQ(namedSet.count(id), 1U) << "id " << id << " has no name";
    }
    // German has no text for this one. Since the first loop wants every named id in the file, it
    // can't be listed in AllTextIds either.
    EXPECT_EQ(timesInFile.count(TextId::CfgTranslator), 0U);
    // Counts text lines, not distinct ids. Whoever adds or removes a German text has to change
    // this number along with AllTextIds.
    EXPECT_EQ(fileIds.size(), 243U);
}

// One text expected under a full id, that is, with the block's offset already added. The text is
// UTF-8 and compared byte for byte.
struct ExactText {
    const char* name;
    int id;
    const char* text;
};

// Instantiated twice: with German ids as they are, and further down with the offsets of the two
// translations added.
class StoredText : public testing::TestWithParam<ExactText> {};

TEST_P(StoredText, IsStoredExactly) {
    EXPECT_EQ(LoadStr(GetParam().id).toStdString(), GetParam().text);
}

// Picks texts where a slip is easy to miss: umlauts and guillemets, a blank at the end, bars in a
// filter, a line break stored as an escape, and a number kept as text.
INSTANTIATE_TEST_SUITE_P(
    German, StoredText,
    testing::Values(
        ExactText{"StartFailed", TextId::StartFailed,
                  "Während des Starts ist ein Fehler aufgetreten. Bitte die Konfiguration "
                  "zurücksetzen."},
        ExactText{"GameOver", TextId::GameOver, "«Game over» :-("},
        ExactText{"HintStats", TextId::HintStats,
                  "Statistik über die bisherigen Spiele anzeigen..."},
        ExactText{"UndoFailed", TextId::UndoFailed, "Fehler beim Undo...."},
        ExactText{"ProgramLineNamesTheSystem", TextId::AboutProgramLine, "Tessalume! für Linux"},
        ExactText{"ColoursThatCanAppear", TextId::CfgColourCountHint,
                  "Wähle die Zahl der Farben, welche vorkommen können..."},
        ExactText{"FolderModeShows", TextId::CfgFolderHint,
                  "Diese Option zeigt nacheinander alle Bilder eines Ordners an..."},
        ExactText{"NoBackground", TextId::CfgGrayHint,
                  "Keinen Hintergrund anzeigen (Laptops und Systeme mit wenig Farben geeignet)"},
        ExactText{"TrailingBlankKept", TextId::BrowserMissing,
                  "Dein Browser ist verschollen. Starte ihn selbst und benutze diese URL: "},
        ExactText{"Filter", TextId::CfgPictureFilter,
                  "JPEG (*.jpg *.jpeg)|*.jpg;*.jpeg|Bitmaps (*.bmp)|*.bmp|Alle Grafiken|"
                  "*.jpg;*.jpeg;*.bmp|Alle Dateien |*.*"},
        ExactText{"Average", TextId::StatsAverage, "ø Steine"},
        ExactText{"BossKey", TextId::HintBossKey, "Die Arbeit ruft! (Ächz!)!"},
        ExactText{"PostcardLineNamesTheLicence", TextId::AboutPostcard,
                  "Tessalume! ist freie Software unter der GNU GPL, Version 3 oder später. Über "
                  "eine Postkarte freue ich mich trotzdem!"},
        ExactText{"LanguageCount", TextId::LanguageCount, "3"},
        ExactText{"French", TextId::FirstLanguageName + 2, "Français"},
        ExactText{"AddressOnTwoLines", TextId::AboutAddress,
                  "Ansgar Varnholt\nMustergasse 7, 9999 Beispielstadt"}),
    ByName);

TEST(StringTable, MissingIdsGiveTheEmptyText) {
    // Ids that are negative, zero or far too large have to be answered like a gap within a block.
    for (int id : {-1, 0, 12, TextId::CfgTranslator, 999, 3051, 65312}) {
        EXPECT_TRUE(LoadStr(id).isEmpty()) << id;
    }
}

TEST(StringTable, TextAddsTheLanguageOffset) {
    // LanguageOffset is shared by the whole program, so it is put back at the end. The checks
    // between are EXPECT, since a failing ASSERT would return early and leave the wrong language
    // to later tests.
    const int saved = LanguageOffset;
    for (const auto& [offset, text] : std::map<int, QString>{{GermanOffset, "Lege los!"},
                                                             {EnglishOffset, "Go ahead!"},
                                                             {FrenchOffset, "Allez-y!"}}) {
        LanguageOffset = offset;
        EXPECT_EQ(Text(TextId::GoAhead), text) << offset;
    }
    // A text the language does not hold is empty, not the German one.
    LanguageOffset = EnglishOffset;
    EXPECT_TRUE(Text(TextId::CfgTranslator).isEmpty());
    LanguageOffset = saved;
}

// ---------------------------------------------------------------------------------------------
// The three blocks against each other.

// The numbers a block leaves out on purpose: texts that are empty in its language, and the
// absolute texts that are always taken from block 0.
std::set<int> AbsentNumbers(int block) {
    // Holds numbers without a block offset, so the sets of different blocks can be compared
    // directly.
    std::set<int> absent;
    if (block == 0) {
        absent.insert(TextId::CfgTranslator);
        return absent;
    }
    // The default names, the language count and the language names are the absolute texts. Both
    // translations leave them out, so this part has no condition on the block beyond the early
    // return for German.
    for (int n = 0; n < TextId::DefaultNameCount; ++n) {
        absent.insert(TextId::FirstDefaultName + n);
    }
    absent.insert(TextId::LanguageCount);
    for (int n = 0; n < TextId::LanguageNameCount; ++n) {
        absent.insert(TextId::FirstLanguageName + n);
    }
    // English lacks this text as German does; French is the one block that must hold it.
    if (block == 1) {
        absent.insert(TextId::CfgTranslator);
    }
    return absent;
}

// The numbers N of one block file (ids minus the block's offset); a number given twice fails.
std::set<int> BlockNumbers(int block) {
    const QByteArray raw = ResourceData(StringBlockName(block));
    EXPECT_FALSE(raw.isEmpty()) << block;
    std::set<int> numbers;
    for (int id : RawBlockIds(raw, block)) {
        // insert reports false for a number already in the set. Taking off the offset makes blocks
        // comparable: with blocks 1000 ids apart, 2051 in block 2 becomes 51.
        EXPECT_TRUE(numbers.insert(id - block * StringBlockSize).second)
            << "id " << id << " appears more than once";
    }
    return numbers;
}

// What every translation of a text must keep: its accelerators, placeholders, line breaks, the
// bars of a file filter, and a blank at its end (a text that something is appended to).
struct TextShape {
    // ShapeOf fills these fields by position, so their order must match its return statement. The
    // defaulted comparison picks up a new field by itself, but the output operator has to be
    // extended by hand.
    qsizetype Accelerators = 0;
    qsizetype Placeholders = 0;
    qsizetype LineBreaks = 0;
    qsizetype Bars = 0;
    bool EndsInBlank = false;
    bool operator==(const TextShape&) const = default;
};

// gtest prints both shapes with this when they differ, so the message tells which property a
// translation has lost.
std::ostream& operator<<(std::ostream& os, const TextShape& shape) {
    return os << shape.Accelerators << " &, " << shape.Placeholders << " %n, " << shape.LineBreaks
              << " line breaks, " << shape.Bars << " bars, "
              << (shape.EndsInBlank ? "blank at the end" : "no blank at the end");
}

TextShape ShapeOf(const QString& text) {
    // Matches a percent sign with a digit from 1 to 9, the form QString::arg replaces. Being
    // static, the expression is built once and not for each text.
    static const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    // A doubled ampersand shows a plain one and marks no accelerator, so both of its characters
    // are taken off: "&Load && Save" has three ampersands, less two, which leaves one accelerator.
    return {text.count(u'&') - 2 * text.count(QStringLiteral("&&")), text.count(placeholder),
            text.count(u'\n'), text.count(u'|'), text.endsWith(u' ')};
}

class TranslatedBlock : public testing::TestWithParam<int> {};

TEST_P(TranslatedBlock, HoldsEveryNumberOfGermanInTheSameShape) {
    const int block = GetParam();
    const int offset = block * StringBlockSize;
    const std::set<int> absent = AbsentNumbers(block);
    const std::set<int> numbers = BlockNumbers(block);
    const std::set<int> german = BlockNumbers(0);

    // The expected set is German plus the translator text, less what the block leaves out. For
    // English the added number is erased again; for French it stays and is required.
    std::set<int> expected = german;
    expected.insert(TextId::CfgTranslator);
    for (int n : absent) {
        expected.erase(n);
    }
    std::vector<int> missing;
    std::vector<int> extra;
    // set_difference needs sorted ranges, which std::set provides. One call for each direction
    // tells missing numbers from surplus ones.
    std::set_difference(expected.begin(), expected.end(), numbers.begin(), numbers.end(),
                        std::back_inserter(missing));
    std::set_difference(numbers.begin(), numbers.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    // Comparing with an empty vector, instead of testing for emptiness, makes a failure print the
    // numbers themselves.
    EXPECT_EQ(missing, std::vector<int>()) << "numbers the block lacks";
    EXPECT_EQ(extra, std::vector<int>()) << "numbers the block holds beyond German";

    for (int n : numbers) {
        const QString text = LoadStr(offset + n);
        // Trimmed first, so a text of nothing but blanks counts as empty.
        EXPECT_FALSE(text.trimmed().isEmpty()) << "id " << offset + n << " has no text";
        // The French translator text has no German counterpart, so there is no shape to hold it
        // against.
        if (german.count(n) != 0) {
            EXPECT_EQ(ShapeOf(text), ShapeOf(LoadStr(n)))
                << "id " << offset + n << ": " << text.toStdString();
        }
    }
    // Every text the code asks for is in the block unless it is left out on purpose.
    for (int n : TextId::AllTextIds) {
        EXPECT_TRUE(numbers.count(n) != 0 || absent.count(n) != 0) << "id " << offset + n;
    }
}

// The generator knows just these two blocks: a further value would also be named French, and gtest
// rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(StringTable, TranslatedBlock, testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "English" : "French"; });

// The offsets are written as plain numbers and not taken from the constants, so these cases also
// pin where each block's ids lie.
INSTANTIATE_TEST_SUITE_P(
    Translations, StoredText,
    testing::Values(
        ExactText{"EnglishSuspended", 1000 + TextId::GameSuspended, "Game is suspended."},
        ExactText{"EnglishGoAhead", 1000 + TextId::GoAhead, "Go ahead!"},
        ExactText{"EnglishNormalStone", 1000 + TextId::InfoNormal, "normal"},
        ExactText{"EnglishSave", 1000 + TextId::CfgSave, "&Save"},
        ExactText{"FrenchGoAhead", 2000 + TextId::GoAhead, "Allez-y!"},
        ExactText{"FrenchSave", 2000 + TextId::CfgSave, "&Sauver"},
        ExactText{"FrenchRestart", 2000 + TextId::CfgRestartNeeded,
                  "Ce changement nécessite de redémarrer le programme. Tessalume! va "
                  "quitter."},
        ExactText{"EnglishProgramLine", 1000 + TextId::AboutProgramLine, "Tessalume! for Linux"},
        ExactText{"EnglishCountModeIsOneTerm", 1000 + TextId::CfgCountMode, "Count mode"},
        ExactText{"EnglishAverage", 1000 + TextId::StatsAverage, "Avg. stones"},
        ExactText{"EnglishChooseButton", 1000 + TextId::CfgChoosePicture, "Choose"},
        ExactText{"FrenchProgramLine", 2000 + TextId::AboutProgramLine, "Tessalume! pour Linux"},
        ExactText{"FrenchWidthIsWide", 2000 + TextId::CfgWindowWidthHint,
                  "La largeur totale de la fenêtre: en rouge, elle est trop large "
                  "pour votre écran"},
        ExactText{"FrenchContoursAreDrawn", 2000 + TextId::CfgDrawRectHint,
                  "Tracer d'un trait le contour des groupes de pierres de même "
                  "couleur"},
        ExactText{"FrenchAverage", 2000 + TextId::StatsAverage, "Moy. pierres"},
        ExactText{"FrenchChooseFolderButton", 2000 + TextId::CfgChooseFolder, "Choisir"}),
    ByName);

// Only the beginnings are compared, which leaves the rest of each link free to differ between
// languages.
TEST(StringTable, EveryBlocksAddressesUseTheReservedDomain) {
    for (int offset : {GermanOffset, EnglishOffset, FrenchOffset}) {
        EXPECT_TRUE(
            LoadStr(offset + TextId::AboutWebAddress).startsWith("https://www.varnholt.example/"))
            << offset;
        EXPECT_TRUE(LoadStr(offset + TextId::AboutMailLink)
                        .startsWith("mailto:tessalume@varnholt.example?subject="))
            << offset;
    }
}

// ---------------------------------------------------------------------------------------------
// The block file format.

struct ParseCase {
    // Expected texts are in a std::map because the parser's QHash has no fixed order; a map
    // compares and prints sorted by id.
    const char* name;
    QByteArray content;
    int block;
    std::map<int, QString> expected;
};

class BlockFormat : public testing::TestWithParam<ParseCase> {};

TEST_P(BlockFormat, Parses) {
    const QHash<int, QString> parsed = ParseStringBlock(GetParam().content, GetParam().block);
    // Copies the pairs into the sorted map, so one comparison covers missing, surplus and wrong
    // entries.
    const std::map<int, QString> actual(parsed.keyValueBegin(), parsed.keyValueEnd());
    EXPECT_EQ(actual, GetParam().expected);
}

// In Escapes, the doubled backslash must be taken as a pair before the n is looked at: the result
// ends in a backslash and the letter n, not in a line break. IdsOfOtherBlocksSkipped shows that
// the result keeps full ids: the key is 1051, not 51.
INSTANTIATE_TEST_SUITE_P(
    StringTable, BlockFormat,
    testing::Values(
        ParseCase{"Plain", "1\tEins\n2\tZwei\n", 0, {{1, "Eins"}, {2, "Zwei"}}},
        ParseCase{"NoFinalLineBreak", "7\tSieben", 0, {{7, "Sieben"}}},
        ParseCase{"CommentsAndBlankLines", "# 1\tnot a text\n\n3\tDrei\n", 0, {{3, "Drei"}}},
        ParseCase{"WindowsLineEnds", "1\tEins\r\n2\tZwei\r\n", 0, {{1, "Eins"}, {2, "Zwei"}}},
        ParseCase{"Escapes", "1\ta\\nb\\tc\\\\n\n", 0, {{1, "a\nb\tc\\n"}}},
        ParseCase{"UnknownEscapeAndLoneBackslashKept", "1\tC:\\x\\\n", 0, {{1, "C:\\x\\"}}},
        ParseCase{"EmptyTextIsPresent", "4\t\n", 0, {{4, ""}}},
        ParseCase{"BlanksAndTabsInsideKept", "9\t a\tb \n", 0, {{9, " a\tb "}}},
        ParseCase{"Utf8", "1\tGrüße «»\n", 0, {{1, "Grüße «»"}}},
        ParseCase{"MalformedLinesSkipped",
                  "x\tno id\n\tno id\n12 no tab\n-1\tnegative\n5\tok\n",
                  0,
                  {{5, "ok"}}},
        ParseCase{"IdsOfOtherBlocksSkipped",
                  "51\tdeutsch\n1051\tenglish\n2051\tfrench\n",
                  1,
                  {{1051, "english"}}},
        ParseCase{"FirstOfTwiceGivenIdCounts", "6\terst\n6\tzweit\n", 0, {{6, "erst"}}},
        ParseCase{"EmptyFile", "", 0, {}}),
    ByName);

// ---------------------------------------------------------------------------------------------
// Language detection.

struct LocaleCase {
    const char* name;
    const char* locale;
    int identifier;
    int code;
};

class LocaleMapping : public testing::TestWithParam<LocaleCase> {};

// Runs the two steps in sequence: locale to identifier, then identifier to the code that is
// stored. Checking both shows which step went wrong.
TEST_P(LocaleMapping, GivesWindowsIdentifierAndCode) {
    const int identifier = LanguageCodeForLocale(GetParam().locale);
    EXPECT_EQ(identifier, GetParam().identifier);
    EXPECT_EQ(StoredLanguageCode(identifier), GetParam().code);
}

// A Windows identifier holds the language in its low ten bits and the variant above them: 0x0807
// is language 7, variant 2. Language alone does not settle the code: de_LU has an identifier of
// its own and gives 3000, while de_BE falls back to 0x0407 and gives 0. An unknown language gives
// 0, but an empty or garbled locale gives 0x0409.
INSTANTIATE_TEST_SUITE_P(
    Language, LocaleMapping,
    testing::Values(
        LocaleCase{"Germany", "de_DE.UTF-8", 0x0407, 0},
        LocaleCase{"Switzerland", "de_CH", 0x0807, 0},
        LocaleCase{"AustriaWithModifier", "de_AT.UTF-8@euro", 0x0C07, 0},
        LocaleCase{"GermanWithoutCountry", "de", 0x0407, 0},
        LocaleCase{"GermanOtherCountry", "de_BE.UTF-8", 0x0407, 0},
        LocaleCase{"Luxembourg", "de_LU", 0x1007, 3000},
        LocaleCase{"Liechtenstein", "de_LI", 0x1407, 3000},
        LocaleCase{"France", "fr_FR.UTF-8", 0x040C, 2000},
        LocaleCase{"Belgium", "fr_BE", 0x080C, 2000}, LocaleCase{"Canada", "fr_CA", 0x0C0C, 2000},
        LocaleCase{"SwissFrench", "fr_CH", 0x100C, 2000},
        LocaleCase{"LuxembourgFrench", "fr_LU", 0x140C, 3000},
        LocaleCase{"Italy", "it_IT", 0x0410, 1000},
        LocaleCase{"SwissItalian", "it_CH.UTF-8", 0x0810, 1000},
        LocaleCase{"UnitedStates", "en_US.UTF-8", 0x0409, 3000},
        LocaleCase{"Britain", "en_GB", 0x0809, 3000},
        LocaleCase{"Australia", "en_AU", 0x0C09, 3000}, LocaleCase{"Spain", "es_ES", 0x0C0A, 3000},
        LocaleCase{"Brazil", "pt_BR", 0x0416, 3000},
        LocaleCase{"RussiaOtherCodeSet", "ru_RU.KOI8-R", 0x0419, 3000},
        LocaleCase{"DashAndOddCase", "De-cH", 0x0807, 0}, LocaleCase{"CLocale", "C", 0x0409, 3000},
        LocaleCase{"CUtf8", "C.UTF-8", 0x0409, 3000}, LocaleCase{"Posix", "POSIX", 0x0409, 3000},
        LocaleCase{"Empty", "", 0x0409, 3000}, LocaleCase{"UnknownLanguage", "xx_YY", 0x0000, 3000},
        LocaleCase{"Garbage", "_@.", 0x0409, 3000}),
    ByName);

// The store's "Sprache" and the locale variables, set per case and restored afterwards.
class StoredLanguage : public testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so no test runs without its folder.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Sets all three variables on each call, so the locale of the machine running the tests can't
    // decide a result.
    void SetLocale(const char* all, const char* messages, const char* lang) {
        all_.emplace("LC_ALL", all);
        messages_.emplace("LC_MESSAGES", messages);
        lang_.emplace("LANG", lang);
    }

    // The same file on every call within a test. gtest builds a new fixture for each test, so none
    // sees another's store.
    std::filesystem::path StorePath() const { return dir_.filePath("store.sqlite").toStdString(); }

    // The "Sprache" a fresh reader of the store file finds; -1 when there is none.
    std::int32_t StoredSprache(const std::filesystem::path& path) const {
        // A second object on the same file shows what was really written, not what the first one
        // may hold in memory.
        TSysComp reader(path);
        reader.SetProgRoot(TessalumeRoot);
        return reader.ReadRegInt("", LanguageValueName, -1);
    }

    QTemporaryDir dir_;
    std::optional<ScopedEnv> all_;
    std::optional<ScopedEnv> messages_;
    std::optional<ScopedEnv> lang_;
};

TEST_F(StoredLanguage, StoredValueIsUsedAsItIs) {
    SetLocale("de_AT.UTF-8", nullptr, nullptr);
    // The locale alone would give 0, so the other values prove that the stored one wins. 500 is no
    // code that detection yields, and it must come back unchanged.
    for (std::int32_t stored : {0, 1000, 2000, 3000, 500}) {
        TSysComp store(StorePath());
        store.SetProgRoot(TessalumeRoot);
        store.SaveRegInt("", LanguageValueName, stored);
        EXPECT_EQ(WindowsLanguageCode(store), stored);
        EXPECT_EQ(StoredSprache(StorePath()), stored);
    }
}

struct DetectCase {
    const char* name;
    const char* all;
    const char* messages;
    const char* lang;
    int code;
};

// StoredLanguage already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DetectedLanguage : public StoredLanguage, public testing::WithParamInterface<DetectCase> {};

TEST_P(DetectedLanguage, IsWrittenWhenAbsent) {
    const DetectCase& c = GetParam();
    SetLocale(c.all, c.messages, c.lang);
    {
        // The inner block destroys the store before the file is read again below.
        TSysComp store(StorePath());
        store.SetProgRoot(TessalumeRoot);
        EXPECT_EQ(WindowsLanguageCode(store), c.code);
    }
    EXPECT_EQ(StoredSprache(StorePath()), c.code);
}

// The variables count in the order LC_ALL, LC_MESSAGES, LANG, and an empty one is passed over:
// with LC_ALL empty, it_IT from LC_MESSAGES gives 1000, not the 0 that de_DE in LANG would give.
INSTANTIATE_TEST_SUITE_P(
    Language, DetectedLanguage,
    testing::Values(DetectCase{"Austria", "de_AT.UTF-8", nullptr, nullptr, 0},
                    DetectCase{"SwissFrenchFromMessages", nullptr, "fr_CH.UTF-8", "de_DE", 2000},
                    DetectCase{"EmptyAllIsSkipped", "", "it_IT.UTF-8", "de_DE", 1000},
                    DetectCase{"AllWinsOverTheRest", "fr_FR", "it_IT", "de_DE", 2000},
                    DetectCase{"UnitedStatesFromLang", nullptr, nullptr, "en_US.UTF-8", 3000},
                    DetectCase{"NothingSet", nullptr, nullptr, nullptr, 3000}),
    ByName);

TEST_F(StoredLanguage, UnwritableStoreStillGivesTheDetectedCode) {
    SetLocale("de_CH.UTF-8", nullptr, nullptr);
    // A regular file where the store's folder should be: nothing can be created below it.
    const QString blocker = dir_.filePath("blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const std::filesystem::path path = std::filesystem::path(blocker.toStdString()) / "s.sqlite";

    TSysComp store(path);
    store.SetProgRoot(TessalumeRoot);
    EXPECT_EQ(WindowsLanguageCode(store), 0);
    // Asked twice on purpose: nothing could be stored the first time, so the second call must
    // again arrive at the same code.
    EXPECT_EQ(WindowsLanguageCode(store), 0);
    // With a regular file as the parent, exists reports false and does not throw.
    EXPECT_FALSE(std::filesystem::exists(path));
}

// The language a game starts in: from the stored "Sprache", or detected from the locale when
// there is none; the code stored afterwards, the block in use and a text of that block.
struct ChoiceCase {
    const char* name;
    // Optional because 0 is a real code, German, and so can't stand for "nothing stored".
    std::optional<std::int32_t> stored;
    const char* locale;
    // Kept apart from the offset because the two may differ: a stored 500 stays 500 while the
    // block in use is 1000.
    std::int32_t storedAfter;
    int offset;
    const char* goAhead;
};

class LanguageChoice : public StoredLanguage, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(LanguageChoice, SelectsTheBlock) {
    const ChoiceCase& c = GetParam();
    SetLocale(c.locale, nullptr, nullptr);
    const int saved = LanguageOffset;
    {
        TSysComp store(StorePath());
        store.SetProgRoot(TessalumeRoot);
        if (c.stored) {
            store.SaveRegInt("", LanguageValueName, *c.stored);
        }
        GameSettings settings;
        // Required by the call; the test does not look at it or at the settings, only at the
        // stored code and LanguageOffset.
        bool versionChanged = false;
        LoadGameSettings(store, settings, versionChanged);
    }
    // Read after the block above has ended, so the first store object is gone by then.
    EXPECT_EQ(StoredSprache(StorePath()), c.storedAfter);
    EXPECT_EQ(LanguageOffset, c.offset);
    EXPECT_EQ(Text(TextId::GoAhead).toStdString(), c.goAhead);
    LanguageOffset = saved;
}

// The code 3000 has no block of its own and leads to the English one. A stored 0 on a French
// system must give German, which shows that zero is not mistaken for an absent value; detection
// would have given 2000.
INSTANTIATE_TEST_SUITE_P(
    Language, LanguageChoice,
    testing::Values(
        ChoiceCase{"StoredFrenchOnAGermanSystem", 2000, "de_DE.UTF-8", 2000, 2000, "Allez-y!"},
        ChoiceCase{"StoredGermanOnAFrenchSystem", 0, "fr_FR.UTF-8", 0, 0, "Lege los!"},
        ChoiceCase{"StoredFiveHundredIsEnglish", 500, "fr_FR.UTF-8", 500, 1000, "Go ahead!"},
        ChoiceCase{"StoredUndetectedIsEnglish", 3000, "de_DE.UTF-8", 3000, 1000, "Go ahead!"},
        ChoiceCase{"Austria", std::nullopt, "de_AT.UTF-8", 0, 0, "Lege los!"},
        ChoiceCase{"SwissFrench", std::nullopt, "fr_CH.UTF-8", 2000, 2000, "Allez-y!"},
        ChoiceCase{"UnitedStates", std::nullopt, "en_US.UTF-8", 3000, 1000, "Go ahead!"},
        ChoiceCase{"Italy", std::nullopt, "it_IT.UTF-8", 1000, 1000, "Go ahead!"}),
    ByName);

} // namespace
