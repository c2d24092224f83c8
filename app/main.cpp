#include "app/board_argument.h"
#include "app/end_signals.h"
#include "app/program_entry.h"
#include "app/window_hooks.h"
#include "search/analyse_command.h"
#include "sound/play_wave.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

int main(int argc, char** argv) {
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
