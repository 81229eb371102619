#include "SimulationNarrator.h"

#include <algorithm>

#include "console/Console.h"
#include "lesson/model/OutcomeSentence.h"
#include "lesson/model/Rule.h"
#include "lesson/model/TableOutcome.h"
#include "lesson/model/TablePath.h"
#include "simulation/TableRules.h"
#include "words/NarrationWords.h"
#include "words/ScreenTexts.h"
#include "words/Tables.h"

namespace narration {
namespace {

constexpr int kSmallest = simulation::rules::kSmallestSide;
constexpr int kLargest = simulation::rules::kLargestSide;

// The screen's lines have their words one space apart (ScreenWords folds
// them), so a word is found by its spaces.

// The word of the line that follows `label` as a word of its own, "" if none does.
std::string After(const std::string& line, const std::string& label) {
    for (std::size_t at = line.find(label); at != std::string::npos;
         at = line.find(label, at + 1)) {
        const std::size_t end = at + label.size();
        if ((at == 0 || line[at - 1] == ' ') && end < line.size() && line[end] == ' ')
            return line.substr(end + 1, line.find(' ', end + 1) - end - 1);
    }
    return "";
}

bool FirstWordIs(const std::string& line, const std::string& word) {
    return line.compare(0, word.size(), word) == 0 &&
           (line.size() == word.size() || line[word.size()] == ' ');
}

// The label as the line's first word, and something after it.
bool LabelWithValue(const std::string& line, const std::string& label) {
    return line.size() > label.size() + 1 && FirstWordIs(line, label);
}

// "開始時刻 10:23:45": the label and one word, a clock time.
bool LabelAndTime(const std::string& line, const std::string& label) {
    if (!LabelWithValue(line, label)) return false;
    const std::size_t time = label.size() + 1;
    return line.find(' ', time) == std::string::npos && line.find(':', time) != std::string::npos;
}

std::optional<int> Number(const std::string& word) {
    // Exactly one digit: "7" gives 7, while "" and "10" give nothing.
    if (word.size() != 1 || word[0] < '0' || word[0] > '9') return std::nullopt;
    return word[0] - '0';
}

}  // namespace

SimulationNarrator::SimulationNarrator() {
    const words::ScreenTexts& t = words::ja::kScreenTexts;
    // The option lines begin with their keys' labels.
    texts_ = {t.credit,   t.widthLabel,       t.heightLabel,    t.speedKey, t.gridKey,
              t.trailKey, t.startTimeHeading, t.endTimeHeading, t.prompt,   t.slow};
}

SimulationNarrator::Reading SimulationNarrator::Read() const {
    Reading r;
    for (const std::string& line : words_.Lines()) {
        if (FirstWordIs(line, texts_.width)) {
            r.width = Number(After(line, texts_.width));
            r.height = Number(After(line, texts_.height));
        } else if (FirstWordIs(line, texts_.speed)) {
            r.speed = After(line, texts_.speed);
        } else if (FirstWordIs(line, texts_.grid)) {
            r.grid = After(line, texts_.grid);
        } else if (FirstWordIs(line, texts_.trail)) {
            r.trail = After(line, texts_.trail);
        } else if (LabelAndTime(line, texts_.start)) {
            r.started = true;
        } else if (LabelAndTime(line, texts_.end)) {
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

// In a slow run, the walls met since the last reading, one short sentence
// each: a bounce is heard by one beep, two at the right wall.
std::string SimulationNarrator::BouncesMet(std::uint64_t beeps, const Reading& now) {
    std::string said;
    for (; bouncesSaid_ < runBounces_.size(); ++bouncesSaid_) {
        const lesson::Wall wall = runBounces_[bouncesSaid_].wall;
        const std::uint64_t heardBy = beepsHeard_ + (wall == lesson::Wall::Right ? 2 : 1);
        if (heardBy > beeps) break;
        beepsHeard_ = heardBy;
        if (now.speed == texts_.slow)
            said += words::Format(words::ja::kNarrationWords.wallMet,
                                  lesson::WallName(wall, words::ja::kFigureWords)) +
                    "\n";
    }
    return said;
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
    // Most presents change no word and follow no key or beep: nothing to read again.
    if (!changed && console.KeysRead() == keysSeen_ && console.Beeps() == beepsSeen_) {
        said_.clear();
        return false;
    }
    keysSeen_ = console.KeysRead();
    beepsSeen_ = console.Beeps();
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
    // One that ended short of it was stopped by F10.
    std::string outcome;
    bool stopped = false;
    if (now.ended && !endedBefore_ && now.started) {
        const lesson::RuleOutcome run = lesson::ByTheRule(runWidth_, runHeight_);
        if (console.Beeps() - beepsBeforeRun_ >= static_cast<std::uint64_t>(run.beeps) + 1) {
            outcome = lesson::OutcomeSentence(run, words::ja::kFigureWords);
            outcome_ = outcome;
            // The path first, wall by wall, as the model steps it.
            const std::string path =
                lesson::PathSentence(lesson::Describe(lesson::ModelPath(runWidth_, runHeight_)),
                                     words::ja::kFigureWords);
            pathSummary_ = path + outcome;  // one line: its list follows
            if (!path.empty()) outcome = path + "\n" + outcome;
            bouncesSaid_ = runBounces_.size();
        } else {
            stopped = true;
        }
    }
    const words::NarrationWords& w = words::ja::kNarrationWords;
    const bool entered = now.phase != phaseBefore_;
    if (entered && now.phase == Phase::Sizing) {
        // A start screen drawn anew: its lines, sentences cut at their ends,
        // in two sentences instead.
        said_ = std::string(w.welcome) + "\n";
    } else {
        if (entered && now.phase == Phase::Running) {
            said_ += std::string(w.running) + "\n";
            runBounces_ = lesson::Describe(lesson::ModelPath(runWidth_, runHeight_)).bounces;
            bouncesSaid_ = 0;
            beepsHeard_ = 0;
        }
        // Stopped, the bounces heard up to the stop: the last perhaps not yet counted.
        if (now.phase == Phase::Running || stopped) {
            said_ += BouncesMet(console.Beeps() - beepsBeforeRun_, now);
            std::string walls;
            for (std::size_t k = 0; k < bouncesSaid_ && k < runBounces_.size(); ++k)
                walls += (k ? std::string(words::ja::kFigureWords.listSeparator) : std::string()) +
                         lesson::WallHeading(runBounces_[k].wall, words::ja::kFigureWords);
            pathSummary_ =
                bouncesSaid_ == 0
                    ? std::string(w.noBounceYet)
                    : words::Format(w.soFar,
                                    lesson::BounceCount(bouncesSaid_, words::ja::kFigureWords),
                                    walls);
        }
        if (stopped) {
            said_ += std::string(w.stopped) + "\n";
            pathSummary_ += w.stopped.c_str();
        }
        // A start screen halfway drawn says nothing: it is said whole once it is up.
        static const std::string kNone;
        const std::string& lines = changed && now.phase != Phase::Starting ? words_.NewLines() : kNone;
        for (std::size_t begin = 0; begin < lines.size();) {
            const std::size_t end = std::min(lines.find('\n', begin), lines.size());
            const std::string line = lines.substr(begin, end - begin);
            begin = end + 1;
            if (line.empty() || line == texts_.credit || LabelAndTime(line, texts_.start) ||
                LabelAndTime(line, texts_.end))
                continue;
            // A setting's line, "軌跡 なし （PF9で変更）", as a sentence.
            bool setting = false;
            for (const auto& [label, value] : {std::pair{&texts_.speed, &now.speed},
                                               {&texts_.grid, &now.grid},
                                               {&texts_.trail, &now.trail}})
                if (line.rfind(*label + " ", 0) == 0) {
                    said_ += words::Format(w.settingChanged, *label, *value) + "\n";
                    setting = true;
                }
            if (setting) continue;
            if (line == texts_.prompt) {
                if (!outcome.empty()) said_ += outcome + "\n";
                outcome.clear();
                said_ += std::string(w.prompt) + "\n";
                continue;
            }
            said_ += line + "\n";
        }
    }
    if (!outcome.empty()) said_ += outcome + "\n";
    said_ += limit;
    phaseBefore_ = now.phase;
    if (!said_.empty() && said_.back() == '\n') said_.pop_back();
    endedBefore_ = now.ended;
    // Halfway through a start screen's drawing, the last description stands.
    std::string description = now.phase == Phase::Starting ? description_ : Describe(now);
    const bool describedAnew = description != description_;
    description_ = std::move(description);
    // The path so far: how it stands, then each bounce met.
    std::string path = pathSummary_.empty() ? std::string(w.notYet) : pathSummary_;
    for (std::size_t k = 0; k < bouncesSaid_ && k < runBounces_.size(); ++k)
        path += "\n" + lesson::WallName(runBounces_[k].wall, words::ja::kFigureWords);
    const bool pathAnew = path != path_;
    path_ = std::move(path);
    return !said_.empty() || describedAnew || pathAnew;
}

}  // namespace narration
