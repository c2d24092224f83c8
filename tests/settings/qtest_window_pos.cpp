// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store.h"
#include "settings/window_section.h"
#include "support_store_files.h"
#include "ui/window_pos.h"

#include <QWidget>
#include <QtTest>
#include <memory>

using namespace tessalume;

// Tests how a window's position and size are kept in the store: which section a window's name
// leads to, what comes back for missing or unusable values, and when nothing may be written. Each
// run of a test gets its own folder and store from init, so no saved rectangle reaches the next.
// Real widgets go through setWindowPos and saveWindowPos, and the outcome is checked on the widget
// or in the store file itself.
class WindowPosTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<TSysComp> store;

    void PutRect(const std::string& section, const WindowRect& r) {
        SaveWindowRect(*store, section, r);
    }
    // Reads the file over a connection of its own, so a value counts only once it has left the
    // TSysComp object.
    std::optional<RawRow> Raw(const char* section, const char* name) {
        return RawValue(folder->StoreFile(), std::string(TessalumeRoot) + "\\" + section, name);
    }

private slots:
    // Qt Test calls this before each test function and again for each data row.
    void init() {
        folder = std::make_unique<TempFolder>();
        store = std::make_unique<TSysComp>(folder->StoreFile());
        store->SetProgRoot(TessalumeRoot);
    }
    void cleanup() {
        // The store goes first, so that it is gone before the folder holding its file is deleted.
        store.reset();
        folder.reset();
    }

    // One prefix is taken off, in exactly this spelling: frmfrmX keeps its second frm, and
    // FrmHints stays whole.
    void sectionName_data() {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("section");
        QTest::newRow("hints") << "frmHints"
                               << "Hints";
        QTest::newRow("count-down") << "frmCountDown"
                                    << "CountDown";
        QTest::newRow("without prefix") << "Hints"
                                        << "Hints";
        QTest::newRow("prefix in capitals") << "FrmHints"
                                            << "FrmHints";
        QTest::newRow("prefix twice") << "frmfrmX"
                                      << "frmX";
        QTest::newRow("umlaut") << "frmÜbersicht"
                                << "Übersicht";
    }
    void sectionName() {
        QFETCH(QString, windowName);
        QFETCH(QString, section);
        QCOMPARE(QString::fromStdString(WindowSection(windowName.toStdString())), section);
    }

    void restore_data() {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QRect>("storedRect");
        QTest::addColumn<QRect>("expected");
        // The same rectangle that restore() passes as the default; the two have to change
        // together.
        const QRect def(400, 150, 137, 87);
        QTest::newRow("nothing stored") << false << QRect() << def;
        QTest::newRow("on the screen")
            << true << QRect(30, 40, 200, 100) << QRect(30, 40, 200, 100);
        QTest::newRow("off the screen, unchanged")
            << true << QRect(-5000, 9000, 137, 87) << QRect(-5000, 9000, 137, 87);
        // Position and size fall back separately, each as a pair: a width of 0 also discards the
        // usable height of 100, while 30, 40 stays.
        QTest::newRow("no width") << true << QRect(30, 40, 0, 100) << QRect(30, 40, 137, 87);
        QTest::newRow("too large to draw")
            << true << QRect(30, 40, 100000, 100) << QRect(30, 40, 137, 87);
        // Here the position is dropped and the size kept: y becomes 150 along with x, although 40
        // alone would do.
        QTest::newRow("lost beyond reach")
            << true << QRect(2000000000, 40, 200, 100) << QRect(400, 150, 200, 100);
    }
    void restore() {
        QFETCH(bool, stored);
        QFETCH(QRect, storedRect);
        QFETCH(QRect, expected);
        if (stored)
            PutRect("Hints",
                    {storedRect.x(), storedRect.y(), storedRect.width(), storedRect.height()});
        QWidget form;
        form.setObjectName("frmHints");
        setWindowPos(*store, form, QRect(400, 150, 137, 87));
        QCOMPARE(QRect(form.pos(), form.size()), expected);
        // A flag left set would keep later saves from being written, as the "while restoring" row
        // below shows.
        QCOMPARE(store->Restoring, false);
    }

    void savedPositionComesBackAfterShowing() {
        QWidget form;
        form.setObjectName("frmCountDown");
        setWindowPos(*store, form, QRect(250, 10, 180, 120));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        form.move(260, 20);
        saveWindowPos(*store, form);
        // The 4 is the row's type column. The data comes as an SQL literal, so 260 without quote
        // marks shows a number; text would carry them.
        QCOMPARE(Raw("CountDown", "Links"), (RawRow{4, "260"}));
        QCOMPARE(Raw("CountDown", "Oben"), (RawRow{4, "20"}));
        QCOMPARE(Raw("CountDown", "Breite"), (RawRow{4, "180"}));
        QCOMPARE(Raw("CountDown", "Höhe"), (RawRow{4, "120"}));

        QWidget again;
        again.setObjectName("frmCountDown");
        // A default unlike the saved rectangle, so that a match can come only from the store.
        setWindowPos(*store, again, QRect(0, 0, 50, 50));
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        QCOMPARE(QRect(again.pos(), again.size()), QRect(260, 20, 180, 120));
    }

    void notSavedOutOfTheNormalState_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("restoring");
        QTest::newRow("maximised") << int(Qt::WindowMaximized) << false;
        QTest::newRow("minimised") << int(Qt::WindowMinimized) << false;
        QTest::newRow("full screen") << int(Qt::WindowFullScreen) << false;
        // The window is in its normal state here, so the flag alone has to stop the save.
        QTest::newRow("while restoring") << int(Qt::WindowNoState) << true;
    }
    void notSavedOutOfTheNormalState() {
        QFETCH(int, state);
        QFETCH(bool, restoring);
        QWidget form;
        form.setObjectName("frmHints");
        form.setGeometry(10, 10, 100, 100);
        form.setWindowState(Qt::WindowStates(state));
        store->Restoring = restoring;
        saveWindowPos(*store, form);
        // No file at all may appear, so building the store in init must not create one either.
        QVERIFY(!std::filesystem::exists(folder->StoreFile()));
    }
};

// Supplies main() with the application object. The class is declared in a .cpp file, so moc's
// output has to be included after it.
QTEST_MAIN(WindowPosTest)
#include "qtest_window_pos.moc"
