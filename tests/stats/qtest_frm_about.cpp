// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/picture_names.h"
#include "resources/resource_lookup.h"
#include "settings/language.h"
#include "settings/strings.h"
#include "tests/ui/modal_answer.h"
#include "ui/paint_box.h"
#include "windows/about/frm_about.h"

#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTransform>
#include <QUrl>
#include <QtTest>
#include <map>
#include <optional>
#include <set>
#include <vector>

using namespace tessalume;

namespace {

// Drives TfrmAbout through its child widgets, found by object name, through direct calls and
// through mouse and key events, and compares places, texts, colours and pictures with fixed
// expectations. The texts follow the global LanguageOffset, which is set before a window is built,
// or followed by ProcStrings on one that exists already. The flashing line is mostly stepped by
// calling timerMainTimer directly, which needs no waiting; one test lets the real timer run.
// Addresses are opened through a replaceable function, so that a click on them starts no browser.
const QString WebAddress = QStringLiteral("https://www.varnholt.example/tessalume/");
// Held in its percent-encoded form, since addressButtons compares it with QUrl::toEncoded, where
// the blank in the subject stands as %20.
const QString MailLink =
    QStringLiteral("mailto:tessalume@varnholt.example?subject=Tessalume!%203.0%20(D)");

QColor PostcardColour(const TfrmAbout& window) {
    return window.findChild<QLabel*>(QStringLiteral("lblInfo3"))
        ->palette()
        .color(QPalette::WindowText);
}

// The reference for an unlit line is the window's own palette and not a fixed black, as the text
// colour depends on the desktop's theme.
QColor NormalColour(const TfrmAbout& window) {
    return window.palette().color(QPalette::WindowText);
}

// QImage takes images of different formats for unequal even when they look alike. Bringing both
// sides to RGB32 leaves the size and the pixels to decide.
QImage Rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage Upright() {
    return ResourceImage(PictureName::MakerPortrait);
}

// The upright portrait turned counter-clockwise by the angle, by Qt's own transformation. On the
// screen, with y pointing down, a negative angle of QTransform turns counter-clockwise.
QImage TurnedBy(int angle) {
    // transformed() shifts the result back to the origin and gives it the turned size, so the 47
    // by 50 portrait comes out 50 by 47 after a quarter turn. Converting first keeps the format
    // equal to the other side of the comparison.
    return Rgb(Upright()).transformed(QTransform().rotate(-angle));
}

std::vector<int> PresentLanguages() {
    return {GermanOffset, EnglishOffset, FrenchOffset};
}

// Anything but the English and French offset falls through to "de". The result also goes into the
// screenshot file names, which have to differ between languages to keep the pictures apart.
const char* LanguageName(int offset) {
    return offset == EnglishOffset ? "en" : offset == FrenchOffset ? "fr" : "de";
}

} // namespace

// Qt Test runs each private slot as a test, and one with a partner named _data once for every row
// of that partner's table. The windows are local to the tests, so tick, colour and turn start
// afresh each time.
class FrmAboutTest : public QObject {
    Q_OBJECT

private slots:
    // Some tests close their only window. By default Qt would then ask the application to quit,
    // while further tests still have to run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // init and cleanup run around every test and every data row, also after a failed check, so the
    // language set by one row can't leak into the next.
    void init() { LanguageOffset = GermanOffset; }
    void cleanup() { LanguageOffset = GermanOffset; }

    void partsAtDesignSize_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QRect>("place");
        // Places count from the parent's corner: the panel's for the portrait and the labels, the
        // window's for the rest. The OK button ends at 211 + 80 = 291, flush with the panel's
        // right edge at 10 + 281 = 291.
        QTest::newRow("panel") << "panelMain" << QRect(10, 4, 281, 161);
        QTest::newRow("portrait") << "ProgramIcon" << QRect(12, 12, 47, 50);
        // The title line reaches to the panel's bevel, so that all of it shows.
        QTest::newRow("title") << "lblInfo1" << QRect(70, 16, 207, 13);
        QTest::newRow("author") << "lblInfo2" << QRect(70, 40, 190, 13);
        QTest::newRow("postcard") << "lblInfo3" << QRect(10, 72, 253, 45);
        QTest::newRow("address") << "lblInfo4" << QRect(10, 120, 253, 33);
        QTest::newRow("mail") << "bttMail" << QRect(8, 176, 62, 25);
        QTest::newRow("web") << "bttWWW" << QRect(80, 176, 65, 25);
        QTest::newRow("ok") << "bttOK" << QRect(211, 176, 80, 25);
    }
    void partsAtDesignSize() {
        QFETCH(QString, part);
        QFETCH(QRect, place);
        TfrmAbout window;
        QCOMPARE(window.size(), QSize(297, 206));
        // findChild gives null when either the name or the type differs, so the lookup checks the
        // class too. The keys must match the part column, as at() throws on an unknown one.
        const std::map<QString, QWidget*> parts{
            {"panelMain", window.findChild<QFrame*>(QStringLiteral("panelMain"))},
            {"ProgramIcon", window.findChild<TPaintBox*>(QStringLiteral("ProgramIcon"))},
            {"lblInfo1", window.findChild<QLabel*>(QStringLiteral("lblInfo1"))},
            {"lblInfo2", window.findChild<QLabel*>(QStringLiteral("lblInfo2"))},
            {"lblInfo3", window.findChild<QLabel*>(QStringLiteral("lblInfo3"))},
            {"lblInfo4", window.findChild<QLabel*>(QStringLiteral("lblInfo4"))},
            {"bttMail", window.findChild<QPushButton*>(QStringLiteral("bttMail"))},
            {"bttWWW", window.findChild<QPushButton*>(QStringLiteral("bttWWW"))},
            {"bttOK", window.findChild<QPushButton*>(QStringLiteral("bttOK"))}};
        QWidget* widget = parts.at(part);
        QCOMPARE(widget->geometry(), place);
        // The labels and the portrait stand in the panel, the buttons below it.
        QCOMPARE(widget->parentWidget() == window.findChild<QFrame*>(QStringLiteral("panelMain")),
                 part.startsWith("lbl") || part == "ProgramIcon");
        // A child reaching past its parent would be cut off. The title, for example, ends at 70 +
        // 207 = 277 in a panel 281 wide.
        QVERIFY(widget->parentWidget()->rect().contains(place));
    }

    void germanTexts() {
        TfrmAbout window;
        QCOMPARE(window.windowTitle(), QString("Tessalume!"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblInfo1"))->text(),
                 QString("Tessalume! für Linux"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblInfo2"))->text(),
                 QString("Autor: Ansgar Varnholt"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblInfo3"))->text(),
                 QString("Tessalume! ist freie Software unter der GNU GPL, Version 3 oder "
                         "später. Über eine Postkarte freue ich mich trotzdem!"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblInfo3"))->toolTip(),
                 QString("Bitte nicht vergessen!"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblInfo4"))->text(),
                 QString("Ansgar Varnholt\nMustergasse 7, 9999 Beispielstadt"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblInfo4"))->toolTip(),
                 QString("Sende Deine Karte an diese Adresse! Merci!"));
        QCOMPARE(window.findChild<TPaintBox*>(QStringLiteral("ProgramIcon"))->toolTip(),
                 QString("Das bin ich!"));
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("bttMail"))->text(),
                 QString("&E-Mail"));
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("bttWWW"))->text(), QString("&WWW"));
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("bttOK"))->text(),
                 QString("&Na dann..."));
        // Being the default is apart from having the focus: bttWWW is the default button although,
        // as escapeCloses checks, the focus starts on bttOK.
        QVERIFY(window.findChild<QPushButton*>(QStringLiteral("bttWWW"))->isDefault());
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("bttOK"))->isDefault());
    }

    // In every language there is: each line shows whole, and every letter of the title line,
    // Cyrillic ones included, is in the window's font.
    void noTextIsCut() {
        TfrmAbout window;
        for (int offset : PresentLanguages()) {
            LanguageOffset = offset;
            // The window exists already, so its texts must be loaded anew for the offset just set.
            // Without this call each pass would measure the first language again.
            window.ProcStrings();
            const QString language = LanguageName(offset);
            for (QLabel* label : {window.findChild<QLabel*>(QStringLiteral("lblInfo1")),
                                  window.findChild<QLabel*>(QStringLiteral("lblInfo2"))}) {
                const QFontMetrics metrics(label->font());
                QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
                         qPrintable(language + ": " + label->text()));
                QVERIFY(metrics.height() <= label->height());
            }
            for (QLabel* label : {window.findChild<QLabel*>(QStringLiteral("lblInfo3")),
                                  window.findChild<QLabel*>(QStringLiteral("lblInfo4"))}) {
                // These two labels wrap. The text is broken at the label's width, and the height
                // of the result, which may grow past the rectangle given, is what has to fit.
                const QRect needed = QFontMetrics(label->font())
                                         .boundingRect(QRect(QPoint(), label->size()),
                                                       Qt::TextWordWrap, label->text());
                QVERIFY2(needed.height() <= label->height(),
                         qPrintable(language + ": " + label->text()));
            }
            const QFontMetrics title(window.findChild<QLabel*>(QStringLiteral("lblInfo1"))->font());
            for (QChar letter : window.findChild<QLabel*>(QStringLiteral("lblInfo1"))->text()) {
                QVERIFY2(title.inFont(letter), qPrintable(language + ": " + QString(letter)));
            }
            for (QPushButton* button : {window.findChild<QPushButton*>(QStringLiteral("bttMail")),
                                        window.findChild<QPushButton*>(QStringLiteral("bttWWW")),
                                        window.findChild<QPushButton*>(QStringLiteral("bttOK"))}) {
                const QFontMetrics metrics(button->font());
                // The ampersand marks the shortcut letter and is not drawn, so it is taken out of
                // the copy that text() returns. 8 pixels are kept free beside the text: bttMail,
                // 62 wide, leaves 54 for it.
                QVERIFY2(metrics.horizontalAdvance(button->text().remove('&')) + 8 <=
                             button->width(),
                         qPrintable(language + ": " + button->text()));
            }
        }
    }

    // Red at the steps 7, 9 and 11 of each cycle of 40, normal again at 8, 10 and 12: after the
    // 8th, 10th and 12th step of the first cycle (1.0, 1.25 and 1.5 seconds in) and the same
    // steps of the second.
    void postcardFlashesThreeTimesACycle() {
        TfrmAbout window;
        const QColor normal = NormalColour(window);
        const QColor red(255, 0, 0);
        // If the theme's text colour were red itself, a flash could not be told from the normal
        // state and the loop below would prove nothing.
        QVERIFY(normal != red);
        // The numbers count the calls made, so they lie one above the step that turns the line
        // red: call 8 finds the tick at 7, turns the line red and leaves the tick at 8. The second
        // cycle adds 40, hence 48.
        const std::set<int> redAfter{8, 10, 12, 48, 50, 52};
        for (int step = 1; step <= 80; ++step) {
            window.timerMainTimer();
            QCOMPARE(PostcardColour(window), redAfter.count(step) ? red : normal);
            // The tick wraps at 40: it is 39 after call 39, 0 after call 40 and 8 after call 48.
            QCOMPARE(int(window.BlinkTick()), step % 40);
        }
    }

    // Closing only hides: the line stays red until the next step, and the cycle goes on from
    // the step it had reached.
    void reopeningDuringAFlashKeepsItRed() {
        TfrmAbout window;
        for (int step = 0; step < 8; ++step) {
            window.timerMainTimer();
        }
        QCOMPARE(PostcardColour(window), QColor(255, 0, 0));
        window.show();
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("bttOK")), Qt::LeftButton);
        QVERIFY(window.isHidden());
        window.show();
        QCOMPARE(PostcardColour(window), QColor(255, 0, 0));
        // A tick still at 8 shows that neither hiding nor showing counted a step or started the
        // cycle over.
        QCOMPARE(int(window.BlinkTick()), 8);
        window.timerMainTimer();
        QCOMPARE(PostcardColour(window), NormalColour(window));
    }

    // The timer runs while the window is active and only then; losing the activation keeps the
    // line as it is, and the next activation goes on from the step reached.
    void flashesOnlyWhileActive() {
        TfrmAbout window;
        QVERIFY(!window.findChild<QTimer*>(QStringLiteral("timerMain"))->isActive());
        QCOMPARE(window.findChild<QTimer*>(QStringLiteral("timerMain"))->interval(), 125);
        std::vector<int> ticksAfterStep;
        // Qt calls the slots of a signal in the order they were connected. The window's own
        // connection, made while it was built, comes first, so this one records the tick after the
        // step, and the first entry is 1 and not 0.
        connect(window.findChild<QTimer*>(QStringLiteral("timerMain")), &QTimer::timeout, &window,
                [&] { ticksAfterStep.push_back(window.BlinkTick()); });

        window.show();
        window.activateWindow();
        // Activation is granted by the window system and arrives as an event, so the timer can't
        // be asked before this wait is over.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(window.findChild<QTimer*>(QStringLiteral("timerMain"))->isActive());
        QTRY_VERIFY(!ticksAfterStep.empty());
        QCOMPARE(ticksAfterStep.front(), 1);

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!window.findChild<QTimer*>(QStringLiteral("timerMain"))->isActive());
        const int reached = window.BlinkTick();
        const QColor colour = PostcardColour(window);
        // Three intervals of 125 ms, 375 ms in all, with events still processed: a timer left
        // running would have stepped in that time.
        QTest::qWait(3 * window.findChild<QTimer*>(QStringLiteral("timerMain"))->interval());
        QCOMPARE(int(window.BlinkTick()), reached);
        QCOMPARE(PostcardColour(window), colour);

        ticksAfterStep.clear();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTRY_VERIFY(!ticksAfterStep.empty());
        // The remainder covers a stop at 39, after which the next step gives 0.
        QCOMPARE(ticksAfterStep.front(), (reached + 1) % 40);
    }

    void portraitTurnsAQuarterPerClick_data() {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("angle");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one") << 1 << 90;
        QTest::newRow("two") << 2 << 180;
        QTest::newRow("three") << 3 << 270;
        // Four clicks give 4 % 4 = 0, the upright picture; a fifth gives 5 % 4 = 1, the same 90
        // degrees as a single click.
        QTest::newRow("four: upright again") << 4 << 0;
        QTest::newRow("five: turned again") << 5 << 90;
    }
    void portraitTurnsAQuarterPerClick() {
        QFETCH(int, clicks);
        QFETCH(int, angle);
        TfrmAbout window;
        for (int c = 0; c < clicks; ++c) {
            // The event goes straight to the paint box, so the window needn't be shown. grab()
            // below likewise renders a hidden widget.
            QTest::mouseClick(window.findChild<TPaintBox*>(QStringLiteral("ProgramIcon")),
                              Qt::LeftButton);
        }
        QCOMPARE(window.PortraitTurns(), clicks % 4);
        // The picture the window holds is checked apart from what is painted: after one click it
        // measures 50 by 47, while the control keeps its 47 by 50.
        QCOMPARE(Rgb(window.Portrait()), TurnedBy(angle));
        // What the control shows: upright, the portrait pixel for pixel; turned, it is stretched
        // into the same place.
        const QImage shown =
            Rgb(window.findChild<TPaintBox*>(QStringLiteral("ProgramIcon"))->grab().toImage());
        QCOMPARE(shown.size(), QSize(47, 50));
        if (angle == 0) {
            QCOMPARE(shown, Rgb(Upright()));
        } else {
            QVERIFY(shown != Rgb(Upright()));
        }
    }

    void portraitIgnoresOtherButtons() {
        TfrmAbout window;
        QTest::mouseClick(window.findChild<TPaintBox*>(QStringLiteral("ProgramIcon")),
                          Qt::RightButton);
        QCOMPARE(window.PortraitTurns(), 0);
        QCOMPARE(Rgb(window.Portrait()), Rgb(Upright()));
    }

    // Both addresses come from the German block whatever the language; when nothing opens them
    // the player is told the address in the game's language, and the window stays open.
    void addressButtons_data() {
        QTest::addColumn<bool>("web");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        const QString german = "Dein Browser ist verschollen. Starte ihn selbst und benutze diese "
                               "URL: ";
        QTest::newRow("web") << true << GermanOffset << true << WebAddress << ""
                             << "";
        QTest::newRow("mail") << false << GermanOffset << true << MailLink << ""
                              << "";
        QTest::newRow("web, no browser")
            << true << GermanOffset << false << WebAddress << "Fehler" << german;
        QTest::newRow("mail, no mail program, English")
            << false << EnglishOffset << false << MailLink << "Error"
            << "Your browser has gone missing. Start it yourself and use this address: ";
        QTest::newRow("web, no browser, French")
            << true << FrenchOffset << false << WebAddress << "Erreur"
            << "Votre navigateur a disparu. Démarrez-le vous-même et utilisez cette adresse: ";
        QTest::newRow("web, French") << true << FrenchOffset << true << WebAddress << ""
                                     << "";
    }
    void addressButtons() {
        QFETCH(bool, web);
        QFETCH(int, language);
        QFETCH(bool, opens);
        QFETCH(QString, address);
        QFETCH(QString, message);
        LanguageOffset = language;
        TfrmAbout window;
        QList<QUrl> opened;
        // Stands in for the system's way of opening an address: it notes the address and returns
        // what the row says, where false plays a machine on which nothing opens it.
        window.SetUrlOpener([&](const QUrl& url) {
            opened << url;
            return opens;
        });
        window.show();
        std::optional<ModalAnswer> answer;
        // A modal box holds up the click below until it is closed, so the answer has to be in
        // place beforehand. Where the address opens, no box is expected and no answer prepared.
        if (!opens) {
            answer.emplace(QStringLiteral("OK"));
        }
        QTest::mouseClick(web ? window.findChild<QPushButton*>(QStringLiteral("bttWWW"))
                              : window.findChild<QPushButton*>(QStringLiteral("bttMail")),
                          Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QString::fromLatin1(opened.front().toEncoded()), address);
        QVERIFY(window.isVisible());
        if (opens) {
            return;
        }
        QVERIFY(answer->Seen);
        // QTEST fetches the named column itself, so title needs no QFETCH above.
        QTEST(answer->Title, "title");
        QCOMPARE(answer->Icon, int(QMessageBox::Critical));
        QCOMPARE(answer->Captions, QStringList{"OK"});
        QCOMPARE(answer->Text, message + address + "\".");
    }

    // The OK button has the focus when the window opens; Escape closes it like OK.
    void escapeCloses() {
        TfrmAbout window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(),
                 window.findChild<QPushButton*>(QStringLiteral("bttOK")));
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(window.isHidden());
    }

    // With TESSALUME_SHOTS set to a folder, the window is saved there in each language there is,
    // with the postcard line normal and red, and with the portrait turned once.
    void screenshots() {
        // An unset variable reads as empty, and the test then counts as skipped and not as passed.
        const QString folder = qEnvironmentVariable("TESSALUME_SHOTS");
        if (folder.isEmpty()) {
            QSKIP("TESSALUME_SHOTS not set");
        }
        QVERIFY(QDir().mkpath(folder));
        for (int offset : PresentLanguages()) {
            LanguageOffset = offset;
            // A new window for each language starts with the line unlit and the portrait upright;
            // one kept over the loop would carry both into the next pictures.
            TfrmAbout window;
            const QString name = folder + "/about_" + LanguageName(offset);
            QVERIFY(window.grab().save(name + "_normal.png"));
            for (int step = 0; step < 8; ++step) {
                window.timerMainTimer();
            }
            QCOMPARE(PostcardColour(window), QColor(255, 0, 0));
            QVERIFY(window.grab().save(name + "_flash.png"));
            // The line is still red here, so the last picture shows the turn and the flash
            // together.
            window.ProgramIconClick();
            QVERIFY(window.grab().save(name + "_turned.png"));
        }
    }
};

// Supplies main() with the application object and runs the class. As a class with Q_OBJECT stands
// in this .cpp file, its moc code is included below, where the class is already defined.
QTEST_MAIN(FrmAboutTest)
#include "qtest_frm_about.moc"
