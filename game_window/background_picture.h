#pragma once

#include "core/game_settings.h"

#include <QImage>

// The picture behind the stones of a new game, chosen by BackMode. A mode outside the known ones
// gives a null picture, which the set-up treats as a failure.
QImage LoadBackgroundPicture(const GameSettings& settings);

// The picture of bmPicture and bmGray: gray is a 10 x 16 plane of RGB 128; picture files are
// not read yet and show the built-in picture, as any unreadable file does.
QImage LoadSinglePicture(const GameSettings& settings);
// The next picture of the background folder; folders are not read yet: the built-in picture.
QImage NextFolderPicture(const GameSettings& settings);
