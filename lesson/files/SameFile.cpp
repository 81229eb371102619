#include "SameFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "lesson/files/Folder.h"

namespace lesson {
namespace {

bool SameEntry(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

bool SameFile(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    // Both reach one file, device or pipe, whatever folders their names pass
    // through: /dev/stdout and the file the shell sent the output to,
    // /dev/stdout and /dev/stderr sent to one file.
    struct stat reachedA {
    }, reachedB{};
    if (stat(a.c_str(), &reachedA) == 0 && stat(b.c_str(), &reachedB) == 0 &&
        SameEntry(reachedA, reachedB))
        return true;
    struct stat folderA {
    }, folderB{};
    if (stat(FolderOf(a).c_str(), &folderA) != 0 || stat(FolderOf(b).c_str(), &folderB) != 0)
        return false;  // a folder that is not there: the write fails and says so
    if (!SameEntry(folderA, folderB)) return false;
    if (std::filesystem::path(a).filename() == std::filesystem::path(b).filename()) return true;
    struct stat entryA {
    }, entryB{};
    const bool hasA = lstat(a.c_str(), &entryA) == 0, hasB = lstat(b.c_str(), &entryB) == 0;
    if (hasA || hasB) return hasA && hasB && SameEntry(entryA, entryB);
    // Neither is there: made under the first name, is it found under the second?
    const int probe = open(a.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (probe < 0) return false;
    struct stat made {};
    const bool same =
        fstat(probe, &made) == 0 && lstat(b.c_str(), &entryB) == 0 && SameEntry(made, entryB);
    close(probe);
    unlink(a.c_str());
    return same;
}

}  // namespace lesson
