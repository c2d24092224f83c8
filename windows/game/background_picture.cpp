#include "windows/game/background_picture.h"

#include "pictures/jpeg_loader.h"
#include "pictures/picture_file.h"
#include "resources/picture_names.h"
#include "settings/field_fit.h"
#include "settings/settings_table.h"
#include "windows/game/field_renderer.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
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

ScaledPicture BuiltInPicture() {
    return LoadJpegResource(PictureName::Background);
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

ScaledPicture PictureFileOrBuiltIn(const QString& path, const GameSettings& settings) {
    ScaledPicture picture =
        LoadPictureFile(path, [&settings](QSize size) { return DrawnSize(settings, size); });
    return picture.IsNull() ? BuiltInPicture() : picture;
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

BackgroundPictures::Decoded BackgroundPictures::Describe(const QString& path,
                                                         const GameSettings& settings) const {
    const QFileInfo file(path);
    return {path,
            file.lastModified(),
            file.size(),
            settings.Columns,
            settings.Rows,
            settings.StoneWidth,
            settings.StoneHeight,
            settings.FitWindow,
            {}};
}

ScaledPicture BackgroundPictures::FileOrBuiltIn(const QString& path, const GameSettings& settings) {
    const Decoded wanted = Describe(path, settings);
    if (decoded_ && decoded_->Picture.valid()) {
        const Decoded& d = *decoded_;
        if (d.Path == wanted.Path && d.Modified == wanted.Modified && d.Bytes == wanted.Bytes &&
            d.Columns == wanted.Columns && d.Rows == wanted.Rows &&
            d.StoneWidth == wanted.StoneWidth && d.StoneHeight == wanted.StoneHeight &&
            d.FitWindow == wanted.FitWindow) {
            return d.Picture.get();
        }
    }
    std::promise<ScaledPicture> done;
    done.set_value(PictureFileOrBuiltIn(path, settings));
    decoded_ = wanted;
    decoded_->Picture = done.get_future().share();
    return decoded_->Picture.get();
}

void BackgroundPictures::DecodeAhead(const QString& path, const GameSettings& settings) {
    decoded_ = Describe(path, settings);
    decoded_->Picture = std::async(std::launch::async, [path, settings] {
                            return PictureFileOrBuiltIn(path, settings);
                        }).share();
}

ScaledPicture BackgroundPictures::Load(GameSettings& settings, TSysComp& store) {
    switch (settings.BackMode) {
    case bmStandard:
        return BuiltInPicture();
    case bmPicture:
        return FileOrBuiltIn(QString::fromStdString(settings.BackPicture), settings);
    case bmGray:
        return GrayPicture();
    case bmFolder: {
        if (!pictureList_) {
            pictureList_ = ListPictureFolder(QString::fromStdString(settings.BackFolder));
        }
        const QStringList& names = *pictureList_;
        if (names.isEmpty()) {
            return BuiltInPicture();
        }
        settings.FolderPosition = FollowingPosition(settings.FolderPosition, names.size());
        SaveFolderPosition(store, settings);
        ScaledPicture picture =
            FileOrBuiltIn(FolderPicturePath(settings, names, settings.FolderPosition), settings);
        // The next game's picture is decoded while this one is played.
        DecodeAhead(FolderPicturePath(settings, names,
                                      FollowingPosition(settings.FolderPosition, names.size())),
                    settings);
        return picture;
    }
    default:
        return {};
    }
}

} // namespace tessalume
