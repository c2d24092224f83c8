#include "game_window/background_picture.h"

#include "game_window/jpeg_loader.h"

namespace {
constexpr const char* BuiltInPicture = "JPG_BACK";
constexpr QSize GrayPictureSize(10, 16);
constexpr QRgb Gray = 0xFF808080;
} // namespace

QImage LoadBackgroundPicture(const GameSettings& settings) {
    switch (settings.BackMode) {
    case bmStandard:
        return LoadJpegResource(BuiltInPicture);
    case bmPicture:
    case bmGray:
        return LoadSinglePicture(settings);
    case bmFolder:
        return NextFolderPicture(settings);
    default:
        return {};
    }
}

QImage LoadSinglePicture(const GameSettings& settings) {
    if (settings.BackMode == bmGray) {
        QImage gray(GrayPictureSize, QImage::Format_RGB32);
        gray.fill(Gray);
        return gray;
    }
    return LoadJpegResource(BuiltInPicture);
}

QImage NextFolderPicture(const GameSettings&) {
    return LoadJpegResource(BuiltInPicture);
}
