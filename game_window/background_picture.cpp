#include "game_window/background_picture.h"

#include "game_window/jpeg_loader.h"
#include "resources/picture_names.h"

namespace tessalume {

namespace {

constexpr QSize GrayPictureSize(10, 16);
constexpr QRgb Gray = 0xFF808080;

// The picture of bmPicture and bmGray: gray is a 10 x 16 plane of RGB 128; picture files are
// not read yet and show the built-in picture, as any unreadable file does.
QImage LoadSinglePicture(const GameSettings& settings) {
    if (settings.BackMode == bmGray) {
        QImage gray(GrayPictureSize, QImage::Format_RGB32);
        gray.fill(Gray);
        return gray;
    }
    return LoadJpegResource(PictureName::Background);
}

// The next picture of the background folder; folders are not read yet: the built-in picture.
QImage NextFolderPicture(const GameSettings&) {
    return LoadJpegResource(PictureName::Background);
}

} // namespace

QImage LoadBackgroundPicture(const GameSettings& settings) {
    switch (settings.BackMode) {
    case bmStandard:
        return LoadJpegResource(PictureName::Background);
    case bmPicture:
    case bmGray:
        return LoadSinglePicture(settings);
    case bmFolder:
        return NextFolderPicture(settings);
    default:
        return {};
    }
}

} // namespace tessalume
