// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/language.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "settings/toolkit_language.h"
#include "support_stats_store.h"
#include "tests/ui/modal_answer.h"
#include "tests/ui/text_fit.h"
#include "ui/speed_button.h"
#include "windows/stats/frm_stats.h"
#include "windows/stats/text_column.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

using namespace tessalume;

namespace {

// Checks TfrmStats against a StatsState that works on a temporary store, made new for each test,
// so that no run sees the records of another. Values are written to the store or the state before
// the window is built, or reach it afterwards through calls such as RegisterGameResult; the labels
// and list columns are then read back as text. The name prompt and the question before clearing
// are either replaced by a function or left to open, with a ModalAnswer made beforehand to close
// them. Mode(true) stands for Low-Score, Mode(false) for High-Score.
QRect RowAt(int top, int height) {
    return QRect(StatsLayout::Border, top, StatsLayout::ClientWidth - 2 * StatsLayout::Border,
                 height);
}

} // namespace

// The window stays hidden unless a test calls show(): sizes, texts and grabbed pictures can be had
// without it, while the tests of keys and focus need a window on the screen.
class FrmStatsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test and every data row. Language, toolkit language and default locale
    // hold for the whole process, and tests change them: noTextIsCut the language, shownValues the
    // locale. Setting them here keeps one row from deciding the outcome of the next.
    void init() {
        LanguageOffset = GermanOffset;
        FollowLanguageInToolkit(GermanOffset);
        QLocale::setDefault(QLocale::c());
        // The store comes first, because the state is built on it.
        temp = std::make_unique<TempStore>();
        state = std::make_unique<StatsState>(temp->Store());
    }

    void rowsAtDesignSize() {
        TfrmStats window(*state, Mode(true), false);
        QCOMPARE(window.size(), QSize(214, 289));
        // The rows follow each other without gaps: 2 + 17 = 19, 19 + 70 = 89, 89 + 17 = 106 and
        // 106 + 151 = 257. Changing one height therefore moves the top of every row below it.
        QCOMPARE(window.findChild<QFrame*>(QStringLiteral("panelHeader"))->geometry(),
                 RowAt(2, 17));
        QCOMPARE(window.findChild<QFrame*>(QStringLiteral("panelScore"))->geometry(),
                 RowAt(19, 70));
        QCOMPARE(window.findChild<QFrame*>(QStringLiteral("panelMiddle"))->geometry(),
                 RowAt(89, 17));
        QCOMPARE(window.findChild<QFrame*>(QStringLiteral("panelNames"))->geometry(),
                 RowAt(106, 151));
        // The bottom row runs to 257 + 41 = 298, 9 pixels past the window's height of 289, so its
        // lowest part is not visible.
        QCOMPARE(window.findChild<QFrame*>(QStringLiteral("panelBottom"))->geometry(),
                 RowAt(257, 41));
        QCOMPARE(window.findChild<TTextColumn*>(QStringLiteral("listNms"))->width(), 18);
        QCOMPARE(window.findChild<TTextColumn*>(QStringLiteral("listNames"))->width(), 101);
        QCOMPARE(window.findChild<TTextColumn*>(QStringLiteral("listPts"))->width(), 49);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("imgCountMode"))->size(), QSize(15, 15));
        QCOMPARE(window.findChild<TSpeedButton*>(QStringLiteral("bttHideScore"))->size(),
                 QSize(15, 15));
        QCOMPARE(window.findChild<TSpeedButton*>(QStringLiteral("bttAbout"))->size(),
                 QSize(25, 25));
        QCOMPARE(window.findChild<TSpeedButton*>(QStringLiteral("bttClose"))->size(),
                 QSize(25, 25));
        // The buttons stand inside the part of the bottom row that the window shows.
        for (QWidget* button :
             {static_cast<QWidget*>(window.findChild<TSpeedButton*>(QStringLiteral("bttAbout"))),
              static_cast<QWidget*>(window.findChild<QPushButton*>(QStringLiteral("bttClear"))),
              static_cast<QWidget*>(window.findChild<TSpeedButton*>(QStringLiteral("bttClose")))}) {
            // A button's own position counts from its parent, so its corner is first mapped into
            // the window, whose rectangle is the part the player sees.
            const QRect inWindow(button->mapTo(&window, QPoint(0, 0)), button->size());
            QVERIFY2(window.rect().contains(inWindow), qPrintable(button->objectName()));
        }
    }

    void hidingTheListIsStoredAndKeptOverARestart() {
        {
            // The inner block ends this window's life before the next one is built, as a restart
            // would.
            TfrmStats window(*state, Mode(true), false);
            QTest::mouseClick(window.findChild<TSpeedButton*>(QStringLiteral("bttHideScore")),
                              Qt::LeftButton);
            // 168 is the height of the two rows that vanish, 17 for panelMiddle and 151 for
            // panelNames, which leaves a window of 121.
            QCOMPARE(window.size(), QSize(214, 289 - 168));
            QVERIFY(window.findChild<QFrame*>(QStringLiteral("panelNames"))->isHidden());
            QVERIFY(window.findChild<QFrame*>(QStringLiteral("panelMiddle"))->isHidden());
            // The bottom row moves up to 89, where panelMiddle stood, and keeps its height. It
            // ends at 130, again 9 pixels below the window's edge.
            QCOMPARE(window.findChild<QFrame*>(QStringLiteral("panelBottom"))->geometry(),
                     RowAt(89, 41));
            // The default of -1 differs from both stored values, so a setting that was not written
            // can't pass for hidden or shown.
            QCOMPARE(temp->Store().ReadRegInt("Konfiguration", "Spieler zeigen", -1), 0);
        }
        TfrmStats restarted(*state, Mode(true), false);
        // Nothing has been clicked in this window yet: it must open at the smaller size by itself,
        // from what was kept.
        QCOMPARE(restarted.size(), QSize(214, 121));
        QVERIFY(!restarted.ShowPlayers());
        QTest::mouseClick(restarted.findChild<TSpeedButton*>(QStringLiteral("bttHideScore")),
                          Qt::LeftButton);
        QCOMPARE(restarted.size(), QSize(214, 289));
        QVERIFY(!restarted.findChild<QFrame*>(QStringLiteral("panelNames"))->isHidden());
        QCOMPARE(restarted.findChild<QFrame*>(QStringLiteral("panelBottom"))->geometry(),
                 RowAt(257, 41));
        QCOMPARE(temp->Store().ReadRegInt("Konfiguration", "Spieler zeigen", -1), 1);
    }

    void escapeHidesTheWindow() {
        TfrmStats window(*state, Mode(true), false);
        window.show();
        // The window must have been on the screen first, otherwise the last check would hold
        // without the key doing anything.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    // The keys reach what has the focus when the window opens: Enter belongs to the About button,
    // and neither it nor the space bar may start clearing the list.
    void keysOnOpeningDoNotClear() {
        TfrmStats window(*state, Mode(true), false);
        // The list still has its starting entries, so clearing it would change nothing to be seen.
        // Counting the questions is what gives a key away that starts it.
        int asked = 0;
        window.SetClearConfirm([&] {
            ++asked;
            return true;
        });
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            // Looked up again for every key, since a key may move the focus. With no focused
            // widget the window itself gets the key.
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : &window, key);
        }
        QCOMPARE(asked, 0);
        // The counterpart: a real click does ask, which proves that the counter is connected to
        // the button and that the 0 above means something.
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("bttClear")),
                          Qt::LeftButton);
        QCOMPARE(asked, 1);
    }

    void texts_data() {
        QTest::addColumn<bool>("lowScore");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("secondHint");
        QTest::addColumn<QString>("third");
        QTest::addColumn<QString>("thirdHint");
        // Both modes use the same labels, lbl2 and lbl3, for different figures: the record and the
        // average of stones left in Low-Score, the best result and the best single move in
        // High-Score.
        QTest::newRow("Low-Score") << true << "Der Rekord"
                                   << "Der Rekord: Am wenigsten Steine blieben zurück"
                                   << "ø Steine"
                                   << "Die durchschnittliche Anzahl Steine am Ende eines Spiels";
        QTest::newRow("High-Score") << false << "High-Score"
                                    << "Das beste Resultat im High-Score-Modus"
                                    << "Bester Zug"
                                    << "Die höchste jemals mit einem Zug erzielte Punktzahl";
    }

    void texts() {
        QFETCH(bool, lowScore);
        TfrmStats window(*state, Mode(lowScore), false);
        QCOMPARE(window.windowTitle(), QString("Statistik"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(),
                 QString("Die Resultate"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblTitle2"))->text(),
                 QString("Die Bestenliste"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblInfo1"))->text(),
                 QString("Gesamtanzahl Spiele"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblInfo1"))->toolTip(),
                 QString("Alle Tessalume!-Partien, die Du gespielt hast..."));
        QTEST(window.findChild<QLabel*>(QStringLiteral("lbl2"))->text(), "second");
        QTEST(window.findChild<QLabel*>(QStringLiteral("lbl2"))->toolTip(), "secondHint");
        QTEST(window.findChild<QLabel*>(QStringLiteral("lbl3"))->text(), "third");
        QTEST(window.findChild<QLabel*>(QStringLiteral("lbl3"))->toolTip(), "thirdHint");
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("bttClear"))->text(),
                 QString("&Löschen"));
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("bttClear"))->toolTip(),
                 QString("Statistik löschen und Bestenliste zurücksetzen..."));
        QCOMPARE(window.findChild<TSpeedButton*>(QStringLiteral("bttClose"))->toolTip(),
                 QString("Schliessen"));
        QCOMPARE(window.findChild<TSpeedButton*>(QStringLiteral("bttAbout"))->toolTip(),
                 QString("Über Tessalume!"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("imgCountMode"))->toolTip(),
                 QString("Zählmodus: Aufwärtspfeil = High-Score; Abwärtspfeil = Low-Score"));
        QCOMPARE(window.findChild<TSpeedButton*>(QStringLiteral("bttHideScore"))->toolTip(),
                 QString("Ein- und ausblenden der Spielerliste"));
        QCOMPARE(window.findChild<QFrame*>(QStringLiteral("panelNames"))->toolTip(),
                 QString("An dieser Stelle sind die besten Tessalume!-Spieler verewigt..."));
        QCOMPARE(window.findChild<TTextColumn*>(QStringLiteral("listNms"))->Lines().first(),
                 QString("1."));
        QCOMPARE(window.findChild<TTextColumn*>(QStringLiteral("listNms"))->Lines().last(),
                 QString("10."));
        // A fresh store holds no results, so the columns show the starting entries. Their points
        // depend on the mode, 1600 where fewer is better and 0 where more is, so that ordinary
        // results can displace them.
        QCOMPARE(window.findChild<TTextColumn*>(QStringLiteral("listNames"))->Lines().first(),
                 LoadStr(TextId::FirstDefaultName));
        QCOMPARE(window.findChild<TTextColumn*>(QStringLiteral("listPts"))->Lines().last(),
                 lowScore ? QString("1600") : QString("0"));
    }

    void noTextIsCut_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("lowScore");
        // std::pair deduces const char* for each language name whatever its length, so the three
        // pairs have one type and fit into one list, and addRow gets the pointer its %s needs.
        // Three languages in two modes give six rows.
        for (const auto& [language, offset] :
             {std::pair{"German", GermanOffset}, std::pair{"English", EnglishOffset},
              std::pair{"French", FrenchOffset}}) {
            QTest::addRow("%s, Low-Score", language) << offset << true;
            QTest::addRow("%s, High-Score", language) << offset << false;
        }
    }

    void noTextIsCut() {
        QFETCH(int, offset);
        QFETCH(bool, lowScore);
        LanguageOffset = offset;
        // Large figures stretch the labels. 1000000 stones over 123456 games don't divide evenly
        // but give 8.10005184 and further decimals, so the average is a long text too.
        state->Statistics.GamesPlayed = 123456;
        state->Statistics.StonesLeftTotal = 1000000;
        state->Statistics.Highscore = 1234567;
        state->Statistics.MaxPoints = 1521520;
        // The longest names the game itself writes: a full prompt line and the empty-name default.
        state->BuildConfigKey(Mode(lowScore));
        // This name has 17 characters with the blank, the limit ownNamePrompt finds on the
        // prompt's line. The default below has 18: it doesn't pass through that line, so the
        // column must be wide enough for more than a player can type.
        temp->Store().SaveRegStr(state->ScoreSection(), "Name0", "Maximiliane Muste");
        temp->Store().SaveRegStr(state->ScoreSection(), "Name1", "Herr/Frau Ohnename");
        temp->Store().SaveRegInt(state->ScoreSection(), "Pts1", 1600000);
        TfrmStats window(*state, Mode(lowScore), false);
        window.ShowCurrentStats();
        // Every label and the Clear button as the player sees them, and the title.
        QCOMPARE(text_fit::ClippedTexts(window).join(u'\n'), QString());
        // The list columns draw lines of their own and are measured apart from the labels: the
        // widest line against the width, the font against the line height, and the lines together
        // against the column's height.
        for (TTextColumn* column : {window.findChild<TTextColumn*>(QStringLiteral("listNms")),
                                    window.findChild<TTextColumn*>(QStringLiteral("listNames")),
                                    window.findChild<TTextColumn*>(QStringLiteral("listPts"))}) {
            QVERIFY(column->WidestLine() <= column->width());
            QVERIFY(column->fontMetrics().height() <= column->LineHeight());
            QVERIFY(column->Lines().size() * column->LineHeight() <= column->height());
            QVERIFY(window.findChild<QFrame*>(QStringLiteral("panelNames"))
                        ->rect()
                        .contains(column->geometry()));
        }
    }

    void shownValues_data() {
        QTest::addColumn<bool>("lowScore");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("stonesLeft");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("third");
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QLocale german(QLocale::German, QLocale::Germany);
        // 30 stones over 7 games make 4.285714 and so on, shown with 15 significant digits. The
        // decimal sign has to come from the row's locale.
        QTest::newRow("fraction, point") << true << 7 << 30 << english << "1600"
                                         << "4.28571428571429";
        QTest::newRow("fraction, comma") << true << 7 << 30 << german << "1600"
                                         << "4,28571428571429";
        // 20 / 4 comes out even and is shown without decimal sign or zeros.
        QTest::newRow("whole") << true << 4 << 20 << german << "1600"
                               << "5";
        // The stored starting value of the record is no record.
        QTest::newRow("no game") << true << 0 << 0 << english << ""
                                 << "0";
        // The stones left are the same as in the row for a whole average, but High-Score shows the
        // best move in the third place, which is still 0, and not the average of 5.
        QTest::newRow("High-Score") << false << 4 << 20 << german << "0"
                                    << "0";
        QTest::newRow("High-Score, no game") << false << 0 << 0 << german << ""
                                             << "0";
    }

    void shownValues() {
        QFETCH(bool, lowScore);
        QFETCH(int, games);
        QFETCH(int, stonesLeft);
        QFETCH(QLocale, locale);
        // Has to be set before the window writes its labels. init() puts the C locale back for the
        // next row.
        QLocale::setDefault(locale);
        const GameSettings settings = Mode(lowScore);
        // Called with the mode before the section is asked for, so that the figures land where
        // LoadStatistics, given the same settings, looks for them.
        state->BuildConfigKey(settings);
        temp->Store().SaveRegInt(state->StatsSection(), "Total gespielt", games);
        temp->Store().SaveRegInt(state->StatsSection(), "Total Rückbleibsel", stonesLeft);
        // The figures were written straight into the store, so the state must read it again before
        // the window is built to show them.
        state->LoadStatistics(settings, false);
        TfrmStats window(*state, settings, false);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbl4"))->text(), QString::number(games));
        QTEST(window.findChild<QLabel*>(QStringLiteral("lbl5"))->text(), "second");
        QTEST(window.findChild<QLabel*>(QStringLiteral("lbl6"))->text(), "third");
    }

    void bestMoveFollowsTheMovesPoints() {
        TfrmStats window(*state, Mode(false), false);
        window.ReportMovePoints(42);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbl6"))->text(), QString("42"));
        // 12 is below the 42 already reached: the label keeps the highest points reported, not the
        // latest.
        window.ReportMovePoints(12);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbl6"))->text(), QString("42"));
    }

    void recordAndClearAreShown() {
        const GameSettings settings = Mode(true);
        TfrmStats window(*state, settings, false);
        QStringList offered;
        window.SetNamePrompt([&](const std::string& name) -> std::optional<std::string> {
            offered << QString::fromStdString(name);
            return std::string("Anna");
        });
        // In Low-Score 37 beats the 1600 of the starting entries, so the result takes the first
        // place and a name is asked for.
        window.RegisterGameResult(settings, false, GameResult{37, 0, 160});
        // One entry means that the prompt came exactly once, and the empty text in it that no
        // earlier name was there to be offered.
        QCOMPARE(offered, QStringList{""});
        QCOMPARE(window.findChild<TTextColumn*>(QStringLiteral("listNames"))->Lines().first(),
                 QString("Anna"));
        QCOMPARE(window.findChild<TTextColumn*>(QStringLiteral("listPts"))->Lines().first(),
                 QString("37"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbl4"))->text(), QString("1"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbl5"))->text(), QString("37"));

        // Refused first and agreed to afterwards: the first click must leave the list alone, so
        // the change after the second is owed to the answer and not to the click.
        window.SetClearConfirm([] { return false; });
        window.bttClearClick();
        QCOMPARE(window.findChild<TTextColumn*>(QStringLiteral("listNames"))->Lines().first(),
                 QString("Anna"));
        window.SetClearConfirm([] { return true; });
        window.bttClearClick();
        QCOMPARE(window.findChild<TTextColumn*>(QStringLiteral("listNames"))->Lines().first(),
                 LoadStr(TextId::FirstDefaultName));
        // After clearing, the labels look as they do without a game in shownValues: 0 games, an
        // empty record and not a 0, and an average of 0.
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbl4"))->text(), QString("0"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbl5"))->text(), QString());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbl6"))->text(), QString("0"));
    }

    // The prompt the window opens by itself for a record speaks the game's language, its line
    // holds no more than a stored name, and the best list shows what the player answered.
    void ownNamePrompt_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("listed");
        // The two ways of giving no name end differently: OK on an empty line stores one default,
        // cancelling another. The cancelled row types a name all the same, to show that it is
        // dropped.
        QTest::newRow("OK") << "OK"
                            << "Anna"
                            << "Anna";
        QTest::newRow("OK without a name") << "OK"
                                           << ""
                                           << "Herr/Frau Ohnename";
        QTest::newRow("Abbrechen") << "Abbrechen"
                                   << "Anna"
                                   << "Namenlos";
    }

    void ownNamePrompt() {
        QFETCH(QString, caption);
        QFETCH(QString, typed);
        const GameSettings settings = Mode(true);
        TfrmStats window(*state, settings, false);
        // Must exist before the result is registered: no replacement prompt is set here, so the
        // window opens its own modal one, and RegisterGameResult doesn't return until that is
        // answered.
        ModalAnswer answer(caption, typed);
        window.RegisterGameResult(settings, false, GameResult{37, 0, 160});
        QVERIFY(answer.Seen);
        QCOMPARE(answer.Title, QString("Das ist ein neuer Rekord!"));
        QCOMPARE(answer.Text, QString("Bitte trage Dich in die Bestenliste ein!"));
        QCOMPARE(answer.Captions, QStringList({"Abbrechen", "OK"}));
        QCOMPARE(answer.MaxLength, 17);
        QTEST(window.findChild<TTextColumn*>(QStringLiteral("listNames"))->Lines().first(),
              "listed");
        QCOMPARE(window.findChild<TTextColumn*>(QStringLiteral("listPts"))->Lines().first(),
                 QString("37"));
    }

    // The question before clearing is the game's yes/no box; only "&Ja" clears.
    void ownClearQuestion_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("Ja") << "&Ja" << true;
        QTest::newRow("Nein") << "&Nein" << false;
    }

    void ownClearQuestion() {
        QFETCH(QString, caption);
        QFETCH(bool, cleared);
        const GameSettings settings = Mode(true);
        TfrmStats window(*state, settings, false);
        // Answers the record's prompt without a box, so that the box the ModalAnswer below meets
        // is the question before clearing.
        window.SetNamePrompt(
            [](const std::string&) -> std::optional<std::string> { return std::string("Anna"); });
        window.RegisterGameResult(settings, false, GameResult{37, 0, 160});
        ModalAnswer answer(caption);
        window.bttClearClick();
        QVERIFY(answer.Seen);
        QCOMPARE(answer.Title, QString("Warnung"));
        QCOMPARE(answer.Text, QString("Willst Du die Bestenliste wirklich löschen?"));
        QCOMPARE(answer.Captions, QStringList({"&Ja", "&Nein"}));
        // The name registered above is what makes "&Nein" testable: with the starting entries
        // alone, a cleared and an untouched list would look the same.
        QCOMPARE(window.findChild<TTextColumn*>(QStringLiteral("listNames"))->Lines().first(),
                 cleared ? LoadStr(TextId::FirstDefaultName) : QString("Anna"));
    }

    void changedCountModeShowsTheOtherListAndArrow() {
        const GameSettings low = Mode(true);
        TfrmStats window(*state, low, false);
        window.SetNamePrompt(
            [](const std::string&) -> std::optional<std::string> { return std::string("Anna"); });
        window.RegisterGameResult(low, false, GameResult{12, 0, 160});
        const QImage downArrow =
            window.findChild<QLabel*>(QStringLiteral("imgCountMode"))->pixmap().toImage();
        // Two missing pictures would compare equal, so the last check of this test needs a real
        // arrow to start from.
        QVERIFY(!downArrow.isNull());

        window.ApplyCountMode(Mode(false), false);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbl2"))->text(), QString("High-Score"));
        // Each mode has a list of its own: the record made in Low-Score must not appear here, and
        // it has to be back when the mode is switched again below.
        QCOMPARE(window.findChild<TTextColumn*>(QStringLiteral("listNames"))->Lines().first(),
                 LoadStr(TextId::FirstDefaultName));
        QCOMPARE(window.findChild<TTextColumn*>(QStringLiteral("listPts"))->Lines().first(),
                 QString("0"));
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("imgCountMode"))->pixmap().toImage() !=
                downArrow);

        window.ApplyCountMode(low, false);
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbl2"))->text(), QString("Der Rekord"));
        QCOMPARE(window.findChild<TTextColumn*>(QStringLiteral("listNames"))->Lines().first(),
                 QString("Anna"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("imgCountMode"))->pixmap().toImage(),
                 downArrow);
    }

    // With TESSALUME_SHOTS set to a folder, the four looks of the window are saved there.
    void screenshots() {
        const QString folder = qEnvironmentVariable("TESSALUME_SHOTS");
        if (folder.isEmpty())
            QSKIP("TESSALUME_SHOTS not set");
        for (bool low : {true, false}) {
            const GameSettings settings = Mode(low);
            // Each mode gets a state of its own on the shared store. It is declared before the
            // window, which refers to it, and so is destroyed after it.
            StatsState shown(temp->Store());
            shown.LoadStatistics(settings, false);
            TfrmStats window(shown, settings, false);
            window.SetNamePrompt([](const std::string&) -> std::optional<std::string> {
                return std::string("Maximiliane Muste");
            });
            window.RegisterGameResult(settings, false, GameResult{23, 1234, 160});
            window.ReportMovePoints(272);
            // The second result's prompt is turned down, so that the picture shows the entry for a
            // cancelled prompt besides a typed name.
            window.SetNamePrompt(
                [](const std::string&) -> std::optional<std::string> { return std::nullopt; });
            window.RegisterGameResult(settings, false, GameResult{30, 99, 160});
            const QString mode = low ? "low" : "high";
            // The button is a switch and its setting is stored, so the list is brought into view
            // first if need be. The click at the end of the loop shows it again, which leaves the
            // store ready for the next mode.
            if (window.ShowPlayers() == false)
                window.bttHideScoreClick(true);
            // The folder must exist already, as nothing here creates it and save() returns false
            // without it.
            QVERIFY(window.grab().save(folder + "/stats_" + mode + "_list.png"));
            window.bttHideScoreClick(true);
            QVERIFY(window.grab().save(folder + "/stats_" + mode + "_hidden.png"));
            window.bttHideScoreClick(true);
        }
    }

private:
    // Members are destroyed in reverse order, so the state, declared second, goes before the store
    // it was built on.
    std::unique_ptr<TempStore> temp;
    std::unique_ptr<StatsState> state;
};

// Widgets can't be created without an application object, which this macro makes before it runs
// the tests.
QTEST_MAIN(FrmStatsTest)
#include "qtest_frm_stats.moc"
