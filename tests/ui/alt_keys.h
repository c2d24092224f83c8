// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace tessalume {

// The Alt keys a window offers: a key that two of its texts shown at the same time both mark
// reaches only one of them, so Alt with that letter never does what the other text promises.
namespace alt_keys {

// The letter a single "&" marks ("&&" is an ampersand), in lower case; null when none.
inline QChar Marked(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') {
                return text[i + 1].toLower();
            }
            ++i;
        }
    }
    return {};
}

// The clashes among the texts the window shows now, one entry a key: "s: &Spalten | &Sichern".
inline QStringList ShownClashes(QWidget& window) {
    QMap<QChar, QStringList> owners;
    const auto note = [&](const QString& text) {
        const QChar key = Marked(text);
        if (!key.isNull()) {
            owners[key] << text;
        }
    };
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        // Windows of their own that the window owns offer their keys apart.
        if (widget->window() != &window || !widget->isVisibleTo(&window)) {
            continue;
        }
        if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
            note(button->text());
        } else if (const auto* label = qobject_cast<QLabel*>(widget)) {
            note(label->text());
        } else if (const auto* group = qobject_cast<QGroupBox*>(widget)) {
            note(group->title());
        } else if (const auto* tabs = qobject_cast<QTabBar*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                note(tabs->tabText(i));
            }
        }
    }
    QStringList clashes;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        if (it->size() > 1) {
            clashes << QString(it.key()) + QStringLiteral(": ") + it->join(QStringLiteral(" | "));
        }
    }
    return clashes;
}

// The clashes of every page the window can show: each page of each of its tab widgets in turn,
// named by the page's tab text. The pages shown before are shown again afterwards.
inline QStringList Clashes(QWidget& window) {
    const QList<QTabWidget*> tabWidgets = window.findChildren<QTabWidget*>();
    if (tabWidgets.isEmpty()) {
        return ShownClashes(window);
    }
    QStringList clashes;
    for (QTabWidget* tabs : tabWidgets) {
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            for (const QString& clash : ShownClashes(window)) {
                clashes << tabs->tabText(page) + QStringLiteral(": ") + clash;
            }
        }
        tabs->setCurrentIndex(shown);
    }
    return clashes;
}

} // namespace alt_keys

} // namespace tessalume
