// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration dialog and the colour dialog, driven through their widgets on a real game:
// what a save writes and what it sets off, the background checks, the window-size estimate, the
// spin edits, and the colour dialog's refusals. With TESSALUME_SHOTS set to a folder, every page
// of both dialogs is saved there in each language.
#include "app/window_hooks.h"
#include "core/game.h"
#include "core/random_source.h"
#include "settings/language.h"
#include "settings/settings_table.h"
#include "settings/store.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "stats/stats_state.h"
#include "support_field_checks.h"
#include "support_game_home.h"
#include "support_manual_ticks.h"
#include "tests/ui/modal_answer.h"
#include "tests/ui/text_fit.h"
#include "windows/config/frm_cfg.h"
#include "windows/config/frm_sel_colors.h"
#include "windows/config/spin_edit.h"
#include "windows/game/field_box.h"
#include "windows/game/field_renderer.h"
#include "windows/game/frm_game.h"
#include "windows/stats/frm_stats.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

using namespace tessalume;
using namespace window_test;

namespace {

using Edit = std::function<void(TfrmCfg&)>;

// Starts a game whose store already names a language and carries version 3. Both values go to the
// root of the store, under the empty section name, and not to the section the configuration is
// read from. Without an offset the game starts in German, which the tests comparing German button
// texts such as "&Nein" rely on. Settings handed to the GameHome constructor are a separate matter
// and are not touched here.
std::unique_ptr<TfrmGame> StartIn(GameHome& home, int offset = GermanOffset,
                                  GameSources sources = {}) {
    {
        // The inner block ends this store object before the game starts, so the game opens the
        // file with the language already in it and no second writer beside it.
        TSysComp store(home.StoreFile());
        store.SetProgRoot(TessalumeRoot);
        store.SaveRegInt("", "Sprache", offset);
        store.SaveRegInt("", "Version", 3);
    }
    return home.StartGame(std::move(sources));
}

// QVERIFY returns from the function it stands in. A shot that cannot be saved therefore marks the
// running test as failed but leaves only this helper, and the caller goes on with its next step.
void SaveShot(QWidget& window, const QString& name) {
    QVERIFY(SaveWindowShot(window, name + QStringLiteral(".png")));
}

// The value as the store holds it now, or -1 when it is absent.
int Stored(TfrmGame& game, const char* name) {
    // Tests of a save that was aborted or refused compare with -1: a value that was not in the
    // store at the start must still be missing afterwards.
    return game.SysComp().ReadRegInt(ConfigSection, name, -1);
}

} // namespace

// Runs the dialogs against a real game in a home of its own for each test. The usual order is
// home, game, dialog on the game's store, then WireConfigDialog, which ties the dialog to the game
// so that a save reaches it; as locals they are destroyed in the reverse order, the dialog first.
// Tests then set widgets by object name, call the button handlers directly, and compare three
// places that may differ on purpose: the widgets, the store and the running game's settings. Qt
// runs a function ending in _data first and then its partner once per row.
class ConfigDialogTest : public QObject {
    Q_OBJECT
private slots:
    void everyPageFitsInEveryLanguage();
    void savingWritesAndSetsOff_data();
    void savingWritesAndSetsOff();
    void backgroundWithoutChoiceAsksForIt_data();
    void backgroundWithoutChoiceAsksForIt();
    void restoreThenAbortKeepsTheSettings();
    void storeThatCannotBeWrittenStartsNothing();
    void lookChangesKeepTheGameAndItsTexture();
    void lookThatCannotBeMadeKeepsTheOldOne();
    void saveDuringAMoveWaitsForItsEnd_data();
    void saveDuringAMoveWaitsForItsEnd();
    void windowEstimateTurnsRedBeyondTheScreen_data();
    void windowEstimateTurnsRedBeyondTheScreen();
    void spinEditsSettleWhenLeft_data();
    void spinEditsSettleWhenLeft();
    void hintsButtonFollowsCountMode();
    void openedFromToolBarAndStatistics();
    void autoDropOffReleasesTheCountDown();
    void everyValueSurvivesARestart();
    void previewSwitchesAtOnce();
    void colourDialogRefuses_data();
    void colourDialogRefuses();
    void colourDialogWritesOnlyChanges();
    void colourRestoreThenCancelKeepsDefaults();
    void colourDialogShowsTheStoredColours();
    void onlyAChangeSinceTheLastSaveStartsANewGame();
    void abortRefillsFromTheStore();
};

// Walks through the languages with a single dialog, so the texts have to be replaced in widgets
// that already exist, and looks for clipped texts on the pages in turn.
void ConfigDialogTest::everyPageFitsInEveryLanguage() {
    GameHome home;
    auto game = StartIn(home);
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    cfg.show();
    for (int offset : {GermanOffset, EnglishOffset, FrenchOffset}) {
        // Dividing the offset by 1000 gives the language's place in the box; English, for example,
        // is entry 1.
        cfg.findChild<QComboBox*>(QStringLiteral("comboLang"))->setCurrentIndex(offset / 1000);
        // The handler is called by hand because setCurrentIndex sends no activated signal, which
        // Qt keeps for a choice made by the user.
        cfg.comboLangChange(offset / 1000);
        QCOMPARE(LanguageOffset, offset);
        QCOMPARE(cfg.windowTitle(), Text(TextId::CfgCaption));
        for (int page = 0; page < cfg.findChild<QTabWidget*>(QStringLiteral("pcMain"))->count();
             ++page) {
            cfg.findChild<QTabWidget*>(QStringLiteral("pcMain"))->setCurrentIndex(page);
            // Gives the event loop a moment to lay out and paint the page just brought forward,
            // before it is photographed and measured.
            QTest::qWait(1);
            const QString name = QStringLiteral("config-%1-page%2").arg(offset).arg(page + 1);
            SaveShot(cfg, name);
            QVERIFY2(text_fit::ClippedTexts(cfg).isEmpty(),
                     qPrintable(name + u' ' + text_fit::ClippedTexts(cfg).join(u';')));
        }
        // The colour dialog is built anew in each turn, after the switch, so its texts are made in
        // the language under test.
        TfrmSelColors colours(game->SysComp(), *game->CurrentSettings(), &cfg);
        colours.show();
        SaveShot(colours, QStringLiteral("colours-%1").arg(offset));
        QVERIFY2(text_fit::ClippedTexts(colours).isEmpty(),
                 qPrintable(text_fit::ClippedTexts(colours).join(u';')));
    }
    // LanguageOffset is shared by the whole process, so the test hands it back as German for the
    // tests that follow.
    cfg.comboLangChange(0);
}

// A row carries an action on the dialog, the store name it affects with the number expected there,
// and three expected effects: a new game, the restart notice with the end of the program, and a
// different key for the best list. The rows show that these effects are separate. Colours, special
// stones, rows and count mode change the key and start a new game; switching undo off ends the
// program without either; the remaining rows do none of the three.
void ConfigDialogTest::savingWritesAndSetsOff_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("newGame");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("keyChanged");

    // The default is 5 colours, so 6 is a real change: the store must then hold 6, a new game
    // starts, the key differs and no box appears.
    QTest::newRow("colours 5 to 6")
        << Edit([](TfrmCfg& c) { c.findChild<TSpinEdit*>(QStringLiteral("spinC"))->setValue(6); })
        << "Farben" << 6 << true << false << true;
    QTest::newRow("special stones") << Edit([](TfrmCfg& c) {
        c.findChild<QCheckBox*>(QStringLiteral("chkAction"))->setChecked(true);
    }) << "Actions" << 1 << true << false
                                    << true;
    QTest::newRow("rows") << Edit([](TfrmCfg& c) {
        c.findChild<TSpinEdit*>(QStringLiteral("spinFRow"))->setValue(12);
    }) << "Anzahl Zeilen" << 12
                          << true << false << true;
    // The store keeps the count mode as a low score switch, so choosing high is expected as 0 and
    // not as 1.
    QTest::newRow("high score") << Edit([](TfrmCfg& c) {
        c.findChild<QRadioButton*>(QStringLiteral("radioHigh"))->setChecked(true);
    }) << "Low-Score" << 0 << true
                                << false << true;
    QTest::newRow("textured only") << Edit([](TfrmCfg& c) {
        c.findChild<QCheckBox*>(QStringLiteral("chkTextured"))->setChecked(false);
    }) << "Texturiert" << 0 << false
                                   << false << false;
    // The number of the gray mode is stored at once, yet no new game is due, so the running game
    // must keep its former background mode.
    QTest::newRow("gray background") << Edit([](TfrmCfg& c) {
        c.findChild<QRadioButton*>(QStringLiteral("radioGray"))->setChecked(true);
    }) << "Hintergrund-Modus" << 3 << false
                                     << false << false;
    // The one row in which the program has to end: the save shows the restart notice and calls the
    // terminate hook.
    QTest::newRow("undo off") << Edit([](TfrmCfg& c) {
        c.findChild<QCheckBox*>(QStringLiteral("chkBackup"))->setChecked(false);
    }) << "Undo-Infos" << 0 << false
                              << true << false;
    QTest::newRow("preview off") << Edit([](TfrmCfg& c) {
        c.findChild<QCheckBox*>(QStringLiteral("chkPreview"))->setChecked(false);
    }) << "Vorschau" << 0 << false
                                 << false << false;
    QTest::newRow("frames only") << Edit([](TfrmCfg& c) {
        c.findChild<QCheckBox*>(QStringLiteral("chkDrawRect"))->setChecked(false);
    }) << "Rahmen zeichnen" << 0 << false
                                 << false << false;
    QTest::newRow("sounds only") << Edit([](TfrmCfg& c) {
        c.findChild<QCheckBox*>(QStringLiteral("chkSounds"))->setChecked(false);
    }) << "Klänge" << 0 << false << false
                                 << false;
    QTest::newRow("animations only") << Edit([](TfrmCfg& c) {
        c.findChild<QCheckBox*>(QStringLiteral("chkAnimations"))->setChecked(false);
    }) << "Animationen" << 0 << false << false
                                     << false;
}

// Makes one change, saves, and then checks that exactly the effects named in the row happened. The
// absent effects matter as much as the present ones, so the flags are compared in both directions
// and not just when true.
void ConfigDialogTest::savingWritesAndSetsOff() {
    QFETCH(Edit, edit);
    QFETCH(QString, value);
    QFETCH(int, stored);
    QFETCH(bool, newGame);
    QFETCH(bool, ends);
    QFETCH(bool, keyChanged);
    GameHome home;
    auto game = StartIn(home);
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    bool ended = false;
    // Takes the place of the real ending, so a row that ends the program merely sets a flag and
    // the checks can still run.
    game->SetTerminate([&ended] { ended = true; });
    // A copy of the text, since the save may give the statistics another key.
    const std::string keyBefore = game->Stats().Key;
    cfg.show();
    edit(cfg);
    // Taken by value before the save, because the settings the game holds may be changed by it.
    // The edit has so far touched only the widgets.
    const GameSettings before = *game->CurrentSettings();
    // A new game writes its "go ahead" message again.
    game->SetMessage(0);
    {
        // The answer must be waiting before the save, since a modal box would hold bttSaveClick
        // until someone pressed a button. In rows without a box it stays unused, and Seen must
        // then be false.
        ModalAnswer answer(QStringLiteral("OK"));
        cfg.bttSaveClick();
        QCOMPARE(answer.Seen, ends);
        if (ends) {
            // An information box, in the game's language like every box.
            QCOMPARE(answer.Text, Text(TextId::CfgRestartNeeded));
            QCOMPARE(answer.Title, QStringLiteral("Information"));
            QCOMPARE(answer.Icon, int(QMessageBox::Information));
        }
    }
    QVERIFY(cfg.isHidden());
    // The names are looked up as UTF-8, which matters for one such as "Klänge".
    QCOMPARE(Stored(*game, value.toUtf8().constData()), stored);
    QCOMPARE(ended, ends);
    // All 20 values are written, whatever changed.
    QCOMPARE(Stored(*game, "Stein Höhe"), before.StoneHeight);
    // The message was cleared before the save, so finding it here means a new game wrote it, and
    // its absence means the old game goes on.
    QCOMPARE(game->MessageShows(TextId::GoAhead), newGame);
    QCOMPARE(game->Stats().Key != keyBefore, keyChanged);
    // A game that goes on takes the look over at once; the background mode waits for the next.
    const GameSettings& after = *game->CurrentSettings();
    // These four are compared with the widgets and not with fixed values, so the same lines serve
    // the row that changed one of them and the rows that left them alone.
    QCOMPARE(after.Textured, cfg.findChild<QCheckBox*>(QStringLiteral("chkTextured"))->isChecked());
    QCOMPARE(after.DrawRect, cfg.findChild<QCheckBox*>(QStringLiteral("chkDrawRect"))->isChecked());
    QCOMPARE(after.Sounds, cfg.findChild<QCheckBox*>(QStringLiteral("chkSounds"))->isChecked());
    QCOMPARE(after.Animations,
             cfg.findChild<QCheckBox*>(QStringLiteral("chkAnimations"))->isChecked());
    if (!newGame)
        QCOMPARE(after.BackMode, before.BackMode);
}

void ConfigDialogTest::backgroundWithoutChoiceAsksForIt_data() {
    QTest::addColumn<bool>("folder");
    QTest::newRow("folder") << true;
    QTest::newRow("picture") << false;
}

// Chooses a picture or folder background with nothing picked yet. The save must tell the user,
// open the chooser once, keep the pick in the dialog, and then stop: nothing is stored and the
// dialog stays open, so a further press of save is needed.
void ConfigDialogTest::backgroundWithoutChoiceAsksForIt() {
    QFETCH(bool, folder);
    GameHome home;
    auto game = StartIn(home);
    QTemporaryDir pictures;
    const QString file = pictures.filePath(QStringLiteral("a.jpg"));
    // An empty file is enough here, as the checks look only at its path.
    QFile(file).open(QIODevice::WriteOnly);
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    PictureRequest asked;
    int asks = 0;
    // Stands in for the system's file dialog, records what it was asked for and hands back the
    // same picture in both rows.
    cfg.SetPictureChoice([&](QWidget*, const PictureRequest& r) -> std::optional<QString> {
        asked = r;
        ++asks;
        return file;
    });
    cfg.show();
    (folder ? cfg.findChild<QRadioButton*>(QStringLiteral("radioDir"))
            : cfg.findChild<QRadioButton*>(QStringLiteral("radioPic")))
        ->setChecked(true);
    ModalAnswer answer(QStringLiteral("OK"));
    cfg.bttSaveClick();
    QVERIFY(answer.Seen);
    QCOMPARE(answer.Text, Text(folder ? TextId::CfgFolderMissing : TextId::CfgPictureMissing));
    QCOMPARE(asks, 1);
    QCOMPARE(asked.Title,
             Text(folder ? TextId::CfgFolderDialogTitle : TextId::CfgPictureDialogTitle));
    // In the folder row the pick is still a file: from a.jpg the dialog must keep the absolute
    // path of the directory holding it, with a slash at the end.
    if (folder)
        QCOMPARE(cfg.WorkingFolder(), QDir(pictures.path()).absolutePath() + u'/');
    else
        QCOMPARE(cfg.WorkingPicture(), file);
    // The pick alone does not complete the save that asked for it.
    QCOMPARE(Stored(*game, "Hintergrund-Modus"), -1);
    QVERIFY(cfg.isVisible());
}

// Restoring defaults changes just the dialog, not the store. The home starts with values unlike
// the defaults, so the two states cannot be confused: the colour count goes from 9 to 5 on restore
// and back to 9 on abort.
void ConfigDialogTest::restoreThenAbortKeepsTheSettings() {
    GameHome home(
        {{"Farben", 9}, {"Anzahl Zeilen", 20}, {"Texturiert", false}, {"Auto-Drop", true}});
    auto game = StartIn(home);
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    cfg.show();
    // Selected but not saved, so that the restore has a background choice to take back as well.
    cfg.findChild<QRadioButton*>(QStringLiteral("radioGray"))->setChecked(true);
    cfg.bttRestoreClick();
    QCOMPARE(cfg.findChild<TSpinEdit*>(QStringLiteral("spinC"))->value(), 5);
    QCOMPARE(cfg.findChild<TSpinEdit*>(QStringLiteral("spinFRow"))->value(), 16);
    QVERIFY(cfg.findChild<QCheckBox*>(QStringLiteral("chkTextured"))->isChecked());
    QVERIFY(!cfg.findChild<QCheckBox*>(QStringLiteral("chkAutoDrop"))->isChecked());
    // The seconds field follows the auto-drop box: off by default, it is disabled here, and it
    // must be enabled again once the abort brings the stored setting back.
    QVERIFY(!cfg.findChild<TSpinEdit*>(QStringLiteral("spinSecs"))->isEnabled());
    QCOMPARE(cfg.WorkingBackMode(), int(bmStandard));
    QCOMPARE(cfg.findChild<QLabel*>(QStringLiteral("lblPic"))->text(),
             Text(TextId::CfgNothingChosen));
    cfg.bttAbortClick();
    QVERIFY(cfg.isHidden());
    QCOMPARE(cfg.findChild<TSpinEdit*>(QStringLiteral("spinC"))->value(), 9);
    QCOMPARE(cfg.findChild<TSpinEdit*>(QStringLiteral("spinFRow"))->value(), 20);
    QVERIFY(!cfg.findChild<QCheckBox*>(QStringLiteral("chkTextured"))->isChecked());
    QVERIFY(cfg.findChild<QCheckBox*>(QStringLiteral("chkAutoDrop"))->isChecked());
    QVERIFY(cfg.findChild<TSpinEdit*>(QStringLiteral("spinSecs"))->isEnabled());
    QCOMPARE(Stored(*game, "Farben"), 9);
    // This value was not among those the home began with, and a save writes the full set, so its
    // absence shows that neither button saved anything.
    QCOMPARE(Stored(*game, "Undo-Infos"), -1);
}

// Puts a file that is no store where the game's store belongs. A save that cannot be written must
// leave the dialog open and the running game at its 5 colours, so the game does not get ahead of
// what is on disk.
void ConfigDialogTest::storeThatCannotBeWrittenStartsNothing() {
    GameHome home;
    {
        QFile foreign(QString::fromStdString(home.StoreFile()));
        // Opening a file for writing creates no directories, so the path is made first.
        QDir().mkpath(QFileInfo(foreign).absolutePath());
        QVERIFY(foreign.open(QIODevice::WriteOnly));
        // The text reaches the disk when the block ends and the QFile closes, which has to be
        // before the game opens the store.
        foreign.write("not a store of the game");
    }
    // StartIn is avoided because it would itself write to the store that is meant to stay
    // unreadable.
    auto game = home.StartGame();
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    cfg.show();
    cfg.findChild<TSpinEdit*>(QStringLiteral("spinC"))->setValue(6);
    cfg.bttSaveClick();
    QVERIFY(cfg.isVisible());
    QCOMPARE(int(game->CurrentSettings()->ColourCount), 5);
}

// Sounds, animations and contour lines change in the running game; the stones keep their grain.
void ConfigDialogTest::lookChangesKeepTheGameAndItsTexture() {
    GameHome home({{"Fenster anpassen", false}});
    auto game = StartIn(home);
    game->show();
    // An image gets a new cacheKey when it is made anew or altered, so the same key after the save
    // proves that the tile was kept, not merely drawn again to look alike.
    const qint64 tile = game->CurrentRenderer()->TextureTile().cacheKey();
    const std::string key = game->Stats().Key;
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    cfg.show();
    cfg.findChild<QCheckBox*>(QStringLiteral("chkSounds"))->setChecked(false);
    cfg.findChild<QCheckBox*>(QStringLiteral("chkAnimations"))->setChecked(false);
    cfg.findChild<QCheckBox*>(QStringLiteral("chkDrawRect"))->setChecked(false);
    game->SetMessage(0);
    cfg.bttSaveClick();
    QCOMPARE(game->MessageShows(TextId::GoAhead), false);
    QCOMPARE(game->Stats().Key, key);
    const GameSettings& now = *game->CurrentSettings();
    QCOMPARE(now.Sounds, false);
    QCOMPARE(now.Animations, false);
    QCOMPARE(now.DrawRect, false);
    QCOMPARE(game->CurrentRenderer()->TextureTile().cacheKey(), tile);
    // Both images use one format, so the comparison is about the pixels and not about how they are
    // held.
    const QImage shownField =
        game->FieldBox()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage repainted(shownField.size(), QImage::Format_RGB32);
    // Draws the whole board afresh with the current look. If the save had refreshed only part of
    // the widget, the picture on screen would differ from this one.
    game->CurrentRenderer()->PaintAll(repainted, game->CurrentGame()->GetBoard(), {});
    const QString fault = FirstDifference(shownField, repainted);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // The dialog opened again after "Abbrechen" shows what was saved.
    cfg.bttAbortClick();
    QVERIFY(!cfg.findChild<QCheckBox*>(QStringLiteral("chkDrawRect"))->isChecked());
    QVERIFY(!cfg.findChild<QCheckBox*>(QStringLiteral("chkSounds"))->isChecked());
}

// Draws the boards as the clock's numbers do until it is told to name a texture tile that is
// not there.
class FailingTileRandom final : public RandomSource {
public:
    // A draw normally lies from 0 to n - 1, so -1 can be no valid index. The numbered source is
    // not advanced while failing.
    int Uniform(int n) override { return failing_ ? -1 : numbered_.Uniform(n); }
    void Reseed() override { numbered_.Reseed(); }
    // There is no way back: Reseed passes on to the numbered source but leaves the failing state
    // set.
    void Fail() { failing_ = true; }

private:
    NumberedRandom numbered_;
    bool failing_ = false;
};

// A look whose pictures cannot be made leaves the field as it was, and the running game's
// settings say so; the sounds go all the same, and the store keeps what was saved.
void ConfigDialogTest::lookThatCannotBeMadeKeepsTheOldOne() {
    // Starts untextured, so no tile is needed at first and the failure can be kept for the moment
    // the save asks for one.
    GameHome home({{"Fenster anpassen", false}, {"Texturiert", false}, {"Voyeur", false}});
    FailingTileRandom* random = nullptr;
    GameSources sources;
    // The game owns the source; the test keeps a plain pointer to the one made last, usable only
    // while the game keeps it. The captured variable lives in the test, so it can be read after
    // the game has started.
    sources.NewRandom = [&random] {
        auto made = std::make_unique<FailingTileRandom>();
        random = made.get();
        return made;
    };
    auto game = StartIn(home, GermanOffset, std::move(sources));
    game->show();
    const QImage before = game->FieldBox()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Makes sure the game really took its source from the factory before the pointer is used.
    QVERIFY(random != nullptr);
    // Comes after the start and after the first picture, since the board itself had to be drawn
    // with valid numbers.
    random->Fail();
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    cfg.findChild<QCheckBox*>(QStringLiteral("chkTextured"))->setChecked(true);
    // This change needs no tile, but it belongs to the same look. It must be held back together
    // with the texture, so that the settings do not describe a half-changed field.
    cfg.findChild<QCheckBox*>(QStringLiteral("chkDrawRect"))->setChecked(false);
    cfg.findChild<QCheckBox*>(QStringLiteral("chkSounds"))->setChecked(false);
    cfg.bttSaveClick();
    // Store and game part here on purpose: 1 is saved for the texture, while the running game goes
    // on saying untextured, as its field shows.
    QCOMPARE(Stored(*game, "Texturiert"), 1);
    const GameSettings& now = *game->CurrentSettings();
    QVERIFY(!now.Textured);
    QVERIFY(now.DrawRect);
    QVERIFY(!now.Sounds);
    QVERIFY(game->CurrentRenderer()->TextureTile().isNull());
    const QImage shownField =
        game->FieldBox()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Compared pixel by pixel with the picture from before the save; the repaint below adds that a
    // later full redraw gives the same field too.
    QCOMPARE(shownField, before);
    QImage repainted(shownField.size(), QImage::Format_RGB32);
    game->CurrentRenderer()->PaintAll(repainted, game->CurrentGame()->GetBoard(), {});
    const QString fault = FirstDifference(shownField, repainted);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void ConfigDialogTest::saveDuringAMoveWaitsForItsEnd_data() {
    QTest::addColumn<bool>("moreColours");
    QTest::newRow("look only") << false;
    QTest::newRow("new configuration") << true;
}

// A save pressed while a move is being shown is stored at once and takes effect when the move
// has been shown: the move ends with the look it began with, and a new configuration's best list
// and new game come after it.
void ConfigDialogTest::saveDuringAMoveWaitsForItsEnd() {
    QFETCH(bool, moreColours);
    GameHome home({{"Fenster anpassen", false}, {"Klänge", false}, {"Animationen", true}});
    auto ticker = std::make_unique<ManualTicker>();
    // The reference is taken before the ticker is handed over. Moving a unique_ptr leaves the
    // object where it is, so the reference stays good for as long as the game keeps the ticker.
    ManualTicker& ticks = *ticker;
    GameSources sources;
    sources.AnimationTicks = std::move(ticker);
    auto game = StartIn(home, GermanOffset, std::move(sources));
    game->show();
    const Board& board = game->CurrentGame()->GetBoard();
    // The first playable stone will do, as the test needs some move and not a particular one.
    const auto playable = std::find_if(board.Stones.begin(), board.Stones.end(), IsPlayable);
    QVERIFY(playable != board.Stones.end());
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    cfg.show();
    const std::string key = game->Stats().Key;

    QTest::mouseClick(game->FieldBox(), Qt::LeftButton, {},
                      CellCentre(*game->CurrentGame(), CellOf(board, *playable)));
    // A single step puts the move in progress; since the ticks come by hand, it stays there while
    // the dialog is used, however slow the machine is.
    QVERIFY(ticks.Tick());
    QVERIFY(game->Director().Busy());
    cfg.findChild<QCheckBox*>(QStringLiteral("chkTextured"))->setChecked(false);
    if (moreColours)
        cfg.findChild<TSpinEdit*>(QStringLiteral("spinC"))->setValue(6);
    cfg.bttSaveClick();
    QVERIFY(cfg.isHidden());
    // From here to the key check the two sides differ: the store already says untextured, while
    // the settings, the tile and the key are still those the move began with.
    QCOMPARE(Stored(*game, "Texturiert"), 0);
    QVERIFY(game->CurrentSettings()->Textured);
    QVERIFY(!game->CurrentRenderer()->TextureTile().isNull());
    QCOMPARE(game->Stats().Key, key);

    // Plays the remaining steps, after which the save that was put off has to take effect without
    // another press.
    ticks.RunOut();
    QVERIFY(!game->Director().Busy());
    QVERIFY(!game->CurrentSettings()->Textured);
    QVERIFY(game->CurrentRenderer()->TextureTile().isNull());
    QCOMPARE(game->Stats().Key != key, moreColours);
    // Keeping the game leaves the one move just made in its history; the row with 6 colours has
    // begun a new game, whose history is empty.
    QCOMPARE(game->CurrentGame()->HistoryLength(), moreColours ? std::size_t(0) : std::size_t(1));
    // The field shows the new look at once, as a full repaint draws it.
    const QImage shownField =
        game->FieldBox()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Asked for again, because the new game may have replaced the board that the earlier reference
    // belongs to.
    const Board& shown = game->CurrentGame()->GetBoard();
    QImage repainted(shownField.size(), QImage::Format_RGB32);
    game->CurrentRenderer()->PaintAll(repainted, shown, {});
    const QString fault = FirstDifference(shownField, repainted);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The rows lie on both sides of the limit, and they depend on the screen being 800 wide, which is
// why that is checked before they are added.
void ConfigDialogTest::windowEstimateTurnsRedBeyondTheScreen_data() {
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("stoneWidth");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("stoneHeight");
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The width estimate is columns x width + 1; 17 x 47 + 1 = 800.
    QVERIFY(screen.width() == 800);
    // 800 on a screen of 800 still fits, so the width label must not be red: the limit itself is
    // allowed.
    QTest::newRow("width equal to the screen") << 17 << 47 << 10 << 10;
    // One pixel more per stone gives 17 x 48 + 1 = 817, which is beyond 800 and must turn red.
    QTest::newRow("width beyond") << 17 << 48 << 10 << 10;
    // Aimed at the height: 40 x 50 gives 2000 before the tool bar is added, while the width is a
    // mere 101.
    QTest::newRow("rows 40 of 50") << 10 << 10 << 40 << 50;
}

// Works the estimate out again from the row's numbers and compares it with the labels. The dialog
// is never shown or saved, so the labels have to follow the spin edits as they change.
void ConfigDialogTest::windowEstimateTurnsRedBeyondTheScreen() {
    QFETCH(int, columns);
    QFETCH(int, stoneWidth);
    QFETCH(int, rows);
    QFETCH(int, stoneHeight);
    GameHome home;
    auto game = StartIn(home);
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    cfg.findChild<TSpinEdit*>(QStringLiteral("spinFCol"))->setValue(columns);
    cfg.findChild<TSpinEdit*>(QStringLiteral("spinStW"))->setValue(stoneWidth);
    cfg.findChild<TSpinEdit*>(QStringLiteral("spinFRow"))->setValue(rows);
    cfg.findChild<TSpinEdit*>(QStringLiteral("spinStH"))->setValue(stoneHeight);
    const int width = columns * stoneWidth + 1;
    // Beyond the rows themselves the height counts the tool bar and 20 more; 10 rows of 10 come to
    // 120 plus the tool bar.
    const int height = rows * stoneHeight + TfrmGame::ToolBarHeight + 19 + 1;
    QCOMPARE(cfg.findChild<QLabel*>(QStringLiteral("lblFIW"))->text(),
             QStringLiteral("%1 Pixel").arg(width));
    QCOMPARE(cfg.findChild<QLabel*>(QStringLiteral("lblFIH"))->text(),
             QStringLiteral("%1 Pixel").arg(height));
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const auto red = [](QLabel* l) {
        return l->palette().color(QPalette::WindowText) == QColor(Qt::red);
    };
    // Compared both ways, so a label that is always red would fail as surely as one that never is.
    // The comparison is strict, which keeps an exact fit black.
    QCOMPARE(red(cfg.findChild<QLabel*>(QStringLiteral("lblFIW"))), width > screen.width());
    QCOMPARE(red(cfg.findChild<QLabel*>(QStringLiteral("lblFIH"))), height > screen.height());
    // The sample stone in the dialog takes the chosen size in pixels.
    QCOMPARE(cfg.findChild<QFrame*>(QStringLiteral("shapeStone"))->size(),
             QSize(stoneWidth, stoneHeight));
}

// The row count accepts 6 to 40. A number outside goes to the nearer end, so 100 becomes 40 and 3
// becomes 6; text that is no number, or none at all, becomes the smallest value and not the one
// that stood there before.
void ConfigDialogTest::spinEditsSettleWhenLeft_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("settled");
    QTest::newRow("above") << "100" << 40;
    QTest::newRow("below") << "3" << 6;
    QTest::newRow("inside") << "25" << 25;
    QTest::newRow("letters") << "abc" << 6;
    QTest::newRow("empty") << "" << 6;
}

// Types into the field as a user would. The text may be out of range or no number while it is
// being typed, and is put right only when the field is left.
void ConfigDialogTest::spinEditsSettleWhenLeft() {
    QFETCH(QString, typed);
    QFETCH(int, settled);
    GameHome home;
    auto game = StartIn(home);
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    cfg.show();
    // Focus, and the keys that go with it, need an active window.
    cfg.activateWindow();
    cfg.findChild<TSpinEdit*>(QStringLiteral("spinFRow"))->setFocus();
    QLineEdit* line =
        cfg.findChild<TSpinEdit*>(QStringLiteral("spinFRow"))->findChild<QLineEdit*>();
    line->selectAll();
    // The whole text is selected, so one Backspace empties the field before the row's text is
    // typed.
    QTest::keyClick(cfg.findChild<TSpinEdit*>(QStringLiteral("spinFRow")), Qt::Key_Backspace);
    QTest::keyClicks(cfg.findChild<TSpinEdit*>(QStringLiteral("spinFRow")), typed);
    // Had the field corrected the text during typing, "100" or "abc" would already look different
    // here.
    if (!typed.isEmpty())
        QCOMPARE(line->text(), typed);
    // Moving the focus to another field is how a user leaves this one.
    cfg.findChild<TSpinEdit*>(QStringLiteral("spinFCol"))->setFocus();
    QTest::qWait(1);
    // Settled by a direct call too, so the result does not hang on the focus change having been
    // delivered.
    cfg.findChild<TSpinEdit*>(QStringLiteral("spinFRow"))->Settle();
    QCOMPARE(cfg.findChild<TSpinEdit*>(QStringLiteral("spinFRow"))->value(), settled);
    // Value and visible text are checked separately, because a corrected number behind the old
    // text would mislead the user.
    QCOMPARE(line->text(), QString::number(settled));
}

// The hints button is usable just in high score mode; low is the default, so it begins disabled
// and must follow the radio button without a save.
void ConfigDialogTest::hintsButtonFollowsCountMode() {
    GameHome home;
    auto game = StartIn(home);
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    QVERIFY(cfg.findChild<QRadioButton*>(QStringLiteral("radioLow"))->isChecked());
    QVERIFY(!cfg.findChild<QPushButton*>(QStringLiteral("bttHints"))->isEnabled());
    cfg.findChild<QRadioButton*>(QStringLiteral("radioHigh"))->setChecked(true);
    QVERIFY(cfg.findChild<QPushButton*>(QStringLiteral("bttHints"))->isEnabled());
    // Enter on a control that is no button is "Abbrechen".
    cfg.show();
    // An unsaved change, there to show which button Enter stood for: back at 5, the dialog has
    // aborted; still at 7, it has merely been hidden.
    cfg.findChild<TSpinEdit*>(QStringLiteral("spinC"))->setValue(7);
    cfg.findChild<QCheckBox*>(QStringLiteral("chkSounds"))->setFocus();
    QTest::keyClick(cfg.findChild<QCheckBox*>(QStringLiteral("chkSounds")), Qt::Key_Return);
    QVERIFY(cfg.isHidden());
    QCOMPARE(cfg.findChild<TSpinEdit*>(QStringLiteral("spinC"))->value(), 5);
}

// Both ways in lead to the same dialog object, but to different pages: the tool bar opens tsField,
// the count mode picture in the statistics opens tsSpecial.
void ConfigDialogTest::openedFromToolBarAndStatistics() {
    GameHome home;
    auto game = StartIn(home);
    game->bttCfgClick();
    TfrmCfg* cfg = ConfigWindow();
    QVERIFY(cfg != nullptr);
    QVERIFY(cfg->isVisible());
    QCOMPARE(cfg->findChild<QTabWidget*>(QStringLiteral("pcMain"))->currentWidget(),
             cfg->findChild<QWidget*>(QStringLiteral("tsField")));
    // Aborting hides the dialog without destroying it, so the next opening can find it again.
    cfg->bttAbortClick();
    game->StatsWindow()->imgCountModeClick();
    // The same pointer proves reuse. A second dialog would have widgets of its own, out of step
    // with the first.
    QCOMPARE(ConfigWindow(), cfg);
    QVERIFY(cfg->isVisible());
    QCOMPARE(cfg->findChild<QTabWidget*>(QStringLiteral("pcMain"))->currentWidget(),
             cfg->findChild<QWidget*>(QStringLiteral("tsSpecial")));
    // The language box writes "Sprache" at once, without saving.
    cfg->comboLangChange(1);
    // Read from the root of the store, where StartIn put the starting language, and not from the
    // configuration section.
    QCOMPARE(game->SysComp().ReadRegInt("", "Sprache", -1), EnglishOffset);
    // A text is found by adding its id to the language's offset, so the button is compared with
    // the English text whatever language is current.
    QCOMPARE(cfg->findChild<QPushButton*>(QStringLiteral("bttSave"))->text(),
             LoadStr(EnglishOffset + TextId::CfgSave));
    // Puts the shared language back to German, and the stored value with it.
    cfg->comboLangChange(0);
    // This dialog is no local of the test, so it is deleted by hand while the game it works with
    // still exists.
    delete cfg;
}

void ConfigDialogTest::autoDropOffReleasesTheCountDown() {
    GameHome home({{"Auto-Drop", true}});
    auto game = StartIn(home);
    game->show();
    // The countdown window need not be there as soon as show returns; QTRY_VERIFY keeps the event
    // loop running until it appears or the time is up.
    QTRY_VERIFY(game->CountDownWindow() != nullptr);
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    cfg.findChild<QCheckBox*>(QStringLiteral("chkAutoDrop"))->setChecked(false);
    cfg.bttSaveClick();
    // Checked without waiting: the window has to be gone by the time the save returns.
    QVERIFY(game->CountDownWindow() == nullptr);
    QVERIFY(!game->CurrentSettings()->AutoDrop);
}

// Saves a full set of choices in one game, lets that game go, and reads them back through a second
// game and a new dialog. The home and the picture folder stand outside the inner block because
// both runs need them.
void ConfigDialogTest::everyValueSurvivesARestart() {
    GameHome home;
    QTemporaryDir pictures;
    const QString file = pictures.filePath(QStringLiteral("b.bmp"));
    QFile(file).open(QIODevice::WriteOnly);
    {
        auto game = StartIn(home);
        TfrmCfg cfg(game->SysComp());
        WireConfigDialog(cfg, *game);
        // Switching undo off further down makes the save ask for the end of the program; the empty
        // hook lets the test go on instead.
        game->SetTerminate([] {});
        // Both choosers get the same file. One pick is kept as the full picture path, the other as
        // its folder, and both must return although only the picture mode is selected.
        cfg.SetPictureChoice([&](QWidget*, const PictureRequest&) { return std::optional(file); });
        cfg.findChild<TSpinEdit*>(QStringLiteral("spinStH"))->setValue(30);
        cfg.findChild<TSpinEdit*>(QStringLiteral("spinStW"))->setValue(31);
        cfg.findChild<TSpinEdit*>(QStringLiteral("spinFRow"))->setValue(12);
        cfg.findChild<TSpinEdit*>(QStringLiteral("spinFCol"))->setValue(14);
        cfg.findChild<TSpinEdit*>(QStringLiteral("spinC"))->setValue(7);
        cfg.findChild<QCheckBox*>(QStringLiteral("chkSounds"))->setChecked(false);
        cfg.findChild<QCheckBox*>(QStringLiteral("chkResize"))->setChecked(false);
        cfg.bttchoose2Click();
        cfg.findChild<QRadioButton*>(QStringLiteral("radioPic"))->setChecked(true);
        cfg.bttChooseClick();
        cfg.findChild<QCheckBox*>(QStringLiteral("chkTextured"))->setChecked(true);
        cfg.findChild<QCheckBox*>(QStringLiteral("chkVoyeur"))->setChecked(true);
        cfg.findChild<QCheckBox*>(QStringLiteral("chkDrawRect"))->setChecked(false);
        cfg.findChild<QCheckBox*>(QStringLiteral("chkAction"))->setChecked(true);
        cfg.findChild<QCheckBox*>(QStringLiteral("chkAnimations"))->setChecked(false);
        cfg.findChild<QCheckBox*>(QStringLiteral("chkAutoDrop"))->setChecked(true);
        cfg.findChild<TSpinEdit*>(QStringLiteral("spinSecs"))->setValue(120);
        cfg.findChild<QCheckBox*>(QStringLiteral("chkBackup"))->setChecked(false);
        cfg.findChild<QRadioButton*>(QStringLiteral("radioHigh"))->setChecked(true);
        cfg.findChild<QCheckBox*>(QStringLiteral("chkPreview"))->setChecked(false);
        // Answers the restart notice that the undo change brings; without it the save would wait
        // for a button.
        ModalAnswer answer(QStringLiteral("OK"));
        cfg.bttSaveClick();
        QVERIFY(answer.Seen);
    }
    // Started without StartIn, so nothing is written between the two runs and the store is read as
    // the first game left it.
    auto game = home.StartGame();
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    QCOMPARE(cfg.findChild<TSpinEdit*>(QStringLiteral("spinStH"))->value(), 30);
    QCOMPARE(cfg.findChild<TSpinEdit*>(QStringLiteral("spinStW"))->value(), 31);
    QCOMPARE(cfg.findChild<TSpinEdit*>(QStringLiteral("spinFRow"))->value(), 12);
    QCOMPARE(cfg.findChild<TSpinEdit*>(QStringLiteral("spinFCol"))->value(), 14);
    QCOMPARE(cfg.findChild<TSpinEdit*>(QStringLiteral("spinC"))->value(), 7);
    QVERIFY(!cfg.findChild<QCheckBox*>(QStringLiteral("chkSounds"))->isChecked());
    QVERIFY(!cfg.findChild<QCheckBox*>(QStringLiteral("chkResize"))->isChecked());
    QVERIFY(cfg.findChild<QRadioButton*>(QStringLiteral("radioPic"))->isChecked());
    QCOMPARE(cfg.WorkingPicture(), file);
    QCOMPARE(cfg.WorkingFolder(), QDir(pictures.path()).absolutePath() + u'/');
    QVERIFY(cfg.findChild<QCheckBox*>(QStringLiteral("chkVoyeur"))->isChecked());
    QVERIFY(!cfg.findChild<QCheckBox*>(QStringLiteral("chkDrawRect"))->isChecked());
    QVERIFY(cfg.findChild<QCheckBox*>(QStringLiteral("chkAction"))->isChecked());
    QVERIFY(!cfg.findChild<QCheckBox*>(QStringLiteral("chkAnimations"))->isChecked());
    QVERIFY(cfg.findChild<QCheckBox*>(QStringLiteral("chkAutoDrop"))->isChecked());
    QCOMPARE(cfg.findChild<TSpinEdit*>(QStringLiteral("spinSecs"))->value(), 120);
    QVERIFY(!cfg.findChild<QCheckBox*>(QStringLiteral("chkBackup"))->isChecked());
    QVERIFY(cfg.findChild<QRadioButton*>(QStringLiteral("radioHigh"))->isChecked());
    QVERIFY(!cfg.findChild<QCheckBox*>(QStringLiteral("chkPreview"))->isChecked());
    // Goes past the widgets: the restarted game itself must run with the preview off.
    QVERIFY(!game->Preview().On());
}

// The preview is switched without a new game: the outline goes at once, and the dialog shows the
// switch as saved when it is filled again.
void ConfigDialogTest::previewSwitchesAtOnce() {
    GameHome home({{"Animationen", false}});
    // A board of one colour: the cursor's cell always has a group.
    GameSources sources;
    sources.NewRandom = [] { return std::make_unique<PatternRandom>(std::vector<int>{0}); };
    auto game = StartIn(home, GermanOffset, std::move(sources));
    game->show();
    QVERIFY(QTest::qWaitForWindowExposed(game.get()));
    // Kept to compare addresses after the saves; a different one would mean a new game had been
    // started.
    const Game* running = game->CurrentGame();
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    QVERIFY(cfg.findChild<QCheckBox*>(QStringLiteral("chkPreview"))->isChecked());
    // Puts the cursor on a cell by keyboard, which gives the field an overlay independent of where
    // the mouse is.
    QTest::keyClick(game.get(), Qt::Key_Down);
    QVERIFY(!game->FieldBox()->Overlay().Empty());
    // A copy, because the overlay itself changes with the switch. It is the picture that switching
    // on again has to bring back.
    const FieldOverlay withPreview = game->FieldBox()->Overlay();
    // Off comes first, as the preview starts switched on; the second turn then shows that the
    // outline returns without the cursor being moved again.
    for (const bool on : {false, true}) {
        cfg.show();
        cfg.findChild<QCheckBox*>(QStringLiteral("chkPreview"))->setChecked(on);
        cfg.bttSaveClick();
        QCOMPARE(game->CurrentGame(), running);
        QCOMPARE(game->Preview().On(), on);
        // The cursor's frame stays; the outline of its group comes and goes.
        QCOMPARE(game->FieldBox()->Overlay() == withPreview, on);
        QCOMPARE(game->Preview().Shown().Cells.empty(), !on);
        // Abort fills the widgets anew from the store, so the check after it tests the saved value
        // and not the box as it was left.
        cfg.bttAbortClick();
        QCOMPARE(cfg.findChild<QCheckBox*>(QStringLiteral("chkPreview"))->isChecked(), on);
    }
}

// A message of 0 means the pick is accepted; otherwise it is the id of the text the refusal must
// show.
void ConfigDialogTest::colourDialogRefuses_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<quint32>("chosen");
    QTest::addColumn<int>("message");
    QTest::newRow("black") << 3 << quint32(0x000000) << TextId::ColourNotAllowed;
    QTest::newRow("white") << 3 << quint32(0xFFFFFF) << TextId::ColourNotAllowed;
    QTest::newRow("special stones' mark") << 3 << quint32(0x02FFFFFE) << TextId::ColourNotAllowed;
    QTest::newRow("internal mark") << 3 << quint32(0xFFFFFFFF) << TextId::ColourNotAllowed;
    // Five colours are in play, yet a colour far down the table still counts as taken, since
    // raising the number of colours would bring it in.
    QTest::newRow("colour of button 12, not in play")
        << 3 << quint32(DefaultStoneColours[12]) << TextId::ColourTaken;
    // The check for taken colours must leave out the button being changed, or picking its present
    // colour would be refused.
    QTest::newRow("its own colour") << 3 << quint32(DefaultStoneColours[3]) << 0;
    QTest::newRow("a new one") << 14 << quint32(0x123456) << 0;
}

void ConfigDialogTest::colourDialogRefuses() {
    QFETCH(int, button);
    QFETCH(quint32, chosen);
    QFETCH(int, message);
    GameHome home;
    auto game = StartIn(home);
    TfrmSelColors dialog(game->SysComp(), *game->CurrentSettings());
    // Replaces the colour chooser and returns the row's value at once, ignoring the colour it is
    // offered.
    dialog.SetColourPick([chosen](QWidget*, ColourValue) { return std::optional(chosen); });
    {
        ModalAnswer answer(QStringLiteral("OK"));
        dialog.colourButtons[button]->click();
        // A box must appear for a refusal and stay away otherwise, so accepted rows fail if any
        // question is asked.
        QCOMPARE(answer.Seen, message != 0);
        if (message != 0)
            QCOMPARE(answer.Text, Text(message));
    }
    // An accepted pick counts as a change even when the colour is the same as before, as in the
    // row with the button's own colour.
    QCOMPARE(dialog.Modified(), message == 0);
    QCOMPARE(dialog.WorkingColour(button), message == 0 ? chosen : DefaultStoneColours[button]);
    dialog.bttOKClick();
    // OK after a refusal has nothing to write, so the colour section must not come into being.
    QCOMPARE(game->SysComp().SectionExists(ColourSection), message == 0);
    if (message == 0) {
        // One accepted pick writes the complete table, not just the changed entry. Both sides are
        // made unsigned so that they compare as plain 32-bit colour values.
        for (int i = 0; i < StoneColourCount; ++i)
            QCOMPARE(
                quint32(game->SysComp().ReadRegInt(ColourSection, "Farbe" + std::to_string(i), -1)),
                quint32(dialog.WorkingColour(i)));
    }
}

void ConfigDialogTest::colourDialogWritesOnlyChanges() {
    GameHome home;
    auto game = StartIn(home);
    TfrmSelColors dialog(game->SysComp(), *game->CurrentSettings());
    // A colour with a name shows it; one without shows a dollar sign and eight hexadecimal digits.
    QCOMPARE(dialog.colourButtons[3]->toolTip(), QStringLiteral("$000080FF"));
    QCOMPARE(dialog.colourButtons[0]->toolTip(), QStringLiteral("Red"));
    const QColor red(Qt::red);
    // The first five labels are red, matching the five colours the game is played with by default.
    for (int i = 0; i < StoneColourCount; ++i)
        QCOMPARE(dialog.labels[i]->palette().color(QPalette::WindowText) == red, i < 5);
    // Button 8 starts a second column: right of button 7 and level with button 0.
    QVERIFY(dialog.colourButtons[8]->x() > dialog.colourButtons[7]->x());
    QCOMPARE(dialog.colourButtons[8]->y(), dialog.colourButtons[0]->y());
    // OK with nothing picked leaves the store as it was, without a section holding mere defaults.
    dialog.bttOKClick();
    QVERIFY(!dialog.TableChanged());
    QVERIFY(!game->SysComp().SectionExists(ColourSection));
}

// Restoring the default colours takes effect in the store as soon as the question is answered with
// yes, so a later cancel cannot bring the old table back.
void ConfigDialogTest::colourRestoreThenCancelKeepsDefaults() {
    GameHome home;
    {
        TSysComp store(home.StoreFile());
        store.SetProgRoot(TessalumeRoot);
        // Written before the game starts, so there is a changed colour that the restore can lose.
        store.SaveRegInt(ColourSection, "Farbe3", 0x00123456);
    }
    auto game = StartIn(home);
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    TfrmSelColors dialog(game->SysComp(), *game->CurrentSettings(), &cfg);
    QCOMPARE(dialog.WorkingColour(3), ColourValue(0x00123456));
    {
        // Answered with no first: the colour and its section must both survive the question.
        ModalAnswer no(QStringLiteral("&Nein"));
        dialog.bttRestoreClick();
        QVERIFY(no.Seen);
        QCOMPARE(no.Text, Text(TextId::ColoursWillBeLost) + QStringLiteral("\n\r") +
                              Text(TextId::ContinueQuestion));
    }
    QCOMPARE(dialog.WorkingColour(3), ColourValue(0x00123456));
    QVERIFY(game->SysComp().SectionExists(ColourSection));
    {
        ModalAnswer yes(QStringLiteral("&Ja"));
        dialog.bttRestoreClick();
        QVERIFY(yes.Seen);
    }
    dialog.bttCancelClick();
    // Cancelled or not, the table in the store is different now, and the dialog has to report that
    // to whoever opened it.
    QVERIFY(dialog.TableChanged());
    QCOMPARE(dialog.WorkingColour(3), DefaultStoneColours[3]);
    QVERIFY(!game->SysComp().SectionExists(ColourSection));
}

// The colours of the colour dialog come from the store: a colour changed and accepted shows
// when the dialog opens again before a new game, and OK writes nothing back.
void ConfigDialogTest::colourDialogShowsTheStoredColours() {
    GameHome home;
    auto game = StartIn(home);
    {
        TfrmSelColors first(game->SysComp(), *game->CurrentSettings());
        first.SetColourPick([](QWidget*, ColourValue) { return ColourValue(0x00563412); });
        // Runs the choice for button 5 directly, without a click; the pick above answers it.
        first.Farbwahl(5);
        first.bttOKClick();
        QVERIFY(first.TableChanged());
    }
    QCOMPARE(game->SysComp().ReadRegInt(ColourSection, "Farbe5", -1), 0x00563412);
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    cfg.show();
    ColourValue shown = 0;
    // bttColSelClick shows the dialog modally and returns only when it is closed, so the look
    // inside is queued beforehand and runs in the dialog's own event loop.
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<TfrmSelColors*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        shown = dialog->WorkingColour(5);
        // Closes the dialog, which lets the call below return, and at the same time tests that OK
        // without a pick changes nothing.
        dialog->bttOKClick();
    });
    cfg.bttColSelClick();
    QCOMPARE(shown, ColourValue(0x00563412));
    QCOMPARE(game->SysComp().ReadRegInt(ColourSection, "Farbe5", -1), 0x00563412);
}

// A colour changed in the colour dialog brings a new game at the next save, and only at that
// one: a save after it with nothing changed keeps the game in progress.
void ConfigDialogTest::onlyAChangeSinceTheLastSaveStartsANewGame() {
    GameHome home;
    auto game = StartIn(home);
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    // Puts the colour straight into the store, as the colour dialog's OK would, while the running
    // game still has the old one.
    game->SysComp().SaveRegInt(ColourSection, "Farbe2", 0x00563412);
    game->SetMessage(0);
    cfg.show();
    cfg.bttSaveClick();
    // No widget of the configuration dialog was changed, so the new game can come only from the
    // colour in the store.
    QVERIFY(game->MessageShows(TextId::GoAhead));
    QCOMPARE(game->CurrentSettings()->StoneColours[2], ColourValue(0x00563412));

    // Taken after the first save, since that save replaced the game.
    const Game* running = game->CurrentGame();
    game->SetMessage(0);
    cfg.show();
    cfg.bttSaveClick();
    QVERIFY(!game->MessageShows(TextId::GoAhead));
    // The save has to measure against the last save; against the state in which the dialog was
    // first opened, the colour would count as new again.
    QCOMPARE(game->CurrentGame(), running);
}

// "Abbrechen" fills the dialog again from the store, which a save without a new game has put
// ahead of the running game: the next save writes what was saved, not the running game's value.
void ConfigDialogTest::abortRefillsFromTheStore() {
    GameHome home;
    auto game = StartIn(home);
    TfrmCfg cfg(game->SysComp());
    WireConfigDialog(cfg, *game);
    cfg.show();
    cfg.findChild<QRadioButton*>(QStringLiteral("radioGray"))->setChecked(true);
    cfg.bttSaveClick();
    // The starting point of the test: the store says gray, while the running game keeps the
    // standard mode until its next game.
    QCOMPARE(Stored(*game, "Hintergrund-Modus"), int(bmGray));
    QCOMPARE(int(game->CurrentSettings()->BackMode), int(bmStandard));
    cfg.show();
    cfg.bttAbortClick();
    cfg.show();
    // Filled from the running game, the dialog would show the standard mode here.
    QVERIFY(cfg.findChild<QRadioButton*>(QStringLiteral("radioGray"))->isChecked());
    // This save changes nothing the user can see, yet it writes the full set again and would carry
    // a wrongly filled background into the store.
    cfg.bttSaveClick();
    QCOMPARE(Stored(*game, "Hintergrund-Modus"), int(bmGray));
}

QTEST_MAIN(ConfigDialogTest)
#include "qtest_config_dialog.moc"
