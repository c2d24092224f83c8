#pragma once

#include "core/board.h"
#include "core/game_settings.h"
#include "core/game_view.h"
#include "core/random_source.h"

#include <cstdint>
#include <deque>
#include <vector>

enum class MouseButton { Left, Right, Middle };

struct RemovalEntry {
    std::int32_t Index = 0;
    std::int32_t Row = 0;
    std::int32_t Column = 0;
    std::int32_t Count = 0;
};

struct FallEntry {
    std::int32_t Index = 0; // lowest stone of the stack
    std::int32_t Count = 0;
    std::int32_t Distance = 0; // rows
};

struct ColumnGap {
    std::int32_t Column = 0;
    std::int32_t Count = 0;
    std::int32_t Span = 0;
    std::int32_t Shift = 0;
};

struct PendingClick {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

struct HistoryEntry {
    std::vector<Stone> Snapshot;
    std::int32_t StonesLeft = 0;
    std::int32_t GroupStones = 0;
    std::int32_t ActionStones = 0;
    std::int32_t LastMovePoints = 0;
};

// A stone travelling on the ramp above the field of an auto-drop game.
struct RampStone {
    std::int32_t Left = 0;
    StoneKind Kind = StoneKind::Normal;
    ColourValue Colour = 0;
    bool MovingRight = true;
};

// One game: the board, its per-move lists, the undo history and the game-state flags.
// The window creates one at every game start and destroys it in Reset.
class Game {
public:
    // Builds a new random board of columns x rows (the counts after fitting).
    Game(const GameSettings& settings, int columns, int rows, GameView& view, RandomSource& random);

    // A mouse release on the field at (x, y), field pixel coordinates.
    void imgMainMouseUp(MouseButton button, int x, int y);
    // The undo button (Shift read from the keyboard at this moment). Does nothing while a move
    // is in progress; the window defers it instead.
    void PlayHistory();
    bool IsGameOver();

    // True from the start of a field click or undo to its end, animations included. Commands that
    // rebuild or change the board wait until it is false again.
    bool MoveInProgress() const { return moveDepth_ > 0; }
    // Set once WaitForTick has reported that the window is closing: no animation waits any more.
    bool ViewClosing() const { return viewClosing_; }

    Board& GetBoard() { return board_; }
    const Board& GetBoard() const { return board_; }
    const GameSettings& Settings() const { return settings_; }
    GameSettings& Settings() { return settings_; }

    // Game-state flags.
    bool GameRunning = true;
    bool AnimationBusy = false;
    bool ReplayingClicks = false;
    bool StoneDropping = false;
    bool ResolvingDrop = false;
    bool RampDrawing = false;
    StoneKind LastActionKind = StoneKind::Normal;
    // The finished game has been recorded in the statistics. The window sets it when the
    // count-down ends the game and records it, so a move interrupted by that end does not record
    // it a second time; taking a move back after the end clears it.
    bool ResultRegistered = false;

    std::vector<RemovalEntry> RemovalList;
    std::vector<FallEntry> FallList;
    std::vector<ColumnGap> GapList;
    std::deque<PendingClick> PendingClicks;
    std::vector<HistoryEntry> MoveHistory;
    std::vector<RampStone> RampStones;

    // The steps of a move, public so that the tests and benchmarks can drive them one by one.
    static std::int32_t PointsForGroup(std::int32_t n);
    void CollectGroup(int index, std::vector<int>& list) const;
    void MarkForRemoval(int index, bool spread);
    void ResolveRemoval();
    void RecordHistory();
    void DeleteTheHistory();
    void ReplayPendingClicks();

    // The move animations; each draws onto the field and waits for its ticks, the board stays.
    void AnimateBreak();
    void AnimateFall();
    void AnimateColumnShift();
    // The stone already stands in cell; it is shown dropping into it from above the field.
    void AnimateDrop(int cell);
    // Where a sliding stone stands in step 1..4 of a slide over distance pixels.
    static int StepOffset(int distance, int step);

private:
    void PlayClick(MouseButton button, int x, int y);
    void SetMessage(int textId);
    void PlaySound(const char* name);
    // The sound of the move's action stone, or groupSound for a group of normal stones.
    void PlayMoveSound(const char* groupSound);
    void FinishGame();
    void DrawAllStones();
    // Redraws the cells whose look may differ from the field as it was when `before` was taken:
    // every cell that changed, and its four neighbours, whose contour lines depend on it.
    void DrawChangedStones(const std::vector<std::uint64_t>& before);
    std::vector<std::uint64_t> CellLooks() const;
    void WaitForTick(int intervalMs);
    void RestoreSnapshot(const HistoryEntry& entry);
    void FormRuns();
    void BuildFallList();
    // Fills GapList with the runs of empty columns left of a filled one; returns the rightmost
    // filled column (0: none).
    int FindGaps();

    GameSettings settings_;
    GameView& view_;
    RandomSource& random_;
    Board board_;
    int moveDepth_ = 0;
    int messageId_ = 0;
    bool viewClosing_ = false;
};
