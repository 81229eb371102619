// What the narrator says, handed to a Linux desktop's speech service
// (speech-dispatcher, through libspeechd) while the desktop has a screen
// reader on, as AT-SPI reports it. A thread of its own talks to both
// services, so that a slow or missing one never holds up the program.
#pragma once

#include <memory>
#include <string>

namespace console {

class DesktopSpeech {
  public:
    DesktopSpeech();
    ~DesktopSpeech();
    DesktopSpeech(const DesktopSpeech&) = delete;
    DesktopSpeech& operator=(const DesktopSpeech&) = delete;

    // Queued in order; said only if a screen reader is on when its turn comes.
    void Say(const std::string& text);

  private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace console
