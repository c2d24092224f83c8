// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/board_number.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tessalume {

// "--board N" or "--board=N" among the program's arguments: the number of the first board. A
// number that is none is told on err and asks for nothing, so the program starts as without it.
std::optional<BoardNumber> BoardArgument(const std::vector<std::string>& args, std::ostream& err);

} // namespace tessalume
