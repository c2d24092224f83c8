// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game_settings.h"
#include "settings/language_switch.h"
#include "windows/config/picture_choice.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tessalume {

class TSpinEdit;
class TSysComp;

namespace CfgLayout {
inline constexpr int ClientWidth = 305;
inline constexpr int ClientHeight = 234;
} // namespace CfgLayout

// The configuration dialog: every setting the player can change, on five pages. Not modal; made
// once and then only hidden and shown again, so unsaved edits stay until "Abbrechen". It shows
// what is stored and writes it; what a save sets off is the game's business, which it reports.
class TfrmCfg : public QDialog {
    Q_OBJECT
public:
    // The store must outlive the dialog.
    explicit TfrmCfg(TSysComp& store, QWidget* parent = nullptr);

    void FormCreate();
    void ProcStrings();
    // The page of the count mode, where the statistics window's arrow leads.
    void ShowCountModePage();
    void ShowStone();
    void CalcWindow();
    void SetBackMode();
    void chkTexturedClick();
    void chkAutoDropClick();
    void bttHintState();
    void bttHintsClick();
    void bttChooseClick();
    void bttchoose2Click();
    void bttColSelClick();
    void comboLangChange(int index);
    void bttRestoreClick();
    void bttAbortClick();
    void bttSaveClick();

    // The estimate of the game window's size for the values shown.
    int EstimatedHeight() const;
    int EstimatedWidth() const;
    int WorkingBackMode() const { return backMode_; }
    const QString& WorkingPicture() const { return backPicture_; }
    const QString& WorkingFolder() const { return backFolder_; }

    // The open-picture dialog; tests answer it.
    void SetPictureChoice(PictureChoice choice) { pictureChoice_ = std::move(choice); }
    // What the dialog reports: the values it has just stored, and the button that asks for the
    // hints window.
    void OnSaved(std::function<void(const GameSettings&)> saved) { Saved = std::move(saved); }
    void OnHintsWanted(std::function<void()> wanted) { HintsWanted = std::move(wanted); }

public slots:
    // Escape and the close box, as "Abbrechen" would.
    void reject() override;

private:
    // The parts, named as the window's own; tests find them by these object names.
    QTabWidget* pcMain = nullptr;
    QWidget* tsField = nullptr;
    QWidget* tsStones = nullptr;
    QWidget* tsBack = nullptr;
    QWidget* tsAction = nullptr;
    QWidget* tsSpecial = nullptr;
    QPushButton* bttRestore = nullptr;
    QPushButton* bttSave = nullptr;
    QPushButton* bttAbort = nullptr;
    QLabel* lblTitF = nullptr;
    QLabel* lblFRow = nullptr;
    TSpinEdit* spinFRow = nullptr;
    QLabel* lblFCols = nullptr;
    TSpinEdit* spinFCol = nullptr;
    QLabel* lblFITH = nullptr;
    QLabel* lblFIH = nullptr;
    QLabel* lblFITW = nullptr;
    QLabel* lblFIW = nullptr;
    QLabel* lblTitSt = nullptr;
    QLabel* lblStH = nullptr;
    TSpinEdit* spinStH = nullptr;
    QLabel* lblStW = nullptr;
    TSpinEdit* spinStW = nullptr;
    QFrame* shapeStone = nullptr;
    QLabel* lblTitC = nullptr;
    QLabel* lblCNb = nullptr;
    TSpinEdit* spinC = nullptr;
    QPushButton* bttColSel = nullptr;
    QLabel* lblTitEff = nullptr;
    QCheckBox* chkTextured = nullptr;
    QCheckBox* chkVoyeur = nullptr;
    QCheckBox* chkDrawRect = nullptr;
    QLabel* lblTitSounds = nullptr;
    QCheckBox* chkSounds = nullptr;
    QLabel* lblTitSource = nullptr;
    QRadioButton* radioPic = nullptr;
    QRadioButton* radioDir = nullptr;
    QRadioButton* radioNone = nullptr;
    QRadioButton* radioGray = nullptr;
    QCheckBox* chkResize = nullptr;
    QLabel* lblTitPic = nullptr;
    QPushButton* bttChoose = nullptr;
    QLabel* lblPic = nullptr;
    QLabel* lblTitDir = nullptr;
    QPushButton* bttchoose2 = nullptr;
    QLabel* lblDir = nullptr;
    QCheckBox* chkAction = nullptr;
    QCheckBox* chkAnimations = nullptr;
    QCheckBox* chkAutoDrop = nullptr;
    QLabel* lblCountDown = nullptr;
    TSpinEdit* spinSecs = nullptr;
    QLabel* lblSecs = nullptr;
    QCheckBox* chkBackup = nullptr;
    QCheckBox* chkPreview = nullptr;
    QCheckBox* chkResumeGame = nullptr;
    QLabel* lblCStats = nullptr;
    QRadioButton* radioHigh = nullptr;
    QRadioButton* radioLow = nullptr;
    QPushButton* bttHints = nullptr;
    QLabel* lblLang = nullptr;
    QComboBox* comboLang = nullptr;
    QLabel* lblTranslator = nullptr;

    void BuildParts();
    void BuildFieldPage();
    void BuildStonesPage();
    void BuildBackPage();
    void BuildActionPage();
    void BuildSpecialPage();
    void FillLanguageList();
    // The path in the picture or folder label: text 151 when empty, "???: " when it is gone.
    void ShowPath(QLabel* label, const QString& path, bool exists);
    bool ChoosePicture();
    bool ChooseFolder();
    // The settings as stored now.
    GameSettings Stored() const;
    // The controls' values as the settings they stand for, on top of the stored ones (the colours
    // among them, which the colour dialog writes).
    GameSettings Edited() const;

    TSysComp& store_;
    std::function<void(const GameSettings&)> Saved;
    std::function<void()> HintsWanted;
    PictureChoice pictureChoice_;
    bool filling_ = false;
    int backMode_ = bmStandard;
    QString backPicture_;
    QString backFolder_;
    // Last, so that it leaves the language refresh before the parts go.
    TextRefresh textRefresh_{TextRefreshOrder::ConfigDialog, [this] { ProcStrings(); }};
};

} // namespace tessalume
