// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/board_argument.h"
#include "app/end_signals.h"
#include "app/program_entry.h"
#include "app/window_hooks.h"
#include "search/analyse_command.h"
#include "sound/play_wave.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Answered before any window system is asked for, so it works without a display.
constexpr const char* VersionText =
    "Tessalume " TESSALUME_VERSION "\n"
    "Copyright (C) 2026 Ansgar Varnholt\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        // A full disk or a closed pipe is a failure, not a version told.
        std::fputs(VersionText, stdout);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    // The analysis of a board file runs without a window, before Qt looks at the display.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::optional<int> commandLine = tessalume::RunCommandLine(args, std::cout, std::cerr);
    if (commandLine) {
        return *commandLine;
    }
    QApplication app(argc, argv);
    tessalume::SetUpApplication();
    tessalume::EndOnSignals();

    tessalume::GameSources sources;
    sources.FirstBoard = tessalume::BoardArgument(args, std::cerr);
    tessalume::TfrmGame frmGame(tessalume::TSysComp::DefaultStorePath(), nullptr,
                                std::move(sources));
    tessalume::ConnectProgramWindows(frmGame);
    tessalume::FinishAfterFirstPaint(frmGame);
    frmGame.show();
    const int result = QApplication::exec();
    tessalume::CloseWaveOutput();
    return result;
}
