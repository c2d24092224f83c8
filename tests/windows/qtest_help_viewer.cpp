// SPDX-License-Identifier: GPL-3.0-or-later
// The help file as shipped, and the viewer that shows it: opened at the topic asked for, with
// its history, and a clear message when there is no help file to open.
#include "settings/language.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "tests/ui/modal_answer.h"
#include "windows/help/help_resource.h"
#include "windows/help/help_viewer.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <chrono>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace tessalume;

namespace {

// The help file beside the test programs, a copy of the one the game ships.
QString ShippedHelpFile() {
    // The path comes back empty when none of the places holds a readable file, so a test can check
    // it with isEmpty. The folder of the running program is asked for, which needs the application
    // object that QTEST_MAIN makes.
    return FindHelpFile(HelpFileCandidates(QCoreApplication::applicationDirPath()));
}

// Gives the text of the first group for each match, in file order. Repeated values stay in the
// list, and the check for unique anchors depends on that.
QStringList Captures(const QString& text, const QString& pattern) {
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext()) {
        found << it.next().captured(1);
    }
    return found;
}

// The top of the anchor's block in the document, in pixels; -1 when there is no such anchor.
qreal AnchorTop(const QTextBrowser& browser, const QString& anchor) {
    QTextDocument* document = browser.document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            // Qt keeps the name of an anchor in the character format of the text it stands on, not
            // in the block, so the search has to go down to the fragments. One fragment can carry
            // several names, hence contains rather than a comparison.
            if (it.fragment().charFormat().anchorNames().contains(anchor)) {
                return document->documentLayout()->blockBoundingRect(block).top();
            }
        }
    }
    return -1;
}

// True only when the file opened and took every byte. An existing file is emptied first, and the
// file is closed when the function returns, so the caller can read it or change its permissions
// straight away.
bool WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Counts visible viewers only, because the list of top-level widgets also holds hidden windows,
// such as a viewer that was closed but not deleted.
int VisibleViewers() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<TfrmHelp*>(widget) != nullptr && widget->isVisible()) {
            ++count;
        }
    }
    return count;
}

// A valid picture of 4 x 4 pixels, made in memory so that the test needs no picture file. The size
// matters: the loading test compares it to tell that the picture was really decoded.
QByteArray SmallPng() {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

// The tests reach the parts of the viewer through findChild by object name, such as "browser" or
// "bttBack". A changed name or type gives a null pointer there, which the tests then dereference,
// so both must stay in step with the window.
class HelpViewerTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function and again before every row of its data. The language is a
    // global value, so a test may change it without putting it back.
    void init() { LanguageOffset = GermanOffset; }

    void HelpFileHoldsEveryTopicItsLinksAndPictures() {
        const QString path = ShippedHelpFile();
        QVERIFY2(!path.isEmpty(), "vorla.hlp beside the test program");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        // The decoder converts only when its result is turned into a QString. Naming the type here
        // forces that before hasError is asked; with auto the error state would be read too early.
        const QString text = utf8.decode(bytes);
        QVERIFY2(!utf8.hasError(), "the help file is UTF-8");

        const QStringList anchors = Captures(text, QStringLiteral("<a name=\"([^\"]+)\""));
        const QSet<QString> anchorSet(anchors.begin(), anchors.end());
        // A set drops repeated names, so equal sizes mean that no anchor name is used twice. With
        // a repeated name a link would have two possible targets.
        QCOMPARE(anchorSet.size(), anchors.size());
        // These are topics 0 and 13 of each manual, with the language offset 0, 1000 or 2000
        // added: 13 in the French manual is 2000 + 13 = 2013.
        for (int topic : {0, 13, 1000, 1013, 2000, 2013}) {
            QVERIFY2(anchorSet.contains(TopicAnchor(topic)), qPrintable(TopicAnchor(topic)));
        }
        // Links may lead only to anchors within the file: "#en-keys" passes when "en-keys" is
        // among the anchors. The pattern also accepts an empty href, so that such a link is found
        // and fails here instead of being passed over.
        for (const QString& link : Captures(text, QStringLiteral("href=\"([^\"]*)\""))) {
            QVERIFY2(link.startsWith(u'#') && anchorSet.contains(link.mid(1)), qPrintable(link));
        }

        // Every picture the file names is one the viewer can show.
        TfrmHelp viewer;
        viewer.ShowTopic(path, 0);
        const QStringList pictures = Captures(text, QStringLiteral("<img src=\"([^\"]+)\""));
        // Without a lower bound the loop below would pass without checking anything if the pattern
        // stopped matching the way pictures are written in the file.
        QVERIFY(pictures.size() >= 10);
        for (const QString& picture : pictures) {
            const QVariant shown = viewer.findChild<THelpBrowser*>(QStringLiteral("browser"))
                                       ->document()
                                       ->resource(QTextDocument::ImageResource, QUrl(picture));
            QVERIFY2(!shown.value<QImage>().isNull(), qPrintable(picture));
        }
    }

    void PicturesComeFromTheResourcesWithTheirGroundTransparent() {
        TfrmHelp viewer;
        viewer.ShowTopic(ShippedHelpFile(), 0);
        QTextDocument& document =
            *viewer.findChild<THelpBrowser*>(QStringLiteral("browser"))->document();
        const QImage glyph =
            document.resource(QTextDocument::ImageResource, QUrl("glyph:SB_NEU")).value<QImage>();
        QCOMPARE(glyph.size(), QSize(16, 16));
        // Row 0 is the top one, so (0, 15) is the bottom-left pixel of the 16 x 16 glyph, where
        // its ground shows. The bomb below is 20 rows high, which makes the same corner (0, 19).
        QCOMPARE(qAlpha(glyph.pixel(0, 15)), 0);
        const QImage bomb = document.resource(QTextDocument::ImageResource, QUrl("picture:ACTBMP1"))
                                .value<QImage>();
        QCOMPARE(bomb.size(), QSize(21, 20));
        QCOMPARE(qAlpha(bomb.pixel(0, 19)), 0);
        // A pixel near the middle must stay visible, otherwise a picture made transparent as a
        // whole would pass the corner check too.
        QVERIFY(qAlpha(bomb.pixel(10, 10)) != 0);
        QVERIFY(document.resource(QTextDocument::ImageResource, QUrl("picture:NO_SUCH"))
                    .value<QImage>()
                    .isNull());
    }

    // An open viewer follows a change of language to the same topic in the new manual, and from
    // a place that is no topic to its contents.
    void FollowsTheLanguageToTheSameTopic_data() {
        // The topic within a manual is kept and the offset exchanged: 1013 is topic 13 of the
        // English manual and becomes 0 + 13 in the German one. The topic -1 is no real number but
        // marks the row that starts from an anchor belonging to no topic.
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("anchor");
        QTest::newRow("contents, to English") << 0 << EnglishOffset << "topic-1000";
        QTest::newRow("what is new, to French") << 13 << FrenchOffset << "topic-2013";
        QTest::newRow("English news, to German") << 1013 << GermanOffset << "topic-13";
        QTest::newRow("no topic, to French") << -1 << FrenchOffset << "topic-2000";
    }
    void FollowsTheLanguageToTheSameTopic() {
        QFETCH(int, topic);
        QFETCH(int, language);
        TfrmHelp viewer;
        viewer.ShowTopic(ShippedHelpFile(), topic < 0 ? 0 : topic);
        // The page is opened at its contents first, so that the browser has a source whose
        // fragment can be replaced. The result is the same file at an anchor that is no topic.
        if (topic < 0) {
            QUrl elsewhere = viewer.findChild<THelpBrowser*>(QStringLiteral("browser"))->source();
            elsewhere.setFragment(QStringLiteral("nowhere"));
            viewer.findChild<THelpBrowser*>(QStringLiteral("browser"))->setSource(elsewhere);
        }
        // The offset has to change before RefreshTexts, which works out both the new anchor and
        // the window title from it. The viewer itself was made while German was set.
        LanguageOffset = language;
        viewer.RefreshTexts();
        QTEST(viewer.findChild<THelpBrowser*>(QStringLiteral("browser"))->source().fragment(),
              "anchor");
        QCOMPARE(viewer.windowTitle(), LoadStr(language + TextId::HelpCaption));
    }

    void OpensAtTheAnchorOfTheTopic_data() {
        QTest::addColumn<int>("topic");
        for (int topic : {0, 13, 1000, 1013, 2000, 2013}) {
            QTest::newRow(qPrintable(TopicAnchor(topic))) << topic;
        }
    }
    void OpensAtTheAnchorOfTheTopic() {
        QFETCH(int, topic);
        TfrmHelp viewer;
        // The window is shown before the topic is opened, because how far the page can scroll
        // depends on the size of the viewport and the layout made for it.
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        viewer.ShowTopic(ShippedHelpFile(), topic);
        QCOMPARE(viewer.findChild<THelpBrowser*>(QStringLiteral("browser"))->source().fragment(),
                 TopicAnchor(topic));
        const qreal top = AnchorTop(*viewer.findChild<THelpBrowser*>(QStringLiteral("browser")),
                                    TopicAnchor(topic));
        QVERIFY(top >= 0);
        // The anchor stands at the top of the view, or in it when the view is scrolled to the end.
        const QScrollBar& bar =
            *viewer.findChild<THelpBrowser*>(QStringLiteral("browser"))->verticalScrollBar();
        const int height =
            viewer.findChild<THelpBrowser*>(QStringLiteral("browser"))->viewport()->height();
        // A quarter of the view is allowed as a margin: in a view 400 pixels high, scrolled to
        // 1000, the anchor may lie from 1000 up to, but not including, 1100.
        const bool atTop = top >= bar.value() && top < bar.value() + height / 4;
        // An anchor near the end of the file cannot reach the top, as the scroll bar stops at its
        // maximum. With a maximum of 1200 and the same height of 400, an anchor at 1450 is still
        // in view and passes.
        const bool inLastView =
            bar.value() == bar.maximum() && top >= bar.value() && top < bar.value() + height;
        QVERIFY2(atTop || inLastView,
                 qPrintable(QStringLiteral("anchor at %1, view at %2").arg(top).arg(bar.value())));
    }

    void BackAndForwardWalkThePagesVisited() {
        TfrmHelp viewer;
        viewer.show();
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        const QString path = ShippedHelpFile();
        viewer.ShowTopic(path, 0);
        // The first page opened must leave no step back, so an empty start page may not count as a
        // page visited.
        QVERIFY(!viewer.findChild<QPushButton*>(QStringLiteral("bttBack"))->isEnabled());
        QVERIFY(!viewer.findChild<QPushButton*>(QStringLiteral("bttForward"))->isEnabled());
        viewer.ShowTopic(path, 1000);
        // A link of the English contents.
        viewer.findChild<THelpBrowser*>(QStringLiteral("browser"))
            ->setSource(QUrl(QStringLiteral("#en-keys")));
        // The link is only a fragment, so it is resolved against the page already open and adds a
        // third place to the history: topic-0, topic-1000, en-keys.
        QCOMPARE(viewer.findChild<THelpBrowser*>(QStringLiteral("browser"))->source().fragment(),
                 QStringLiteral("en-keys"));

        QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("bttBack")),
                          Qt::LeftButton);
        QCOMPARE(viewer.findChild<THelpBrowser*>(QStringLiteral("browser"))->source().fragment(),
                 QStringLiteral("topic-1000"));
        QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("bttBack")),
                          Qt::LeftButton);
        QCOMPARE(viewer.findChild<THelpBrowser*>(QStringLiteral("browser"))->source().fragment(),
                 QStringLiteral("topic-0"));
        // Two steps back from the third place reach the first one, where Back must be off and
        // Forward on. One step forward then gives topic-1000, not the last place en-keys.
        QVERIFY(!viewer.findChild<QPushButton*>(QStringLiteral("bttBack"))->isEnabled());
        QVERIFY(viewer.findChild<QPushButton*>(QStringLiteral("bttForward"))->isEnabled());
        QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("bttForward")),
                          Qt::LeftButton);
        QCOMPARE(viewer.findChild<THelpBrowser*>(QStringLiteral("browser"))->source().fragment(),
                 QStringLiteral("topic-1000"));
    }

    void ContentsLeadToTheManualInTheCurrentLanguage_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("back");
        QTest::newRow("German") << 0 << "Tessalume! Hilfe"
                                << "&Zurück";
        QTest::newRow("English") << 1000 << "Tessalume! Help"
                                 << "&Back";
        QTest::newRow("French") << 2000 << "Aide de Tessalume!"
                                << "&Précédent";
    }
    void ContentsLeadToTheManualInTheCurrentLanguage() {
        QFETCH(int, offset);
        // Set before the viewer is made, because its title and button texts are compared straight
        // after construction, with no refresh in between.
        LanguageOffset = offset;
        TfrmHelp viewer;
        QTEST(viewer.windowTitle(), "title");
        QTEST(viewer.findChild<QPushButton*>(QStringLiteral("bttBack"))->text(), "back");
        // Starts away from the contents, so that the button has to move the page: with offset 1000
        // from topic-1013 to topic-1000.
        viewer.ShowTopic(ShippedHelpFile(), offset + 13);
        QTest::mouseClick(viewer.findChild<QPushButton*>(QStringLiteral("bttContents")),
                          Qt::LeftButton);
        QCOMPARE(viewer.findChild<THelpBrowser*>(QStringLiteral("browser"))->source().fragment(),
                 TopicAnchor(offset));
    }

    void TheHelpFileIsLookedForBesideTheProgramThenInTheDataFolder() {
        // The second place is found by going from the program's folder to the share folder beside
        // it, and the path is given without any "..". The order of the list is the order of the
        // search.
        QCOMPARE(HelpFileCandidates(QStringLiteral("/opt/game/bin")),
                 QStringList({"/opt/game/bin/vorla.hlp", "/opt/game/share/tessalume/vorla.hlp"}));

        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QVERIFY(QDir(prefix.path()).mkpath("bin") && QDir(prefix.path()).mkpath("share/tessalume"));
        const QStringList candidates = HelpFileCandidates(prefix.filePath("bin"));
        // Neither file exists yet, and an empty string rather than a path that fails to open
        // reports this.
        QCOMPARE(FindHelpFile(candidates), QString());
        QVERIFY(WriteFile(candidates[1], "<p>installed</p>"));
        QCOMPARE(FindHelpFile(candidates), candidates[1]);
        // A folder of that name beside the program is no help file.
        QVERIFY(QDir().mkpath(candidates[0]));
        QCOMPARE(FindHelpFile(candidates), candidates[1]);
        // The folder has to go before a file can take its name. With both files in place
        // afterwards, the one beside the program must win over the installed one.
        QVERIFY(QDir().rmdir(candidates[0]));
        QVERIFY(WriteFile(candidates[0], "<p>built</p>"));
        QCOMPARE(FindHelpFile(candidates), candidates[0]);
    }

    void NoHelpFileGivesAMessageNamingThePlacesLookedAt_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("nothing there") << "none";
        QTest::newRow("folders of that name") << "folder";
        QTest::newRow("files that cannot be read") << "unreadable";
    }
    void NoHelpFileGivesAMessageNamingThePlacesLookedAt() {
        QFETCH(QString, kind);
        // Permission bits do not keep root from reading, so the file would open and no message
        // would appear.
        if (kind == "unreadable" && geteuid() == 0) {
            QSKIP("the superuser reads every file");
        }
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QVERIFY(QDir(prefix.path()).mkpath("bin") && QDir(prefix.path()).mkpath("share/tessalume"));
        const QStringList candidates = HelpFileCandidates(prefix.filePath("bin"));
        for (const QString& candidate : candidates) {
            if (kind == "folder") {
                QVERIFY(QDir().mkpath(candidate));
            } else if (kind == "unreadable") {
                QVERIFY(WriteFile(candidate, "<p>secret</p>"));
                // The permission is taken away only after the content is written. What remains is
                // the right to write, so the file exists but cannot be opened for reading.
                QVERIFY(QFile::setPermissions(candidate, QFileDevice::WriteOwner));
            }
        }
        QWidget parent;
        // Has to stand before the call below: the message is modal, so ShowHelpTopic returns only
        // once it has been answered.
        ModalAnswer answer(QStringLiteral("OK"));
        ShowHelpTopic(&parent, candidates, 1013);
        QVERIFY(answer.Seen);
        QCOMPARE(answer.Title, QStringLiteral("Fehler"));
        // The message is German because init set that language, although topic 1013 belongs to the
        // English manual. Both places are named, one to a line, in the order of the search.
        QCOMPARE(answer.Text, QStringLiteral("Die Hilfedatei konnte nicht geöffnet werden. Gesucht "
                                             "wurde hier:\n") +
                                  candidates[0] + u'\n' + candidates[1]);
        QCOMPARE(VisibleViewers(), 0);
    }

    // A help file is a file anyone may hand the player: it shows what lies in its own folder,
    // a page or a picture of bounded size at a time, and never waits on anything.
    void LoadsOnlyBoundedRegularFilesOfItsOwnFolder_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loaded");
        const int page = QTextDocument::HtmlResource;
        const int picture = QTextDocument::ImageResource;
        QTest::newRow("the help file") << page << "help.html" << true;
        QTest::newRow("a picture in a folder below") << picture << "pics/ok.png" << true;
        QTest::newRow("a device") << picture << "file:///dev/zero" << false;
        QTest::newRow("a pipe") << picture << "pipe.png" << false;
        QTest::newRow("a pipe as a page") << page << "pipe.html" << false;
        QTest::newRow("a file above the folder") << picture << "../outside.png" << false;
        QTest::newRow("a link out of the folder") << picture << "link.png" << false;
        QTest::newRow("a file too large") << page << "big.html" << false;
        QTest::newRow("the network") << picture << "http://example.invalid/x.png" << false;
    }
    void LoadsOnlyBoundedRegularFilesOfItsOwnFolder() {
        QFETCH(int, type);
        QFETCH(QString, url);
        QFETCH(bool, loaded);
        QTemporaryDir root;
        QDir dir(root.path());
        QVERIFY(dir.mkpath(QStringLiteral("help/pics")));
        const QString helpFile = dir.filePath(QStringLiteral("help/help.html"));
        QVERIFY(WriteFile(helpFile, "<html><body><a name=\"topic-0\">Hilfe</a></body></html>"));
        QVERIFY(WriteFile(dir.filePath(QStringLiteral("help/pics/ok.png")), SmallPng()));
        QVERIFY(WriteFile(dir.filePath(QStringLiteral("outside.png")), SmallPng()));
        // The link itself lies inside the help folder and only its target lies outside, so
        // comparing the path as written would not be enough to refuse it.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("outside.png")),
                            dir.filePath(QStringLiteral("help/link.png"))));
        // Opening a pipe for reading blocks until something opens it for writing, and nothing here
        // does. A load that tried it would hang.
        for (const char* name : {"help/pipe.png", "help/pipe.html"})
            QCOMPARE(mkfifo(QFile::encodeName(dir.filePath(QLatin1String(name))).constData(), 0600),
                     0);
        QFile big(dir.filePath(QStringLiteral("help/big.html")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte more than the limit, the smallest size that must be refused. Resizing sets the
        // length without writing the content.
        QVERIFY(big.resize(MaxHelpResourceBytes + 1));
        big.close();

        TfrmHelp viewer;
        viewer.ShowTopic(helpFile, 0);
        // A load that hangs fails the row instead of holding the whole run: it is left behind.
        auto promise = std::make_shared<std::promise<QVariant>>();
        // The thread shares ownership of the promise, so it can still set its value after the test
        // has given up waiting. A future from std::async would not do, since its destructor waits
        // for the load to finish.
        std::future<QVariant> load = promise->get_future();
        std::thread([promise, browser = viewer.findChild<THelpBrowser*>(QStringLiteral("browser")),
                     type, url] {
            promise->set_value(browser->loadResource(type, QUrl(url)));
        }).detach();
        QVERIFY2(load.wait_for(std::chrono::seconds(5)) == std::future_status::ready,
                 "the load did not return");
        const QVariant resource = load.get();
        // A refused load gives an invalid QVariant. For a picture that was loaded, the size of
        // SmallPng is compared as well; for the page a valid result is enough.
        QCOMPARE(resource.isValid(), loaded);
        if (loaded && type == QTextDocument::ImageResource)
            QCOMPARE(resource.value<QImage>().size(), QSize(4, 4));
    }

    void TheViewerIsMadeOnceAndShowsEachTopicAskedFor() {
        QWidget parent;
        const QStringList candidates = HelpFileCandidates(QCoreApplication::applicationDirPath());
        ShowHelpTopic(&parent, candidates, 1000);
        const QList<TfrmHelp*> viewers = parent.findChildren<TfrmHelp*>();
        QCOMPARE(viewers.size(), 1);
        QVERIFY(viewers[0]->isVisible());
        QCOMPARE(
            viewers[0]->findChild<THelpBrowser*>(QStringLiteral("browser"))->source().fragment(),
            QStringLiteral("topic-1000"));
        // Closing must only hide the viewer. The second call is expected to find it again, which
        // comparing the lists of pointers shows: same object, and no second one beside it.
        viewers[0]->close();
        ShowHelpTopic(&parent, candidates, 2013);
        QCOMPARE(parent.findChildren<TfrmHelp*>(), viewers);
        QVERIFY(viewers[0]->isVisible());
        QCOMPARE(
            viewers[0]->findChild<THelpBrowser*>(QStringLiteral("browser"))->source().fragment(),
            QStringLiteral("topic-2013"));
    }
};

QTEST_MAIN(HelpViewerTest)
#include "qtest_help_viewer.moc"
