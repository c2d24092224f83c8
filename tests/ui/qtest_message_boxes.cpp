// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/language.h"
#include "settings/toolkit_language.h"
#include "tests/ui/modal_answer.h"
#include "ui/message_boxes.h"
#include "ui/title_bar.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <QtTest>

using namespace tessalume;

// Every box speaks the game's language: its title from the string table, its buttons the
// toolkit's own in Qt's translation for that language, switched with it.
class MessageBoxesTest : public QObject {
    Q_OBJECT

    static void Speak(int offset) {
        // Both calls are needed: the offset picks the program's own strings, such as the box
        // titles, and the second call switches the toolkit's button captions.
        LanguageOffset = offset;
        FollowLanguageInToolkit(offset);
    }

    static void AddLanguage(const char* name, int offset, const char* warning, const char* error,
                            const char* yes, const char* no) {
        // The values must follow the order and types of the columns AddLanguages declares, so the
        // texts are turned into QString here.
        QTest::newRow(name) << offset << QString(warning) << QString(error) << QString(yes)
                            << QString(no);
    }
    // Shared by three tests. Each fetches only the columns it checks; showInformation, for one,
    // uses just the offset.
    static void AddLanguages() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("no");
        AddLanguage("German", GermanOffset, "Warnung", "Fehler", "&Ja", "&Nein");
        AddLanguage("English", EnglishOffset, "Warning", "Error", "&Yes", "&No");
        AddLanguage("French", FrenchOffset, "Avertissement", "Erreur", "&Oui", "&Non");
        // The toolkit's translation follows a switch back as well.
        AddLanguage("German again", GermanOffset, "Warnung", "Fehler", "&Ja", "&Nein");
    }

private slots:
    // Qt Test calls this after each data row, even a failed one. The language is global state, so
    // without the reset a French row would leak into later tests that never call Speak.
    void cleanup() { Speak(GermanOffset); }

    void askYesNo_data() { AddLanguages(); }
    void askYesNo() {
        QFETCH(int, offset);
        QFETCH(QString, yes);
        QFETCH(QString, no);
        Speak(offset);
        // The three ways out of the box: yes gives true, no gives false, and the empty caption
        // makes ModalAnswer press Escape, which must count as no.
        for (const auto& [caption, expected] :
             {std::pair{yes, true}, std::pair{no, false}, std::pair{QString(), false}}) {
            QWidget parent;
            // Has to exist before the box opens: AskYesNo does not return until the box is
            // answered, and the timer in ModalAnswer fires inside the box's own event loop.
            ModalAnswer answer(caption);
            QCOMPARE(AskYesNo(&parent, QStringLiteral("Wirklich?")), expected);
            QVERIFY(answer.Seen);
            QTEST(answer.Title, "warning");
            QCOMPARE(answer.Text, QStringLiteral("Wirklich?"));
            QCOMPARE(answer.Icon, int(QMessageBox::Warning));
            // ModalAnswer sorts what it notes, so the expected captions are sorted too and the
            // order of the buttons on screen does not matter.
            QStringList captions{yes, no};
            captions.sort();
            QCOMPARE(answer.Captions, captions);
        }
    }

    void showError_data() { AddLanguages(); }
    void showError() {
        QFETCH(int, offset);
        Speak(offset);
        QWidget parent;
        // The caption is "OK" in all three languages, so it needs no column.
        ModalAnswer answer(QStringLiteral("OK"));
        ShowError(&parent, QStringLiteral("Kaputt."));
        QVERIFY(answer.Seen);
        QTEST(answer.Title, "error");
        QCOMPARE(answer.Text, QStringLiteral("Kaputt."));
        QCOMPARE(answer.Icon, int(QMessageBox::Critical));
        // Exactly one button: an extra one would make the lists differ.
        QCOMPARE(answer.Captions, QStringList({"OK"}));
    }

    void showInformation_data() { AddLanguages(); }
    void showInformation() {
        QFETCH(int, offset);
        Speak(offset);
        QWidget parent;
        ModalAnswer answer(QStringLiteral("OK"));
        ShowInformation(&parent, QStringLiteral("Neustart."));
        QVERIFY(answer.Seen);
        // The title reads the same in each language tested, so a literal serves for every row.
        QCOMPARE(answer.Title, QStringLiteral("Information"));
        QCOMPARE(answer.Icon, int(QMessageBox::Information));
        QCOMPARE(answer.Captions, QStringList({"OK"}));
    }

    void askForText_data() {
        // "types" is kept apart from "typed" so that a row can tell typing an empty line from
        // typing nothing. "expected" counts only where "answered" is true.
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("types");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("cancel");
        const QString abbrechen = QStringLiteral("Abbrechen");
        QTest::newRow("OK keeps the offered line")
            << GermanOffset << "OK" << false << "" << true << "Anna" << abbrechen;
        QTest::newRow("OK with a typed line")
            << GermanOffset << "OK" << true << "Bert" << true << "Bert" << abbrechen;
        // An empty line confirmed with OK is still an answer: the result holds an empty string,
        // unlike the empty optional of a cancelled prompt.
        QTest::newRow("OK with an empty line")
            << GermanOffset << "OK" << true << "" << true << "" << abbrechen;
        // The line is typed before the button is pressed, so this also shows that a cancelled
        // prompt drops what was entered.
        QTest::newRow("Abbrechen")
            << GermanOffset << "Abbrechen" << true << "Bert" << false << "" << abbrechen;
        // The empty caption stands for the Escape key.
        QTest::newRow("Escape") << GermanOffset << "" << false << "" << false << "" << abbrechen;
        QTest::newRow("Cancel") << EnglishOffset << "Cancel" << true << "Bert" << false << ""
                                << "Cancel";
        QTest::newRow("Annuler") << FrenchOffset << "Annuler" << true << "Bert" << false << ""
                                 << "Annuler";
        QTest::newRow("OK, French") << FrenchOffset << "OK" << true << "Bert" << true << "Bert"
                                    << "Annuler";
    }

    void askForText() {
        QFETCH(int, offset);
        QFETCH(QString, caption);
        QFETCH(bool, types);
        QFETCH(QString, typed);
        QFETCH(bool, answered);
        QFETCH(QString, cancel);
        Speak(offset);
        QWidget parent;
        // With nullopt ModalAnswer leaves the offered line as it is, so OK must return "Anna".
        ModalAnswer answer(caption, types ? std::optional<QString>(typed) : std::nullopt);
        const std::optional<QString> line =
            AskForText(&parent, QStringLiteral("Rekord"), QStringLiteral("Dein Name?"),
                       QStringLiteral("Anna"), 17);
        QVERIFY(answer.Seen);
        QCOMPARE(answer.Title, QStringLiteral("Rekord"));
        QCOMPARE(answer.Text, QStringLiteral("Dein Name?"));
        // Noted before anything is typed, so it is "Anna" even in rows that enter "Bert".
        QCOMPARE(answer.Offered, QStringLiteral("Anna"));
        QStringList captions{cancel, QStringLiteral("OK")};
        captions.sort();
        QCOMPARE(answer.Captions, captions);
        QCOMPARE(line.has_value(), answered);
        // Without an answer there is no value to dereference.
        if (answered) {
            QTEST(*line, "expected");
        }
    }

    // Typing goes no further than the longest line the caller keeps: nothing is cut unseen.
    void askForTextTakesNoMoreThanItsLength() {
        QWidget parent;
        // A poll of its own instead of ModalAnswer, which sets the text in one go; here real key
        // presses have to reach the line edit.
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, [&] {
            auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            // The timer may fire before the prompt is up; it then simply tries again 5 ms later.
            if (prompt == nullptr || !prompt->isVisible()) {
                return;
            }
            poll.stop();
            auto* edit = prompt->findChild<QLineEdit*>();
            // The typed text replaces the offered "Anna", which would otherwise take up 4 of the
            // 17 characters.
            edit->selectAll();
            QTest::keyClicks(edit, QStringLiteral("Maximiliane-Johanna Krause"));
            prompt->accept();
        });
        poll.start();
        const std::optional<QString> line =
            AskForText(&parent, QStringLiteral("Rekord"), QStringLiteral("Dein Name?"),
                       QStringLiteral("Anna"), 17);
        QVERIFY(line.has_value());
        // The first 17 characters: "Maximiliane" is 11, the hyphen makes 12, and "Johan" fills the
        // rest.
        QCOMPARE(*line, QStringLiteral("Maximiliane-Johan"));
    }

    // A prompt whose line and label are short is still as wide as its title bar needs.
    void askForTextIsAsWideAsItsTitle_data() {
        // In one row the title is the long text, in the other the label, so each in turn decides
        // the width needed.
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
        // Filled in by the timer while the prompt is open and read once AskForText has returned.
        // Left at 0, they fail the checks below if no prompt was seen.
        int width = 0;
        int labelRoom = 0;
        QTimer poll;
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, [&] {
            auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (prompt == nullptr || !prompt->isVisible()) {
                return;
            }
            poll.stop();
            // Measured before reject, while the prompt is still laid out on screen.
            width = prompt->width();
            labelRoom = prompt->findChild<QLabel*>()->width();
            prompt->reject();
        });
        poll.start();
        AskForText(&parent, title, label, QString(), 17);
        // Only a lower bound: the label, the line or the buttons may make the prompt wider than
        // its title needs.
        QVERIFY(width >= TitleBarWidth(title));
        // The label keeps the room it needs.
        QVERIFY(labelRoom >= QFontMetrics(parent.font()).horizontalAdvance(label));
    }
};

// Creates the application object the widgets need, then runs the private slots, each test once for
// every row of its _data slot.
QTEST_MAIN(MessageBoxesTest)
#include "qtest_message_boxes.moc"
