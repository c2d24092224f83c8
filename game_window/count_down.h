#pragma once

namespace tessalume {

// The count-down of an auto-drop game as the game sees it: started at the first paint of the
// field, stopped when the game ends, resumed when a finished game is re-opened. The count-down
// window and its clock come with the auto-drop mode; until then nothing counts down.
class CountDown {
public:
    void Start() {}
    void Stop() {}
    void Resume() {}
};

} // namespace tessalume
