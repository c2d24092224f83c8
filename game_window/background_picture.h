#pragma once

#include "core/field_geometry.h"
#include "core/game_settings.h"
#include "game_window/scaled_picture.h"

#include <QSize>
#include <QStringList>
#include <optional>

namespace tessalume {

class TSysComp;

// The field a game of these settings builds on a picture of pictureSize: the configured counts,
// or with FitWindow the counts fitted to the picture's proportions. Throws std::runtime_error
// when that field cannot be built.
FieldGeometry FieldForPicture(const GameSettings& settings, QSize pictureSize);

// The picture behind the stones of each new game, chosen by BackMode: the built-in picture, a
// picture file, the pictures of a folder in turn, or gray. A picture that cannot be read gives
// the built-in picture, without a message. A JPEG much larger than the part of the field it
// covers is decoded reduced.
class BackgroundPictures {
public:
    // The picture of a new game. In folder mode the position steps on to the next picture of the
    // folder (after the last, the first again); settings.FolderPosition takes it and it is
    // stored at once, so the next run goes on from there. A mode outside the known ones gives a
    // null picture, which the set-up treats as a failure.
    ScaledPicture Load(GameSettings& settings, TSysComp& store);

private:
    // The names in the folder of the first game in folder mode, kept for the rest of the run.
    std::optional<QStringList> pictureList_;
};

} // namespace tessalume
