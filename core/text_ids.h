#pragma once

// Numbers of the texts in the string table. Text N of the current language is the entry
// LanguageOffset + N; the ids marked "absolute" are always taken from block 0 as they stand.
namespace TextId {

// About window.
inline constexpr int ProductName = 1;
inline constexpr int AboutProgramLine = 2;
inline constexpr int AboutAuthor = 3;
inline constexpr int AboutPostcard = 4; // empty in German: the flashing line shows nothing
inline constexpr int AboutAddress = 5;
inline constexpr int AboutMailButton = 6;
inline constexpr int AboutWebButton = 7;
inline constexpr int AboutOkButton = 8;
inline constexpr int AboutWebAddress = 9; // absolute
inline constexpr int AboutMailLink = 10;  // absolute
inline constexpr int BrowserMissing = 11; // absolute
inline constexpr int AboutPortraitHint = 20;
inline constexpr int AboutPostcardHint = 21;
inline constexpr int AboutAddressHint = 22;

// The message line.
inline constexpr int NewGameInProgress = 50;
inline constexpr int GoAhead = 51;
inline constexpr int Thinking = 52;
inline constexpr int NoLuck = 53;
inline constexpr int GameOver = 54;
inline constexpr int YouWon = 55;
inline constexpr int RestoringGame = 56;
inline constexpr int TakingBack = 57;
inline constexpr int UndoFailed = 58;
inline constexpr int TimeIsUp = 59;
inline constexpr int GameSuspended = 60;
inline constexpr int ThrowingStone = 61;

// Hints window contents.
inline constexpr int InfoStone = 80;
inline constexpr int InfoNormal = 81;
inline constexpr int InfoBomb = 82;
inline constexpr int InfoRocket = 83;
inline constexpr int InfoRock = 84;
inline constexpr int InfoBackground = 85;
inline constexpr int InfoGroup = 86;
inline constexpr int InfoPoints = 87;

// Errors and refusals of a click.
inline constexpr int Error = 100;
inline constexpr int StartFailed = 101;
inline constexpr int ClickOnField = 102;
inline constexpr int ThatIsThePicture = 103;
inline constexpr int CheatAlarm = 104;
inline constexpr int RockRefused = 105;

// Messages of the configuration dialog.
inline constexpr int CfgPixel = 150;
inline constexpr int CfgNothingChosen = 151;
inline constexpr int CfgPictureDialogTitle = 152;
inline constexpr int CfgFolderDialogTitle = 153;
inline constexpr int CfgFolderMissing = 154;
inline constexpr int CfgPictureMissing = 155;
inline constexpr int CfgSaveQuestion = 156;    // not shown by any window
inline constexpr int CfgBestListCleared = 157; // not shown by any window
inline constexpr int ContinueQuestion = 158;

// Best list.
inline constexpr int NewRecord = 170;
inline constexpr int EnterBestList = 171;
inline constexpr int Nameless = 172;
inline constexpr int NoNameGiven = 173;
inline constexpr int ClearBestListQuestion = 174;

// Game window hints.
inline constexpr int HintNewGame = 200;
inline constexpr int HintUndo = 201;
inline constexpr int HintStats = 202;
inline constexpr int HintCfg = 203;
inline constexpr int HintAbout = 204;
inline constexpr int HintBossKey = 205; // not shown by any window
inline constexpr int HintField = 206;
inline constexpr int HintRamp = 207;
inline constexpr int HintHelp = 208;

// Configuration dialog.
inline constexpr int CfgCaption = 250;
inline constexpr int CfgPictureFilter = 251;
inline constexpr int CfgTabField = 252;
inline constexpr int CfgTabStones = 253;
inline constexpr int CfgTabBackground = 254;
inline constexpr int CfgTabSpecial = 255;
inline constexpr int CfgTitleStones = 260;
inline constexpr int CfgStoneHeight = 261;
inline constexpr int CfgStoneWidth = 262;
inline constexpr int CfgStoneHeightHint = 263;
inline constexpr int CfgStoneWidthHint = 264;
inline constexpr int CfgStonePreviewHint = 265;
inline constexpr int CfgTitleField = 266;
inline constexpr int CfgRows = 267;
inline constexpr int CfgColumns = 268;
inline constexpr int CfgRowsHint = 269;
inline constexpr int CfgColumnsHint = 270;
inline constexpr int CfgWindowHeight = 271;
inline constexpr int CfgWindowHeightHint = 272;
inline constexpr int CfgWindowWidth = 273;
inline constexpr int CfgWindowWidthHint = 274;
inline constexpr int CfgTitleColours = 275;
inline constexpr int CfgColourCount = 276;
inline constexpr int CfgColourCountHint = 277;
inline constexpr int CfgSounds = 278;
inline constexpr int CfgSoundsHint = 279;
inline constexpr int CfgTitleBackground = 280;
inline constexpr int CfgPicture = 281;
inline constexpr int CfgPictureHint = 282;
inline constexpr int CfgFolder = 283;
inline constexpr int CfgFolderHint = 284;
inline constexpr int CfgStandard = 285;
inline constexpr int CfgStandardHint = 286;
inline constexpr int CfgFitWindow = 287;
inline constexpr int CfgFitWindowHint = 288;
inline constexpr int CfgTitlePicture = 289;
inline constexpr int CfgChoosePicture = 290;
inline constexpr int CfgChoosePictureHint = 291;
inline constexpr int CfgTitleFolder = 292;
inline constexpr int CfgChooseFolder = 293;
inline constexpr int CfgChooseFolderHint = 294;
inline constexpr int CfgRestore = 295; // also the colour dialog's button
inline constexpr int CfgRestoreHint = 296;
inline constexpr int CfgSave = 297;
inline constexpr int CfgSaveHint = 298;
inline constexpr int CfgAbort = 299; // also the colour dialog's button
inline constexpr int CfgAbortHint = 300;
inline constexpr int CfgTitleEffects = 301;
inline constexpr int CfgTextured = 302;
inline constexpr int CfgTexturedHint = 303;
inline constexpr int CfgVoyeur = 304;
inline constexpr int CfgVoyeurHint = 305;
inline constexpr int CfgDrawRect = 306;
inline constexpr int CfgDrawRectHint = 307;
inline constexpr int CfgTitleSounds = 308;
inline constexpr int CfgUndo = 309;
inline constexpr int CfgUndoHint = 310;
inline constexpr int CfgLanguage = 311;
inline constexpr int CfgRestartNeeded = 312;
// The translator's credit; German has none, so the label stays empty.
inline constexpr int CfgTranslator = 313;
inline constexpr int CfgTabActions = 314;
inline constexpr int CfgActions = 315;
inline constexpr int CfgActionsHint = 316;
inline constexpr int CfgAnimations = 317;
inline constexpr int CfgAnimationsHint = 318;
inline constexpr int CfgAutoDrop = 319;
inline constexpr int CfgAutoDropHint = 320;
inline constexpr int CfgDuration = 321;
inline constexpr int CfgDurationHint = 322;
inline constexpr int CfgSeconds = 323;
inline constexpr int CfgChooseColours = 324; // also the colour dialog's caption
inline constexpr int ColourTaken = 325;
inline constexpr int CfgGray = 326;
inline constexpr int CfgGrayHint = 327;
inline constexpr int CfgChooseColoursHint = 328;
inline constexpr int CfgCountMode = 329;
inline constexpr int CfgCountModeHint = 330;
inline constexpr int CfgLowScore = 331;
inline constexpr int CfgLowScoreHint = 332;
inline constexpr int CfgHighScore = 333;
inline constexpr int CfgHighScoreHint = 334;
inline constexpr int ColoursWillBeLost = 335;
inline constexpr int ColourNotAllowed = 336;

// Statistics window and count-down window.
inline constexpr int StatsCaption = 350;
inline constexpr int StatsGamesPlayed = 351;
inline constexpr int StatsGamesPlayedHint = 352;
inline constexpr int StatsRecord = 353;
inline constexpr int StatsRecordHint = 354;
inline constexpr int StatsAverage = 355;
inline constexpr int StatsAverageHint = 356;
inline constexpr int StatsClear = 357;
inline constexpr int StatsClearHint = 358;
inline constexpr int StatsCloseHint = 359;
inline constexpr int StatsBestListHint = 360;
inline constexpr int CountDownHint = 361;
inline constexpr int StatsResults = 370;
inline constexpr int StatsBestList = 371;
inline constexpr int StatsCountModeHint = 372;
inline constexpr int StatsShowPlayersHint = 373;
inline constexpr int StatsHighScore = 374;
inline constexpr int StatsHighScoreHint = 375;
inline constexpr int StatsBestMove = 376;
inline constexpr int StatsBestMoveHint = 377;

// Default names of the best list, absolute: FirstDefaultName + n for position n + 1.
inline constexpr int FirstDefaultName = 500;
inline constexpr int DefaultNameCount = 10;

// The language list, absolute: the number of languages as decimal text, then their names.
inline constexpr int LanguageCount = 550;
inline constexpr int FirstLanguageName = 551;
inline constexpr int LanguageNameCount = 3;

// Hints window.
inline constexpr int HintsCaption = 600; // also the configuration dialog's button
inline constexpr int CfgHintsHint = 601;
inline constexpr int HintsInfo = 602;

// Every text the game asks for that German holds (all but CfgTranslator), each once.
// clang-format off
inline constexpr int AllTextIds[] = {
    ProductName, AboutProgramLine, AboutAuthor, AboutPostcard, AboutAddress, AboutMailButton,
    AboutWebButton, AboutOkButton, AboutWebAddress, AboutMailLink, BrowserMissing,
    AboutPortraitHint, AboutPostcardHint, AboutAddressHint,
    NewGameInProgress, GoAhead, Thinking, NoLuck, GameOver, YouWon, RestoringGame, TakingBack,
    UndoFailed, TimeIsUp, GameSuspended, ThrowingStone,
    InfoStone, InfoNormal, InfoBomb, InfoRocket, InfoRock, InfoBackground, InfoGroup, InfoPoints,
    Error, StartFailed, ClickOnField, ThatIsThePicture, CheatAlarm, RockRefused,
    CfgPixel, CfgNothingChosen, CfgPictureDialogTitle, CfgFolderDialogTitle, CfgFolderMissing,
    CfgPictureMissing, CfgSaveQuestion, CfgBestListCleared, ContinueQuestion,
    NewRecord, EnterBestList, Nameless, NoNameGiven, ClearBestListQuestion,
    HintNewGame, HintUndo, HintStats, HintCfg, HintAbout, HintBossKey, HintField, HintRamp,
    HintHelp,
    CfgCaption, CfgPictureFilter, CfgTabField, CfgTabStones, CfgTabBackground, CfgTabSpecial,
    CfgTitleStones, CfgStoneHeight, CfgStoneWidth, CfgStoneHeightHint, CfgStoneWidthHint,
    CfgStonePreviewHint, CfgTitleField, CfgRows, CfgColumns, CfgRowsHint, CfgColumnsHint,
    CfgWindowHeight, CfgWindowHeightHint, CfgWindowWidth, CfgWindowWidthHint, CfgTitleColours,
    CfgColourCount, CfgColourCountHint, CfgSounds, CfgSoundsHint, CfgTitleBackground, CfgPicture,
    CfgPictureHint, CfgFolder, CfgFolderHint, CfgStandard, CfgStandardHint, CfgFitWindow,
    CfgFitWindowHint, CfgTitlePicture, CfgChoosePicture, CfgChoosePictureHint, CfgTitleFolder,
    CfgChooseFolder, CfgChooseFolderHint, CfgRestore, CfgRestoreHint, CfgSave, CfgSaveHint,
    CfgAbort, CfgAbortHint, CfgTitleEffects, CfgTextured, CfgTexturedHint, CfgVoyeur, CfgVoyeurHint,
    CfgDrawRect, CfgDrawRectHint, CfgTitleSounds, CfgUndo, CfgUndoHint, CfgLanguage,
    CfgRestartNeeded, CfgTabActions, CfgActions, CfgActionsHint, CfgAnimations, CfgAnimationsHint,
    CfgAutoDrop, CfgAutoDropHint, CfgDuration, CfgDurationHint, CfgSeconds, CfgChooseColours,
    ColourTaken, CfgGray, CfgGrayHint, CfgChooseColoursHint, CfgCountMode, CfgCountModeHint,
    CfgLowScore, CfgLowScoreHint, CfgHighScore, CfgHighScoreHint, ColoursWillBeLost,
    ColourNotAllowed,
    StatsCaption, StatsGamesPlayed, StatsGamesPlayedHint, StatsRecord, StatsRecordHint,
    StatsAverage, StatsAverageHint, StatsClear, StatsClearHint, StatsCloseHint, StatsBestListHint,
    CountDownHint, StatsResults, StatsBestList, StatsCountModeHint, StatsShowPlayersHint,
    StatsHighScore, StatsHighScoreHint, StatsBestMove, StatsBestMoveHint,
    FirstDefaultName + 0, FirstDefaultName + 1, FirstDefaultName + 2, FirstDefaultName + 3,
    FirstDefaultName + 4, FirstDefaultName + 5, FirstDefaultName + 6, FirstDefaultName + 7,
    FirstDefaultName + 8, FirstDefaultName + 9,
    LanguageCount, FirstLanguageName + 0, FirstLanguageName + 1, FirstLanguageName + 2,
    HintsCaption, CfgHintsHint, HintsInfo,
};
// clang-format on

// Texts that exist in German but are empty on purpose.
inline constexpr int EmptyGermanTextIds[] = {AboutPostcard};

} // namespace TextId
