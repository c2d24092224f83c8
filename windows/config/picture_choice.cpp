// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/config/picture_choice.h"

#include "settings/strings.h"
#include "settings/text_ids.h"

#include <QDir>
#include <QFileDialog>

namespace tessalume {

namespace {

// "All pictures", the third filter of the list.
constexpr int ChosenFilter = 2;

} // namespace

// Takes the parts two at a time: "Photos|*.jpg;*.png" becomes "Photos (*.jpg *.png)". A last
// description without patterns is dropped, and an empty string gives an empty list.
QStringList PictureFilters(const QString& pairs) {
    const QStringList parts = pairs.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(u';', u' ');
        const QString description = parts[i].trimmed();
        // Qt reads the patterns from the parentheses, so a description that already has some is
        // kept as it stands and its separate patterns go unused.
        filters << (description.contains(u'(')
                        ? description
                        : description + QStringLiteral(" (%1)").arg(patterns));
    }
    return filters;
}

std::optional<QString> ChoosePictureFile(QWidget* parent, const PictureRequest& request) {
    QFileDialog dialog(parent, request.Title, request.Folder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setDefaultSuffix(QStringLiteral("jpg"));
    const QStringList filters = PictureFilters(Text(TextId::CfgPictureFilter));
    dialog.setNameFilters(filters);
    // A list with fewer than three filters leaves the dialog's own selection in place instead of
    // indexing past the end.
    if (filters.size() > ChosenFilter)
        dialog.selectNameFilter(filters[ChosenFilter]);
    if (!request.Selected.isEmpty())
        dialog.selectFile(request.Selected);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // Redundant separators and "." or ".." steps are removed from the path before it is returned.
    return QDir::cleanPath(dialog.selectedFiles().constFirst());
}

} // namespace tessalume
