// tamatsuki-table: the teacher's answer key and lesson packs. Steps the ball
// by the program's own rules on the tables and prints or draws what it did.
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "lesson/document/PackDocument.h"
#include "lesson/files/SameFile.h"
#include "lesson/files/WrittenFiles.h"
#include "lesson/model/AnswerKey.h"
#include "lesson/model/LessonTables.h"
#include "lesson/model/ShownText.h"
#include "lesson/model/TableSizes.h"
#include "lesson/pdf/AnswerPictures.h"
#include "lesson/pdf/PdfPack.h"
#include "simulation/TableRules.h"
#include "words/Messages.h"

namespace {

// Digits only, at most `digits` of them: no sign, no space, no wrapping.
std::optional<std::uint64_t> Whole(std::string_view text, std::size_t digits) {
    if (text.empty() || text.size() > digits) return std::nullopt;
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

int Fail(const std::string& sentence, int status) {
    std::fprintf(stderr, "tamatsuki-table: %s\n", sentence.c_str());
    return status;
}

// Everything goes out at once, and a failed write or close is an error.
int Emit(const std::string& text, lesson::Language language) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
    const int saved = errno;
    const bool closed = std::fclose(stdout) == 0;
    if (written && flushed && closed) return 0;
    const int error = saved ? saved : errno ? errno : EIO;
    return Fail(words::Format(words::MessagesIn(language).cannotWriteOutput,
                              lesson::ErrorCause(error, language)),
                1);
}

// SOURCE_DATE_EPOCH, as the reproducible builds define it: seconds since 1970,
// within the four-digit years a PDF's date holds.
bool ParseEpoch(std::string_view text, std::time_t& seconds) {
    constexpr std::uint64_t kLastSecondOf9999 = 253402300799;
    const auto value = Whole(text, 12);
    if (!value || *value > kLastSecondOf9999) return false;
    seconds = static_cast<std::time_t>(*value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A reader that went away is an error to say, not a signal to die of in silence.
    std::signal(SIGPIPE, SIG_IGN);
    // The language first (the first --lang), so that every message is in it.
    words::Language language = words::Language::Japanese;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--lang") {
            if (std::string(argv[i + 1]) == "en") language = words::Language::English;
            break;
        }
    const words::Messages& w = words::MessagesIn(language);
    std::optional<std::time_t> made;
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        std::time_t seconds = 0;
        if (!ParseEpoch(epoch, seconds)) return Fail(w.badSourceDate, 2);
        made = seconds;
    }

    bool csv = false, languageGiven = false;
    std::vector<std::string_view> sizeValues;
    std::string pdf, pupilPdf, svg;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool takesValue = arg == "--lang" || arg == "--size" || arg == "--pdf" ||
                                arg == "--pupil-pdf" || arg == "--svg";
        if (takesValue && i + 1 >= argc) return Fail(words::Format(w.missingValue, arg), 2);
        if (arg == "--help" || arg == "-h") {
            using namespace simulation::rules;
            const std::string smallest = std::to_string(kSmallestSide),
                              largest = std::to_string(kLargestSide);
            return Emit(words::Format(w.help, smallest, smallest, largest, largest, smallest,
                                      std::to_string(kLargestModelled), largest,
                                      std::to_string(lesson::kMostTables)),
                        language);
        } else if (arg == "--csv") {
            csv = true;
        } else if (arg == "--lang") {
            // A second one would silently lose to the first.
            if (languageGiven) return Fail(words::Format(w.flagTwice, arg), 2);
            languageGiven = true;
            const std::string value = argv[++i];
            if (value != "ja" && value != "en") return Fail(w.badLanguage, 2);
        } else if (arg == "--size") {
            sizeValues.emplace_back(argv[++i]);
        } else if (arg == "--pdf" || arg == "--pupil-pdf" || arg == "--svg") {
            std::string& path = arg == "--pdf" ? pdf : arg == "--svg" ? svg : pupilPdf;
            // A second one would silently win over the first.
            if (!path.empty()) return Fail(words::Format(w.flagTwice, arg), 2);
            path = argv[++i];
            if (path.empty()) return Fail(words::Format(w.emptyPath, arg), 2);
        } else {
            return Fail(words::Format(w.unknownArgument, lesson::ShownText(arg)), 2);
        }
    }
    const bool drawing = !pdf.empty() || !pupilPdf.empty() || !svg.empty();
    if (csv && drawing) return Fail(w.csvWithFiles, 2);
    // Read as the page's pack maker reads its field: each table once, as many as a pack takes.
    const lesson::TypedTables sizes = lesson::ReadTypedTables(sizeValues, true, language);
    if (!sizes.error.empty()) return Fail(sizes.error, 2);
    std::vector<lesson::TableOutcome> chosen;
    for (auto [width, height] : sizes.sizes)
        chosen.push_back(lesson::Describe(lesson::ModelPath(width, height)));
    if (drawing && chosen.empty()) chosen = lesson::DefaultWorksheetTables();

    // The teacher's answers must never land in the file meant for the pupils:
    // every file the run writes is checked against every other, by the file
    // system's own idea of a file, before any is written.
    std::vector<std::pair<const char*, std::string>> outputs;
    if (!pdf.empty()) outputs.emplace_back("--pdf", pdf);
    if (!pupilPdf.empty()) outputs.emplace_back("--pupil-pdf", pupilPdf);
    if (!svg.empty()) {
        outputs.emplace_back("--svg", svg);
        for (const lesson::TableOutcome& t : chosen)
            outputs.emplace_back("--svg", lesson::pdf::AnswerPicturePath(svg, t));
    }
    for (std::size_t a = 0; a < outputs.size(); ++a)
        for (std::size_t b = a + 1; b < outputs.size(); ++b)
            if (outputs[a].first != outputs[b].first &&
                lesson::SameFile(outputs[a].second, outputs[b].second))
                return Fail(words::Format(w.sameFile, outputs[a].first, outputs[b].first,
                                          lesson::ShownText(outputs[b].second)),
                            2);

    if (drawing) {
        if (!lesson::pdf::HasLessonFont()) return Fail(w.fontMissing, 1);
        // A file size limit is an error to report, not a signal to die of with a file half written.
        std::signal(SIGXFSZ, SIG_IGN);
        // As --pdf does: a folder that is not there is an error, not made; said
        // before anything is drawn or written.
        if (!svg.empty()) {
            std::error_code failed;
            if (!std::filesystem::is_directory(svg, failed))
                return Fail(
                    lesson::WriteFailure(
                        svg, std::filesystem::exists(svg, failed) ? ENOTDIR : ENOENT, language),
                    1);
        }
        // Every file is drawn, then all are written or none: a failure replaces nothing.
        const std::vector<lesson::TableOutcome> every = lesson::EveryTableOnTheProgram();
        std::vector<lesson::FileToWrite> files;
        for (auto [file, pack] :
             {std::pair{pupilPdf, lesson::Pack::Pupils}, {pdf, lesson::Pack::Teacher}}) {
            if (file.empty()) continue;
            const auto bytes = lesson::pdf::PdfOf(
                lesson::document::LessonPack(pack, chosen, every, language), made);
            if (!bytes) return Fail(lesson::WriteFailure(file, EIO, language), 1);
            files.push_back({file, *bytes});
        }
        if (!svg.empty()) {
            const auto pictures = lesson::pdf::AnswerPictures(svg, chosen, language);
            if (!pictures) return Fail(lesson::WriteFailure(svg, EIO, language), 1);
            for (const auto& picture : *pictures) files.push_back({picture.path, picture.svg});
        }
        const std::string error = lesson::WriteFiles(files, language);
        if (!error.empty()) return Fail(error, 1);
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
        lesson::WriteCsv(out, lesson::EveryTableOnTheProgram());
    } else {
        lesson::WriteMarkdown(out, lesson::EveryTableOnTheProgram(), language);
    }
    return Emit(out.str(), language);
}
