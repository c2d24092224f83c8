// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/help/help_viewer.h"

#include "pictures/colour_key.h"
#include "resources/resource_lookup.h"
#include "settings/language.h"
#include "settings/strings.h"
#include "settings/text_ids.h"
#include "ui/message_boxes.h"
#include "ui/screen_fit.h"
#include "windows/help/help_resource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace tessalume {

namespace {

// Finds the manual, shows it in a browser window and moves between its topics. ShowHelpTopic picks
// the first readable file and passes it to the single viewer, whose ShowTopic turns the context
// number into an anchor and loads the page. The page's pictures come back through loadResource,
// which serves two private schemes from the program's resources and leaves the rest to
// LoadHelpResource. Topic numbers lie in one block per language, so FollowLanguage can find the
// same topic again by its place in the block.
constexpr QSize ViewerSize(620, 560);
constexpr int Spacing = 6;
const QString PictureScheme = QStringLiteral("picture");
const QString GlyphScheme = QStringLiteral("glyph");

bool IsReadableFile(const QString& path) {
    QFile file(path);
    // isFile turns away folders, and opening the file shows whether it may really be read.
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly);
}

} // namespace

// The order is the order of search: beside the program first, then the shared folder. For a
// program in /usr/bin the second place is below /usr/share/tessalume, once cleanPath has removed
// the two dots.
QStringList HelpFileCandidates(const QString& programFolder) {
    const QDir folder(programFolder);
    const QString name = QString::fromLatin1(HelpFileName);
    return {QDir::cleanPath(folder.filePath(name)),
            QDir::cleanPath(folder.filePath(QStringLiteral("../share/tessalume/") + name))};
}

QString FindHelpFile(const QStringList& candidates) {
    for (const QString& candidate : candidates) {
        if (IsReadableFile(candidate)) {
            return candidate;
        }
    }
    return {};
}

QString TopicAnchor(int contextNumber) {
    return QStringLiteral("topic-%1").arg(contextNumber);
}

QVariant THelpBrowser::loadResource(int type, const QUrl& name) {
    const bool glyph = name.scheme() == GlyphScheme;
    if (type != QTextDocument::ImageResource || (!glyph && name.scheme() != PictureScheme)) {
        // Names in a page are relative to it, while LoadHelpResource accepts only URLs of local
        // files. The private schemes land here as well when something other than an image is asked
        // for, and yield nothing.
        return LoadHelpResource(type, source().resolved(name), helpFolder_);
    }
    QImage picture = ResourceImage(name.path());
    // A strip 48 wide and 16 high gives the square of 16 x 16 at its left.
    if (glyph && !picture.isNull()) {
        // The normal image is the leftmost of the three square ones.
        picture = picture.copy(0, 0, picture.height(), picture.height());
    }
    return TransparentByBottomLeft(picture);
}

TfrmHelp::TfrmHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    bttBack = new QPushButton(this);
    bttBack->setObjectName(QStringLiteral("bttBack"));
    bttForward = new QPushButton(this);
    bttForward->setObjectName(QStringLiteral("bttForward"));
    bttContents = new QPushButton(this);
    bttContents->setObjectName(QStringLiteral("bttContents"));
    browser = new THelpBrowser(this);
    browser->setObjectName(QStringLiteral("browser"));
    // Links are followed inside the browser, so their targets pass through loadResource; those to
    // the outside are not handed to the desktop.
    browser->setOpenLinks(true);
    browser->setOpenExternalLinks(false);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(Spacing);
    for (QPushButton* button : {bttBack, bttForward, bttContents}) {
        // Reached by Tab but not by a click, so the page keeps the scrolling keys after a button
        // is pressed.
        button->setFocusPolicy(Qt::TabFocus);
        buttons->addWidget(button);
    }
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(Spacing, Spacing, Spacing, Spacing);
    layout->setSpacing(Spacing);
    layout->addLayout(buttons);
    layout->addWidget(browser);

    bttBack->setEnabled(false);
    bttForward->setEnabled(false);
    connect(browser, &QTextBrowser::backwardAvailable, bttBack, &QWidget::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, bttForward, &QWidget::setEnabled);
    connect(bttBack, &QPushButton::clicked, browser, &QTextBrowser::backward);
    connect(bttForward, &QPushButton::clicked, browser, &QTextBrowser::forward);
    connect(bttContents, &QPushButton::clicked, this, &TfrmHelp::bttContentsClick);

    // No help file is set yet, so this fills in the texts and FollowLanguage returns at once.
    RefreshTexts();
    resize(ViewerSize);
}

void TfrmHelp::ShowTopic(const QString& helpFile, int contextNumber) {
    helpFile_ = helpFile;
    // Must come before setSource, which loads the page through loadResource and so already needs
    // the folder.
    browser->SetHelpFolder(QFileInfo(helpFile).absolutePath());
    QUrl page = QUrl::fromLocalFile(helpFile);
    page.setFragment(TopicAnchor(contextNumber));
    // The type is given so that Qt does not have to guess it from the file's name.
    browser->setSource(page, QTextDocument::HtmlResource);
}

void TfrmHelp::RefreshTexts() {
    setWindowTitle(Text(TextId::HelpCaption));
    bttBack->setText(Text(TextId::HelpBack));
    bttForward->setText(Text(TextId::HelpForward));
    bttContents->setText(Text(TextId::HelpContents));
    FollowLanguage();
}

void TfrmHelp::FollowLanguage() {
    if (helpFile_.isEmpty()) {
        return;
    }
    // The same topic in the manual of the new language; a place that is no topic goes to the
    // contents.
    static const QRegularExpression topic(QStringLiteral("^topic-(\\d+)$"));
    const QRegularExpressionMatch shown = topic.match(browser->source().fragment());
    // The remainder is the topic's place within its block. If blocks were 1000 long and the new
    // language began at 2000, topic-1023 would give 23 and lead to topic-2023. Without a match the
    // place is 0, the contents.
    const int contextNumber =
        LanguageOffset + (shown.hasMatch() ? shown.captured(1).toInt() % StringBlockSize : 0);
    // When the topic already has the right number, another jump would only scroll the reader back
    // to its start.
    if (browser->source().fragment() != TopicAnchor(contextNumber)) {
        ShowTopic(helpFile_, contextNumber);
    }
}

void TfrmHelp::bttContentsClick() {
    if (!helpFile_.isEmpty()) {
        ShowTopic(helpFile_, LanguageOffset);
    }
}

void ShowHelpTopic(QWidget* parent, const QStringList& candidates, int contextNumber) {
    // Searched at each call, so a manual put in place while the game runs is found.
    const QString helpFile = FindHelpFile(candidates);
    if (helpFile.isEmpty()) {
        QStringList places;
        for (const QString& candidate : candidates) {
            places << QDir::toNativeSeparators(candidate);
        }
        ShowError(parent, Text(TextId::HelpFileMissing).arg(places.join(QLatin1Char('\n'))));
        return;
    }
    // One viewer for the game: it belongs to the window that first asked for it.
    static QPointer<TfrmHelp> viewer;
    // The parent deletes the viewer along with itself; QPointer then turns null and the next call
    // makes a new one, where a plain pointer would dangle.
    if (viewer == nullptr) {
        viewer = new TfrmHelp(parent);
    }
    viewer->ShowTopic(helpFile, contextNumber);
    // Its size is in pixels of the layout: on a screen of several device pixels per pixel it may
    // be taller than the screen.
    FitOnScreen(*viewer);
    viewer->show();
    // show() does nothing for a viewer that is already open, which may lie behind the game window.
    viewer->raise();
    viewer->activateWindow();
}

} // namespace tessalume
