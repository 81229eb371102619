#include "OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

namespace lesson {
namespace {

std::string FolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

}  // namespace

OutputFile::OutputFile(std::string target) : target_(std::move(target)) {
    struct stat seen {};
    if (lstat(target_.c_str(), &seen) == 0) {
        if (S_ISDIR(seen.st_mode)) {
            Fail(EISDIR);
            return;
        }
        // Devices and pipes cannot be replaced: they are written straight.
        if (!S_ISREG(seen.st_mode) && !S_ISLNK(seen.st_mode)) {
            direct_ = true;
            fd_ = open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            if (fd_ < 0) Fail(errno);
            return;
        }
        // A file the user may not write is not replaced behind their back.
        if (S_ISREG(seen.st_mode) && access(target_.c_str(), W_OK) != 0) {
            Fail(errno);
            return;
        }
    }
    const std::string name = std::filesystem::path(target_).filename().string();
    std::string pattern = FolderOf(target_) + "/." + name + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    fd_ = mkostemp(buffer.data(), O_CLOEXEC);
    if (fd_ < 0) {
        Fail(errno);
        return;
    }
    temporary_ = buffer.data();
    // As a new file would be made: the usual permissions less the user's mask.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd_, 0666 & ~mask);
}

OutputFile::~OutputFile() {
    if (fd_ >= 0) close(fd_);
    if (!temporary_.empty() && !renamed_) unlink(temporary_.c_str());
}

bool OutputFile::Write(const void* data, std::size_t size) {
    if (error_ != 0 || fd_ < 0) return false;
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = write(fd_, bytes, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            Fail(written < 0 ? errno : ENOSPC);
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

cairo_status_t OutputFile::CairoWrite(void* closure, const unsigned char* data,
                                      unsigned int length) {
    return static_cast<OutputFile*>(closure)->Write(data, length) ? CAIRO_STATUS_SUCCESS
                                                                  : CAIRO_STATUS_WRITE_ERROR;
}

bool OutputFile::Close() {
    if (fd_ < 0) return error_ == 0;
    // A pipe or a terminal cannot be synced; a device's write errors have shown already.
    if (!direct_ && fsync(fd_) != 0) Fail(errno);
    if (close(fd_) != 0) Fail(errno);
    fd_ = -1;
    return error_ == 0;
}

bool OutputFile::Rename() {
    if (!Close()) return false;
    if (direct_) return true;
    if (rename(temporary_.c_str(), target_.c_str()) != 0) {
        Fail(errno);
        return false;
    }
    renamed_ = true;
    // The new name on disk too.
    const int folder = open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

}  // namespace lesson
