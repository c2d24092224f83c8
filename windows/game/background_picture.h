#pragma once

#include "core/game_settings.h"
#include "pictures/scaled_picture.h"
#include "windows/game/field_geometry.h"

#include <QDateTime>
#include <QSize>
#include <QStringList>
#include <future>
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
    // A picture file decoded for a field of given settings, or being decoded on a worker thread:
    // the last single picture (a new game on it needs no decode), or the next picture of the
    // folder (decoded while the player plays). It serves only while the file is unchanged.
    struct Decoded {
        QString Path;
        QDateTime Modified;
        qint64 Bytes = 0;
        std::int32_t Columns = 0;
        std::int32_t Rows = 0;
        std::int32_t StoneWidth = 0;
        std::int32_t StoneHeight = 0;
        bool FitWindow = false;
        std::shared_future<ScaledPicture> Picture;
    };
    Decoded Describe(const QString& path, const GameSettings& settings) const;
    // The picture of the file: the one decoded before when it still fits, else a new decode.
    ScaledPicture FileOrBuiltIn(const QString& path, const GameSettings& settings);
    void DecodeAhead(const QString& path, const GameSettings& settings);

    // The names in the folder of the first game in folder mode, kept for the rest of the run.
    std::optional<QStringList> pictureList_;
    std::optional<Decoded> decoded_;
};

} // namespace tessalume
