/*
 * Turns enum values, counts and error numbers into short phrases in either language, and fills the
 * {} patterns that sentences are made from. The phrases are plain strings that callers set into
 * larger texts. WriteFailure shows the whole path: ErrorCause finds the cause, ShownText makes the
 * file name fit to show, and Format puts both into the pattern from MessagesFor.
 */
#include "Language.h"

#include <cerrno>
#include <cstring>

#include "Messages.h"
#include "ShownText.h"
#include "Words.h"

namespace lesson {

// The English names are also the corner column of WriteCsv, whatever language the user chose, so a
// change here changes that output too.
std::string CornerName(Corner corner, Language language) {
    const bool ja = language == Language::Japanese;
    switch (corner) {
        case Corner::TopRight:
            return ja ? "右上" : "top right";
        case Corner::TopLeft:
            return ja ? "左上" : "top left";
        case Corner::BottomRight:
            return ja ? "右下" : "bottom right";
        // Takes BottomLeft, and gives the function a return value on every path.
        default:
            return ja ? "左下" : "bottom left";
    }
}

std::string WallName(Wall wall, Language language) {
    const Words& w = WordsFor(language);
    // Shares its words with the table headings of WriteMarkdown; the ending for "wall" is added
    // below, so a heading can stay bare.
    const char* name = wall == Wall::Top      ? w.top
                       : wall == Wall::Right  ? w.right
                       : wall == Wall::Bottom ? w.bottom
                                              : w.left;
    return language == Language::Japanese ? std::string(name) + "のかべ"
                                          : std::string(name) + " wall";
}

std::string BounceCount(std::size_t bounces, Language language) {
    if (language == Language::Japanese) return std::to_string(bounces) + " 回";
    // Only 1 is singular in English: 0 gives "0 bounces".
    return std::to_string(bounces) + (bounces == 1 ? " bounce" : " bounces");
}

std::string TableCount(std::size_t tables, Language language) {
    if (language == Language::Japanese) return std::to_string(tables) + " 台";
    return std::to_string(tables) + (tables == 1 ? " table" : " tables");
}

std::string SquareCount(int squares, Language language) {
    // The bare number leaves the counter to the sentence around it: OutcomeSentence has こ in its
    // Japanese pattern.
    if (language == Language::Japanese) return std::to_string(squares);
    return std::to_string(squares) + (squares == 1 ? " square" : " squares");
}

std::string SizeName(long width, long height) {
    return std::to_string(width) + " × " + std::to_string(height);
}

namespace {

// The operating system's refusals in the pack's language; the rare rest by number.
struct ErrorWords {
    int error;
    const char* japanese;
    const char* english;
};
// Searched from the top, so the first entry for a number wins. Different numbers may share their
// words, as EACCES and EPERM do.
constexpr ErrorWords kErrorWords[] = {
    {ENOSPC, "ディスクに空きがありません", "no space is left on the device"},
    {EDQUOT, "使ってよい容量を超えます", "the disk quota is used up"},
    {EACCES, "書き込む権限がありません", "permission denied"},
    {EPERM, "書き込む権限がありません", "permission denied"},
    {EISDIR, "フォルダです", "it is a folder"},
    {ENOENT, "そのフォルダはありません", "no such folder"},
    {ENOTDIR, "途中の名前がフォルダではありません", "a part of the path is not a folder"},
    {ENAMETOOLONG, "そのファイル名は長すぎます", "the file name is too long"},
    {EFBIG, "ファイルが大きすぎます", "the file would be too large"},
    {EROFS, "読み取り専用です", "the file system is read-only"},
    {ELOOP, "シンボリックリンクが多すぎます", "too many symbolic links"},
    {EMFILE, "開いているファイルが多すぎます", "too many files are open"},
    {ENFILE, "開いているファイルが多すぎます", "too many files are open"},
    {ETXTBSY, "ほかのプログラムが使っています", "another program is using it"},
    {EBUSY, "ほかのプログラムが使っています", "another program is using it"},
    {EIO, "ディスクの読み書きに失敗しました", "the disk could not be read or written"},
    {EXDEV, "別のディスクにまたがっています", "it lies on another disk"},
    {EINVAL, "その名前のファイルは作れません", "no file can have that name"},
};

}  // namespace

std::string ErrorCause(int error, Language language) {
    const bool ja = language == Language::Japanese;
    for (const ErrorWords& words : kErrorWords)
        if (words.error == error) return ja ? words.japanese : words.english;
    // A number the table lacks still reaches the user, so the cause is not lost.
    return ja ? "システムのエラー（番号 " + std::to_string(error) + "）"
              : "system error " + std::to_string(error);
}

std::string WriteFailure(const std::string& file, int error, Language language) {
    // The pattern takes the file first and the cause second. With a.pdf and ENOSPC the English one
    // gives "cannot write a.pdf: no space is left on the device."
    return Format(MessagesFor(language).cannotWrite,
                  {ShownText(file), ErrorCause(error, language)});
}

std::string Format(const char* pattern, std::initializer_list<std::string> values) {
    std::string out;
    auto value = values.begin();
    for (const char* p = pattern; *p; ++p) {
        // Looking at p[1] stays inside the string, since after a '{' there is at least the closing
        // null. Once the values run out, a further {} is copied as it stands; values left over are
        // dropped.
        if (p[0] == '{' && p[1] == '}' && value != values.end()) {
            // A value goes straight to the output and is not searched, so a file name that itself
            // holds {} cannot take the next value's place.
            out += *value++;
            // Steps over the '}', while the loop's own step passes the '{'.
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace lesson
