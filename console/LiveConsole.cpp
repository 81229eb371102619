#include "LiveConsole.h"

#include "Frame.h"
#include "KeyBar.h"
#include "TimeOfDay.h"

namespace console {

LiveConsole::LiveConsole(PixelOrder order)
    : order_(order),
      frame_(new std::uint32_t[static_cast<std::size_t>(kFrameWidth) * kFrameHeight]) {
    SetPeriodicInterval(LivePacing::kMovingInterval);
}

int LiveConsole::Run(const std::function<void(Console&)>& program) {
    try {
        program(*this);
    } catch (const ProgramEnd&) {}
    Ended();
    return 0;
}

// The program's clock is kept to real time here. A call that gives the
// program input goes back to it before it waits, and comes again a few turns
// later: the program reads each key before it is given the next, so that
// keys typed apart are never pending together (the sizing loop discards
// keys pending after an arrow key). The clock is absolute, so the wait is
// made up at the next call.
void LiveConsole::Periodic() {
    if (!started_) {
        pacing_.Start(Turn(), Now());
        started_ = true;
    }
    for (;;) {
        pacing_.NoteScreen(ScreenChanged(), Now());
        const std::size_t keysBefore = PendingKeys();
        PollAndPresent();
        Tend();
        const bool input = GetTraps().Ready() || PendingKeys() > keysBefore;
        const std::chrono::nanoseconds wait =
            pacing_.After(Turn(), Now(), input, programFrameShown_, Visible());
        SetPeriodicInterval(input ? kTurnsAfterInput : pacing_.Interval());
        if (input) return;
        const bool forKey = pacing_.Still() && EmptyKeyReads() != keyReadsSeen_;
        keyReadsSeen_ = EmptyKeyReads();
        if (!Wait(wait, forKey)) return;
    }
}

void LiveConsole::PollAndPresent() {
    TakeInput();
    if (!arrived_.empty()) {
        Give(arrived_.front());
        arrived_.pop_front();
    }
    const bool due = !programFrameShown_ || Now() - lastPresent_ >= frameInterval_;
    if ((layoutChanged_ || ScreenChanged()) && due) PresentFrame();
}

void LiveConsole::PresentFrame() {
    // Only what was drawn on is composed again: a step costs its rows.
    RowSpan drawn = composed_ ? unshown_.With(DrawnRows()) : RowSpan{0, Canvas::kHeight};
    if (!Visible()) {
        unshown_ = drawn;
    } else {
        ComposeFrame(GetCanvas(), GetText(), frame_.get(), kFrameWidth, drawn, order_);
        DrawKeyBar(*this, frame_.get() + kFrameWidth * Canvas::kHeight, kFrameWidth, order_);
        ShowFrame(frame_.get(), drawn, layoutChanged_ || !composed_);
        if (!FrameShownLater()) Narrate();
        unshown_ = {};
        composed_ = true;
        layoutChanged_ = false;
        ++framesPresented_;
    }
    if (ScreenChanged() && Turn() > 0) programFrameShown_ = true;
    MarkScreenShown();
    lastPresent_ = Now();
}

void LiveConsole::Narrate() {
    if (narrator_ && narrator_->Update(*this))
        Speak(narrator_->Said(), narrator_->Description(), narrator_->Path());
}

void LiveConsole::Arrive(Input input) {
    if (input.kind == Input::Kind::FunctionKey) PressFunctionKey(input.functionKey);
    // Bounded as the program's own queue is: a storm is not kept for minutes.
    else if (arrived_.size() < KeyQueue::kCapacity)
        arrived_.push_back(std::move(input));
}

void LiveConsole::OnWarning(std::function<void(const std::string&)> sink) {
    warn_ = std::move(sink);
    for (const std::string& sentence : warnings_) warn_(sentence);
    warnings_.clear();
}

void LiveConsole::Warn(const std::string& sentence) {
    if (warn_)
        warn_(sentence);
    else
        warnings_.push_back(sentence);
}

void LiveConsole::ClickFrame(int x, int y) {
    if (y < Canvas::kHeight || y >= kFrameHeight) return;
    if (int key = KeyAtBarX(x)) PressFunctionKey(key);
}

std::string LiveConsole::CurrentTimeOfDay() const {
    return LocalTimeOfDay();
}

}  // namespace console
