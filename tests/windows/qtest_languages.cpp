// SPDX-License-Identifier: GPL-3.0-or-later
// The three languages across the windows built so far: a change of language reaches every open
// window at once, and no window shows a text cut in any language. With TESSALUME_SHOTS set to a
// folder, the game window, the statistics window, the help viewer and the boxes are saved there
// in each language.
#include "app/window_hooks.h"
#include "settings/language.h"
#include "settings/language_switch.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "stats/winner_name.h"
#include "support_game_home.h"
#include "tests/ui/alt_keys.h"
#include "tests/ui/text_fit.h"
#include "ui/message_boxes.h"
#include "ui/paint_box.h"
#include "ui/speed_button.h"
#include "windows/about/frm_about.h"
#include "windows/config/frm_cfg.h"
#include "windows/config/frm_sel_colors.h"
#include "windows/game/field_box.h"
#include "windows/game/frm_game.h"
#include "windows/game/status_bar.h"
#include "windows/help/help_viewer.h"
#include "windows/stats/frm_stats.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace tessalume;
using namespace window_test;

// Drives the game's windows through Qt Test and compares what they display with the string table,
// where the number of a text is the language offset plus its TextId. The usual path is StartIn,
// which writes the language into the store of a fresh GameHome and starts the game from it, then
// SwitchLanguage or button clicks, then reads of tooltips, titles and status panels.
// VisibleHelpViewer and ClippedInDialog find windows through Qt's application-wide state instead
// of a pointer from the game. LanguageOffset outlives a single test, so init resets it each time.
// The metatype declared here lets a data row carry a ConfigValues column.
Q_DECLARE_METATYPE(window_test::ConfigValues)

namespace {

// Short tag for row names and picture names. An offset that is neither the German nor the English
// one counts as French, so a fourth language would need its own case here.
const char* LanguageTag(int offset) {
    return offset == GermanOffset ? "de" : offset == EnglishOffset ? "en" : "fr";
}

// A game that starts in the language of that offset, with the layout marker in place (so that
// the first activation opens no help topic by itself).
std::unique_ptr<TfrmGame> StartIn(GameHome& home, int offset) {
    {
        // The inner scope destroys this store object before StartGame runs, so the game starts on
        // the same file with no second TSysComp of this function still alive.
        TSysComp store(home.StoreFile());
        store.SetProgRoot(TessalumeRoot);
        store.SaveRegInt("", "Sprache", offset);
        // Layout 3 counts as current. ActivationAfterAnUpdateOpensWhatIsNew writes 2 instead and
        // then expects VersionChanged() to be true.
        store.SaveRegInt("", "Version", 3);
    }
    return home.StartGame();
}

// Searches the top-level windows of the whole process and gives the first viewer that is visible,
// or null if there is none. A viewer left open by one test could be found by the next, which is
// why the tests close theirs at the end.
TfrmHelp* VisibleHelpViewer() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* viewer = qobject_cast<TfrmHelp*>(widget);
        if (viewer != nullptr && viewer->isVisible()) {
            return viewer;
        }
    }
    return nullptr;
}

// QVERIFY returns only from this function when saving fails. The test is marked as failed, but the
// caller carries on with its next statement.
void SaveShot(QWidget& window, const QString& name) {
    QVERIFY(SaveWindowShot(window, name + QStringLiteral(".png")));
}

// Opens a modal dialog with open(); once it is up, notes what it shows cut (one line each),
// saves its picture and closes it.
QString ClippedInDialog(const std::function<void()>& open, const QString& shotName) {
    QStringList clipped;
    // Tells a dialog without cut texts from no dialog at all. Both would leave the list empty, and
    // the caller's comparison with an empty string would pass for a box that never appeared.
    bool seen = false;
    QTimer poll;
    poll.setInterval(5);
    // Runs inside the event loop of the modal dialog, while open() is still waiting in the
    // function below. Capturing the locals by reference works because open() returns before they
    // go out of scope.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The timer can fire before the dialog is up. Such a tick does nothing, and the next one,
        // 5 ms later, looks again.
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        // Stopped before the picture is taken, so that no further tick handles the same dialog a
        // second time if events are processed meanwhile.
        poll.stop();
        seen = true;
        clipped = text_fit::ClippedTexts(*dialog);
        SaveShot(*dialog, shotName);
        // Ends the dialog's event loop, so that open() returns. Rejecting also means that a
        // question is never answered with yes.
        dialog->reject();
    });
    // Has to come before open(), which blocks until the dialog is closed; a timer started
    // afterwards would never get to close it.
    poll.start();
    open();
    if (!seen) {
        clipped << QStringLiteral("no dialog opened");
    }
    return clipped.join(u'\n');
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name plus _data. Each test
// builds its own GameHome, declared before the game so that it is destroyed after it.
class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    // Tests close and hide windows while the process has to go on. Without this, closing the last
    // visible one could make Qt quit the application.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // Called before every test and every data row. A language left behind by a switch in the
    // previous row would otherwise be the starting point of the next.
    void init() { LanguageOffset = GermanOffset; }

    // There is no German row, because the test starts in German and a switch to the same language
    // would prove nothing.
    void SwitchReachesEveryOpenWindowAtOnce_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("statsTitle");
        QTest::newRow("English") << 1000 << "Statistics";
        QTest::newRow("French") << 2000 << "Statistiques";
    }
    void SwitchReachesEveryOpenWindowAtOnce() {
        QFETCH(int, offset);
        GameHome home;
        const auto frm = StartIn(home, GermanOffset);
        QCOMPARE(home.StartMessage(), QString());
        TfrmStats& stats = *frm->StatsWindow();
        stats.show();
        // The viewer is opened before the switch so that the switch has to relabel a window
        // already on screen. At this point it shows topic-0, the anchor expected for a start in
        // German.
        QTest::mouseClick(frm->HelpButton(), Qt::LeftButton);
        TfrmHelp* viewer = VisibleHelpViewer();
        QVERIFY(viewer != nullptr);
        QCOMPARE(viewer->findChild<THelpBrowser*>(QStringLiteral("browser"))->source().fragment(),
                 QStringLiteral("topic-0"));
        // Set before the switch on purpose: the checks further down need a message that was
        // already showing when the language changed.
        frm->SetMessage(TextId::Thinking);

        SwitchLanguage(frm->SysComp(), offset);

        // The expected text is looked up by its full number, so in the French row this is
        // LoadStr(2000 + TextId::HintNewGame), whatever language the window believes it is in.
        QCOMPARE(frm->NewButton()->toolTip(), LoadStr(offset + TextId::HintNewGame));
        QCOMPARE(frm->HelpButton()->toolTip(), LoadStr(offset + TextId::HintHelp));
        QCOMPARE(frm->FieldBox()->toolTip(),
                 LoadStr(offset + TextId::HintField) + '\n' + frm->BoardNumberText());
        QCOMPARE(frm->RampBox()->toolTip(), LoadStr(offset + TextId::HintRamp));
        QTEST(stats.windowTitle(), "statsTitle");
        QCOMPARE(stats.findChild<QLabel*>(QStringLiteral("lbl2"))->text(),
                 LoadStr(offset + TextId::StatsRecord));
        QCOMPARE(stats.findChild<QPushButton*>(QStringLiteral("bttClear"))->text(),
                 LoadStr(offset + TextId::StatsClear));
        QCOMPARE(viewer->windowTitle(), LoadStr(offset + TextId::HelpCaption));
        QCOMPARE(viewer->findChild<QPushButton*>(QStringLiteral("bttBack"))->text(),
                 LoadStr(offset + TextId::HelpBack));
        // Read while the game is still running, so the switch itself must have saved the language;
        // saving it only when the game closes would fail here. The store gives the number back as
        // text, such as "1000".
        QCOMPARE(ReadRootValue(home.StoreFile(), "Sprache").Data, QString::number(offset));
        // A message shown before the change keeps its words until the next message, and is still
        // known as the message it is.
        QCOMPARE(frm->StatusBar()->PanelText(PanelMessage), QStringLiteral("Bin am Denken..."));
        QVERIFY(frm->MessageShows(TextId::Thinking));

        // The help button opens the manual of the new language.
        QCOMPARE(frm->HelpContext(), offset);
        // The check that follows uses the same viewer pointer, so the viewer already open has to
        // move to the new topic. A second window opened beside it would fail the test.
        QTest::mouseClick(frm->HelpButton(), Qt::LeftButton);
        QCOMPARE(viewer->findChild<THelpBrowser*>(QStringLiteral("browser"))->source().fragment(),
                 TopicAnchor(offset));

        // The next game keeps the language.
        frm->bttStartClick();
        QCOMPARE(frm->StatusBar()->PanelText(PanelMessage), LoadStr(offset + TextId::GoAhead));
        QCOMPARE(frm->UndoButton()->toolTip(), LoadStr(offset + TextId::HintUndo) + '\n' +
                                                   LoadStr(offset + TextId::RedoKeysHint));
        QCOMPARE(frm->HelpContext(), offset);
        viewer->close();
    }

    // After an update (a store of an earlier layout) the game window's activation shows what is
    // new, in the language of the game.
    void ActivationAfterAnUpdateOpensWhatIsNew_data() {
        QTest::addColumn<int>("offset");
        for (int offset : {GermanOffset, EnglishOffset, FrenchOffset}) {
            QTest::newRow(LanguageTag(offset)) << offset;
        }
    }
    void ActivationAfterAnUpdateOpensWhatIsNew() {
        QFETCH(int, offset);
        GameHome home;
        {
            TSysComp store(home.StoreFile());
            store.SetProgRoot(TessalumeRoot);
            store.SaveRegInt("", "Sprache", offset);
            store.SaveRegInt("", "Version", 2);
        }
        const auto frm = home.StartGame();
        QVERIFY(frm->VersionChanged());
        // Called directly, so that the test does not depend on the desktop giving the window
        // focus.
        frm->FormActivate();
        TfrmHelp* viewer = VisibleHelpViewer();
        QVERIFY(viewer != nullptr);
        // The topic number follows the same scheme as the texts: an offset of 1000 leads to
        // TopicAnchor(1013).
        QCOMPARE(viewer->findChild<THelpBrowser*>(QStringLiteral("browser"))->source().fragment(),
                 TopicAnchor(offset + 13));
        QCOMPARE(viewer->windowTitle(), LoadStr(offset + TextId::HelpCaption));
        viewer->close();
    }

    // Once the game is under way the beginner's tooltips stay off, whatever the language.
    void SwitchDoesNotBringBackTheFieldTooltips() {
        GameHome home;
        const auto frm = StartIn(home, GermanOffset);
        // Turns the hints off by hand, which spares the test from playing until the game does it.
        // The field's tooltip then shrinks from hint, line break and board number to the board
        // number alone, and the ramp's becomes empty.
        frm->SetFieldTooltips(false);
        SwitchLanguage(frm->SysComp(), FrenchOffset);
        QCOMPARE(frm->FieldBox()->toolTip(), frm->BoardNumberText());
        QCOMPARE(frm->RampBox()->toolTip(), QString());
        // A new game turns the hints on again, now in French. This shows that the switch changed
        // the language of the hints even while they were hidden.
        frm->bttStartClick();
        QCOMPARE(frm->FieldBox()->toolTip(),
                 LoadStr(FrenchOffset + TextId::HintField) + '\n' + frm->BoardNumberText());
    }

    // The three counters of the status bar say in a tooltip what they count, in the game's
    // language and its count mode, and follow a change of language; the message panel keeps
    // the message as its tooltip.
    void CountersSayWhatTheyCount_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("lowScore");
        QTest::addColumn<QStringList>("hints");
        // The third hint depends on the count mode as well as the language: Low-Score counts
        // stones in groups, High-Score counts points. The expected words are written out, so a
        // wrong entry in the string table is noticed too.
        QTest::newRow("de, Low-Score") << GermanOffset << true
                                       << QStringList{"Steine im Spiel", "Verbleibende Steine",
                                                      "Steine in Gruppen (entfernbar)"};
        QTest::newRow("en, High-Score")
            << EnglishOffset << false << QStringList{"Stones in the game", "Stones left", "Points"};
        QTest::newRow("fr, Low-Score")
            << FrenchOffset << true
            << QStringList{"Pierres en jeu", "Pierres restantes", "Pierres en groupes (à enlever)"};
    }
    void CountersSayWhatTheyCount() {
        QFETCH(int, offset);
        QFETCH(bool, lowScore);
        QFETCH(QStringList, hints);
        GameHome home(ConfigValues{{"Low-Score", lowScore}});
        // Starts in a language other than the one under test, English for the German row and
        // German for the others, so that the switch below always changes something.
        const auto frm = StartIn(home, offset == GermanOffset ? EnglishOffset : GermanOffset);
        QCOMPARE(home.StartMessage(), QString());
        SwitchLanguage(frm->SysComp(), offset);
        const TStatusBar& bar = *frm->StatusBar();
        QStringList shown;
        for (int panel : {PanelTotal, PanelLeft, PanelGroupsOrScore}) {
            // Asks for the tooltip by position, as a pointer resting in the middle of the panel
            // would.
            shown << bar.ToolTipAt(bar.PanelRect(panel).center());
        }
        QCOMPARE(shown, hints);
        frm->SetMessage(TextId::Thinking);
        const QPointF inMessage(bar.PanelRect(PanelMessage).center());
        QMouseEvent move(QEvent::MouseMove, inMessage, bar.mapToGlobal(inMessage), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers the move before it returns, so the next check already sees whatever
        // the bar did in response.
        QApplication::sendEvent(frm->StatusBar(), &move);
        QCOMPARE(bar.ToolTipAt(bar.PanelRect(PanelMessage).center()),
                 LoadStr(offset + TextId::Thinking));
    }

    // Every window and every page of the configuration dialog, in each language: no Alt key is
    // marked twice among the texts shown together.
    void EachAltKeyOncePerPage_data() {
        QTest::addColumn<int>("offset");
        for (int offset : {GermanOffset, EnglishOffset, FrenchOffset}) {
            QTest::newRow(LanguageTag(offset)) << offset;
        }
    }
    void EachAltKeyOncePerPage() {
        QFETCH(int, offset);
        GameHome home;
        const auto frm = StartIn(home, offset);
        QCOMPARE(home.StartMessage(), QString());
        ShowConfigWindow(frm.get());
        QVERIFY(ConfigWindow() != nullptr);
        ShowAboutWindow(frm.get());
        QVERIFY(AboutWindow() != nullptr);
        QTest::mouseClick(frm->HelpButton(), Qt::LeftButton);
        TfrmHelp* viewer = VisibleHelpViewer();
        QVERIFY(viewer != nullptr);
        // Built on the stack and never shown; its texts can be examined all the same. Being
        // declared after the game window, it is destroyed before it.
        TfrmSelColors colours(frm->SysComp(), *frm->CurrentSettings());
        const std::vector<std::pair<const char*, QWidget*>> windows{
            {"game", frm.get()},
            {"configuration", ConfigWindow()},
            {"statistics", frm->StatsWindow()},
            {"About", AboutWindow()},
            {"help", viewer},
            {"colours", &colours}};
        QStringList clashes;
        for (const auto& [name, window] : windows) {
            // Each window is examined on its own, so the same Alt key in two different windows is
            // no clash. The findings are collected first, so that one failure lists them all with
            // their window's name.
            for (const QString& clash : alt_keys::Clashes(*window)) {
                clashes << QString::fromLatin1(name) + QStringLiteral(": ") + clash;
            }
        }
        QCOMPARE(clashes.join(u'\n'), QString());
        viewer->close();
        // These two windows are reached through global functions and not owned by this test, so
        // they are hidden rather than deleted.
        ConfigWindow()->hide();
        AboutWindow()->hide();
    }

    void NoTextIsCut_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<ConfigValues>("config");
        // 40 columns times 40 rows give the 1600 stones of the row's name, while 40 columns of
        // width 5 come to only 200. That puts four-digit counters into a small window.
        const ConfigValues largest{{"Fenster anpassen", false}, {"Anzahl Spalten", 40},
                                   {"Anzahl Zeilen", 40},       {"Stein Breite", 5},
                                   {"Stein Höhe", 5},           {"Low-Score", false}};
        for (int offset : {GermanOffset, EnglishOffset, FrenchOffset}) {
            QTest::addRow("%s, defaults", LanguageTag(offset)) << offset << ConfigValues{};
            QTest::addRow("%s, 1600 stones in High-Score", LanguageTag(offset))
                << offset << largest;
        }
    }
    void NoTextIsCut() {
        QFETCH(int, offset);
        QFETCH(ConfigValues, config);
        GameHome home(config);
        const auto frm = StartIn(home, offset);
        QCOMPARE(home.StartMessage(), QString());
        frm->show();
        // Sizes and layouts are settled only once the window is on screen, so nothing is measured
        // before that.
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        const QString tag = QString::fromLatin1(LanguageTag(offset));
        // An empty configuration marks the defaults row; the pictures and boxes further down
        // depend on it.
        const bool defaults = config.empty();

        QCOMPARE(text_fit::ClippedTexts(*frm).join(u'\n'), QString());
        const TStatusBar& bar = *frm->StatusBar();
        for (int panel : {PanelTotal, PanelLeft, PanelGroupsOrScore, PanelMessage}) {
            // ShownText is what the panel displays and PanelText is the whole text, so any
            // difference means that the panel has shortened it.
            QCOMPARE(bar.ShownText(panel), bar.PanelText(panel));
        }
        // Every message that fits the bar of the default window in German fits it in every
        // language; the longer ones are cut in all three and shown whole by the bar's tooltip.
        if (defaults) {
            for (int message :
                 {TextId::NewGameInProgress, TextId::GoAhead, TextId::Thinking, TextId::NoLuck,
                  TextId::GameOver, TextId::YouWon, TextId::RestoringGame, TextId::TakingBack,
                  TextId::UndoFailed, TextId::TimeIsUp, TextId::GameSuspended,
                  TextId::ThrowingStone, TextId::Error, TextId::ThatIsThePicture}) {
                frm->SetMessage(message);
                QCOMPARE(bar.ShownText(PanelMessage), bar.PanelText(PanelMessage));
            }
            // Puts an ordinary message back, as the picture would otherwise show the last one of
            // the loop.
            frm->SetMessage(TextId::GoAhead);
            SaveShot(*frm, QStringLiteral("lang-%1-game").arg(tag));
        }

        TfrmStats& stats = *frm->StatsWindow();
        stats.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stats));
        QCOMPARE(text_fit::ClippedTexts(stats).join(u'\n'), QString());
        // Saved for both configurations, since the name tells them apart: the English row with
        // 1600 stones gives lang-en-stats-high.png.
        SaveShot(stats, QStringLiteral("lang-%1-stats-%2").arg(tag, defaults ? "low" : "high"));

        QTest::mouseClick(frm->HelpButton(), Qt::LeftButton);
        TfrmHelp* viewer = VisibleHelpViewer();
        QVERIFY(viewer != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        QCOMPARE(text_fit::ClippedTexts(*viewer).join(u'\n'), QString());
        // This name carries only the language, so the row with 1600 stones would write over the
        // picture of the defaults row. The same holds for the boxes below.
        if (defaults) {
            SaveShot(*viewer, QStringLiteral("lang-%1-help").arg(tag));
        }
        viewer->close();

        if (!defaults) {
            return;
        }
        // The boxes and the prompt with the longest texts they show.
        QCOMPARE(ClippedInDialog([&] { frm->ConfirmUndoAfterEnd(); },
                                 QStringLiteral("lang-%1-box-undo").arg(tag)),
                 QString());
        QCOMPARE(ClippedInDialog([&] { ShowError(frm.get(), Text(TextId::StartFailed)); },
                                 QStringLiteral("lang-%1-box-error").arg(tag)),
                 QString());
        // Only the question is asked here and its answer is dropped, so this call clears no list.
        QCOMPARE(ClippedInDialog([&] { AskYesNo(&stats, Text(TextId::ClearBestListQuestion)); },
                                 QStringLiteral("lang-%1-box-clear").arg(tag)),
                 QString());
        QCOMPARE(ClippedInDialog(
                     [&] {
                         AskForText(&stats, Text(TextId::NewRecord), Text(TextId::EnterBestList),
                                    QString(), int(MaxWinnerNameLength));
                     },
                     QStringLiteral("lang-%1-box-record").arg(tag)),
                 QString());
        QCOMPARE(ClippedInDialog(
                     [&] {
                         // The sample path fills the %1 of the message, so the box is measured
                         // with a folder name of ordinary length and not with the bare
                         // placeholder.
                         ShowError(frm.get(), Text(TextId::LauncherNoDesktop)
                                                  .arg(QStringLiteral("/home/spieler/Desktop")));
                     },
                     QStringLiteral("lang-%1-box-no-desktop").arg(tag)),
                 QString());
        QCOMPARE(
            ClippedInDialog([&] { ShowInformation(frm.get(), Text(TextId::CfgRestartNeeded)); },
                            QStringLiteral("lang-%1-box-restart").arg(tag)),
            QString());
        // An empty folder in which usr/local/bin is never created. The candidates built from it
        // name no existing manual, so the call has to end in a message box instead of the viewer.
        QTemporaryDir nowhere;
        QVERIFY(nowhere.isValid());
        QCOMPARE(ClippedInDialog(
                     [&] {
                         ShowHelpTopic(frm.get(),
                                       HelpFileCandidates(nowhere.filePath("usr/local/bin")),
                                       offset);
                     },
                     QStringLiteral("lang-%1-box-no-help").arg(tag)),
                 QString());
    }
};

// Supplies main() with a QApplication and runs the slots of the class. The moc output is included
// after it because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(LanguagesTest)
#include "qtest_languages.moc"
