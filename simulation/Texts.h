// Every text the program shows, in code page 932. They stand readable in the
// words table of the screen and are converted once, when the simulation starts.
#pragma once

#include <string>

namespace simulation {

struct Texts {
    Texts();

    std::string speedKey, blankKey, gridKey, endKey, trailKey;  // function-key labels
    std::string rule, title, credit;
    std::string instruction1, instruction2, instruction3, instruction4;
    std::string interrupt1, interrupt2;
    std::string widthLabel, heightLabel;
    std::string speedLine, gridLine, trailLine;
    std::string fast, slow, present, none;
    std::string startTimeHeading, endTimeHeading;
    std::string prompt;
    std::string yes, no;  // the end prompt's answers
};

}  // namespace simulation
