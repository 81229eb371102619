#include "WrittenFiles.h"

#include <cerrno>
#include <memory>

#include "OutputFile.h"
#include "lesson/model/Messages.h"
#include "lesson/model/ShownText.h"

namespace lesson {
namespace {

// The operating system's refusals in the pack's language; the rare rest by number.
struct ErrorWords {
    int error;
    const char* japanese;
    const char* english;
};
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

std::string Failure(const OutputFile& out, Language language) {
    return WriteFailure(out.Target(), out.Error() ? out.Error() : EIO, language);
}

}  // namespace

std::string ErrorCause(int error, Language language) {
    const bool ja = language == Language::Japanese;
    for (const ErrorWords& words : kErrorWords)
        if (words.error == error) return ja ? words.japanese : words.english;
    return ja ? "システムのエラー（番号 " + std::to_string(error) + "）"
              : "system error " + std::to_string(error);
}

std::string WriteFailure(const std::string& file, int error, Language language) {
    return Format(MessagesFor(language).cannotWrite,
                  {ShownText(file), ErrorCause(error, language)});
}

std::string WriteFiles(const std::vector<FileToWrite>& files, Language language) {
    std::vector<std::unique_ptr<OutputFile>> written;
    for (const FileToWrite& file : files) {
        OutputFile& out = *written.emplace_back(std::make_unique<OutputFile>(file.path));
        if (out.Error() || !out.Write(file.bytes.data(), file.bytes.size()) || !out.Close())
            return Failure(out, language);
    }
    for (auto& out : written)
        if (!out->Rename()) return Failure(*out, language);
    return {};
}

}  // namespace lesson
