#include "lesson/files/OutputFile.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "lesson/files/Folder.h"

namespace lesson {
namespace {

// The files a signal handler must remove. It only reads the list; changes
// to it are made with the signals blocked, in the thread that makes them.
// The libraries start threads of their own (fontconfig, glib), which a
// signal may reach: the handler then hands it to that thread.
OutputFile* volatile pendingFiles = nullptr;
pthread_t listThread;
pid_t listThreadId = 0;
constexpr int kCleanedSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

class SignalsBlocked {
  public:
    SignalsBlocked() {
        sigset_t set;
        sigemptyset(&set);
        for (int signal : kCleanedSignals) sigaddset(&set, signal);
        sigprocmask(SIG_BLOCK, &set, &previous_);
    }
    ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

  private:
    sigset_t previous_;
};

// The temporary name: the target's, hidden, cut short where the folder's
// longest name would not hold it with its suffix.
std::string TemporaryPattern(const std::string& target) {
    const std::string folder = FolderOf(target);
    std::string name = std::filesystem::path(target).filename().string();
    long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
    if (longest <= 0) longest = NAME_MAX;
    const std::size_t added = std::string_view("..XXXXXX").size();
    if (name.size() + added > static_cast<std::size_t>(longest))
        name.resize(static_cast<std::size_t>(longest) > added ? longest - added : 0);
    return folder + "/." + name + ".XXXXXX";
}

// The file a standard stream is, where it is one: /dev/stdout, /dev/fd/1 or
// the file the shell sent the output to.
int StreamReaching(const struct stat& file) {
    for (int stream : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat open {};
        if (fstat(stream, &open) == 0 && open.st_dev == file.st_dev && open.st_ino == file.st_ino)
            return stream;
    }
    return -1;
}

// A link that another user made in a folder anyone may write to (a shared
// folder, /tmp): following it would let them choose the file written, as
// the kernel's protected links refuse.
bool Planted(const struct stat& link, const std::string& path) {
    struct stat folder {};
    if (stat(FolderOf(path).c_str(), &folder) != 0) return true;
    const bool shared = (folder.st_mode & S_ISVTX) || (folder.st_mode & S_IWOTH);
    return shared && link.st_uid != geteuid() && link.st_uid != folder.st_uid;
}

// A folder of the path that is such a link: it would choose the folder the
// file lands in, where the kernel's protected links do not look (a folder
// anyone may write to without the sticky bit) or are turned off.
bool PlantedOnTheWay(const std::string& target) {
    std::filesystem::path walked;
    for (const std::filesystem::path& part : std::filesystem::path(target).parent_path()) {
        walked /= part;
        struct stat entry {};
        if (lstat(walked.c_str(), &entry) != 0) return false;  // what is missing is said later
        if (S_ISLNK(entry.st_mode) && Planted(entry, walked.string())) return true;
    }
    return false;
}

}  // namespace

// Async-signal-safe: unlink, signal, raise and pthread_kill only; the signal then ends the
// program as it would have without the handler.
void OutputFile::RemoveTemporaries(int signal) {
    if (static_cast<pid_t>(syscall(SYS_gettid)) != listThreadId) {
        pthread_kill(listThread, signal);
        return;
    }
    for (OutputFile* file = pendingFiles; file; file = file->next_)
        unlink(file->temporary_.c_str());
    ::signal(signal, SIG_DFL);
    raise(signal);
}

void OutputFile::Remember() {
    static const bool installed = [] {
        listThread = pthread_self();
        listThreadId = static_cast<pid_t>(syscall(SYS_gettid));
        for (int signal : kCleanedSignals) {
            struct sigaction previous {};
            sigaction(signal, nullptr, &previous);
            // A signal the caller ignores (nohup) stays ignored.
            if (previous.sa_handler != SIG_DFL) continue;
            struct sigaction action {};
            action.sa_handler = RemoveTemporaries;
            sigemptyset(&action.sa_mask);
            for (int other : kCleanedSignals) sigaddset(&action.sa_mask, other);
            sigaction(signal, &action, nullptr);
        }
        return true;
    }();
    (void)installed;
    SignalsBlocked blocked;
    next_ = pendingFiles;
    pendingFiles = this;
}

void OutputFile::Forget() {
    SignalsBlocked blocked;
    for (OutputFile* volatile* link = &pendingFiles; *link; link = &(*link)->next_) {
        if (*link == this) {
            *link = next_;
            break;
        }
    }
}

OutputFile::OutputFile(std::string target) : target_(std::move(target)) {
    if (PlantedOnTheWay(target_)) {
        Fail(EACCES);
        return;
    }
    struct stat entry {};
    struct stat file {};
    const bool exists = lstat(target_.c_str(), &entry) == 0;
    const bool reaches = exists && stat(target_.c_str(), &file) == 0;  // through a link
    if (exists && S_ISDIR(entry.st_mode)) {
        Fail(EISDIR);
        return;
    }
    // A link is never replaced: the file it leads to is written. One that
    // leads nowhere (the name of a closed standard output, say) or that
    // another user planted in a shared folder is refused.
    destination_ = target_;
    if (exists && S_ISLNK(entry.st_mode)) {
        if (!reaches) {
            Fail(ENOLINK);
            return;
        }
        if (Planted(entry, target_)) {
            Fail(EACCES);
            return;
        }
    }
    if (reaches) {
        // A standard stream is written through, where the shell set it up.
        if (const int stream = StreamReaching(file); stream >= 0) {
            direct_ = true;
            fd_ = fcntl(stream, F_DUPFD_CLOEXEC, 0);
            if (fd_ < 0) Fail(errno);
            return;
        }
        // Devices and pipes cannot be replaced, whatever name leads there:
        // they are written straight.
        if (!S_ISREG(file.st_mode) && !S_ISDIR(file.st_mode)) {
            direct_ = true;
            fd_ = open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
            if (fd_ < 0) Fail(errno);
            return;
        }
        // A file the user may not write is not replaced behind their back.
        if (access(target_.c_str(), W_OK) != 0) {
            Fail(errno);
            return;
        }
        if (S_ISLNK(entry.st_mode)) {
            char resolved[PATH_MAX];
            if (!realpath(target_.c_str(), resolved)) {
                Fail(errno);
                return;
            }
            destination_ = resolved;
        }
    }
    const std::string pattern = TemporaryPattern(destination_);
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    {
        // Named in the list before it exists, so that no signal leaves it behind.
        SignalsBlocked blocked;
        fd_ = mkostemp(buffer.data(), O_CLOEXEC);
        if (fd_ < 0) {
            Fail(errno);
            return;
        }
        temporary_ = buffer.data();
        Remember();
    }
    // The file replaced, or a link's target, gives its permissions; no wider
    // than they were, nor than the user's mask gives a new file (a file
    // left open to all, or a link to one planted in a shared folder, opens
    // nothing). Root keeps the owner; anyone else keeps the group where they
    // may set it, and otherwise takes the group's bits away, and the others'
    // with them: no one outside the group may read what the group no longer can.
    const mode_t mask = umask(0);
    umask(mask);
    const bool replacing = reaches && S_ISREG(file.st_mode);
    if (replacing) {
        mode_t mode = file.st_mode & 0777 & ~mask;
        const bool root = geteuid() == 0;
        // The owner and group first: changing them may clear permission bits.
        if (fchown(fd_, root ? file.st_uid : static_cast<uid_t>(-1), file.st_gid) != 0)
            mode &= ~static_cast<mode_t>(077);
        fchmod(fd_, mode);
    } else {
        // As a new file would be made: the usual permissions less the user's mask.
        fchmod(fd_, 0666 & ~mask);
    }
}

OutputFile::~OutputFile() {
    if (fd_ >= 0) close(fd_);
    if (!temporary_.empty()) {
        if (!renamed_) unlink(temporary_.c_str());
        Forget();
    }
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
    if (rename(temporary_.c_str(), destination_.c_str()) != 0) {
        Fail(errno);
        return false;
    }
    renamed_ = true;
    Forget();
    temporary_.clear();
    // The new name on disk too.
    const int folder = open(FolderOf(destination_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

}  // namespace lesson
