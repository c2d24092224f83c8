// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text_ids.h"

#include <array>
#include <cstddef>

namespace tessalume {

// Numbers of the texts in the string table beside the messages of a move (core/text_ids.h). Text
// N of the current language is the entry LanguageOffset + N; the ids marked "absolute" are always
// taken from block 0 as they stand.
namespace TextId {

// The lengths of the runs of texts in the table below.
inline constexpr int DefaultNameCount = 10;
// Length of the run that starts at FirstLanguageName, so the names take the ids 551, 552 and 553.
// The number of languages also stands as text under id 550 and the number of blocks in
// StringBlockCount. The compiler compares none of these, so a further language means changing each
// of them by hand. The run may grow up to 599, since HintsCaption takes id 600.
inline constexpr int LanguageNameCount = 3;

// Every other text id of the game, once: TEXT(Name, Id) names one text, TEXTS(Name, FirstId,
// Count) the first of Count texts in a row, NO_GERMAN(Name, Id) a text that German does not hold.
// Both the constants and AllTextIds below are made from it and from the core's list, so no id can
// be left out of the list.
// clang-format off
#define TESSALUME_TEXT_IDS(TEXT, TEXTS, NO_GERMAN)                                                 \
    /* About window. */                                                                            \
    TEXT(ProductName, 1)                                                                           \
    TEXT(AboutProgramLine, 2)                                                                      \
    TEXT(AboutAuthor, 3)                                                                           \
    TEXT(AboutPostcard, 4) /* the flashing line */                                                 \
    TEXT(AboutAddress, 5)                                                                          \
    TEXT(AboutMailButton, 6)                                                                       \
    TEXT(AboutWebButton, 7)                                                                        \
    TEXT(AboutOkButton, 8)                                                                         \
    TEXT(AboutWebAddress, 9) /* absolute */                                                        \
    TEXT(AboutMailLink, 10) /* absolute */                                                         \
    TEXT(BrowserMissing, 11)                                                                       \
    TEXT(AboutPortraitHint, 20)                                                                    \
    TEXT(AboutPostcardHint, 21)                                                                    \
    TEXT(AboutAddressHint, 22)                                                                     \
    /* The message line. */                                                                        \
    TEXT(NewGameInProgress, 50)                                                                    \
    TEXT(GoAhead, 51)                                                                              \
    TEXT(Thinking, 52)                                                                             \
    TEXT(UndoFailed, 58)                                                                           \
    TEXT(TimeIsUp, 59)                                                                             \
    TEXT(GameSuspended, 60)                                                                        \
    TEXT(StoreLocked, 62) /* another program holds the store: saved later */                      \
    /* The group under the pointer or the keyboard cursor: %1 stones, %2 points. */                \
    TEXT(PreviewOneStone, 63)                                                                      \
    TEXT(PreviewStones, 64)                                                                        \
    TEXT(PreviewOneStonePoints, 65)                                                                \
    TEXT(PreviewStonesPoints, 66)                                                                  \
    /* Hints window contents. */                                                                   \
    TEXT(InfoStone, 80)                                                                            \
    TEXT(InfoNormal, 81)                                                                           \
    TEXT(InfoBomb, 82)                                                                             \
    TEXT(InfoRocket, 83)                                                                           \
    TEXT(InfoRock, 84)                                                                             \
    TEXT(InfoBackground, 85)                                                                       \
    TEXT(InfoGroup, 86)                                                                            \
    TEXT(InfoPoints, 87)                                                                           \
    /* Errors and refusals of a click. */                                                          \
    TEXT(Error, 100)                                                                               \
    TEXT(StartFailed, 101)                                                                         \
    TEXT(ClickOnField, 102)                                                                        \
    TEXT(CheatAlarm, 104)                                                                          \
    /* Messages of the configuration dialog. */                                                    \
    TEXT(CfgPixel, 150)                                                                            \
    TEXT(CfgNothingChosen, 151)                                                                    \
    TEXT(CfgPictureDialogTitle, 152)                                                               \
    TEXT(CfgFolderDialogTitle, 153)                                                                \
    TEXT(CfgFolderMissing, 154)                                                                    \
    TEXT(CfgPictureMissing, 155)                                                                   \
    TEXT(CfgSaveQuestion, 156) /* not shown by any window */                                       \
    TEXT(CfgBestListCleared, 157) /* not shown by any window */                                    \
    TEXT(ContinueQuestion, 158)                                                                    \
    /* Best list. */                                                                               \
    TEXT(NewRecord, 170)                                                                           \
    TEXT(EnterBestList, 171)                                                                       \
    TEXT(Nameless, 172)                                                                            \
    TEXT(NoNameGiven, 173)                                                                         \
    TEXT(ClearBestListQuestion, 174)                                                               \
    /* Game window hints. */                                                                       \
    TEXT(HintNewGame, 200)                                                                         \
    TEXT(HintUndo, 201)                                                                            \
    TEXT(HintStats, 202)                                                                           \
    TEXT(HintCfg, 203)                                                                             \
    TEXT(HintAbout, 204)                                                                           \
    TEXT(HintBossKey, 205) /* not shown by any window */                                           \
    TEXT(HintField, 206)                                                                           \
    TEXT(HintRamp, 207)                                                                            \
    TEXT(HintHelp, 208)                                                                            \
    /* Configuration dialog. */                                                                    \
    TEXT(CfgCaption, 250)                                                                          \
    TEXT(CfgPictureFilter, 251)                                                                    \
    TEXT(CfgTabField, 252)                                                                         \
    TEXT(CfgTabStones, 253)                                                                        \
    TEXT(CfgTabBackground, 254)                                                                    \
    TEXT(CfgTabSpecial, 255)                                                                       \
    TEXT(CfgTitleStones, 260)                                                                      \
    TEXT(CfgStoneHeight, 261)                                                                      \
    TEXT(CfgStoneWidth, 262)                                                                       \
    TEXT(CfgStoneHeightHint, 263)                                                                  \
    TEXT(CfgStoneWidthHint, 264)                                                                   \
    TEXT(CfgStonePreviewHint, 265)                                                                 \
    TEXT(CfgTitleField, 266)                                                                       \
    TEXT(CfgRows, 267)                                                                             \
    TEXT(CfgColumns, 268)                                                                          \
    TEXT(CfgRowsHint, 269)                                                                         \
    TEXT(CfgColumnsHint, 270)                                                                      \
    TEXT(CfgWindowHeight, 271)                                                                     \
    TEXT(CfgWindowHeightHint, 272)                                                                 \
    TEXT(CfgWindowWidth, 273)                                                                      \
    TEXT(CfgWindowWidthHint, 274)                                                                  \
    TEXT(CfgTitleColours, 275)                                                                     \
    TEXT(CfgColourCount, 276)                                                                      \
    TEXT(CfgColourCountHint, 277)                                                                  \
    TEXT(CfgSounds, 278)                                                                           \
    TEXT(CfgSoundsHint, 279)                                                                       \
    TEXT(CfgTitleBackground, 280)                                                                  \
    TEXT(CfgPicture, 281)                                                                          \
    TEXT(CfgPictureHint, 282)                                                                      \
    TEXT(CfgFolder, 283)                                                                           \
    TEXT(CfgFolderHint, 284)                                                                       \
    TEXT(CfgStandard, 285)                                                                         \
    TEXT(CfgStandardHint, 286)                                                                     \
    TEXT(CfgFitWindow, 287)                                                                        \
    TEXT(CfgFitWindowHint, 288)                                                                    \
    TEXT(CfgTitlePicture, 289)                                                                     \
    TEXT(CfgChoosePicture, 290)                                                                    \
    TEXT(CfgChoosePictureHint, 291)                                                                \
    TEXT(CfgTitleFolder, 292)                                                                      \
    TEXT(CfgChooseFolder, 293)                                                                     \
    TEXT(CfgChooseFolderHint, 294)                                                                 \
    TEXT(CfgRestore, 295) /* also the colour dialog's button */                                    \
    TEXT(CfgRestoreHint, 296)                                                                      \
    TEXT(CfgSave, 297)                                                                             \
    TEXT(CfgSaveHint, 298)                                                                         \
    TEXT(CfgAbort, 299) /* also the colour dialog's button */                                      \
    TEXT(CfgAbortHint, 300)                                                                        \
    TEXT(CfgTitleEffects, 301)                                                                     \
    TEXT(CfgTextured, 302)                                                                         \
    TEXT(CfgTexturedHint, 303)                                                                     \
    TEXT(CfgVoyeur, 304)                                                                           \
    TEXT(CfgVoyeurHint, 305)                                                                       \
    TEXT(CfgDrawRect, 306)                                                                         \
    TEXT(CfgDrawRectHint, 307)                                                                     \
    TEXT(CfgTitleSounds, 308)                                                                      \
    TEXT(CfgUndo, 309)                                                                             \
    TEXT(CfgUndoHint, 310)                                                                         \
    TEXT(CfgLanguage, 311)                                                                         \
    TEXT(CfgRestartNeeded, 312)                                                                    \
    /* The translator's credit; German has none, so the label stays empty. */                      \
    NO_GERMAN(CfgTranslator, 313)                                                                  \
    TEXT(CfgTabActions, 314)                                                                       \
    TEXT(CfgActions, 315)                                                                          \
    TEXT(CfgActionsHint, 316)                                                                      \
    TEXT(CfgAnimations, 317)                                                                       \
    TEXT(CfgAnimationsHint, 318)                                                                   \
    TEXT(CfgAutoDrop, 319)                                                                         \
    TEXT(CfgAutoDropHint, 320)                                                                     \
    TEXT(CfgDuration, 321)                                                                         \
    TEXT(CfgDurationHint, 322)                                                                     \
    TEXT(CfgSeconds, 323)                                                                          \
    TEXT(CfgChooseColours, 324) /* also the colour dialog's caption */                             \
    TEXT(ColourTaken, 325)                                                                         \
    TEXT(CfgGray, 326)                                                                             \
    TEXT(CfgGrayHint, 327)                                                                         \
    TEXT(CfgChooseColoursHint, 328)                                                                \
    TEXT(CfgCountMode, 329)                                                                        \
    TEXT(CfgCountModeHint, 330)                                                                    \
    TEXT(CfgLowScore, 331)                                                                         \
    TEXT(CfgLowScoreHint, 332)                                                                     \
    TEXT(CfgHighScore, 333)                                                                        \
    TEXT(CfgHighScoreHint, 334)                                                                    \
    TEXT(ColoursWillBeLost, 335)                                                                   \
    TEXT(ColourNotAllowed, 336)                                                                    \
    TEXT(CfgPreview, 337)                                                                          \
    TEXT(CfgPreviewHint, 338)                                                                      \
    /* Statistics window and count-down window. */                                                 \
    TEXT(StatsCaption, 350)                                                                        \
    TEXT(StatsGamesPlayed, 351)                                                                    \
    TEXT(StatsGamesPlayedHint, 352)                                                                \
    TEXT(StatsRecord, 353)                                                                         \
    TEXT(StatsRecordHint, 354)                                                                     \
    TEXT(StatsAverage, 355)                                                                        \
    TEXT(StatsAverageHint, 356)                                                                    \
    TEXT(StatsClear, 357)                                                                          \
    TEXT(StatsClearHint, 358)                                                                      \
    TEXT(StatsCloseHint, 359)                                                                      \
    TEXT(StatsBestListHint, 360)                                                                   \
    TEXT(CountDownHint, 361)                                                                       \
    TEXT(StatsResults, 370)                                                                        \
    TEXT(StatsBestList, 371)                                                                       \
    TEXT(StatsCountModeHint, 372)                                                                  \
    TEXT(StatsShowPlayersHint, 373)                                                                \
    TEXT(StatsHighScore, 374)                                                                      \
    TEXT(StatsHighScoreHint, 375)                                                                  \
    TEXT(StatsBestMove, 376)                                                                       \
    TEXT(StatsBestMoveHint, 377)                                                                   \
    /* Default names of the best list, absolute: FirstDefaultName + n for position n + 1. */       \
    TEXTS(FirstDefaultName, 500, DefaultNameCount)                                                 \
    /* The language list, absolute: the number of languages as decimal text, then their names. */  \
    TEXT(LanguageCount, 550)                                                                       \
    TEXTS(FirstLanguageName, 551, LanguageNameCount)                                               \
    /* Hints window. */                                                                            \
    TEXT(HintsCaption, 600) /* also the configuration dialog's button */                           \
    TEXT(CfgHintsHint, 601)                                                                        \
    TEXT(HintsInfo, 602)                                                                           \
    /* Help viewer. */                                                                             \
    TEXT(HelpCaption, 610)                                                                         \
    TEXT(HelpBack, 611)                                                                            \
    TEXT(HelpForward, 612)                                                                         \
    TEXT(HelpContents, 613)                                                                        \
    TEXT(HelpFileMissing, 614) /* %1: the places looked at, one a line */                          \
    /* The titles of the game's boxes. */                                                          \
    TEXT(BoxWarningTitle, 620)                                                                     \
    TEXT(BoxErrorTitle, 621)                                                                       \
    TEXT(BoxInformationTitle, 622)                                                                 \
    /* The tooltips of the status bar's counters. */                                               \
    TEXT(StatusTotalHint, 623)                                                                     \
    TEXT(StatusLeftHint, 624)                                                                      \
    TEXT(StatusGroupsHint, 625)                                                                    \
    TEXT(StatusPointsHint, 626)                                                                    \
    /* The desktop launcher. */                                                                    \
    TEXT(LauncherNoDesktop, 627) /* %1: the folder */                                              \
    TEXT(LauncherPathNotUtf8, 628) /* %1: the program's path as far as it can be shown */          \
    TEXT(LauncherPathControl, 629) /* %1: the program's path */                                    \
    /* The store could not take a write (a full disk): kept, tried again. */                       \
    TEXT(NotSavedYet, 640)                                                                         \
    TEXT(SavedNow, 641) /* what was not saved yet is saved now */                                  \
    /* The hint and the analysis. */                                                               \
    TEXT(HintNoBestList, 660)                                                                      \
    TEXT(HintNotOffered, 661)                                                                      \
    TEXT(HintSearching, 662)                                                                       \
    TEXT(HintMoveHigh, 663) /* %1 stones, %2 points, %3 the points of the line */                  \
    TEXT(HintMoveLow, 664) /* %1 stones, %2 the stones the line leaves */                          \
    TEXT(HintNoMove, 665)                                                                          \
    TEXT(AnalysisCaption, 666)                                                                     \
    TEXT(AnalysisNotOffered, 667)                                                                  \
    TEXT(AnalysisPlayerHigh, 668) /* %1 points, %2 stones left */                                  \
    TEXT(AnalysisPlayerLow, 669) /* %1 stones left, %2 points */                                   \
    TEXT(AnalysisBestHigh, 670) /* %1 points, %2 stones left */                                    \
    TEXT(AnalysisBestLow, 671) /* %1 stones left, %2 points */                                     \
    TEXT(AnalysisProven, 672)                                                                      \
    TEXT(AnalysisNotProven, 673)                                                                   \
    TEXT(AnalysisSearching, 674)                                                                   \
    TEXT(AnalysisCancel, 675)                                                                      \
    TEXT(AnalysisLineEnd, 676) /* %1 the moves of the line */                                      \
    TEXT(AnalysisMove, 677) /* %1 the move, %2 the moves, %3 stones, %4 points */                  \
    TEXT(AnalysisFirst, 678)                                                                       \
    TEXT(AnalysisPrevious, 679)                                                                    \
    TEXT(AnalysisNext, 680)                                                                        \
    TEXT(AnalysisLast, 681)                                                                        \
    TEXT(AnalysisInProgress, 682)                                                                  \
    TEXT(AnalysisKeysHint, 683)                                                                    \
    /* Board numbers and the game kept across a restart. */                                        \
    TEXT(CfgResumeGame, 702)                                                                       \
    TEXT(CfgResumeGameHint, 703)                                                                   \
    TEXT(BoardNumberShown, 704) /* %1: the number */                                               \
    TEXT(PlayBoardCaption, 705)                                                                    \
    TEXT(PlayBoardPrompt, 706)                                                                     \
    TEXT(BadBoardNumber, 707) /* %1: what was typed */                                             \
    TEXT(BoardNumberCopied, 708)                                                                   \
    TEXT(GameContinued, 709)                                                                       \
    TEXT(KeptGameUnreadable, 710)                                                                  \
    TEXT(RedoKeysHint, 711)                                                                        \
    TEXT(BestEntryBoardHint, 712) /* %1: the number */
// clang-format on

#define TESSALUME_TEXT_ID(name, id, ...) inline constexpr int name = id;
// Turns each entry of the list into a constant. One macro serves for all three kinds of entry
// because a constant needs only name and id; the "..." swallows the count that a TEXTS entry
// passes as well. So TEXT(GoAhead, 51) gives GoAhead = 51 and TEXTS(FirstDefaultName, 500,
// DefaultNameCount) gives only FirstDefaultName = 500; the ids 501 to 509 get no names.
// CfgTranslator gets its constant here too. This must stand before the run table, which refers to
// the texts by these names. A name given twice stops the build, but two names with one id do not.
TESSALUME_TEXT_IDS(TESSALUME_TEXT_ID, TESSALUME_TEXT_ID, TESSALUME_TEXT_ID)
#undef TESSALUME_TEXT_ID

namespace Detail {

// Count texts that German holds, from the id First on.
struct TextRun {
    // Id of the first text of the run, without a language offset. As German is block 0, it is also
    // the full id there, while the English text with the same number has 1000 added. Ids must
    // therefore stay below StringBlockSize: an id of 1000 would already lie in the English block.
    int First;
    // Number of ids in a row, counting First itself, so the last one is First + Count - 1: for the
    // default names 500 + 10 - 1 = 509. A single text has 1. It must not be negative, because the
    // sum below converts it to an unsigned type, where -1 would become a huge number.
    int Count;
};

// A single text becomes a run of length 1. The id parameter is not used: the constant of that name
// already holds the number, so TEXT(Thinking, 52) becomes {Thinking, 1}, which is First = 52 and
// Count = 1. It still has to be declared, since the list passes two arguments. The comma at the
// end belongs to the macro because the entries of the list stand side by side with nothing between
// them.
#define TESSALUME_TEXT_RUN(name, id) {name, 1},
// A row of texts stays one entry and keeps its length, so the language names become
// {FirstLanguageName, 3}. Taking the count from the list, and not from a second table, means that
// a longer row needs a change only in its constant; the size of the array and the ids in it
// follow.
#define TESSALUME_TEXTS_RUN(name, id, count) {name, count},
// Expands to nothing, not even a comma, so a text that German lacks leaves no gap and no empty
// element in the table. CfgTranslator (313) is dropped this way: the entry after CfgRestartNeeded
// (312) is CfgTabActions (314). Moving an entry from NO_GERMAN to TEXT is all it takes to have its
// id counted and listed.
#define TESSALUME_NO_RUN(name, id)
// The runs of both lists, the core's first and then the ones above, in the order in which they are
// written. The core's list takes a single macro, so each of its entries is a run of one text. No
// separator is needed between the two lists because each run brings its own comma, and the one
// left before the closing brace is allowed. The compiler works out the length of the array from
// the entries. The helper macros must stay defined up to the end of this initializer, and can be
// dropped right after it.
inline constexpr TextRun GermanRuns[] = {
    TESSALUME_CORE_TEXT_IDS(TESSALUME_TEXT_RUN)
        TESSALUME_TEXT_IDS(TESSALUME_TEXT_RUN, TESSALUME_TEXTS_RUN, TESSALUME_NO_RUN)};
#undef TESSALUME_TEXT_RUN
#undef TESSALUME_TEXTS_RUN
#undef TESSALUME_NO_RUN

// Adds up the lengths of the runs while compiling. The sum has to be known before AllTextIds can
// be declared, because the size of a std::array is part of its type; that is why the runs are
// walked twice, here to count and below to fill. The lambda is called on the spot and needs no
// capture, since GermanRuns is a constant at namespace scope. The number of elements in GermanRuns
// would be too small, as a run can stand for several texts.
inline constexpr std::size_t GermanTextCount = [] {
    // Counted in std::size_t, the type std::array takes for its size, so the result can be used
    // there without a conversion.
    std::size_t count = 0;
    // Goes over runs, not texts. Two entries stand for more than one text, the default names with
    // 10 and the language names with 3, so together they add 13 where two elements are visited.
    // The total is thus 11 higher than the number of elements in the table.
    for (const TextRun& run : GermanRuns) {
        // The cast states the change from signed to unsigned openly, which keeps warnings about
        // sign conversion away. It changes no value as long as Count is zero or more; a run with a
        // count of 0 would add nothing here and write nothing in the loop below, so the two would
        // still agree.
        count += static_cast<std::size_t>(run.Count);
    }
    // This value becomes the size of AllTextIds and must equal the number of writes made there.
    // Both loops read the same table and the same Count, which keeps them in step; a condition
    // that skips a run has to be put into both or into the table itself.
    return count;
}();

} // namespace Detail

#undef TESSALUME_TEXT_IDS

// Every text the game asks for that German holds (all but CfgTranslator), each once.
inline constexpr std::array<int, Detail::GermanTextCount> AllTextIds = [] {
    // The braces set every slot to 0 first. Before C++20 a variable without an initializer is not
    // allowed in a function evaluated while compiling, so they cannot simply be left out. No zero
    // from here remains in the result, because the loops below write exactly GermanTextCount
    // slots. If they wrote fewer, the rest would stay 0 and look like an id.
    std::array<int, Detail::GermanTextCount> ids{};
    // Index of the next free slot. It lives outside both loops and is not reset for a new run, so
    // the ids of all runs are packed one after another. An index made from the run's position
    // alone would be wrong from the first run longer than 1 onwards.
    std::size_t next = 0;
    // Takes the runs in table order, so the result starts with the core's ids and goes on with
    // those of this header. The ids above are written in rising order, but nothing sorts the two
    // lists into each other. Code that uses the array should therefore not count on the whole of
    // it being sorted, for instance for a binary search.
    for (const Detail::TextRun& run : Detail::GermanRuns) {
        // Unfolds one run into its separate ids. For a single text the body runs once with i = 0
        // and gives First itself. For the language names i goes through 0, 1 and 2 and gives 551,
        // 552 and 553; these ids appear in the array although only the first of them has a
        // constant.
        for (int i = 0; i < run.Count; ++i) {
            // Writes the id and then moves on by one slot. With the run {FirstDefaultName, 10} and
            // next = n, the ids 500 to 509 go to the slots n to n + 9, and next is n + 10
            // afterwards. Since all this is evaluated while compiling, a write past the end would
            // stop the build instead of damaging memory. Nothing here looks for an id that is
            // already present: each id appears once only if no two entries share an id and no run
            // reaches into the next entry.
            ids[next++] = run.First + i;
        }
    }
    // The finished array is a constant, so reading it costs no work at run time and it can be used
    // in static_assert. It holds plain text numbers, which are full ids only in the German block.
    // For another language the offset has to be added, such as 1000 + 51 = 1051 for the English
    // GoAhead, except for the texts marked absolute, which are read from block 0 as they are.
    return ids;
}();

} // namespace TextId

} // namespace tessalume
