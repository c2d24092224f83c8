/*
 * Stands in for the view in tests: it draws and plays nothing, but notes calls as text lines and
 * answers questions from fields a test can set, such as TickResult, Shift or ConfirmAnswer. Some
 * calls also keep a value or a count, which saves a test from parsing the lines.
 */
#include "core/support_fake_view.h"

#include <stdexcept>

std::vector<std::string> FakeView::Matching(const std::vector<std::string>& prefixes) const {
    std::vector<std::string> result;
    for (const std::string& event : Events) {
        for (const std::string& prefix : prefixes) {
            if (event.rfind(prefix, 0) == 0) {
                result.push_back(event);
                break;
            }
        }
    }
    return result;
}

// Drops what was recorded but leaves the prepared answers, the OnTick callback and UndoEnabled as
// they are.
void FakeView::Clear() {
    Events.clear();
    ReportedPoints.clear();
    Registrations = 0;
    Ticks = 0;
}

void FakeView::DrawStone(const Stone& stone, int dx, int dy) {
    // RecordDrawing mutes this line and those of CopyGround and DrawBreakFrame; RepaintField
    // writes its line regardless.
    if (RecordDrawing) {
        Add("draw " + std::to_string(stone.Index) + " dx=" + std::to_string(dx) +
            " dy=" + std::to_string(dy));
    }
}

void FakeView::CopyGround(int x, int y, int width, int height) {
    if (RecordDrawing) {
        Add("ground " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) +
            " " + std::to_string(height));
    }
}

void FakeView::DrawBreakFrame(int frame, int x, int y) {
    if (RecordDrawing) {
        Add("break " + std::to_string(frame) + " " + std::to_string(x) + " " + std::to_string(y));
    }
}

void FakeView::RepaintField() {
    Add("repaint");
}

bool FakeView::WaitForTick(int intervalMs) {
    ++Ticks;
    Add("tick " + std::to_string(intervalMs));
    // The tick is counted and noted before the callback runs, so OnTick can act on a given tick by
    // its number. TickResult is read afterwards, so the callback can still change this call's
    // answer.
    if (OnTick) {
        OnTick();
    }
    return TickResult;
}

void FakeView::SetMessage(int textId) {
    Add("msg " + std::to_string(textId));
}
void FakeView::RepaintStatusNow() {
    Add("status-now");
}
void FakeView::UpdateStatusCounts() {
    Add("counts");
}
void FakeView::SetBusyCursor(bool busy) {
    Add(busy ? "busy 1" : "busy 0");
}
void FakeView::SetFieldTooltips(bool on) {
    Add(on ? "tooltips 1" : "tooltips 0");
}

void FakeView::SetUndoEnabled(bool enabled) {
    UndoEnabled = enabled;
    Add(enabled ? "undo-enabled 1" : "undo-enabled 0");
}

void FakeView::PlaySound(const char* name) {
    Add(std::string("sound ") + name);
    // The line is noted before the throw, so a failed sound still appears in the record.
    if (!ThrowOnSound.empty() && ThrowOnSound == name) {
        throw std::runtime_error("no sound device");
    }
}

void FakeView::Beep() {
    Add("beep");
}
bool FakeView::ShiftHeld() {
    return Shift;
}

bool FakeView::ConfirmUndoAfterEnd() {
    Add("confirm");
    return ConfirmAnswer;
}

// Only notes the call and returns, so the caller runs on.
void FakeView::FailAndQuit(int textId) {
    Add("fail " + std::to_string(textId));
}
bool FakeView::HintsVisible() {
    return HintsOpen;
}
void FakeView::ShowHintsFor(int index) {
    Add("hints " + std::to_string(index));
}
void FakeView::ShowStoneInfo(int index) {
    Add("info " + std::to_string(index));
}
bool FakeView::CountDownPresent() {
    return CountDownShown;
}
void FakeView::StopCountDown() {
    Add("stop-countdown");
}
void FakeView::ResumeCountDown() {
    Add("resume-countdown");
}
void FakeView::RepaintRamp() {
    Add("ramp");
}

void FakeView::ReportMovePoints(int points) {
    ReportedPoints.push_back(points);
    Add("points " + std::to_string(points));
}

void FakeView::RegisterGameResult() {
    ++Registrations;
    Add("register");
}
