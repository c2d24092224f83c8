// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace tessalume {

// What the open-picture dialog of the configuration dialog is asked for.
struct PictureRequest {
    QString Title;
    // The folder it starts in and the file it offers; empty for the dialog's own choice.
    QString Folder;
    QString Selected;
};

// Asks for an existing file; the full path, or nothing when the player cancelled.
using PictureChoice = std::function<std::optional<QString>(QWidget*, const PictureRequest&)>;

// The name filters of a list "description|patterns|description|patterns…", each as
// "description (patterns)" with the patterns apart by blanks.
QStringList PictureFilters(const QString& pairs);

// The open-picture dialog: the filters of text 251, the third of them chosen.
std::optional<QString> ChoosePictureFile(QWidget* parent, const PictureRequest& request);

} // namespace tessalume
