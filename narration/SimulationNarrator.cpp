#include "SimulationNarrator.h"

#include <vector>

#include "console/Console.h"
#include "lesson/model/OutcomeSentence.h"
#include "lesson/model/Rule.h"
#include "simulation/TableRules.h"
#include "words/NarrationWords.h"
#include "words/ScreenTexts.h"

namespace narration {
namespace {

constexpr int kSmallest = simulation::rules::kSmallestSide;
constexpr int kLargest = simulation::rules::kLargestSide;

// The parts of a text between its separators (no stream: the page would carry a locale).
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t begin = 0;
    for (std::size_t end; (end = text.find(separator, begin)) != std::string::npos; begin = end + 1)
        if (end > begin) parts.push_back(text.substr(begin, end - begin));
    if (begin < text.size()) parts.push_back(text.substr(begin));
    return parts;
}

std::vector<std::string> WordsOf(const std::string& line) {
    return Split(line, ' ');
}

// The word after `label` in the line, "" if the label is not there.
std::string After(const std::vector<std::string>& words, const std::string& label) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i] == label) return words[i + 1];
    return "";
}

std::optional<int> Number(const std::string& word) {
    if (word.size() != 1 || word[0] < '0' || word[0] > '9') return std::nullopt;
    return word[0] - '0';
}

bool IsTime(const std::string& word) {
    return word.find(':') != std::string::npos;
}

}  // namespace

SimulationNarrator::SimulationNarrator() {
    const words::ScreenTexts& t = words::ja::kScreenTexts;
    // The option lines begin with their keys' labels.
    texts_ = {t.credit,   t.widthLabel,       t.heightLabel,    t.speedKey, t.gridKey,
              t.trailKey, t.startTimeHeading, t.endTimeHeading, t.prompt};
}

SimulationNarrator::Reading SimulationNarrator::Read() const {
    Reading r;
    for (const std::string& line : words_.Lines()) {
        const std::vector<std::string> words = WordsOf(line);
        if (words.empty()) continue;
        if (words[0] == texts_.width) {
            r.width = Number(After(words, texts_.width));
            r.height = Number(After(words, texts_.height));
        } else if (words[0] == texts_.speed) {
            r.speed = After(words, texts_.speed);
        } else if (words[0] == texts_.grid) {
            r.grid = After(words, texts_.grid);
        } else if (words[0] == texts_.trail) {
            r.trail = After(words, texts_.trail);
        } else if (words.size() == 2 && words[0] == texts_.start && IsTime(words[1])) {
            r.started = true;
        } else if (words.size() == 2 && words[0] == texts_.end && IsTime(words[1])) {
            r.ended = true;
        } else if (line == texts_.prompt) {
            r.prompt = true;
        }
    }
    const bool drawn =
        r.width && r.height && !r.speed.empty() && !r.grid.empty() && !r.trail.empty();
    r.phase = r.prompt            ? Phase::Prompt
              : r.started         ? Phase::Running
              : drawn && !r.ended ? Phase::Sizing
                                  : Phase::Starting;
    return r;
}

// After an arrow that left the table as it stood: whether it was at that arrow's limit.
std::string SimulationNarrator::LimitMet(const std::string& key) const {
    const bool across = (key == console::keys::kRight && runWidth_ == kLargest) ||
                        (key == console::keys::kLeft && runWidth_ == kSmallest);
    const bool up = (key == console::keys::kUp && runHeight_ == kLargest) ||
                    (key == console::keys::kDown && runHeight_ == kSmallest);
    if (!across && !up) return "";
    return words::Format(words::ja::kNarrationWords.limit, across ? texts_.width : texts_.height,
                         std::to_string(kSmallest), std::to_string(kLargest));
}

std::string SimulationNarrator::Describe(const Reading& now) const {
    const words::NarrationWords& w = words::ja::kNarrationWords;
    const char* doing = now.phase == Phase::Sizing    ? w.sizing
                        : now.phase == Phase::Running ? w.running
                                                      : w.prompt;
    return words::Format(w.size, texts_.width, std::to_string(runWidth_), texts_.height,
                         std::to_string(runHeight_)) +
           words::Format(w.settings, texts_.speed, now.speed, texts_.grid, now.grid, texts_.trail,
                         now.trail) +
           doing + (outcome_.empty() ? "" : words::Format(w.lastOutcome, outcome_));
}

bool SimulationNarrator::Update(const console::Console& console) {
    const bool changed = words_.Update(console);
    // Most presents change no word and follow no key: nothing to read again.
    if (!changed && console.KeysRead() == keysSeen_) {
        said_.clear();
        return false;
    }
    keysSeen_ = console.KeysRead();
    const Reading now = Read();
    said_.clear();
    // The size is read whole, never halfway through a redraw.
    std::string limit;
    if (now.phase == Phase::Sizing && now.width && now.height) {
        beepsBeforeRun_ = console.Beeps();  // nothing beeps before the ball moves
        const bool unchanged = *now.width == runWidth_ && *now.height == runHeight_;
        if (console.KeysRead() != keysRead_ && unchanged) limit = LimitMet(console.LastKeyRead());
        keysRead_ = console.KeysRead();
        runWidth_ = *now.width;
        runHeight_ = *now.height;
    }
    // A run that reached its corner has beeped at each of its bounces and once there.
    std::string outcome;
    if (now.ended && !endedBefore_ && now.started) {
        const lesson::RuleOutcome run = lesson::ByTheRule(runWidth_, runHeight_);
        if (console.Beeps() - beepsBeforeRun_ >= static_cast<std::uint64_t>(run.beeps) + 1) {
            outcome = lesson::OutcomeSentence(run, lesson::Language::Japanese);
            outcome_ = outcome;
        }
    }
    if (changed) {
        for (const std::string& line : Split(words_.NewLines(), '\n')) {
            if (line == texts_.credit) continue;
            if (!outcome.empty() && line.rfind(texts_.end + " ", 0) == 0) {
                said_ += outcome + "\n";
                outcome.clear();
            }
            said_ += line + "\n";
        }
    }
    if (!outcome.empty()) said_ += outcome + "\n";
    said_ += limit;
    if (!said_.empty() && said_.back() == '\n') said_.pop_back();
    endedBefore_ = now.ended;
    // Halfway through a start screen's drawing, the last description stands.
    std::string description = now.phase == Phase::Starting ? description_ : Describe(now);
    const bool describedAnew = description != description_;
    description_ = std::move(description);
    return !said_.empty() || describedAnew;
}

}  // namespace narration
