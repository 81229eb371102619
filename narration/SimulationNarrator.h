// What a screen reader is told of the simulation, in whole sentences a
// pupil can follow: the start screen in two, each time it is drawn; the
// screen's new words as they appear, less the credit line and the clock
// times; that the ball moves, and that F10 stopped it; in a slow run, each
// bounce's wall as the ball meets it (a fast one is too quick to follow);
// at the end of a run,
// the walls it bounced off in order (the lesson's model), where it stopped
// and its figures, by the lesson's rule for the same table (which the tests
// hold against the model); what the prompt's 1 and 9
// do; that an arrow key met the table's limit; a description of the
// table, the settings, the phase and the last outcome, which can be read
// again at any time; and the path so far, wall by wall, said when asked. It reads only the console:
// the simulation learns nothing of it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "console/Narrator.h"
#include "console/ScreenWords.h"
#include "lesson/model/TableOutcome.h"

namespace narration {

class SimulationNarrator : public console::Narrator {
  public:
    SimulationNarrator();
    bool Update(const console::Console& console) override;
    const std::string& Said() const override { return said_; }
    const std::string& Description() const override { return description_; }
    const std::string& Path() const override { return path_; }

  private:
    enum class Phase { Starting, Sizing, Running, Prompt };
    // What the screen shows, as last read.
    struct Reading {
        std::optional<int> width, height;
        std::string speed, grid, trail;
        bool started = false, ended = false, prompt = false;
        Phase phase = Phase::Starting;
    };
    struct ScreenTexts {
        std::string credit, width, height, speed, grid, trail, start, end, prompt, slow;
    };
    Reading Read() const;
    std::string LimitMet(const std::string& key) const;
    std::string Describe(const Reading& now) const;
    std::string BouncesMet(std::uint64_t beeps, const Reading& now);

    ScreenTexts texts_;  // UTF-8
    console::ScreenWords words_;
    bool endedBefore_ = false;  // the end time stood at the last reading
    Phase phaseBefore_ = Phase::Starting;
    int runWidth_ = 1, runHeight_ = 1;  // the table as last read whole
    std::uint64_t beepsBeforeRun_ = 0;
    std::uint64_t keysRead_ = 0;  // as of the last whole reading of the size
    std::uint64_t keysSeen_ = 0;  // as of the last update
    std::uint64_t beepsSeen_ = 0;
    std::string outcome_;                     // of the last run that reached its corner
    std::vector<lesson::Bounce> runBounces_;  // of the run, as the model steps it
    std::size_t bouncesSaid_ = 0;             // of them, already met
    std::uint64_t beepsHeard_ = 0;            // by the last one met
    std::string pathSummary_;                 // how the run stands, or how the last one ended
    std::string said_, description_, path_;
};

}  // namespace narration
