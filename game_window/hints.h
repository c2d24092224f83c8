#pragma once

namespace tessalume {

// The hints window that describes a stone and its group. It comes with its own window; until
// then there is nothing to show.
class Hints {
public:
    bool Visible() const { return false; }
    // The right button: shows the window if needed and describes the cell.
    void ShowFor(int) {}
    // Describes the cell in the open window.
    void Describe(int) {}
};

} // namespace tessalume
