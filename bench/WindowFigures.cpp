// The program's timing in a real window (under Xvfb on machines without a
// display), measured from its own operations: how long fast and slow steps of
// a 1 × 9 run last, the CPU used while it waits for a key, how soon a function
// key reaches its handler, the time to the first frame and the peak memory.
// Keys reach the program as SDL events, the way the keyboard's do.
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <thread>
#include <vector>

#include "console/Cp932.h"
#include "console/backends/WindowConsole.h"
#include "simulation/Simulation.h"

namespace {

using Clock = std::chrono::steady_clock;
using console::Operation;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void PushKey(SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

void PushText(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof event.text.text, "%s", text);
    SDL_PushEvent(&event);
}

struct Stats {
    double median, mean, min, max;
};
Stats Summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    double mean = std::accumulate(values.begin(), values.end(), 0.0) / values.size();
    return {values[values.size() / 2], mean, values.front(), values.back()};
}

// Drives the program through its phases from the operation observer, on the
// program's own thread.
class Script {
  public:
    explicit Script(console::WindowConsole& window) : window_(window) {}

    void OnOperation(Operation op) {
        if (op == Operation::Circle && running_) stepTimes_.push_back(Clock::now());
        if (op == Operation::Locate && window_.GetTraps().Running() &&
            pressPending_.exchange(false))
            latencies_.push_back(Milliseconds(Clock::now() - pressTime_.load()));
        if (op != Operation::ReadKey) return;
        // Look at the clock only now and then: the wait reads keys a million times a second.
        if (++reads_ % 4096 != 0) return;
        const bool prompt = window_.GetText().Cell(45, 21).code != ' ';
        const bool idle =
            window_.PendingKeys() == 0 &&
            SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 0;
        switch (phase_) {
            case Phase::SizingWait:
                MeasureWait(sizingCpu_, Phase::Latency);
                break;
            case Phase::Latency:
                MeasureLatency();
                break;
            case Phase::SizeFast:
            case Phase::SizeSlow:
                if (idle) SizeAndRun();
                break;
            case Phase::RunFast:
            case Phase::RunSlow:
                break;
            case Phase::PromptWait:
                MeasureWait(promptCpu_, Phase::SizeSlow);
                break;
            case Phase::Done:
                break;
        }
        if (prompt && (phase_ == Phase::RunFast || phase_ == Phase::RunSlow)) FinishRun();
    }

    void Report(double firstFrameMs) const;

  private:
    enum class Phase {
        SizingWait,
        Latency,
        SizeFast,
        RunFast,
        PromptWait,
        SizeSlow,
        RunSlow,
        Done
    };

    // Five seconds of the wait, from half a second after it began: the screen
    // that led to it has been presented by then.
    void MeasureWait(double& cpuPercent, Phase next) {
        auto now = Clock::now();
        if (!waiting_) {
            waiting_ = true;
            settled_ = false;
            waitStart_ = now;
            return;
        }
        if (!settled_) {
            if (now - waitStart_ < std::chrono::milliseconds(500)) return;
            settled_ = true;
            waitStart_ = now;
            waitCpu_ = CpuSeconds();
            return;
        }
        if (now - waitStart_ < std::chrono::seconds(5)) return;
        double wall = std::chrono::duration<double>(now - waitStart_).count();
        cpuPercent = 100 * (CpuSeconds() - waitCpu_) / wall;
        waiting_ = false;
        if (next == Phase::SizeSlow) PushText("9");
        phase_ = next;
    }

    void MeasureLatency() {
        if (pressPending_) return;
        if (presses_ == 30) {
            PushKey(SDLK_F8);  // the grid back on: 31 presses in all
            phase_ = Phase::SizeFast;
            return;
        }
        auto now = Clock::now();
        if (now - lastPress_ < std::chrono::milliseconds(37))
            return;  // not in step with the frames
        lastPress_ = now;
        ++presses_;
        pressTime_ = Clock::now();
        pressPending_ = true;
        PushKey(SDLK_F8);
    }

    void SizeAndRun() {
        if (phase_ == Phase::SizeSlow && ups_ == 0 && !slowSet_) {
            slowSet_ = true;
            PushKey(SDLK_F7);
            return;
        }
        if (ups_ < 8) {
            ++ups_;
            PushKey(SDLK_UP);
            return;
        }
        ups_ = 0;
        running_ = true;
        stepTimes_.clear();
        PushKey(SDLK_RETURN);
        phase_ = phase_ == Phase::SizeFast ? Phase::RunFast : Phase::RunSlow;
    }

    void FinishRun() {
        running_ = false;
        std::vector<double> steps;
        for (std::size_t i = 1; i < stepTimes_.size(); ++i)
            steps.push_back(Milliseconds(stepTimes_[i] - stepTimes_[i - 1]));
        if (phase_ == Phase::RunFast) {
            fastSteps_ = steps;
            phase_ = Phase::PromptWait;
        } else {
            slowSteps_ = steps;
            phase_ = Phase::Done;
            PushText("1");
        }
    }

    console::WindowConsole& window_;
    Phase phase_ = Phase::SizingWait;
    std::uint64_t reads_ = 0;
    bool waiting_ = false, settled_ = false;
    Clock::time_point waitStart_;
    double waitCpu_ = 0, sizingCpu_ = 0, promptCpu_ = 0;
    int presses_ = 0, ups_ = 0;
    bool slowSet_ = false, running_ = false;
    Clock::time_point lastPress_;
    std::atomic<Clock::time_point> pressTime_{};
    std::atomic<bool> pressPending_{false};
    std::vector<double> latencies_;
    std::vector<Clock::time_point> stepTimes_;
    std::vector<double> fastSteps_, slowSteps_;
};

void Script::Report(double firstFrameMs) const {
    auto verdict = [](bool met) { return met ? "met" : "MISSED"; };
    // Steps: the mean within 5 % of the target; the key: the median within one frame.
    auto line = [&](const char* name, const std::vector<double>& values, double target, bool mean) {
        if (values.empty()) {
            std::printf("%-34s no data\n", name);
            return;
        }
        Stats s = Summarise(values);
        bool met = mean ? std::abs(s.mean - target) <= 0.05 * target : s.median <= target;
        std::printf(
            "%-34s median %6.2f ms  mean %6.2f  min %6.2f  max %6.2f  (n = %zu; target %.0f ms: "
            "%s)\n",
            name, s.median, s.mean, s.min, s.max, values.size(), target, verdict(met));
    };
    line("fast step, 1 x 9 run", fastSteps_, 15, true);
    line("slow step, 1 x 9 run", slowSteps_, 30, true);
    line("function key to its handler", latencies_, 17, false);
    std::printf("%-34s %6.2f %% of one core (target at most 2 %%: %s)\n",
                "CPU while the sizing loop waits", sizingCpu_, verdict(sizingCpu_ <= 2));
    std::printf("%-34s %6.2f %% of one core (target at most 2 %%: %s)\n",
                "CPU while the end prompt waits", promptCpu_, verdict(promptCpu_ <= 2));
    std::printf("%-34s %6.2f ms (target at most 150 ms: %s)\n",
                "start to the first presented frame", firstFrameMs, verdict(firstFrameMs <= 150));
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double megabytes = usage.ru_maxrss / 1024.0;
    std::printf("%-34s %6.2f MB (target at most 32 MB: %s)\n", "peak memory (resident)", megabytes,
                verdict(megabytes <= 32));
}

}  // namespace

int main() {
    const auto start = Clock::now();
    auto opened = console::WindowConsole::Open("玉突きシミュレーション");
    if (!opened.console) {
        std::fprintf(stderr, "tamatsuki_window_figures: %s\n", opened.error.c_str());
        return 1;
    }
    const double firstFrameMs = Milliseconds(Clock::now() - start);
    Script script(*opened.console);
    opened.console->SetOperationObserver([&](Operation op) { script.OnOperation(op); });
    opened.console->Run([](console::Console& con) { simulation::Simulation(con).Entry(); });
    script.Report(firstFrameMs);
    return 0;
}
