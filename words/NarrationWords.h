// What the narrator says of the program's screen that the screen does not
// say itself: what the phase asks of the pupil, the table and the settings
// as one description, and that an arrow met the table's limit. Japanese
// alone, as the screen is.
#pragma once

#include "Sentence.h"

namespace words {

struct NarrationWords {
    Text welcome;             // the start screen, in at most two sentences
    Text stopped;             // F10 cut the run short
    Sentence<1> wallMet;      // {} the wall a slow run's ball has just met: "上のかべ"
    Sentence<3> limit;        // {} the side's label, {} {} its smallest and largest
    Text sizing;              // what the sizing loop waits for
    Text running;             // while the ball moves
    Text prompt;              // what the end prompt asks
    Sentence<4> size;         // {} {} the width's label and value, {} {} the height's
    Sentence<6> settings;     // {} {} speed, {} {} grid, {} {} trace: label and value
    Sentence<1> lastOutcome;  // {} how the last run ended
    Sentence<2> settingChanged;  // {} a setting's label, {} its new value: "軌跡をなしにしました。"
    // The path so far, asked for: before any run, then as the ball goes.
    Text notYet;
    Text noBounceYet;
    // {} the bounces met (BounceCount), {} their walls in order: the line F2 says
    // (the walls follow it, one a line, for a list to walk)
    Sentence<2> soFar;
};

namespace ja {
extern const NarrationWords kNarrationWords;
}

}  // namespace words
