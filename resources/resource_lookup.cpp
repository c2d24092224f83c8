// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/resource_lookup.h"

#include "resources/packed_picture.h"

#include <QFile>
#include <QResource>
#include <algorithm>
#include <array>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tessalume {

namespace {

// Every resource the build compiled in, as the build listed them: each under its upper-case
// name with an extension, in a folder of its kind.
constexpr const char* Paths[] = {
#include "resource_paths.inc"
};
constexpr std::size_t ResourceCount = std::size(Paths);

constexpr char Upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// Whether a comes before b, without regard to case.
constexpr bool Before(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Upper(x) < Upper(y); });
}

struct Entry {
    std::string_view Name; // the file's name up to its extension
    const char* Path;
};

constexpr Entry EntryOf(const char* path) {
    const std::string_view file(path);
    const std::string_view name = file.substr(file.rfind('/') + 1);
    return {name.substr(0, name.find('.')), path};
}

// The names sorted once by the compiler, so that a look-up costs a few comparisons and nothing
// is built at the start; two resources of one name would leave one of them unreachable.
constexpr std::array<Entry, ResourceCount> SortedIndex() {
    std::array<Entry, ResourceCount> index{};
    std::transform(std::begin(Paths), std::end(Paths), index.begin(), EntryOf);
    std::sort(index.begin(), index.end(),
              [](const Entry& a, const Entry& b) { return Before(a.Name, b.Name); });
    return index;
}
constexpr std::array<Entry, ResourceCount> Index = SortedIndex();
static_assert(std::adjacent_find(Index.begin(), Index.end(),
                                 [](const Entry& a, const Entry& b) {
                                     return !Before(a.Name, b.Name);
                                 }) == Index.end(),
              "two resources of one name");

// The resource path of a name, or an empty one.
QString FindResource(const QString& name) {
    std::string wanted;
    for (const QChar c : name) {
        // No resource has a name beyond ASCII.
        if (c.unicode() > 0x7F) {
            return {};
        }
        wanted += char(c.unicode());
    }
    const auto found =
        std::lower_bound(Index.begin(), Index.end(), std::string_view(wanted),
                         [](const Entry& e, std::string_view n) { return Before(e.Name, n); });
    if (found == Index.end() || Before(wanted, found->Name)) {
        return {};
    }
    return QString::fromLatin1(found->Path);
}

} // namespace

QByteArray ResourceData(const QString& name) {
    const QString path = FindResource(name);
    if (path.isEmpty()) {
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

QImage ResourceImage(const QString& name) {
    const QString path = FindResource(name);
    if (!path.endsWith(QLatin1String(".pix"))) {
        return {};
    }
    // Compiled in uncompressed: the picture is drawn from where its bytes lie.
    const QResource packed(path);
    return packed.compressionAlgorithm() == QResource::NoCompression
               ? PictureInPlace(QByteArrayView(packed.data(), packed.size()))
               : UnpackPicture(packed.uncompressedData());
}

QImage RequiredImage(const QString& name) {
    QImage picture = ResourceImage(name);
    if (picture.isNull()) {
        throw std::runtime_error("missing picture " + name.toStdString());
    }
    return picture;
}

QImage ResourceImageAtScale(const QString& name, int scale) {
    return scale == 1 ? ResourceImage(name)
                      : ResourceImage(name + QStringLiteral("_%1X").arg(scale));
}

QImage DoubleSizeImage(const QString& name) {
    return ResourceImageAtScale(name, 2);
}

} // namespace tessalume
