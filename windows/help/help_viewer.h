// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/language_switch.h"

#include <QStringList>
#include <QTextBrowser>
#include <QWidget>

class QPushButton;

namespace tessalume {

// The help file: one HTML document with an anchor "topic-<n>" for every topic number n.
inline constexpr const char* HelpFileName = "vorla.hlp";

// Where the help file of a program in programFolder may lie, in the order it is looked for:
// beside the program (the game as built), then in the data folder of a game installed with its
// program in <prefix>/bin, that is <prefix>/share/tessalume.
QStringList HelpFileCandidates(const QString& programFolder);
// The first candidate that is a file the game can read; empty when there is none.
QString FindHelpFile(const QStringList& candidates);
// The anchor of a topic number in the help file.
QString TopicAnchor(int contextNumber);

// The help file's text browser. Besides the pictures beside the file it shows the game's own
// pictures by resource name: "picture:ACTBMP1" a whole picture, "glyph:SB_NEU" the normal image
// of a tool-bar glyph; their ground, the bottom-left pixel, is transparent.
// Everything else comes only from the help file's own folder (LoadHelpResource).
class THelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    using QTextBrowser::QTextBrowser;

    // The folder pages and pictures may come from.
    void SetHelpFolder(const QString& folder) { helpFolder_ = folder; }
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString helpFolder_;
};

// The help viewer: the help file at a topic, with the way back and forward through the topics
// and links visited, and the way back to the manual in the current language.
class TfrmHelp : public QWidget {
    Q_OBJECT
public:
    explicit TfrmHelp(QWidget* parent = nullptr);

    // Shows the topic of the help file, a file FindHelpFile has found.
    void ShowTopic(const QString& helpFile, int contextNumber);
    void RefreshTexts();
    // The topic shown moves to the manual of the language of the moment.
    void FollowLanguage();
    void bttContentsClick();

private:
    // The parts, named as the window's own; tests find them by these object names.
    QPushButton* bttBack = nullptr;
    QPushButton* bttForward = nullptr;
    QPushButton* bttContents = nullptr;
    THelpBrowser* browser = nullptr;

    QString helpFile_;
    // Last, so that it leaves the language refresh before the parts go.
    TextRefresh textRefresh_{TextRefreshOrder::HelpViewer, [this] { RefreshTexts(); }};
};

// Opens the help viewer of parent (made on first use and kept) at the topic, with the first of
// the candidates that can be read; when none can, an error box names every place looked at.
void ShowHelpTopic(QWidget* parent, const QStringList& candidates, int contextNumber);

} // namespace tessalume
