#include "core/game.h"

#include "core/game_scope.h"
#include "core/sound_names.h"
#include "core/text_ids.h"

Game::Game(const GameSettings& settings, int columns, int rows, GameView& view,
           RandomSource& random)
    : settings_(settings), view_(view), random_(random) {
    random_.Reseed();
    board_.BuildBoard(settings_, columns, rows, random_);
}

void Game::imgMainMouseUp(MouseButton button, int x, int y) {
    // A click that arrives while a move is still on its way (from inside an animation's wait or
    // a dialog of the move) waits for the move to end; during a replay it is dropped.
    if (AnimationBusy || MoveInProgress()) {
        if (!ReplayingClicks && !viewClosing_) {
            PendingClicks.push_back({x, y});
        }
        return;
    }
    {
        DepthScope scope(moveDepth_);
        PlayClick(button, x, y);
    }
    ReplayPendingClicks();
}

void Game::PlayClick(MouseButton button, int x, int y) {
    view_.SetFieldTooltips(false);
    LastActionKind = StoneKind::Normal;
    if (x < 0 || y < 0 || x >= board_.FieldWidth() || y >= board_.FieldHeight()) {
        SetMessage(TextId::ClickOnField);
        return;
    }
    IsGameOver();
    if (!GameRunning) {
        return;
    }
    SetMessage(0);
    const int index = board_.IndexAtPoint(x, y);
    if (button == MouseButton::Right) {
        view_.ShowHintsFor(index);
        return;
    }
    if (view_.HintsVisible()) {
        view_.ShowStoneInfo(index);
    }
    const Stone& stone = board_.Stones[static_cast<std::size_t>(index)];
    if (!stone.Present) {
        SetMessage(TextId::ThatIsThePicture);
        return;
    }
    if (stone.Kind == StoneKind::Rock) {
        SetMessage(TextId::RockRefused);
        return;
    }
    SetMessage(TextId::Thinking);
    view_.RepaintStatusNow();
    view_.SetBusyCursor(true);

    bool moveMade = false;
    if (stone.SameColourNeighbours >= 1 || stone.Kind != StoneKind::Normal) {
        RecordHistory();
        if (settings_.Actions && stone.Kind != StoneKind::Normal) {
            LastActionKind = stone.Kind;
            std::vector<int> cells;
            CollectGroup(index, cells);
            for (int cell : cells) {
                MarkForRemoval(cell, false);
            }
        } else {
            MarkForRemoval(index, true);
        }
        ResolveRemoval();
        moveMade = true;
    } else {
        if (settings_.Sounds) {
            view_.PlaySound(SoundName::NoHit);
        } else {
            view_.Beep();
        }
        SetMessage(TextId::NoLuck);
    }

    view_.UpdateStatusCounts();
    IsGameOver();
    if (!GameRunning) {
        FinishGame();
    } else if (moveMade && !settings_.Animations) {
        PlayMoveSound(SoundName::Hit);
    }
    if (messageId_ == TextId::Thinking) {
        SetMessage(0);
    }
    view_.SetBusyCursor(false);
}

void Game::FinishGame() {
    if (settings_.AutoDrop && view_.CountDownPresent()) {
        view_.StopCountDown();
    }
    if (board_.GroupStones == 0) {
        SetMessage(TextId::GameOver);
        PlaySound(SoundName::End);
    }
    if (board_.StonesLeft == 0) {
        SetMessage(TextId::YouWon);
        PlaySound(SoundName::Won);
    }
    // The count-down may have ended the game, and recorded it, while the move was animated.
    if (ResultRegistered) {
        return;
    }
    ResultRegistered = true;
    view_.RegisterGameResult();
}

bool Game::IsGameOver() {
    const bool over = settings_.AutoDrop ? board_.StonesLeft == 0
                                         : (board_.GroupStones == 0 && board_.ActionStones == 0) ||
                                               board_.StonesLeft == 0;
    if (over) {
        GameRunning = false;
    }
    return over;
}

void Game::ReplayPendingClicks() {
    if (ReplayingClicks) {
        return;
    }
    FlagScope replaying(ReplayingClicks);
    while (!PendingClicks.empty() && !viewClosing_) {
        const PendingClick click = PendingClicks.front();
        PendingClicks.pop_front();
        imgMainMouseUp(MouseButton::Left, click.X, click.Y);
    }
    PendingClicks.clear();
}

void Game::SetMessage(int textId) {
    messageId_ = textId;
    view_.SetMessage(textId);
}

void Game::PlaySound(const char* name) {
    if (settings_.Sounds) {
        view_.PlaySound(name);
    }
}

void Game::PlayMoveSound(const char* groupSound) {
    if (LastActionKind == StoneKind::Bomb) {
        PlaySound(SoundName::Explode);
    } else if (IsRocket(LastActionKind)) {
        PlaySound(SoundName::Missile);
    } else {
        PlaySound(groupSound);
    }
}

void Game::DrawAllStones() {
    for (const Stone& stone : board_.Stones) {
        view_.DrawStone(stone, 0, 0);
    }
}

namespace {

// What decides how a cell is drawn: presence, kind and colour.
std::uint64_t LookOf(const Stone& stone) {
    return (static_cast<std::uint64_t>(stone.Present) << 40) |
           (static_cast<std::uint64_t>(stone.Kind) << 32) | stone.Colour;
}

} // namespace

std::vector<std::uint64_t> Game::CellLooks() const {
    std::vector<std::uint64_t> looks(board_.Stones.size());
    for (std::size_t i = 0; i < looks.size(); ++i) {
        looks[i] = LookOf(board_.Stones[i]);
    }
    return looks;
}

void Game::DrawChangedStones(const std::vector<std::uint64_t>& before) {
    const std::size_t count = board_.Stones.size();
    if (before.size() != count) {
        DrawAllStones();
        return;
    }
    std::vector<bool> redraw(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        const Stone& stone = board_.Stones[i];
        if (LookOf(stone) == before[i]) {
            continue;
        }
        redraw[i] = true;
        for (int n : stone.Neighbours) {
            if (n >= 0) {
                redraw[static_cast<std::size_t>(n)] = true;
            }
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!redraw[i]) {
            continue;
        }
        const Stone& stone = board_.Stones[i];
        view_.DrawStone(stone, 0, 0);
        // A special stone's picture may reach a pixel into the cells right of and below it,
        // which a full paint covers again by drawing them later.
        if (stone.Present && stone.Kind != StoneKind::Normal) {
            for (int n : {stone.Neighbours[RightOf], stone.Neighbours[Below]}) {
                if (n >= 0) {
                    redraw[static_cast<std::size_t>(n)] = true;
                }
            }
        }
    }
}
