#pragma once

#include "core/game_settings.h"

#include <QImage>

namespace tessalume {

// The picture behind the stones of a new game, chosen by BackMode. A mode outside the known ones
// gives a null picture, which the set-up treats as a failure.
QImage LoadBackgroundPicture(const GameSettings& settings);

} // namespace tessalume
