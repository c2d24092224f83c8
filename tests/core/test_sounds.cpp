// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/game.h"
#include "core/support_boards.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

using namespace tessalume;

namespace {

using Events = std::vector<std::string>;

struct SoundCase {
    std::string Name;
    std::vector<std::string> Start;
    CellPos Click;
    bool Animations;
    // When set, what the click logged is dropped and Heard lists the undo alone.
    bool UndoAfter;
    // What is heard with sounds on, among the status-bar refresh ("counts") and the ticks.
    Events Heard;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.Name;
}

// With sounds off nothing is played; only the refused click beeps instead.
Events Silenced(const Events& heard) {
    // Order and the other events are kept: {"sound SND_NOHIT", "counts"} becomes {"beep",
    // "counts"}.
    Events result;
    for (const std::string& event : heard) {
        if (event == "sound SND_NOHIT") {
            result.push_back("beep");
        } else if (event.rfind("sound ", 0) != 0) {
            result.push_back(event);
        }
    }
    return result;
}

// Pairs each case with sounds on and off, so the 11 cases make 22 tests.
class Sounds : public ::testing::TestWithParam<std::tuple<SoundCase, bool>> {};

TEST_P(Sounds, PlayAtTheirPoint) {
    const auto& [c, soundsOn] = GetParam();
    GameSettings settings;
    settings.Actions = true;
    settings.Animations = c.Animations;
    settings.Sounds = soundsOn;
    TestGame t(c.Start, settings);
    t.Click(c.Click.Row, c.Click.Column);
    if (c.UndoAfter) {
        t.Events.clear();
        t.Undo();
    }
    // Steps such as draws and messages are filtered out; the order of the rest is what is tested.
    EXPECT_EQ(t.Matching({"sound", "beep", "counts", "tick"}),
              soundsOn ? c.Heard : Silenced(c.Heard));
}

// Must stay above SoundCases: both are built at start-up in the order they are written, and the
// table copies this list through Join.
const Events FourBreakTicks{"tick 50", "tick 50", "tick 50", "tick 50"};

// Flattens the parts into one list, so that the ticks can stand between sound and count:
// GroupAnimated gets six events, one sound, four ticks and one refresh.
Events Join(std::initializer_list<Events> parts) {
    Events result;
    for (const Events& part : parts) {
        result.insert(result.end(), part.begin(), part.end());
    }
    return result;
}

// Animated moves sound before the ticks and refresh the counts after them, while plain moves
// refresh first. A refused click has no ticks even with animations on, and the end sounds come
// last, with SND_WON only when the field is emptied.
const SoundCase SoundCases[] = {
    {"GroupPlain", {"AA", "BB"}, {1, 1}, false, false, {"counts", "sound SND_HIT"}},
    {"GroupAnimated",
     {"AA", "BB"},
     {1, 1},
     true,
     false,
     Join({{"sound SND_HITANI"}, FourBreakTicks, {"counts"}})},
    {"BombPlain", {"*AD", "BCD", "FGH"}, {1, 1}, false, false, {"counts", "sound SND_EXPLODE"}},
    {"BombAnimated",
     {"*AD", "BCD", "FGH"},
     {1, 1},
     true,
     false,
     Join({{"sound SND_EXPLODE"}, FourBreakTicks, {"counts"}})},
    {"RocketPlain", {">AB", "CDD", "EFG"}, {1, 1}, false, false, {"counts", "sound SND_MISSILE"}},
    {"RocketAnimated",
     {">AB", "CDD", "EFG"},
     {1, 1},
     true,
     false,
     Join({{"sound SND_MISSILE"}, FourBreakTicks, {"counts"}})},
    {"LoneStone", {"AB", "CC"}, {1, 1}, true, false, {"sound SND_NOHIT", "counts"}},
    {"EmptiedFieldPlain",
     {"AA"},
     {1, 1},
     false,
     false,
     {"counts", "sound SND_END", "sound SND_WON"}},
    {"EmptiedFieldAnimated",
     {"AA"},
     {1, 1},
     true,
     false,
     Join({{"sound SND_HITANI"}, FourBreakTicks, {"counts", "sound SND_END", "sound SND_WON"}})},
    {"NoGroupLeft", {"AAB"}, {1, 1}, false, false, {"counts", "sound SND_END"}},
    {"Undo", {"AA", "BB"}, {1, 1}, false, true, {"sound SND_UNDO", "counts"}},
};

INSTANTIATE_TEST_SUITE_P(Table, Sounds,
                         ::testing::Combine(::testing::ValuesIn(SoundCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::get<0>(info.param).Name +
                                    (std::get<1>(info.param) ? "_SoundsOn" : "_SoundsOff");
                         });

} // namespace
