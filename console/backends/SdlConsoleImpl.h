// What SdlConsole holds: its window, its sound and its speech. Only
// SdlConsole.cpp and the tests' probe of the window include it.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "console/BeepTone.h"
#include "console/FrameScaler.h"
#include "console/backends/DesktopSpeech.h"
#include "console/backends/SdlConsole.h"

namespace console {

// A short tone and the gap after it, queued as one piece so that beeps in a
// row are heard one after another, never blocking the program.
class SdlBeeper {
  public:
    static constexpr int kRate = kBeepRate;

    bool Open(std::string& warning) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            warning =
                std::string("no audio device (") + SDL_GetError() + "); running without sound.";
            return false;
        }
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_S16SYS;
        want.channels = 1;
        want.samples = 512;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
        if (device_ == 0) {
            warning =
                std::string("no audio device (") + SDL_GetError() + "); running without sound.";
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        tone_ = BeepTone(kRate);
        return true;
    }
    void Close() {
        if (device_ == 0) return;
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_ = 0;
    }
    void Beep() {
        if (device_ == 0) return;
        // A storm of beeps must not queue up minutes of sound.
        constexpr Uint32 kMaxQueued = kRate * sizeof(Sint16);
        if (SDL_GetQueuedAudioSize(device_) > kMaxQueued) return;
        SDL_QueueAudio(device_, tone_.data(), static_cast<Uint32>(tone_.size() * sizeof(Sint16)));
        if (!playing_) SDL_PauseAudioDevice(device_, 0);
        playing_ = true;
    }
    // A device left running plays silence and wakes its thread every few
    // milliseconds: between beeps it is paused.
    void PauseWhenDone() {
        if (playing_ && SDL_GetQueuedAudioSize(device_) == 0) {
            SDL_PauseAudioDevice(device_, 1);
            playing_ = false;
        }
    }

  private:
    SDL_AudioDeviceID device_ = 0;
    bool playing_ = false;
    std::vector<std::int16_t> tone_;
};

struct SdlConsole::Impl {
    SDL_Window* window = nullptr;
    SdlBeeper beeper;
    FrameScaler scaler;
    // The scaled frame, for a window surface whose pixels are not 0xXXRRGGBB.
    std::vector<std::uint32_t> converted;
    int surfaceWidth = 0, surfaceHeight = 0;  // the surface the layout was made for
    std::chrono::nanoseconds frameInterval{16'666'667};
    DesktopSpeech speech;
    std::string path;  // the narrator's path so far, said at F2
};

}  // namespace console
