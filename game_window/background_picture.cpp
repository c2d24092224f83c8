#include "game_window/background_picture.h"

#include "game_window/field_renderer.h"
#include "game_window/jpeg_loader.h"
#include "game_window/picture_file.h"
#include "resources/picture_names.h"
#include "settings/field_fit.h"
#include "settings/settings_limits.h"
#include "settings/settings_table.h"

#include <QDir>
#include <algorithm>
#include <stdexcept>

namespace tessalume {

namespace {

constexpr QSize GrayPictureSize(10, 16);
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

ScaledPicture LoadSinglePicture(const GameSettings& settings) {
    if (settings.BackMode == bmGray) {
        QImage gray(GrayPictureSize, QImage::Format_RGB32);
        gray.fill(Gray);
        return gray;
    }
    return PictureFileOrBuiltIn(QString::fromStdString(settings.BackPicture), settings);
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

ScaledPicture NextFolderPicture(GameSettings& settings, TSysComp& store, const QStringList& names) {
    if (names.isEmpty()) {
        return BuiltInPicture();
    }
    // In 64 bits, so that a hand-edited position at the 32-bit limit starts again at 0.
    std::int64_t position = std::int64_t{settings.FolderPosition} + 1;
    if (position < 0 || position >= names.size()) {
        position = 0;
    }
    settings.FolderPosition = static_cast<std::int32_t>(position);
    SaveFolderPosition(store, settings);
    const QString path =
        QDir(QString::fromStdString(settings.BackFolder)).filePath(names[qsizetype(position)]);
    return PictureFileOrBuiltIn(path, settings);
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

ScaledPicture BackgroundPictures::Load(GameSettings& settings, TSysComp& store) {
    switch (settings.BackMode) {
    case bmStandard:
        return BuiltInPicture();
    case bmPicture:
    case bmGray:
        return LoadSinglePicture(settings);
    case bmFolder:
        if (!pictureList_) {
            pictureList_ = ListPictureFolder(QString::fromStdString(settings.BackFolder));
        }
        return NextFolderPicture(settings, store, *pictureList_);
    default:
        return {};
    }
}

} // namespace tessalume
