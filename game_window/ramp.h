#pragma once

#include <QPainter>

namespace tessalume {

// The stones travelling above the field of an auto-drop game. They come with the auto-drop mode;
// until then the ramp stays empty.
class Ramp {
public:
    void Paint(QPainter&) {}
    void Press(int, int) {}
    // Every stone leaves the ramp (the whole game is taken back).
    void Clear() {}
};

} // namespace tessalume
