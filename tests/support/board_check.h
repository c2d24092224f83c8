// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board.h"

#include <string>

namespace tessalume {

// Stones packed to the bottom, no empty column left of a filled one, and every counter (and every
// SameColourNeighbours) as a fresh recount of the same board gives it. Empty when all holds,
// otherwise what is wrong.
std::string BoardInconsistency(const Board& board);

} // namespace tessalume
