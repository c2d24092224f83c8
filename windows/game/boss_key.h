// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>
#include <functional>

class QWidget;

namespace tessalume {

// The boss key's disguise of the game window: the title and icon of a word-processor document
// while it sits in the task bar. Once put on in a run, every restore takes it off again.
class BossKeyDisguise {
public:
    // The program's icon in all its sizes, which the window takes back; made at its first need
    // (its large sizes cost more than the first frame may).
    void SetProgramIcon(std::function<QIcon()> icon) { programIcon_ = std::move(icon); }
    // The window poses as the document and goes to the task bar.
    void PutOn(QWidget& window);
    // The window restored: with the disguise put on in this run, it gets title and the
    // program's icon back; false without one.
    bool TakeOff(QWidget& window, const QString& title);
    bool Active() const { return active_; }

private:
    bool active_ = false;
    std::function<QIcon()> programIcon_;
};

} // namespace tessalume
