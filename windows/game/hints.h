#pragma once

namespace tessalume {

class Game;
class TfrmGame;

// The hints window as one game sees it: it describes a stone of this game's board and its group.
// The window itself belongs to the game window and outlives the game.
class Hints {
public:
    void Attach(TfrmGame& window, const Game& game);
    bool Visible() const;
    // The right button: shows the window if needed, with the game window back in front, and
    // describes the cell.
    void ShowFor(int cell);
    // Describes the cell in the open window.
    void Describe(int cell);

private:
    TfrmGame* window_ = nullptr;
    const Game* game_ = nullptr;
};

} // namespace tessalume
