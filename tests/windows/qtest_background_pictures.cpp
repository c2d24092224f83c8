// SPDX-License-Identifier: GPL-3.0-or-later
// The background picture a new game shows: a picture file, the pictures of a folder in turn
// with the position kept in the store, gray; real files in a temporary folder, real games.
// With TESSALUME_SHOTS set to a folder, the looks are saved there as PNG.
#include "core/game.h"
#include "pictures/jpeg_loader.h"
#include "settings/field_fit.h"
#include "settings/store.h"
#include "support_game_home.h"
#include "tools/jpeg_writer.h"
#include "tools/pictures_photo.h"
#include "windows/game/background_picture.h"
#include "windows/game/field_renderer.h"
#include "windows/game/frm_game.h"

#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace tessalume;
using namespace window_test;

namespace {

// Each test builds real picture files in a temporary folder, writes a configuration into a
// temporary store, starts a real game and reads back which picture its background shows. Flat
// pictures are told apart by the colour in the middle of the field. The built-in picture is known
// by comparison with a copy that initTestCase takes once from an unfitted game, so tests that ask
// for it must run on fields of that same size. Folder tests also read the stored position after
// each game, and the later tests follow the reduced decode, the worker and the cache. Absent
// stands for a position that is not in the store; it differs from -1, which one test really
// stores.
constexpr int Absent = -99;

// The flat pictures of the tests, told apart by their colour.
struct Named {
    const char* Name;
    QRgb Colour;
};
// No two of these colours lie within the tolerance of Near of each other, so Shown finds at most
// one match. A new entry has to keep that distance. The mixed case of the names matters to the
// sorting tests.
const std::vector<Named> Colours{{"apple", 0xFFE02020},
                                 {"Birch", 0xFF20A040},
                                 {"cedar", 0xFF2040E0},
                                 {"X", 0xFFE0D020},
                                 {"lake", 0xFF20C0C0}};
// Not a name in Colours, so a flat picture can never be reported under it.
const QString BuiltIn = QStringLiteral("built-in");

// The comparison is exact, with case. An unknown name such as "bad" or "pipe" gives 0, which does
// no harm for the kinds of entry that ignore the colour.
QRgb ColourOf(const QString& name) {
    for (const Named& n : Colours) {
        if (name == QLatin1String(n.Name)) {
            return n.Colour;
        }
    }
    return 0;
}

// The default size is that of FlatBitmap too, so both formats cover the same part of the field.
QByteArray FlatJpeg(QRgb colour, int width = 64, int height = 48) {
    return pictures::WriteFlatJpeg(
        width, height, {},
        {JSAMPLE(qRed(colour)), JSAMPLE(qGreen(colour)), JSAMPLE(qBlue(colour))});
}

// The buffer writes straight into bytes and must be open before the picture is saved to it.
QByteArray Bitmap(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return bytes;
}

QByteArray FlatBitmap(QRgb colour) {
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(colour);
    return Bitmap(picture);
}

// The kinds after Bitmap are the ones a game must not show: wrong or incomplete content, and
// entries that are not regular files at all.
enum class Kind { Jpeg, Bitmap, JpegNamedBitmap, Garbage, CutJpeg, CutBitmap, Folder, Pipe };

// One entry of a picture folder; a picture's colour comes from the first part of its name.
struct Entry {
    QString Name;
    Kind What = Kind::Jpeg;
};

// Opening for writing empties an existing file, so a second call on the same path replaces the
// picture. The checks return only from this helper: a failure is recorded, but the calling test
// goes on.
void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void Make(const QDir& dir, const Entry& entry) {
    const QString path = dir.filePath(entry.Name);
    // The part before the first dot names the colour: "Birch.bmp" gives "Birch", "X.BMP" gives
    // "X".
    const QRgb colour = ColourOf(entry.Name.section(QLatin1Char('.'), 0, 0));
    switch (entry.What) {
    case Kind::Jpeg:
        return Write(path, FlatJpeg(colour));
    case Kind::Bitmap:
        return Write(path, FlatBitmap(colour));
    case Kind::JpegNamedBitmap:
        // This olive is not in Colours. If such a file were decoded after all, Shown would say
        // "other" and not the expected built-in picture. The two cut kinds use it for the same
        // reason.
        return Write(path, FlatJpeg(0xFF808000));
    case Kind::Garbage:
        return Write(path, QByteArray(3000, 'x'));
    case Kind::CutJpeg: {
        const QByteArray whole = FlatJpeg(0xFF808000, 256, 256);
        return Write(path, whole.left(whole.size() / 2));
    }
    case Kind::CutBitmap: {
        const QByteArray whole = FlatBitmap(0xFF808000);
        // The half that is left still begins with the bitmap's header, so the file looks right at
        // its start and only runs out of pixels later.
        return Write(path, whole.left(whole.size() / 2));
    }
    case Kind::Folder:
        QVERIFY(dir.mkdir(entry.Name));
        return;
    case Kind::Pipe:
        // Nothing in the test ever opens the writing end, so a plain blocking open for reading
        // would hang here instead of failing.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        return;
    }
}

// Opens the store anew at each call, so the answer is what the game has really stored and not what
// its settings object holds. Absent is the default handed to the read and comes back when there is
// no such entry.
int StoredPosition(const GameHome& home) {
    TSysComp store(home.StoreFile());
    store.SetProgRoot(TessalumeRoot);
    return store.ReadRegInt("Konfiguration", "JPEG-Position", Absent);
}

// The reference points into the current renderer, which must exist. Fetch it again after a new
// game or after a late picture has come in, or copy the image to keep it.
const QImage& Background(TfrmGame& frm) {
    return frm.CurrentRenderer()->BackgroundBitmap();
}

// The largest difference of one colour channel between two pictures of the same size.
int WorstChannelDifference(const QImage& got, const QImage& want) {
    // Walks the size of the first picture, so callers must compare the sizes before. Alpha is left
    // out.
    int worst = 0;
    for (int y = 0; y < got.height(); ++y) {
        for (int x = 0; x < got.width(); ++x) {
            const QRgb a = got.pixel(x, y);
            const QRgb b = want.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
    }
    return worst;
}

// A JPEG does not give back its colours exactly, so each channel may be 8 off: for the red of
// "apple", 224, anything from 216 to 232 passes.
bool Near(QRgb a, QRgb b) {
    constexpr int Tolerance = 8;
    return std::abs(qRed(a) - qRed(b)) <= Tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= Tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= Tolerance;
}

// Which picture the running game's background shows: one of the flat pictures by its colour in
// the middle, the built-in picture by its every pixel, or "other".
QString Shown(TfrmGame& frm, const QImage& builtIn) {
    // Background follows the renderer pointer, so a missing game has to be caught before it is
    // called.
    if (!frm.CurrentRenderer()) {
        return QStringLiteral("no game");
    }
    const QImage& back = Background(frm);
    // Image equality includes the size. A built-in picture on a fitted field of another size would
    // not be recognised here and would fall through to the colours.
    if (back == builtIn) {
        return BuiltIn;
    }
    // The middle is covered by the picture even when it is centred and leaves the edges of the
    // field free.
    const QRgb middle = back.pixel(back.width() / 2, back.height() / 2);
    for (const Named& n : Colours) {
        if (Near(middle, n.Colour)) {
            return QLatin1String(n.Name);
        }
    }
    return QStringLiteral("other");
}

// A new game; a message box it shows is answered and fails the test.
void NewGame(TfrmGame& frm) {
    // The catcher has to be in place before the click, because the message box would open while
    // the click is being handled.
    const MessageBoxCatcher box;
    frm.bttStartClick();
    QVERIFY2(!box.Seen(), qPrintable(box.Text));
}

// Without the environment variable this does nothing, so the tests do not depend on it. With it,
// the folder is created when needed and a failed save counts as a test failure.
void SaveShot(const QImage& image, const QString& name) {
    const QString folder = qEnvironmentVariable("TESSALUME_SHOTS");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    QVERIFY(image.save(folder + QStringLiteral("/pictures-%1.png").arg(name)));
}

// Grabs the window with all its child widgets. The fixed format drops the alpha channel, so saved
// shots are alike in format.
QImage Shot(TfrmGame& frm) {
    return frm.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What one game of a folder case shows and what position it leaves in the store.
struct FolderGame {
    QString Shows;
    // Absent means that the store still has no position after this game.
    int Stored;
};

// The first entry of Games belongs to the game that the start itself begins; each further one
// belongs to a new game in the same window. A change to the folder takes effect between the first
// and the second.
struct FolderCase {
    std::vector<Entry> Entries;
    int StoredBefore = Absent;
    // Written to the store as it stands: empty for the picture folder itself with a trailing
    // slash.
    QString FolderText;
    // Changes to the folder after the first game.
    QString VanishesAfterFirst;
    QString AddedAfterFirst;
    std::vector<FolderGame> Games;
};

// An empty file name means that no file is made and the configured path leads nowhere. A
// subfolder, when named, is created and holds the file.
struct SingleCase {
    Entry File;
    QString Subfolder;
    QString Shows;
};

// Keeps the field at its configured size whatever the picture's proportions are. Shown relies on
// this, since it compares with a built-in background of that size.
ConfigValues Unfitted(ConfigValues values) {
    values.push_back({"Fenster anpassen", false});
    values.push_back({"Klänge", false});
    return values;
}

} // namespace

// The test data columns carry these types in a QVariant, so each must be known to the meta-type
// system. The macro has to stand outside the namespaces.
Q_DECLARE_METATYPE(FolderCase)
Q_DECLARE_METATYPE(SingleCase)
Q_DECLARE_METATYPE(window_test::ConfigValues)

class BackgroundPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // Tests open and close one window after another; without this, closing the last one would
        // ask the application to quit.
        QApplication::setQuitOnLastWindowClosed(false);
        GameHome home(Unfitted({}));
        const auto frm = home.StartGame();
        QVERIFY(frm->CurrentRenderer());
        // A copy is kept, because the window and its renderer are gone at the end of this
        // function.
        builtIn_ = Background(*frm);
    }
    // A hostile picture is refused quietly: nothing of its reading reaches the player's terminal.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("QBuffer"))); }

    // The rule behind the rows: a game takes the stored position plus one, or 0 when that is past
    // the end of the list, and stores what it took. Three files at position 0 give 1, 2 and then 0
    // again.
    void FolderInTurn_data() {
        QTest::addColumn<FolderCase>("c");
        // Sorted with case, "Birch" would come before "apple" and position 1 would be "apple". The
        // expected "Birch" tells the two orders apart.
        const std::vector<Entry> three{{"apple.jpg"}, {"Birch.bmp", Kind::Bitmap}, {"cedar.jpeg"}};
        QTest::newRow("apple Birch cedar, sorted without case, from position 0")
            << FolderCase{three, 0, {}, {}, {}, {{"Birch", 1}, {"cedar", 2}, {"apple", 0}}};
        // A missing position counts as 0, so the first game takes 1.
        QTest::newRow("no position stored starts with the second")
            << FolderCase{three, Absent, {}, {}, {}, {{"Birch", 1}}};
        QTest::newRow("position beyond the list starts again")
            << FolderCase{three, 7, {}, {}, {}, {{"apple", 0}, {"Birch", 1}}};
        // Adding one to the largest 32-bit integer would overflow; the turn must start again at 0
        // instead.
        QTest::newRow("position at the 32-bit limit starts again")
            << FolderCase{three, 2147483647, {}, {}, {}, {{"apple", 0}}};
        QTest::newRow("empty folder stores nothing")
            << FolderCase{{}, Absent, {}, {}, {}, {{BuiltIn, Absent}, {BuiltIn, Absent}}};
        // The stored 1 stays as it was: a folder that cannot be listed does not reset the turn.
        QTest::newRow("missing folder stores nothing")
            << FolderCase{{}, 1, QStringLiteral("/no/such/folder/"), {}, {}, {{BuiltIn, 1}}};
        // Both files hold real JPEG data, so it is their names alone that keep them out of the
        // list.
        QTest::newRow("no matching file")
            << FolderCase{{{"apple.png"}, {"notes.txt"}}, Absent, {}, {}, {}, {{BuiltIn, Absent}}};
        // The list keeps its two places after the first is deleted. The second game comes to
        // position 0, finds no file, shows the built-in picture and still stores 0, so the third
        // goes on to 1.
        QTest::newRow("vanished file shows the built-in picture, the turn goes on") << FolderCase{
            {{"apple.jpg"}, {"Birch.jpg"}}, 0,  {},
            QStringLiteral("apple.jpg"),    {}, {{"Birch", 1}, {BuiltIn, 0}, {"Birch", 1}}};
        // If the folder were listed again, the second game would find "cedar" at position 2. With
        // the old list of two, position 2 is past the end and "apple" at 0 follows.
        QTest::newRow("a file added later is not in the list of this run")
            << FolderCase{{{"apple.jpg"}, {"Birch.jpg"}},
                          0,
                          {},
                          {},
                          QStringLiteral("cedar.jpg"),
                          {{"Birch", 1}, {"apple", 0}, {"Birch", 1}}};
        // The position of the unreadable file is stored as well. Otherwise the next game would try
        // the same file again and the turn would be stuck there.
        QTest::newRow("garbage named .jpg")
            << FolderCase{{{"apple.jpg"}, {"bad.jpg", Kind::Garbage}},
                          0,
                          {},
                          {},
                          {},
                          {{BuiltIn, 1}, {"apple", 0}}};
        // With one file and nothing stored, 0 plus 1 is already past the end, so the game takes 0.
        QTest::newRow("upper-case .BMP is read as a bitmap")
            << FolderCase{{{"X.BMP", Kind::Bitmap}}, Absent, {}, {}, {}, {{"X", 0}}};
        // Sorted, the list is "apple" 0, "dir" 1, "pipe" 2. The folder and the pipe each use up
        // one game with the built-in picture.
        QTest::newRow("a folder and a pipe named like pictures are listed and passed over")
            << FolderCase{{{"apple.jpg"}, {"dir.jpg", Kind::Folder}, {"pipe.jpg", Kind::Pipe}},
                          0,
                          {},
                          {},
                          {},
                          {{BuiltIn, 1}, {BuiltIn, 2}, {"apple", 0}}};
        // "no slash" is not a path but a mark that makes the test cut the slash off the real
        // folder. Joining such a path and a file name without adding a slash would find nothing.
        QTest::newRow("folder without a trailing slash")
            << FolderCase{three, 0, QStringLiteral("no slash"), {}, {}, {{"Birch", 1}}};
    }
    void FolderInTurn() {
        QFETCH(FolderCase, c);
        // Declared before the home and the window, so it is destroyed after them and the files
        // outlive the game that reads them.
        QTemporaryDir pictures;
        QDir dir(pictures.path());
        for (const Entry& entry : c.Entries) {
            Make(dir, entry);
        }
        QString folder = pictures.path() + QLatin1Char('/');
        if (c.FolderText == QLatin1String("no slash")) {
            folder.chop(1);
        } else if (!c.FolderText.isEmpty()) {
            folder = c.FolderText;
        }
        ConfigValues config = Unfitted({{"Hintergrund-Modus", int(bmFolder)},
                                        {"Hintergrund-Verzeichnis", folder.toStdString()}});
        // Left out of the configuration altogether when absent, so that the game meets a store
        // without the entry and not one holding -99.
        if (c.StoredBefore != Absent) {
            config.push_back({"JPEG-Position", c.StoredBefore});
        }
        GameHome home(config);
        const auto frm = home.StartGame();
        QCOMPARE(home.StartMessage(), QString());
        for (std::size_t i = 0; i < c.Games.size(); ++i) {
            // The changes come before the second game is started, when the first has already had
            // the folder listed.
            if (i == 1 && !c.VanishesAfterFirst.isEmpty()) {
                QVERIFY(dir.remove(c.VanishesAfterFirst));
            }
            if (i == 1 && !c.AddedAfterFirst.isEmpty()) {
                Make(dir, {c.AddedAfterFirst});
            }
            if (i > 0) {
                NewGame(*frm);
            }
            const QString game = QStringLiteral("game %1").arg(i + 1);
            // The number of the game is appended to both sides only so that a failure tells which
            // game of the row went wrong.
            QCOMPARE(Shown(*frm, builtIn_) + " in " + game, c.Games[i].Shows + " in " + game);
            QCOMPARE(StoredPosition(home), c.Games[i].Stored);
            // The game's own settings follow, for whoever saves them later.
            QCOMPARE(frm->CurrentSettings()->FolderPosition,
                     c.Games[i].Stored == Absent ? 0 : c.Games[i].Stored);
        }
    }

    // Rows that expect the built-in picture also require a start without a message, since the test
    // checks that for each row.
    void SinglePicture_data() {
        QTest::addColumn<SingleCase>("c");
        QTest::newRow("jpeg") << SingleCase{{"apple.jpg"}, {}, "apple"};
        QTest::newRow("bitmap") << SingleCase{{"Birch.bmp", Kind::Bitmap}, {}, "Birch"};
        // The ending has to be compared without case; read as a JPEG, this file would give the
        // built-in picture.
        QTest::newRow("upper-case .BMP is read as a bitmap")
            << SingleCase{{"X.BMP", Kind::Bitmap}, {}, "X"};
        // Looking for ".bmp" anywhere in the path would take this JPEG for a bitmap.
        QTest::newRow(".bmp in a folder name is not a bitmap")
            << SingleCase{{"lake.jpg"}, "old.bmp.d", "lake"};
        QTest::newRow("missing file") << SingleCase{{}, {}, BuiltIn};
        QTest::newRow("garbage") << SingleCase{{"bad.jpg", Kind::Garbage}, {}, BuiltIn};
        QTest::newRow("jpeg cut short") << SingleCase{{"cut.jpg", Kind::CutJpeg}, {}, BuiltIn};
        QTest::newRow("bitmap cut short") << SingleCase{{"cut.bmp", Kind::CutBitmap}, {}, BuiltIn};
        // The name decides the reader, not the content: the bitmap reader gets JPEG data and
        // refuses it.
        QTest::newRow("named .bmp, holds a jpeg")
            << SingleCase{{"fake.bmp", Kind::JpegNamedBitmap}, {}, BuiltIn};
        QTest::newRow("a folder") << SingleCase{{"dir.jpg", Kind::Folder}, {}, BuiltIn};
        QTest::newRow("a pipe") << SingleCase{{"pipe.jpg", Kind::Pipe}, {}, BuiltIn};
    }
    void SinglePicture() {
        QFETCH(SingleCase, c);
        QTemporaryDir pictures;
        QDir dir(pictures.path());
        if (!c.Subfolder.isEmpty()) {
            QVERIFY(dir.mkdir(c.Subfolder));
            // Moves into the subfolder, so that both the file and the path built below lie in it.
            QVERIFY(dir.cd(c.Subfolder));
        }
        QString path = dir.filePath(QStringLiteral("missing.jpg"));
        if (!c.File.Name.isEmpty()) {
            Make(dir, c.File);
            path = dir.filePath(c.File.Name);
        }
        GameHome home(Unfitted(
            {{"Hintergrund-Modus", int(bmPicture)}, {"Hintergrund-Bildchen", path.toStdString()}}));
        const auto frm = home.StartGame();
        QCOMPARE(home.StartMessage(), QString());
        QCOMPARE(Shown(*frm, builtIn_), c.Shows);
        // Showing a single picture must not write a folder position.
        QCOMPARE(StoredPosition(home), Absent);
    }

    // The window keeps the decoded picture for the next game only while the file is unchanged.
    void ChangedPictureFileIsReadAgain() {
        QTemporaryDir pictures;
        const QString path = QDir(pictures.path()).filePath(QStringLiteral("view.jpg"));
        Write(path, FlatJpeg(ColourOf(QStringLiteral("apple"))));
        GameHome home(Unfitted(
            {{"Hintergrund-Modus", int(bmPicture)}, {"Hintergrund-Bildchen", path.toStdString()}}));
        const auto frm = home.StartGame();
        QCOMPARE(Shown(*frm, builtIn_), QStringLiteral("apple"));
        // The same file again: the kept picture has to serve a second game unchanged.
        NewGame(*frm);
        QCOMPARE(Shown(*frm, builtIn_), QStringLiteral("apple"));
        Write(path, FlatJpeg(ColourOf(QStringLiteral("Birch"))));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The two files may be equally long and written within one step of the file system's
        // clock. Moving the time five seconds ahead makes sure the change can be noticed.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                 QFileDevice::FileModificationTime));
        file.close();
        NewGame(*frm);
        QCOMPARE(Shown(*frm, builtIn_), QStringLiteral("Birch"));
    }

    // A picture much larger than the field is decoded reduced; the field is fitted to its own
    // size all the same, and it looks as the whole picture drawn the same way.
    void LargePictureReduced_data() {
        QTest::addColumn<bool>("fit");
        QTest::addColumn<QSize>("held");
        // On 15 x 11 cells of 301 x 232 pixels an eighth would be too small.
        QTest::newRow("fitted") << true << QSize(401, 311);
        // Centred, it covers 201 x 155 pixels of the field.
        QTest::newRow("centred") << false << QSize(201, 156);
    }
    void LargePictureReduced() {
        QFETCH(bool, fit);
        QFETCH(QSize, held);
        // Decoded at a quarter, 401 x 311, whose proportions alone would give 14 x 12 cells.
        constexpr int Width = 1603;
        constexpr int Height = 1241;
        // Red grows with the column and green with the row, so a picture shifted or cropped in
        // either direction shows up as a difference in colour.
        const QByteArray bytes = pictures::WriteJpeg(Width, Height, {}, [](int y, JSAMPLE* row) {
            for (int x = 0; x < Width; ++x) {
                row[3 * x] = JSAMPLE(x * 255 / Width);
                row[3 * x + 1] = JSAMPLE(y * 255 / Height);
                row[3 * x + 2] = JSAMPLE(128);
            }
        });
        QTemporaryDir pictures;
        const QString path = pictures.filePath(QStringLiteral("large.jpg"));
        Write(path, bytes);
        GameHome home({{"Hintergrund-Modus", int(bmPicture)},
                       {"Hintergrund-Bildchen", path.toStdString()},
                       {"Fenster anpassen", fit}});
        const auto frm = home.StartGame();
        QCOMPARE(home.StartMessage(), QString());
        const Game* game = frm->CurrentGame();
        QVERIFY(game);
        GameSettings settings = *frm->CurrentSettings();
        // The expected cells come from the full 1603 x 1241, so a field fitted to the reduced size
        // would fail here.
        const FieldCounts expected = fit ? FitFieldToPicture(settings, Width, Height)
                                         : FieldCounts{settings.Columns, settings.Rows};
        QCOMPARE(game->GetBoard().ColumnCount, expected.Columns);
        QCOMPARE(game->GetBoard().RowCount, expected.Rows);

        // The reference: a second renderer draws the picture decoded at its full size, with the
        // same settings and the same number of cells.
        FieldRenderer whole;
        SeededRandom random(1);
        whole.Prepare(settings, expected.Columns, expected.Rows, DecodeJpeg(bytes), random);
        const QImage& got = Background(*frm);
        const QImage& want = whole.BackgroundBitmap();
        QCOMPARE(got.size(), want.size());
        const int worst = WorstChannelDifference(got, want);
        // A reduced decode averages blocks, the whole one is sampled: a few steps of the
        // gradient apart, never a misplaced picture.
        QVERIFY2(worst <= 12, qPrintable(QString::number(worst)));

        // The background itself does not tell how far the picture was reduced. A separate load
        // with the same settings does: Size must still name the whole picture while Pixels holds
        // the reduced one. An eighth of 1603 x 1241, rounded up, is 201 x 156.
        TSysComp store(home.StoreFile());
        store.SetProgRoot(TessalumeRoot);
        BackgroundPictures backgrounds;
        const ScaledPicture picture = backgrounds.Load(settings, store).Shown;
        QCOMPARE(picture.Size, QSize(Width, Height));
        QCOMPARE(picture.Pixels.size(), held);
    }

    // A window grown past what the reduced picture holds has it decoded again for the larger
    // field: the field shows the picture's detail, not the reduced picture blown up. Its stripes
    // are two pixels wide; a decode at a quarter averages them to gray.
    void GrownFieldDecodesThePictureAgain_data() {
        QTest::addColumn<bool>("fit");
        QTest::newRow("fitted") << true;
        QTest::newRow("centred") << false;
    }
    void GrownFieldDecodesThePictureAgain() {
        QFETCH(bool, fit);
        constexpr int Width = 1603;
        constexpr int Height = 1241;
        // Columns 0 and 1 are black, 2 and 3 white, 4 and 5 black again. A block of four columns
        // averages to about 127, while a block of two lies within one stripe and stays black or
        // white.
        const QByteArray bytes = pictures::WriteJpeg(Width, Height, {}, [](int, JSAMPLE* row) {
            for (int x = 0; x < Width; ++x) {
                const JSAMPLE level = x / 2 % 2 == 0 ? 0 : 255;
                row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = level;
            }
        });
        QTemporaryDir pictures;
        const QString path = pictures.filePath(QStringLiteral("stripes.jpg"));
        Write(path, bytes);
        GameHome home({{"Hintergrund-Modus", int(bmPicture)},
                       {"Hintergrund-Bildchen", path.toStdString()},
                       {"Fenster anpassen", fit},
                       {"Klänge", false}});
        const auto frm = home.StartGame();
        QCOMPARE(home.StartMessage(), QString());
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        // The share of gray means something only once the picture is there; until then the field
        // may show a plain colour.
        QTRY_VERIFY(!frm->PictureOnItsWay());
        // Gives the share of pixels whose red lies strictly between 64 and 192, far from both
        // stripe colours. The first row and column are left out of both the count and the divisor.
        // It fetches the background at each call, so it can be used again after the resize.
        const auto grayShare = [&frm] {
            const QImage& field = Background(*frm);
            qint64 gray = 0;
            for (int y = 1; y < field.height(); ++y) {
                for (int x = 1; x < field.width(); ++x) {
                    gray += qRed(field.pixel(x, y)) > 64 && qRed(field.pixel(x, y)) < 192 ? 1 : 0;
                }
            }
            return double(gray) / (qint64(field.width() - 1) * (field.height() - 1));
        };
        // At the configured size the quarter is enough, and shows gray.
        QVERIFY2(grayShare() > 0.5, qPrintable(QString::number(grayShare())));

        frm->resize(790, 590);
        // Lets the resize take effect before the field is looked at.
        QCoreApplication::processEvents();
        // Makes sure the stones really have grown; otherwise the check below would be measuring
        // the old field.
        QVERIFY(frm->Scale().Drawn.height() > frm->Scale().Configured.height());
        QVERIFY2(grayShare() < 0.25, qPrintable(QString::number(grayShare())));
    }

    // A folder chosen while the program runs is listed anew: its own pictures are shown, in
    // turn from the stored position.
    void NewFolderIsListedAnew() {
        QTemporaryDir first;
        QTemporaryDir second;
        Make(QDir(first.path()), {"apple.jpg"});
        Make(QDir(first.path()), {"Birch.jpg"});
        Make(QDir(second.path()), {"cedar.jpg"});
        Make(QDir(second.path()), {"lake.jpg"});
        GameHome home(Unfitted({{"Hintergrund-Modus", int(bmFolder)},
                                {"Hintergrund-Verzeichnis", (first.path() + "/").toStdString()},
                                {"JPEG-Position", 0}}));
        const auto frm = home.StartGame();
        // Position 0 was stored, so the first game takes 1.
        QCOMPARE(Shown(*frm, builtIn_), QStringLiteral("Birch"));
        {
            // Changes the folder in the store behind the running window. The block ends this store
            // object before the next game reads the setting.
            TSysComp store(home.StoreFile());
            store.SetProgRoot(TessalumeRoot);
            store.SaveRegStr("Konfiguration", "Hintergrund-Verzeichnis",
                             (second.path() + "/").toStdString());
        }
        NewGame(*frm);
        // The position goes on from 1: 2 is past the end of the new list of two, so the game takes
        // 0. The old list would have given "apple" there.
        QCOMPARE(Shown(*frm, builtIn_), QStringLiteral("cedar"));
        QCOMPARE(StoredPosition(home), 0);
        NewGame(*frm);
        QCOMPARE(Shown(*frm, builtIn_), QStringLiteral("lake"));
    }

    // A photo too large to decode during the start: the field is built from its header and
    // shows its fill colour until the worker, begun after the first frame, brings the picture,
    // which then looks as a decode at the start would; the decode is kept, so the next start
    // shows the picture at once. An entry that no longer fits the file, or is damaged, is
    // decoded anew and rewritten.
    void LargePhotoFromTheWorkerAndTheCache() {
        constexpr int Width = 1400;
        constexpr int Height = 1000;
        // Each row starts its own pseudo-random sequence, with the unsigned arithmetic wrapping as
        // intended. The shift leaves the top seven bits, 0 to 127, on top of a slow slope. Here x
        // counts samples, three to a pixel, so x / 3 is the column. Noise compresses badly, which
        // makes the file large, and it is the same at every run.
        const QByteArray bytes = pictures::WriteJpeg(Width, Height, {}, [](int y, JSAMPLE* row) {
            std::uint32_t noise = std::uint32_t(y) * 2654435761U;
            for (int x = 0; x < 3 * Width; ++x) {
                noise = noise * 1664525U + 1013904223U;
                row[x] = JSAMPLE((x / 3 + y) / 10 + (noise >> 25));
            }
        });
        // A smaller file might be decoded during the start, and the test would then never see the
        // worker.
        QVERIFY(bytes.size() > 512 * 1024);
        QTemporaryDir pictures;
        const QString path = pictures.filePath(QStringLiteral("large.jpg"));
        Write(path, bytes);
        GameHome home({{"Hintergrund-Modus", int(bmPicture)},
                       {"Hintergrund-Bildchen", path.toStdString()},
                       {"Klänge", false}});
        const QDir cache(home.CacheFolder());

        // Set by each start that uses the worker and compared by the start from the cache after
        // it, so the two must run in this order.
        QImage shown;
        // The text names the start in a failure. A failed check leaves only this lambda, and the
        // test goes on with the next call.
        const auto startFromTheWorker = [&](const char* why) {
            const auto frm = home.StartGame();
            // Asked before the window is shown: the worker begins only after the first frame, so
            // the picture cannot have come in yet.
            QVERIFY2(frm->PictureOnItsWay(), why);
            const QImage& waiting = Background(*frm);
            const QRgb fill = waiting.pixel(1, 1);
            // Points far apart with one colour show that no part of the picture has been drawn.
            for (const QPoint p : {QPoint(waiting.width() - 1, waiting.height() - 1),
                                   QPoint(waiting.width() / 2, waiting.height() / 3)}) {
                QCOMPARE(waiting.pixel(p), fill);
            }
            // Taken before the picture arrives, to check that its arrival leaves the size of the
            // field alone.
            const QSize field = waiting.size();
            SaveShot(waiting, QStringLiteral("worker-waiting-background"));
            frm->show();
            QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
            // The longer limit leaves room for a slow machine; the wait ends as soon as the
            // picture is there.
            QTRY_VERIFY_WITH_TIMEOUT(!frm->PictureOnItsWay(), 30000);
            const QImage& back = Background(*frm);
            QCOMPARE(back.size(), field);
            // What a decode during the start would have drawn: reduced for the same field, but
            // still announced with the full size of the photo.
            FieldRenderer atTheStart;
            SeededRandom random(1);
            const GameSettings settings = *frm->CurrentSettings();
            const Board& board = frm->CurrentGame()->GetBoard();
            atTheStart.Prepare(settings, board.ColumnCount, board.RowCount,
                               ScaledPicture(DecodeJpeg(bytes, field), QSize(Width, Height)),
                               random);
            QVERIFY(back == atTheStart.BackgroundBitmap());
            // The colour that fills what the picture leaves free, had it left anything.
            const QImage decoded = DecodeJpeg(bytes, field);
            // The waiting field already had the colour of the decoded picture's top left pixel,
            // although the picture itself was still to come.
            QCOMPARE(fill, decoded.pixel(0, 0));
            shown = back;
            SaveShot(Shot(*frm), QStringLiteral("worker-arrived"));
            // Still one file after the second and third use of the worker: a stale or damaged
            // entry is replaced, not joined by another.
            QCOMPARE(cache.entryList(QDir::Files).size(), 1);
        };
        // The window is not even shown here, because the picture must be complete as soon as the
        // start returns.
        const auto startFromTheCache = [&] {
            const auto frm = home.StartGame();
            QVERIFY(!frm->PictureOnItsWay());
            QVERIFY(Background(*frm) == shown);
        };

        startFromTheWorker("first start");
        startFromTheCache();

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Only the time changes, not the content. The entry must be refused all the same, and the
        // new decode must give the same picture.
        QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                 QFileDevice::FileModificationTime));
        file.close();
        startFromTheWorker("the picture file changed since");
        startFromTheCache();

        for (const QString& name : cache.entryList(QDir::Files)) {
            QFile entry(cache.filePath(name));
            QVERIFY(entry.open(QIODevice::ReadWrite));
            // Half an entry has to be noticed as damaged and must not be drawn.
            QVERIFY(entry.resize(entry.size() / 2));
        }
        startFromTheWorker("the entry is damaged");
        startFromTheCache();
    }

    // The built-in picture comes from the cache after the first start, the same to the pixel; a
    // damaged entry is passed over and written anew.
    void BuiltInPictureFromTheCache() {
        GameHome home(Unfitted({}));
        const QDir cache(home.CacheFolder());
        // The window lives until the end of this statement, so the reference stays valid during
        // the comparison, and each such line is one complete start and end of the game.
        QCOMPARE(Background(*home.StartGame()), builtIn_);
        const QStringList entries = cache.entryList(QDir::Files);
        QCOMPARE(entries.size(), 1);
        QFile entry(cache.filePath(entries.front()));
        // The size of an undamaged entry; it gives the place to damage and the size that the
        // rewritten entry must have again.
        const qint64 whole = entry.size();
        QCOMPARE(Background(*home.StartGame()), builtIn_);
        // Pixels changed in place, and the entry cut short.
        for (const bool cut : {false, true}) {
            // Each round begins with an entry that is whole again, since the start at the end of
            // the previous round has rewritten it.
            QVERIFY(entry.open(QIODevice::ReadWrite));
            QVERIFY(entry.seek(whole / 2));
            // Overwriting 64 bytes in the middle leaves the length as it was, so in the first
            // round the size cannot give the damage away; only a check of the content can.
            QCOMPARE(entry.write(QByteArray(64, 'x')), 64);
            // The entry is shortened only in the second round, where the last four bytes go as
            // well.
            QVERIFY(!cut || entry.resize(whole - 4));
            // Closing writes the damage out before the file's time is read.
            entry.close();
            const QDateTime written = QFileInfo(entry.fileName()).lastModified();
            // Puts some time between the damage and the rewriting, so that the later time can be
            // told from the earlier one.
            QTest::qWait(20);
            QCOMPARE(Background(*home.StartGame()), builtIn_);
            QCOMPARE(QFileInfo(entry.fileName()).size(), whole);
            // In the first round the size never changed, so the newer time is what proves that the
            // entry was written anew.
            QVERIFY(QFileInfo(entry.fileName()).lastModified() > written);
        }
    }

    void Gray_data() {
        QTest::addColumn<bool>("fit");
        QTest::addColumn<QRgb>("topLeft");
        QTest::newRow("fitted") << true << QRgb(0xFF808080);
        // The top left corner is where the two rows differ: white when centred, gray when fitted.
        QTest::newRow("centred") << false << QRgb(0xFFFFFFFF);
    }
    void Gray() {
        QFETCH(bool, fit);
        QFETCH(QRgb, topLeft);
        GameHome home({{"Hintergrund-Modus", int(bmGray)}, {"Fenster anpassen", fit}});
        const auto frm = home.StartGame();
        QCOMPARE(home.StartMessage(), QString());
        // Gray has no proportions to fit, so the field keeps its 10 x 16 cells in both rows.
        QCOMPARE(frm->CurrentGame()->GetBoard().ColumnCount, 10);
        QCOMPARE(frm->CurrentGame()->GetBoard().RowCount, 16);
        const QImage& back = Background(*frm);
        QCOMPARE(back.pixel(0, 0), topLeft);
        QCOMPARE(back.pixel(100, 4), QRgb(0xFF808080));
        // The last pixel of the field: ten columns of 20 and sixteen rows of 21 pixels, plus one
        // each, make 201 x 337.
        QCOMPARE(back.pixel(200, 336), QRgb(0xFF808080));
        SaveShot(back, fit ? "gray-fitted-background" : "gray-centred-background");
    }

    // The looks of a picture file, fitted or not and seen through Voyeur stones, and of a
    // folder over three games.
    void Looks_data() {
        QTest::addColumn<ConfigValues>("config");
        QTest::addColumn<QSize>("clientSize");
        // The 640 x 480 photo gives 15 x 11 cells when fitted: 303 x 286 pixels with what the
        // window adds. The centred rows keep 10 x 16 cells: 10 * 20 + 3 is 203 and 16 * 21 + 55 is
        // 391.
        QTest::newRow("file-fitted") << ConfigValues{} << QSize(15 * 20 + 3, 11 * 21 + 55);
        QTest::newRow("file-centred")
            << ConfigValues{{"Fenster anpassen", false}} << QSize(203, 391);
        QTest::newRow("file-fitted-voyeur")
            << ConfigValues{{"Voyeur", true}} << QSize(15 * 20 + 3, 11 * 21 + 55);
        QTest::newRow("file-centred-voyeur")
            << ConfigValues{{"Fenster anpassen", false}, {"Voyeur", true}} << QSize(203, 391);
    }
    void Looks() {
        QFETCH(ConfigValues, config);
        QFETCH(QSize, clientSize);
        QTemporaryDir pictures;
        const QString path = pictures.filePath(QStringLiteral("photo.jpg"));
        Write(path, pictures::WriteImageJpeg(pictures::PhotoLike(640, 480, 3)));
        config.push_back({"Hintergrund-Modus", int(bmPicture)});
        config.push_back({"Hintergrund-Bildchen", path.toStdString()});
        GameHome home(config);
        const auto frm = home.StartGame();
        QCOMPARE(home.StartMessage(), QString());
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        const QImage shot = Shot(*frm);
        QCOMPARE(shot.size(), clientSize);
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        SaveShot(shot, tag);
        SaveShot(Background(*frm), tag + "-background");
        // The picture's blue sky, near its top, seen in the background.
        const QImage& back = Background(*frm);
        // A centred picture leaves free space above it, so the sky is looked for ten pixels below
        // the top of the picture and not of the field.
        const QRgb sky =
            back.pixel(back.width() / 2, CentredRect(QSize(640, 480), back.size()).top() + 10);
        QVERIFY2(qBlue(sky) > qRed(sky) + 40, qPrintable(QColor(sky).name()));
    }

    void FolderLooks() {
        QTemporaryDir pictures;
        for (int i = 1; i <= 3; ++i) {
            // Widths of 560, 640 and 720 at one height give three proportions.
            Write(pictures.filePath(QStringLiteral("photo%1.jpg").arg(i)),
                  pictures::WriteImageJpeg(pictures::PhotoLike(480 + 80 * i, 480, 10 + i)));
        }
        GameHome home({{"Hintergrund-Modus", int(bmFolder)},
                       {"Hintergrund-Verzeichnis", (pictures.path() + "/").toStdString()},
                       {"JPEG-Position", -1},
                       {"Voyeur", true}});
        const auto frm = home.StartGame();
        QCOMPARE(home.StartMessage(), QString());
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        QList<QImage> backgrounds;
        for (int game = 1; game <= 3; ++game) {
            if (game > 1) {
                NewGame(*frm);
            }
            QCOMPARE(StoredPosition(home), game - 1);
            // A copy, since the next game replaces the renderer's image.
            backgrounds.push_back(Background(*frm));
            SaveShot(Shot(*frm), QStringLiteral("folder-game%1").arg(game));
        }
        // Pictures of three proportions: three fitted fields.
        QVERIFY(backgrounds[0].size() != backgrounds[1].size());
        QVERIFY(backgrounds[1].size() != backgrounds[2].size());
    }

private:
    // Set once in initTestCase and only read afterwards, so the tests do not depend on their
    // order.
    QImage builtIn_;
};

// The class with Q_OBJECT stands in a source file, so its generated moc code has to be included
// below it.
QTEST_MAIN(BackgroundPicturesTest)
#include "qtest_background_pictures.moc"
