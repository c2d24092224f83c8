#pragma once

// The tool-bar button and its colour key now live in ui/; this header stays while frm_game.cpp,
// qt_game_view.cpp and two window tests still include it from here.
#include "ui/colour_key.h"
#include "ui/speed_button.h"
