/*
 * Opens the yes/no question, the error box and the text prompt for real and checks what each shows
 * and returns. These calls block until their dialog closes, so each test first starts a timer that
 * fires inside the dialog's event loop: ModalAnswer in most tests, a timer of its own in the width
 * test. The timer notes what the dialog shows and closes it, and the remaining checks run once the
 * call has returned. Qt Test runs a test once for each row of the _data slot named after it.
 */
#include "tests/ui/modal_answer.h"
#include "ui/message_boxes.h"
#include "ui/title_bar.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <QtTest>

using namespace tessalume;

// Every box is German whatever the language; the test runs without any translation loaded, where
// Qt's own buttons would read "Cancel" or "Yes".
class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    // The caption is compared with the button's text as it stands, accelerator sign included. The
    // empty one sends Escape, which has to count as a No.
    void askYesNo_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("expected");
        QTest::newRow("Ja") << "&Ja" << true;
        QTest::newRow("Nein") << "&Nein" << false;
        QTest::newRow("Escape") << "" << false;
    }

    void askYesNo() {
        QFETCH(QString, caption);
        QWidget parent;
        // Has to exist before the call below, which returns only when the dialog is closed.
        ModalAnswer answer(caption);
        QTEST(AskYesNo(&parent, QStringLiteral("Wirklich?")), "expected");
        QVERIFY(answer.Seen);
        QCOMPARE(answer.Title, QStringLiteral("Warnung"));
        QCOMPARE(answer.Text, QStringLiteral("Wirklich?"));
        QCOMPARE(answer.Icon, int(QMessageBox::Warning));
        // ModalAnswer sorts the captions, so the order of the buttons is not tested, but an extra
        // or missing one fails.
        QCOMPARE(answer.Captions, QStringList({"&Ja", "&Nein"}));
    }

    void showError() {
        QWidget parent;
        ModalAnswer answer(QStringLiteral("OK"));
        ShowError(&parent, QStringLiteral("Kaputt."));
        QVERIFY(answer.Seen);
        QCOMPARE(answer.Title, QStringLiteral("Fehler"));
        QCOMPARE(answer.Text, QStringLiteral("Kaputt."));
        QCOMPARE(answer.Icon, int(QMessageBox::Critical));
        QCOMPARE(answer.Captions, QStringList({"OK"}));
    }

    void askForText_data() {
        QTest::addColumn<QString>("caption");
        // Tells "types nothing" from "types an empty line": typed is "" in both cases.
        QTest::addColumn<bool>("types");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("expected");
        QTest::newRow("OK keeps the offered line") << "OK" << false << "" << true << "Anna";
        QTest::newRow("OK with a typed line") << "OK" << true << "Bert" << true << "Bert";
        QTest::newRow("OK with an empty line") << "OK" << true << "" << true << "";
        QTest::newRow("Abbrechen") << "Abbrechen" << true << "Bert" << false << "";
        QTest::newRow("Escape") << "" << false << "" << false << "";
    }

    void askForText() {
        QFETCH(QString, caption);
        QFETCH(bool, types);
        QFETCH(QString, typed);
        QFETCH(bool, answered);
        QWidget parent;
        ModalAnswer answer(caption, types ? std::optional<QString>(typed) : std::nullopt);
        const std::optional<QString> line =
            AskForText(&parent, QStringLiteral("Rekord"), QStringLiteral("Dein Name?"),
                       QStringLiteral("Anna"));
        QVERIFY(answer.Seen);
        QCOMPARE(answer.Title, QStringLiteral("Rekord"));
        QCOMPARE(answer.Text, QStringLiteral("Dein Name?"));
        // Noted before anything is typed, so it is Anna even in the rows that type Bert.
        QCOMPARE(answer.Offered, QStringLiteral("Anna"));
        QCOMPARE(answer.Captions, QStringList({"Abbrechen", "OK"}));
        // OK on an empty line gives a value that holds "", while Abbrechen and Escape give no
        // value at all; hence the line is read only when answered.
        QCOMPARE(line.has_value(), answered);
        if (answered) {
            QTEST(*line, "expected");
        }
    }

    // A prompt whose line and label are short is still as wide as its title bar needs.
    void askForTextIsAsWideAsItsTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        QTest::newRow("long title") << "Das ist ein ganz besonders neuer Rekord!"
                                    << "Name?";
        QTest::newRow("long label") << "Rekord"
                                    << "Bitte trage Dich mit Deinem ganzen Namen in die Liste ein!";
    }
    void askForTextIsAsWideAsItsTitle() {
        QFETCH(QString, title);
        QFETCH(QString, label);
        QWidget parent;
        int width = 0;
        int labelRoom = 0;
        QTimer poll;
        poll.setInterval(5);
        // ModalAnswer notes no sizes, so this timer measures the prompt while it is visible and
        // then rejects it to let AskForText return. Without a prompt both widths stay 0 and the
        // label check fails.
        connect(&poll, &QTimer::timeout, [&] {
            auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (prompt == nullptr || !prompt->isVisible()) {
                return;
            }
            poll.stop();
            width = prompt->width();
            labelRoom = prompt->findChild<QLabel*>()->width();
            prompt->reject();
        });
        poll.start();
        AskForText(&parent, title, label, QString());
        QVERIFY(width >= TitleBarWidth(title));
        // The label keeps the room it needs.
        QVERIFY(labelRoom >= QFontMetrics(parent.font()).horizontalAdvance(label));
    }
};

QTEST_MAIN(MessageBoxesTest)
#include "qtest_message_boxes.moc"
