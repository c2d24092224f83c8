// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/game/background_picture.h"

#include "pictures/jpeg_loader.h"
#include "pictures/picture_file.h"
#include "resources/picture_names.h"
#include "settings/field_fit.h"
#include "settings/settings_table.h"
#include "windows/game/field_renderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace tessalume {

namespace {

constexpr QSize GrayPictureSize(10, 16);

// Start-up reports a field that cannot be built like any other failure to start.
void CheckFieldGeometry(const FieldGeometry& field) {
    if (!field.Fits()) {
        throw std::runtime_error("a field that cannot be built");
    }
}
constexpr QRgb Gray = 0xFF808080;

// In this order; a name that matches more than one pattern is listed once for each.
const QStringList FolderPatterns{QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                 QStringLiteral("*.bmp")};

// The built-in picture lives in the program file: its cache entry serves as long as that file is
// the same.
ScaledPicture BuiltInPicture(const PictureCache& cache) {
    const QString program = QCoreApplication::applicationFilePath();
    const QByteArray variant = QByteArrayLiteral("built-in picture");
    if (std::optional<ScaledPicture> cached = cache.Find(program, variant)) {
        return *cached;
    }
    ScaledPicture picture = LoadJpegResource(PictureName::Background);
    cache.Keep(program, variant, picture);
    return picture;
}

// The part of the field a picture of this size covers: all of it with FitWindow, else its
// centred place. A field that cannot be built asks for the whole picture; the start-up refuses
// that field afterwards.
QSize DrawnSize(const GameSettings& settings, QSize pictureSize) {
    try {
        const FieldGeometry field = FieldForPicture(settings, pictureSize);
        const QSize fieldSize(int(field.Width()), int(field.Height()));
        return settings.FitWindow ? fieldSize : CentredRect(pictureSize, fieldSize).size();
    } catch (const std::runtime_error&) {
        return {};
    }
}

ScaledPicture PictureFileOrBuiltIn(const QString& path, const GameSettings& settings,
                                   const PictureCache& cache) {
    ScaledPicture picture =
        LoadPictureFile(path, [&settings](QSize size) { return DrawnSize(settings, size); });
    return picture.IsNull() ? BuiltInPicture(cache) : picture;
}

// A JPEG file up to this size is decoded at once: it costs no more than a millisecond or two.
constexpr qint64 SynchronousJpegBytes = 256 * 1024;
// The header and the first rows of the picture lie at the start of the file; what a camera
// puts in front of them (a preview, a colour profile) rarely takes more.
constexpr qint64 PlaceholderReadBytes = 1024 * 1024;

// The field a decode is made for: the same file decodes alike for the same of these.
QByteArray FieldVariant(const GameSettings& settings) {
    return QStringLiteral("%1x%2 cells of %3x%4%5")
        .arg(settings.Columns)
        .arg(settings.Rows)
        .arg(settings.StoneWidth)
        .arg(settings.StoneHeight)
        .arg(settings.FitWindow ? QStringLiteral(", fitted") : QString())
        .toUtf8();
}

QByteArray StampOf(const QString& path, const GameSettings& settings) {
    const QFileInfo file(path);
    return FieldVariant(settings) + ' ' + QByteArray::number(file.size()) + ' ' +
           QByteArray::number(file.lastModified().toMSecsSinceEpoch());
}

// The picture's size with the colour of its pixel (1, 1) all over: what the field shows while
// the picture is decoded. Nothing when the bytes do not begin as a picture.
std::optional<ScaledPicture> PlaceholderOf(const QByteArray& bytes, const GameSettings& settings) {
    const QSize size = JpegSize(bytes);
    if (!size.isValid()) {
        return {};
    }
    const std::optional<QRgb> fill = JpegPixel(bytes, DrawnSize(settings, size), FillPointOf(size));
    if (!fill) {
        return {};
    }
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(*fill);
    return ScaledPicture(std::move(pixel), size);
}

// The placeholder of a picture file, read from its start (from all of it when the start is not
// enough).
std::optional<ScaledPicture> Placeholder(const QString& path, const GameSettings& settings) {
    // Opening a pipe would wait for a writer for ever.
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray bytes = file.read(PlaceholderReadBytes);
    std::optional<ScaledPicture> shown = PlaceholderOf(bytes, settings);
    if (!shown && !file.atEnd() && file.size() <= MaxPictureFileBytes) {
        bytes += file.readAll();
        shown = PlaceholderOf(bytes, settings);
    }
    return shown;
}

// The picture of the file as the field of these settings shows it: the cache's, or decoded and
// then kept there.
ScaledPicture CachedOrDecoded(const QString& path, const GameSettings& settings,
                              const PictureCache& cache) {
    const bool cached = !IsBitmapFileName(path);
    if (cached) {
        if (std::optional<ScaledPicture> picture = cache.Find(path, FieldVariant(settings))) {
            return *picture;
        }
    }
    ScaledPicture picture =
        LoadPictureFile(path, [&settings](QSize size) { return DrawnSize(settings, size); });
    if (picture.IsNull()) {
        return BuiltInPicture(cache);
    }
    if (cached) {
        cache.Keep(path, FieldVariant(settings), picture);
    }
    return picture;
}

std::shared_future<ScaledPicture> Ready(ScaledPicture picture) {
    std::promise<ScaledPicture> done;
    done.set_value(std::move(picture));
    return done.get_future().share();
}

ScaledPicture GrayPicture() {
    QImage gray(GrayPictureSize, QImage::Format_RGB32);
    gray.fill(Gray);
    return gray;
}

// Entries of every kind, hidden ones too, matched without regard to case; sorted without regard
// to case (names that differ in case only, in the order of the patterns, each pattern's by name).
QStringList ListPictureFolder(const QString& folder) {
    QStringList names;
    if (folder.isEmpty()) {
        return names;
    }
    const QDir dir(folder);
    for (const QString& pattern : FolderPatterns) {
        names +=
            dir.entryList({pattern}, QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name);
    }
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return names;
}

void SaveFolderPosition(TSysComp& store, const GameSettings& settings) {
    for (const SettingValue& value : GameSettingsTable()) {
        const auto* field = std::get_if<std::int32_t GameSettings::*>(&value.Field);
        if (field != nullptr && *field == &GameSettings::FolderPosition) {
            value.Save(store, settings);
            return;
        }
    }
}

// The position after position in a list of count names: after the last, the first again. In 64
// bits, so that a hand-edited position at the 32-bit limit starts again at 0.
std::int32_t FollowingPosition(std::int64_t position, qsizetype count) {
    const std::int64_t next = position + 1;
    return next < 0 || next >= count ? 0 : static_cast<std::int32_t>(next);
}

QString FolderPicturePath(const GameSettings& settings, const QStringList& names,
                          std::int32_t position) {
    return QDir(QString::fromStdString(settings.BackFolder)).filePath(names[qsizetype(position)]);
}

} // namespace

FieldGeometry FieldForPicture(const GameSettings& settings, QSize pictureSize) {
    FieldGeometry field{settings.Columns, settings.Rows, settings.StoneWidth, settings.StoneHeight};
    CheckFieldGeometry(field);
    if (settings.FitWindow) {
        const FieldCounts fitted =
            FitFieldToPicture(settings, pictureSize.width(), pictureSize.height());
        field.Columns = fitted.Columns;
        field.Rows = fitted.Rows;
        CheckFieldGeometry(field);
    }
    return field;
}

BackgroundPictures::BackgroundPictures(QString cacheFolder) : cache_(std::move(cacheFolder)) {}

BackgroundPictures::~BackgroundPictures() {
    *givenUp_ = true;
    StartWorkers();
    for (Worker& worker : workers_) {
        worker.Thread.join();
    }
}

void BackgroundPictures::StartWorkers() {
    if (!started_) {
        started_ = true;
        opener_.set_value();
    }
}

BackgroundLoad BackgroundPictures::FileOrBuiltIn(const QString& path,
                                                 const GameSettings& settings) {
    const QByteArray stamp = StampOf(path, settings);
    if (decoded_ && decoded_->Path == path && decoded_->Stamp == stamp) {
        const std::shared_future<ScaledPicture> picture = decoded_->Picture;
        if (picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            return {picture.get(), {}};
        }
        if (std::optional<ScaledPicture> shown = Placeholder(path, settings)) {
            return {*shown, picture};
        }
        if (started_) {
            return {picture.get(), {}};
        }
    }
    if (!IsBitmapFileName(path)) {
        if (std::optional<ScaledPicture> cached = cache_.Find(path, FieldVariant(settings))) {
            decoded_ = {path, stamp, Ready(*cached)};
            return {*cached, {}};
        }
        if (QFileInfo(path).size() > SynchronousJpegBytes) {
            if (std::optional<ScaledPicture> shown = Placeholder(path, settings)) {
                decoded_ = {path, stamp, DecodeOnWorker(path, settings)};
                return {*shown, decoded_->Picture};
            }
        }
    }
    // A small picture, a bitmap, or a file that is no picture (which gives the built-in one).
    ScaledPicture picture = PictureFileOrBuiltIn(path, settings, cache_);
    decoded_ = {path, stamp, Ready(picture)};
    return {picture, {}};
}

std::shared_future<ScaledPicture> BackgroundPictures::DecodeOnWorker(const QString& path,
                                                                     const GameSettings& settings) {
    // Those done are gone, or only just ending.
    workers_.remove_if([](Worker& worker) {
        if (worker.Picture.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return false;
        }
        worker.Thread.join();
        return true;
    });
    std::promise<ScaledPicture> done;
    std::shared_future<ScaledPicture> picture = done.get_future().share();
    std::thread thread([done = std::move(done), path, settings, cache = cache_, told = onDecoded_,
                        gate = gate_, givenUp = givenUp_]() mutable {
        gate.wait();
        if (*givenUp) {
            done.set_value({});
            return;
        }
        done.set_value(CachedOrDecoded(path, settings, cache));
        if (told) {
            told();
        }
    });
    workers_.push_back({std::move(thread), picture});
    return picture;
}

ScaledPicture BackgroundPictures::LoadAgainFor(QSize target, bool fitWindow) const {
    if (lastFile_.isEmpty()) {
        return {};
    }
    return LoadPictureFile(lastFile_, [target, fitWindow](QSize size) {
        return fitWindow ? target : CentredRect(size, target).size();
    });
}

BackgroundLoad BackgroundPictures::Load(GameSettings& settings, TSysComp& store) {
    lastFile_.clear();
    switch (settings.BackMode) {
    case bmStandard:
        return {BuiltInPicture(cache_), {}};
    case bmPicture:
        lastFile_ = QString::fromStdString(settings.BackPicture);
        return FileOrBuiltIn(lastFile_, settings);
    case bmGray:
        return {GrayPicture(), {}};
    case bmFolder: {
        // A folder chosen during the run is listed anew; the same folder keeps its list.
        if (!pictureList_ || pictureList_->Folder != settings.BackFolder) {
            pictureList_ =
                FolderList{settings.BackFolder,
                           ListPictureFolder(QString::fromStdString(settings.BackFolder))};
        }
        const QStringList& names = pictureList_->Names;
        if (names.isEmpty()) {
            return {BuiltInPicture(cache_), {}};
        }
        settings.FolderPosition = FollowingPosition(settings.FolderPosition, names.size());
        SaveFolderPosition(store, settings);
        lastFile_ = FolderPicturePath(settings, names, settings.FolderPosition);
        BackgroundLoad picture = FileOrBuiltIn(lastFile_, settings);
        // The next game's picture is decoded while this one is played.
        const QString next = FolderPicturePath(
            settings, names, FollowingPosition(settings.FolderPosition, names.size()));
        if (!decoded_ || decoded_->Path != next) {
            decoded_ = {next, StampOf(next, settings), DecodeOnWorker(next, settings)};
        }
        return picture;
    }
    default:
        return {};
    }
}

} // namespace tessalume
