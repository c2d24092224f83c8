// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/game_settings.h"
#include "pictures/picture_cache.h"
#include "pictures/scaled_picture.h"
#include "windows/game/field_geometry.h"

#include <QSize>
#include <QStringList>
#include <atomic>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <optional>
#include <thread>

namespace tessalume {

class TSysComp;

// The field a game of these settings builds on a picture of pictureSize: the configured counts,
// or with FitWindow the counts fitted to the picture's proportions. Throws std::runtime_error
// when that field cannot be built.
FieldGeometry FieldForPicture(const GameSettings& settings, QSize pictureSize);

// The picture of a new game. A large photo is decoded on a worker thread: the field is then
// built from its header and shows its size filled with the colour of its pixel (1, 1) until the
// picture comes.
struct BackgroundLoad {
    ScaledPicture Shown;
    // The picture itself, once decoded; not valid when Shown is the picture.
    std::shared_future<ScaledPicture> Coming;
};

// The picture behind the stones of each new game, chosen by BackMode: the built-in picture, a
// picture file, the pictures of a folder in turn, or gray. A picture that cannot be read gives
// the built-in picture, without a message. A JPEG much larger than the part of the field it
// covers is decoded reduced, and kept so in the picture cache for the next games and runs.
class BackgroundPictures {
public:
    explicit BackgroundPictures(QString cacheFolder = PictureCacheFolder());
    ~BackgroundPictures();
    BackgroundPictures(const BackgroundPictures&) = delete;
    BackgroundPictures& operator=(const BackgroundPictures&) = delete;

    // The picture of a new game. In folder mode the position steps on to the next picture of the
    // folder (after the last, the first again); settings.FolderPosition takes it and it is
    // stored at once, so the next run goes on from there. A mode outside the known ones gives a
    // null picture, which the set-up treats as a failure.
    BackgroundLoad Load(GameSettings& settings, TSysComp& store);
    // The picture of the last Load decoded anew, reduced no more than drawing it over
    // target (stretched with fitWindow, else centred) allows: for a field drawn larger than its
    // settings give. Null when that picture came from no file or cannot be read now.
    ScaledPicture LoadAgainFor(QSize target, bool fitWindow) const;

    // Decodes on the worker begin from now on; until then they wait, so that none of them takes
    // the processor from the start of the program. Called once the first frame is out.
    void StartWorkers();

    // Called on the worker thread whenever a picture it decoded is ready; set before the first
    // Load.
    void OnDecoded(std::function<void()> decoded) { onDecoded_ = std::move(decoded); }

private:
    // A picture file decoded for a field of given settings, or being decoded on a worker thread:
    // the last single picture (a new game on it needs no decode), or the next picture of the
    // folder (decoded while the player plays). It serves only while the file is unchanged.
    struct Decoded {
        QString Path;
        QByteArray Stamp;
        std::shared_future<ScaledPicture> Picture;
    };
    // The picture of the file: the one decoded before when it still fits, the cache's, or a new
    // decode (on the worker for a large JPEG).
    BackgroundLoad FileOrBuiltIn(const QString& path, const GameSettings& settings);
    std::shared_future<ScaledPicture> DecodeOnWorker(const QString& path,
                                                     const GameSettings& settings);

    // The names of a folder, listed when folder mode first meets it.
    struct FolderList {
        std::string Folder;
        QStringList Names;
    };
    std::function<void()> onDecoded_;
    std::optional<FolderList> pictureList_;
    std::optional<Decoded> decoded_;
    // The file the last Load took its picture from; empty for the built-in and the gray one.
    QString lastFile_;
    PictureCache cache_;
    struct Worker {
        std::thread Thread;
        std::shared_future<ScaledPicture> Picture;
    };
    std::list<Worker> workers_;
    std::promise<void> opener_;
    std::shared_future<void> gate_ = opener_.get_future().share();
    bool started_ = false;
    // Set when the pictures are given up: the decodes not yet begun are left out.
    std::shared_ptr<std::atomic<bool>> givenUp_ = std::make_shared<std::atomic<bool>>(false);
};

} // namespace tessalume
