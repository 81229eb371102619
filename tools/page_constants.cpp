// Prints what the web page shares with the console, as script
// constants (const FRAME_WIDTH = 640, ...). The page's own script reads them, so that
// the frame, the key bar, the keys' codes, the input queue's bound, the
// scale rule and the beep are never written out twice. With "maker", what
// the pack maker's own script says, in each language, from the words tables.
#include <cstdio>
#include <string>
#include <utility>

#include "console/BeepTone.h"
#include "console/Canvas.h"
#include "console/FrameLayout.h"
#include "console/Input.h"
#include "console/KeyBar.h"
#include "console/KeyQueue.h"
#include "words/Tables.h"

namespace {

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (const unsigned char c : text) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
        out += c < 0x20 || c == '"' || c == '\\' ? escaped : std::string(1, static_cast<char>(c));
    }
    return out + "\"";
}

void PrintMakerWords() {
    std::printf("const MAKER_WORDS = {");
    for (const auto& [code, language] :
         {std::pair{"ja", words::Language::Japanese}, {"en", words::Language::English}}) {
        const words::MakerWords& w = words::MakerWordsIn(language);
        std::printf("%s: {tooLong: %s, made: %s, notLoaded: %s, notLoadedOffline: %s}, ", code,
                    Quoted(w.tooLong).c_str(), Quoted(w.made).c_str(), Quoted(w.notLoaded).c_str(),
                    Quoted(w.notLoadedOffline).c_str());
    }
    std::printf("};\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "maker") {
        PrintMakerWords();
        return 0;
    }
    using namespace console;
    std::printf(
        "const FRAME_WIDTH = %d, FRAME_HEIGHT = %d, BAR_TOP = %d, BAR_SLOT = %d;\n"
        "const WHOLE_SCALE_SHARE = %g, INPUT_CAPACITY = %zu;\n"
        // By the names a browser gives the keys.
        "const KEYS = {ArrowRight: %s, ArrowLeft: %s, ArrowUp: %s, ArrowDown: %s, Enter: %s, "
        "Escape: %s, Backspace: %s, Tab: %s};\n"
        "const BEEP_HERTZ = %g, BEEP_SECONDS = %g, BEEP_GAP_SECONDS = %g, BEEP_FADE_SECONDS = %g, "
        "BEEP_LEVEL = %.4f;\n",
        kFrameWidth, kFrameHeight, Canvas::kHeight, kKeyBarSlot, kWholeScaleShare,
        KeyQueue::kCapacity, Quoted(keys::kRight).c_str(), Quoted(keys::kLeft).c_str(),
        Quoted(keys::kUp).c_str(), Quoted(keys::kDown).c_str(), Quoted(keys::kReturn).c_str(),
        Quoted(keys::kEscape).c_str(), Quoted(keys::kBackspace).c_str(), Quoted(keys::kTab).c_str(),
        kBeepHertz, kBeepSeconds, kBeepGapSeconds, kBeepFadeSeconds, kBeepLevel);
    return 0;
}
