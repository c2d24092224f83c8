// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/title_bar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QToolButton>
#include <cmath>

namespace tessalume {

// The texts of a window that a player would see cut: every label, button, tab bar and group box
// it shows whose text needs more room than the widget gives it, and a title wider than the
// window's title bar. Each entry names the widget's kind and its text; none means every text is
// whole. Widgets the player cannot see (hidden, or without text) are left out.
namespace text_fit {

// The text as drawn: "&&" is an ampersand, a single "&" marks the accelerator and takes no room.
inline QString Drawn(const QString& text) {
    QString drawn;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        drawn += text[i];
    }
    return drawn;
}

// A fraction of a pixel counts: Qt elides or cuts a text that is the least bit wider than its room.
inline int Width(const QFont& font, const QString& text) {
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(text)));
}

inline bool LabelFits(const QLabel& label) {
    if (label.wordWrap()) {
        // The widest word on one line, and every line of the wrapped text.
        return label.minimumSizeHint().width() <= label.width() &&
               label.heightForWidth(label.width()) <= label.height();
    }
    // Without wrapping the size hint is exactly the room the text takes, frame and margins
    // included.
    return label.sizeHint().width() <= label.width() && label.sizeHint().height() <= label.height();
}

// The room a push button, check box or radio button gives its text.
inline int ButtonTextRoom(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    int room = 0;
    if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton*>(&button) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (!button.icon().isNull()) {
        room -= button.iconSize().width() + 4;
    }
    room += button.style()->subElementRect(contents, &option, &button).width();
    return room;
}

inline bool ButtonFits(const QAbstractButton& button) {
    if (qobject_cast<const QToolButton*>(&button) != nullptr) {
        return button.sizeHint().width() <= button.width();
    }
    return Width(button.font(), Drawn(button.text())) <= ButtonTextRoom(button) &&
           QFontMetricsF(button.font()).height() <= button.height();
}

inline QStringList ClippedTexts(const QWidget& window) {
    QStringList clipped;
    const auto shown = [&window](const QWidget* widget) { return widget->isVisibleTo(&window); };
    if (window.isWindow() && !window.windowTitle().isEmpty() &&
        TitleBarWidth(window.windowTitle(), window.windowFlags()) > window.width()) {
        clipped << QStringLiteral("title: ") + window.windowTitle();
    }
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (shown(label) && !label->text().isEmpty() && !LabelFits(*label)) {
            clipped << QStringLiteral("label: ") + label->text();
        }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (shown(button) && !button->text().isEmpty() && !ButtonFits(*button)) {
            clipped << QStringLiteral("button: ") + button->text();
        }
    }
    for (const QTabBar* tabs : window.findChildren<QTabBar*>()) {
        if (shown(tabs) && tabs->sizeHint().width() > tabs->width()) {
            QStringList texts;
            for (int i = 0; i < tabs->count(); ++i) {
                texts << tabs->tabText(i);
            }
            clipped << QStringLiteral("tabs: ") + texts.join(u'|');
        }
    }
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (shown(group) && !group->title().isEmpty() &&
            group->minimumSizeHint().width() > group->width()) {
            clipped << QStringLiteral("group: ") + group->title();
        }
    }
    return clipped;
}

} // namespace text_fit

} // namespace tessalume
