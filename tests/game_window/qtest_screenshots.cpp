// Pictures of the whole window in its main looks. With TESSALUME_SHOTS set to a folder, each
// is also saved there as PNG for a person to look at.
#include "core/game.h"
#include "game_window/field_box.h"
#include "game_window/frm_game.h"
#include "game_window/status_bar.h"
#include "support_game_home.h"

#include <QApplication>
#include <QDir>
#include <QSet>
#include <QTest>

using namespace window_test;

// Lets the test table hold a ConfigValues column and QFETCH read it back.
Q_DECLARE_METATYPE(window_test::ConfigValues)

namespace {

// Counts distinct pixel values, so a field left in one plain colour gives 1.
int CountColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return int(colours.size());
}

} // namespace

class ScreenshotTest : public QObject {
    Q_OBJECT
private slots:
    // Each row closes its own window; Qt would otherwise take the last one closing as the end of
    // the application while rows are still to run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    // Each row gives the settings that differ from the defaults and the window size they must lead
    // to.
    void WindowLooks_data() {
        QTest::addColumn<ConfigValues>("config");
        QTest::addColumn<QSize>("clientSize");
        QTest::newRow("textured") << ConfigValues{} << QSize(203, 391);
        QTest::newRow("textured-no-contours")
            << ConfigValues{{"Rahmen zeichnen", false}} << QSize(203, 391);
        QTest::newRow("flat") << ConfigValues{{"Texturiert", false}} << QSize(203, 391);
        QTest::newRow("flat-no-contours")
            << ConfigValues{{"Texturiert", false}, {"Rahmen zeichnen", false}} << QSize(203, 391);
        QTest::newRow("high-score") << ConfigValues{{"Low-Score", false}} << QSize(203, 391);
        // 40 stones of 5 pixels make 200 each way, so the width stays 203 and the height comes to
        // 200 + 33 + 19 + 3 = 255.
        QTest::newRow("board-40x40-of-5x5") << ConfigValues{{"Fenster anpassen", false},
                                                            {"Anzahl Spalten", 40},
                                                            {"Anzahl Zeilen", 40},
                                                            {"Stein Breite", 5},
                                                            {"Stein Höhe", 5}}
                                            << QSize(203, 200 + 33 + 19 + 3);
    }
    void WindowLooks() {
        QFETCH(ConfigValues, config);
        QFETCH(QSize, clientSize);
        GameHome home(config);
        const auto frm = home.StartGame();
        QCOMPARE(home.StartMessage(), QString());
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        // RGB32 has no alpha, so pixels differ by colour alone when they are counted.
        const QImage shot = frm->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QString folder = qEnvironmentVariable("TESSALUME_SHOTS");
        if (!folder.isEmpty()) {
            QDir().mkpath(folder);
            // The row's name goes into the file name, as in window-flat.png, so the rows do not
            // overwrite each other's pictures.
            QVERIFY(shot.save(folder + QStringLiteral("/window-%1.png")
                                           .arg(QString::fromLatin1(QTest::currentDataTag()))));
        }
        // Compared only after saving, so a window of the wrong size still leaves its picture to
        // look at.
        QCOMPARE(shot.size(), clientSize);
        // The geometry of imgMain is relative to its parent; adding the parent's position turns it
        // into coordinates of the grabbed picture.
        const QImage field =
            shot.copy(frm->imgMain->geometry().translated(frm->imgMain->parentWidget()->pos()));
        QVERIFY2(CountColours(field) > 5, "the field shows stones of several colours");
        // The counts and the message fit their panels.
        const TStatusBar& bar = *frm->statusMain;
        for (int panel : {PanelTotal, PanelLeft, PanelGroupsOrScore, PanelMessage}) {
            // Measured in the bar's own font; a text that is too wide is printed as the failure
            // message.
            QVERIFY2(bar.fontMetrics().horizontalAdvance(bar.PanelText(panel)) <=
                         bar.TextRoom(panel),
                     qPrintable(bar.PanelText(panel)));
        }
    }
};

QTEST_MAIN(ScreenshotTest)
#include "qtest_screenshots.moc"
