// tamatsuki-table: the teacher's answer key and lesson pack. Runs the real
// simulation on the tables and prints or draws what the ball did.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "lesson/AnswerKey.h"
#include "lesson/LessonPack.h"

namespace {

// Digits only, and no more than the largest table: no wrapping, no sign.
bool ParseSide(const std::string& text, int& side) {
    if (text.empty() || text.size() > 2) return false;
    side = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        side = side * 10 + (c - '0');
    }
    return side >= 1 && side <= lesson::kLargestTable;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find_first_of("xX");
    return x != std::string::npos && ParseSide(text.substr(0, x), width) &&
           ParseSide(text.substr(x + 1), height);
}

int Fail(const std::string& sentence, int status) {
    std::fprintf(stderr, "tamatsuki-table: %s\n", sentence.c_str());
    return status;
}

// Everything goes out at once, and a failed write or close is an error.
int Emit(const std::string& text) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
    const int saved = errno;
    const bool closed = std::fclose(stdout) == 0;
    if (written && flushed && closed) return 0;
    return Fail(std::string("cannot write the output (") +
                    std::strerror(saved   ? saved
                                  : errno ? errno
                                          : EIO) +
                    ").",
                1);
}

}  // namespace

int main(int argc, char** argv) {
    lesson::Language language = lesson::Language::Japanese;
    bool csv = false;
    std::vector<std::pair<int, int>> sizes;
    std::string pdf, svg;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            // The help follows --lang wherever it stands.
            for (int j = i + 1; j + 1 < argc; ++j)
                if (std::string(argv[j]) == "--lang" && std::string(argv[j + 1]) == "en")
                    language = lesson::Language::English;
            return Emit(lesson::WordsFor(language).help);
        } else if (arg == "--csv") {
            csv = true;
        } else if (arg == "--lang" && hasValue) {
            const std::string value = argv[++i];
            if (value != "ja" && value != "en") return Fail("--lang takes ja or en.", 2);
            language = value == "en" ? lesson::Language::English : lesson::Language::Japanese;
        } else if (arg == "--size" && hasValue) {
            int width = 0, height = 0;
            if (!ParseSize(argv[++i], width, height))
                return Fail("--size takes WxH with W and H from 1 to 20, as in --size 3x2.", 2);
            sizes.emplace_back(width, height);
        } else if (arg == "--pdf" && hasValue) {
            pdf = argv[++i];
        } else if (arg == "--svg" && hasValue) {
            svg = argv[++i];
        } else {
            return Fail("unknown argument '" + arg + "'; see --help.", 2);
        }
    }

    std::vector<lesson::TableOutcome> chosen;
    for (auto [width, height] : sizes)
        chosen.push_back(lesson::Describe(lesson::PathOf(width, height)));
    if (!pdf.empty() || !svg.empty()) {
        if (chosen.empty()) chosen = lesson::DefaultWorksheetTables();
        if (!pdf.empty()) {
            std::string error =
                lesson::WriteLessonPack(pdf, chosen, lesson::AllSimulatedTables(), language);
            if (!error.empty()) return Fail(error, 1);
        }
        if (!svg.empty()) {
            std::error_code failed;
            std::filesystem::create_directories(svg, failed);
            if (failed)
                return Fail("cannot make the folder " + svg + " (" + failed.message() + ").", 1);
            std::string error = lesson::WriteAnswerPictures(svg, chosen);
            if (!error.empty()) return Fail(error, 1);
        }
        return 0;
    }

    std::ostringstream out;
    if (!chosen.empty()) {
        if (csv) {
            lesson::WriteCsv(out, chosen);
        } else {
            for (std::size_t k = 0; k < chosen.size(); ++k) {
                if (k) out << '\n';
                lesson::WriteBouncePoints(out, chosen[k], language);
            }
        }
    } else if (csv) {
        lesson::WriteCsv(out, lesson::AllSimulatedTables());
    } else {
        lesson::WriteMarkdown(out, lesson::AllSimulatedTables(), language);
    }
    return Emit(out.str());
}
