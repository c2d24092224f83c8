// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/board_argument.h"

namespace tessalume {

namespace {

// Scans the arguments from the front; the first one that names the board option settles the
// result, and the others before it are passed over.
constexpr std::string_view Option = "--board";

} // namespace

std::optional<BoardNumber> BoardArgument(const std::vector<std::string>& args, std::ostream& err) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        std::optional<std::string_view> value;
        if (arg == Option) {
            // With "--board" as the last argument the value is an empty view, so args is not read
            // past its end.
            value = i + 1 < args.size() ? std::string_view(args[i + 1]) : std::string_view();
        } else if (arg.substr(0, Option.size() + 1) == "--board=") {
            value = arg.substr(Option.size() + 1);
        } else {
            continue;
        }
        if (const std::optional<BoardNumber> number = ParseBoardNumber(*value)) {
            return number;
        }
        err << "tessalume: not a board number: \"" << *value << "\"; board numbers are whole "
            << "numbers from " << FirstBoardNumber << " to " << LastBoardNumber << "\n";
        // Ends the search: a later "--board" is not tried.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace tessalume
