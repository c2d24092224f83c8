#include "windows/game/frm_game.h"
#include "app/program_entry.h"
#include "sound/play_wave.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tessalume::SetUpApplication();

    tessalume::TfrmGame frmGame;
    tessalume::FinishAfterFirstPaint(frmGame);
    frmGame.show();
    const int result = QApplication::exec();
    tessalume::CloseWaveOutput();
    return result;
}
