/*
 * Writes a list of files in two passes and words any failure as one sentence. The first pass gives
 * each path its own OutputFile, writes the bytes and closes it; the second renames them in the
 * list's order. The sentence is built from the inside out: the error number picks a cause, and the
 * cause is set into a message with the file's name.
 */
#include "WrittenFiles.h"

#include <cerrno>
#include <cstring>
#include <memory>

#include "OutputFile.h"
#include "lesson/model/ShownText.h"
#include "words/Messages.h"

namespace lesson {
namespace {

// Which of the words' causes an error of the operating system is.
const words::Text* CauseOf(int error, const words::ErrorCauses& c) {
    switch (error) {
        case ENOSPC:
            return &c.noSpace;
        case EDQUOT:
            return &c.quotaUsed;
        case EACCES:
        case EPERM:
            return &c.permission;
        case EISDIR:
            return &c.isFolder;
        case ENOENT:
            return &c.noFolder;
        case ENOTDIR:
            return &c.notFolder;
        case ENAMETOOLONG:
            return &c.nameTooLong;
        case EFBIG:
            return &c.tooLarge;
        case EROFS:
            return &c.readOnly;
        case ELOOP:
            return &c.tooManyLinks;
        case EMFILE:
        case ENFILE:
            return &c.tooManyOpen;
        case ETXTBSY:
        case EBUSY:
            return &c.inUse;
        case EIO:
            return &c.diskFailed;
        case EXDEV:
            return &c.otherDisk;
        case EINVAL:
            return &c.badName;
        case EPIPE:
            return &c.readerGone;
        // OutputFile sets this code itself, for a link whose target it cannot reach.
        case ENOLINK:
            return &c.linkLeadsNowhere;
        case EBADF:
            return &c.outputClosed;
        case ENOMEM:
            return &c.noMemory;
        default:
            // Null sends ErrorCause to the system's own text, shown with the number.
            return nullptr;
    }
}

std::string Failure(const OutputFile& out, Language language) {
    // With no error recorded, EIO stands in, since the text for 0 would read as a success.
    return WriteFailure(out.Target(), out.Error() ? out.Error() : EIO, language);
}

}  // namespace

std::string ErrorCause(int error, Language language) {
    const words::ErrorCauses& causes = words::MessagesIn(language).causes;
    const words::Text* cause = CauseOf(error, causes);
    return cause ? std::string(*cause)
                 : Format(causes.other, std::strerror(error), std::to_string(error));
}

std::string WriteFailure(const std::string& file, int error, Language language) {
    return Format(words::MessagesIn(language).cannotWrite, ShownText(file),
                  ErrorCause(error, language));
}

std::string WriteFiles(const std::vector<FileToWrite>& files, Language language) {
    // Held by pointer: an OutputFile cannot be copied, and the signal handler's list keeps its
    // address, which must not move as the vector grows.
    std::vector<std::unique_ptr<OutputFile>> written;
    for (const FileToWrite& file : files) {
        OutputFile& out = *written.emplace_back(std::make_unique<OutputFile>(file.path));
        // Closing before the next file is opened keeps one output open at a time, however long the
        // list. An early return destroys the vector, and each destructor removes its temporary
        // file.
        if (out.Error() || !out.Write(file.bytes.data(), file.bytes.size()) || !out.Close())
            return Failure(out, language);
    }
    for (auto& out : written)
        if (!out->Rename()) return Failure(*out, language);
    return {};
}

}  // namespace lesson
