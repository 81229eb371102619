/*
 * Fills the texts the simulation prints by passing entries of the Japanese words table through
 * ToCp932, one assignment for each field.
 */
#include "Texts.h"

#include "console/Cp932.h"
#include "words/ScreenTexts.h"

namespace simulation {

using console::ToCp932;

Texts::Texts() {
    const words::ScreenTexts& t = words::ja::kScreenTexts;
    // A field added to Texts needs its own line here: a string left out stays empty, and nothing
    // reports it.
    speedKey = ToCp932(t.speedKey.c_str());
    blankKey = ToCp932(t.blankKey.c_str());
    gridKey = ToCp932(t.gridKey.c_str());
    endKey = ToCp932(t.endKey.c_str());
    trailKey = ToCp932(t.trailKey.c_str());
    rule = ToCp932(t.rule.c_str());
    title = ToCp932(t.title.c_str());
    credit = ToCp932(t.credit.c_str());
    instruction1 = ToCp932(t.instruction1.c_str());
    instruction2 = ToCp932(t.instruction2.c_str());
    instruction3 = ToCp932(t.instruction3.c_str());
    instruction4 = ToCp932(t.instruction4.c_str());
    interrupt1 = ToCp932(t.interrupt1.c_str());
    interrupt2 = ToCp932(t.interrupt2.c_str());
    widthLabel = ToCp932(t.widthLabel.c_str());
    heightLabel = ToCp932(t.heightLabel.c_str());
    speedLine = ToCp932(t.speedLine.c_str());
    gridLine = ToCp932(t.gridLine.c_str());
    trailLine = ToCp932(t.trailLine.c_str());
    fast = ToCp932(t.fast.c_str());
    slow = ToCp932(t.slow.c_str());
    present = ToCp932(t.present.c_str());
    none = ToCp932(t.none.c_str());
    startTimeHeading = ToCp932(t.startTimeHeading.c_str());
    endTimeHeading = ToCp932(t.endTimeHeading.c_str());
    prompt = ToCp932(t.prompt.c_str());
    // ConfirmEnd compares these two with the key read, byte for byte, so they need the same
    // encoding as the keys and must each be a single character; a longer answer would never match.
    yes = ToCp932(t.yes.c_str());
    no = ToCp932(t.no.c_str());
}

}  // namespace simulation
