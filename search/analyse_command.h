// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tessalume {

// The program's command line without a window: "--analyse FILE [--mode high|low] [--seconds S]
// [--seed N] [--threads N]" searches the board in FILE and prints the best line found, "--help"
// tells how. Returns the exit status, or nothing when the arguments ask for the game itself.
// A malformed board or command line gives status 2 and a message on err.
std::optional<int> RunCommandLine(const std::vector<std::string>& args, std::ostream& out,
                                  std::ostream& err);

} // namespace tessalume
