// The program's timing in a real window (under Xvfb on machines without a
// display), measured from its own operations: how long fast and slow steps of
// a 1 × 9 run last, the CPU used while it waits for a key, how soon a function
// key reaches its handler, how long a 9 × 8 fast run lasts with function keys
// pressed during it, the largest gap between the steps of a run started
// after a still screen, the time to the first frame and the peak memory. Keys
// reach the program as SDL events, the way the keyboard's do. The start
// screen is also timed from outside, as a user sees it: the real program
// started, its window mapped, the table's border on the screen.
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

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "console/Cp932.h"
#include "console/backends/SdlConsole.h"
#include "console/probe/OperationProbe.h"
#include "simulation/Simulation.h"

// Last: Xlib defines names such as None and Status as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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
    explicit Script(console::SdlConsole& window) : window_(window) {}

    void OnOperation(Operation op) {
        if (op == Operation::Circle && running_) stepTimes_.push_back(Clock::now());
        if (op == Operation::Circle && phase_ == Phase::PaceRun && paceSeconds_.empty())
            pausedRunSteps_.push_back(Clock::now());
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
            case Phase::PaceSize:
                if (idle) SizeForPace();
                break;
            case Phase::RunFast:
            case Phase::RunSlow:
            case Phase::PaceRun:
                break;
            case Phase::PromptWait:
                MeasureWait(promptCpu_, Phase::SizeSlow);
                break;
            case Phase::Done:
                break;
        }
        if (prompt &&
            (phase_ == Phase::RunFast || phase_ == Phase::RunSlow || phase_ == Phase::PaceRun))
            FinishRun();
    }

    void Report(double firstFrameMs, const std::vector<double>& startScreenMs) const;

  private:
    enum class Phase {
        SizingWait,
        Latency,
        SizeFast,
        RunFast,
        PromptWait,
        SizeSlow,
        RunSlow,
        PaceSize,
        PaceRun,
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
        } else if (phase_ == Phase::RunSlow) {
            slowSteps_ = steps;
            StartPaceRun();
        } else {
            presser_.Stop();
            paceSeconds_.push_back(
                std::chrono::duration<double>(Clock::now() - paceStart_).count());
            if (paceSeconds_.size() < std::size(kPressRates)) {
                StartPaceRun();
            } else {
                phase_ = Phase::Done;
                PushText("1");
            }
        }
    }

    // Over again from the prompt, then 9 × 8 with the arrow keys.
    void StartPaceRun() {
        phase_ = Phase::PaceSize;
        rights_ = ups_ = 0;
        PushText("9");
    }
    void SizeForPace() {
        if (rights_ < 8) {
            ++rights_;
            PushKey(SDLK_RIGHT);
        } else if (ups_ < 7) {
            ++ups_;
            PushKey(SDLK_UP);
        } else {
            // The first run starts after a still second, as a pupil's does.
            const auto now = Clock::now();
            if (paceSeconds_.empty() && now - sizedAt_ < std::chrono::seconds(1)) {
                if (sizedAt_ == Clock::time_point{}) sizedAt_ = now;
                return;
            }
            phase_ = Phase::PaceRun;
            paceStart_ = now;
            if (paceSeconds_.empty()) pausedRunSteps_.push_back(now);
            PushKey(SDLK_RETURN);
            presser_.Start(kPressRates[paceSeconds_.size()]);
        }
    }

  public:
    // F8 presses a second during the pace runs; the last is a storm.
    static constexpr int kPressRates[] = {0, 5, 10, 20, 2000};

  private:
    // Presses F8 at a steady rate from a thread of its own, as a user would.
    class Presser {
      public:
        void Start(int perSecond) {
            if (perSecond == 0) return;
            stop_ = false;
            thread_ = std::thread([this, perSecond] {
                const auto period = std::chrono::microseconds(1'000'000 / perSecond);
                auto next = Clock::now();
                while (!stop_) {
                    PushKey(SDLK_F8);
                    next += period;
                    std::this_thread::sleep_until(next);
                }
            });
        }
        void Stop() {
            stop_ = true;
            if (thread_.joinable()) thread_.join();
        }
        ~Presser() { Stop(); }

      private:
        std::atomic<bool> stop_{false};
        std::thread thread_;
    };

    console::SdlConsole& window_;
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
    int rights_ = 0;
    Clock::time_point paceStart_;
    Presser presser_;
    std::vector<double> paceSeconds_;
    Clock::time_point sizedAt_{};
    // Return, then each step's disk of the first pace run.
    std::vector<Clock::time_point> pausedRunSteps_;
};

void Script::Report(double firstFrameMs, const std::vector<double>& startScreenMs) const {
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
    if (startScreenMs.empty()) {
        std::printf("%-34s no data\n", "start screen seen from outside");
    } else {
        Stats s = Summarise(startScreenMs);
        std::printf("%-34s median %6.2f ms  max %6.2f  (n = %zu; target at most 50 ms: %s)\n",
                    "start screen seen from outside", s.median, s.max, startScreenMs.size(),
                    verdict(s.median <= 50));
    }
    if (!pausedRunSteps_.empty()) {
        // From Return, so that a stall at the start shows as the first gap. (A
        // present follows its step within a display frame.)
        double largest = 0;
        Clock::time_point last = pausedRunSteps_.front();
        for (Clock::time_point at : pausedRunSteps_) {
            if (at - pausedRunSteps_.front() > std::chrono::milliseconds(1500)) break;
            largest = std::max(largest, Milliseconds(at - last));
            last = at;
        }
        std::printf("%-34s %6.2f ms, %.2f steps (target at most 1.5 steps: %s)\n",
                    "run after a pause: largest step gap", largest, largest / 15,
                    verdict(largest <= 1.5 * 15));
    }
    if (paceSeconds_.size() == std::size(kPressRates)) {
        const double alone = paceSeconds_[0];
        bool met = true;
        for (std::size_t i = 0; i < paceSeconds_.size(); ++i) {
            const double change = 100 * (paceSeconds_[i] - alone) / alone;
            met = met && std::abs(change) <= 3;
            std::printf("9 x 8 fast run, F8 %4d a second   %6.2f s  (%+5.1f %%)\n", kPressRates[i],
                        paceSeconds_[i], change);
        }
        std::printf("%-34s %s\n", "pace the same within 3 %", verdict(met));
    } else {
        std::printf("%-34s no data\n", "9 x 8 fast runs with presses");
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double megabytes = usage.ru_maxrss / 1024.0;
    std::printf("%-34s %6.2f MB (target at most 32 MB: %s)\n", "peak memory (resident)", megabytes,
                verdict(megabytes <= 32));
}

// From the start of the real program to its window's map event, then to the
// first frame that shows the table's border; the program is then ended.
double StartScreenSeenFromOutside(const char* program) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return -1;
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    double seen = -1;
    Window window = 0;
    while (!window && Clock::now() - start < std::chrono::seconds(5)) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) window = event.xmap.window;
        }
        if (!window) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const unsigned long border = 0x6080FF;  // colour 9
    while (window && seen < 0 && Clock::now() - start < std::chrono::seconds(5)) {
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, window, &attributes);
        const int scale = std::max(1, attributes.width / 640);
        // The table's outer border, bottom-left.
        XImage* image =
            XGetImage(display, window, 35 * scale, 375 * scale, 1, 1, AllPlanes, ZPixmap);
        if (image) {
            if ((XGetPixel(image, 0, 0) & 0xFFFFFF) == border)
                seen = Milliseconds(Clock::now() - start);
            XDestroyImage(image);
        }
        if (seen < 0) std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return seen;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<double> startScreenMs;
    if (argc > 1)
        for (int i = 0; i < 7; ++i)
            if (double ms = StartScreenSeenFromOutside(argv[1]); ms >= 0)
                startScreenMs.push_back(ms);
    const auto start = Clock::now();
    auto opened = console::SdlConsole::Open("玉突きシミュレーション");
    if (!opened.console) {
        std::fprintf(stderr, "tamatsuki_window_figures: %s\n", opened.error.c_str());
        return 1;
    }
    const double firstFrameMs = Milliseconds(Clock::now() - start);
    Script script(*opened.console);
    const console::OperationWatch watch(*opened.console,
                                        [&](Operation op) { script.OnOperation(op); });
    opened.console->Run([](console::Console& con) { simulation::Simulation(con).Entry(); });
    script.Report(firstFrameMs, startScreenMs);
    return 0;
}
