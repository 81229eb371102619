// A file the tools write whole or not at all: the bytes go to a temporary
// file in the target's folder, every write is checked, and only a file that
// was written, flushed to disk and closed without error is renamed over the
// target. A symbolic link is never replaced: the file it leads to is, in
// that file's folder. A link that leads nowhere (the name of a closed
// standard output) is refused, and so is one that another user made in a
// folder anyone may write to, as the kernel's protected links are.
// What a link or a name leads to that is no regular file (a device, a pipe)
// or that is the program's own standard output or error (/dev/stdout,
// /dev/fd/1, the file the shell sent the output to) is written straight,
// with the same checks, and never replaced.
//
// A file written over keeps the permissions of the one it replaces (of its
// target, for a link), never wider, nor wider than the user's mask gives: root
// keeps its owner, and where its group cannot be kept the group's bits are
// taken away. SIGINT, SIGTERM, SIGHUP and SIGQUIT take the temporary files away
// before the program ends as the signal would end it.
#pragma once

#include <string>

namespace lesson {

class OutputFile {
  public:
    // Ready to write when Error() is empty.
    explicit OutputFile(std::string target);
    ~OutputFile();  // an uncommitted file leaves nothing behind
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool Write(const void* data, std::size_t size);

    // Flushes, closes and, with rename, puts the file in place; false on the
    // first failure, whose errno Error() then holds.
    bool Close();
    bool Rename();
    int Error() const { return error_; }
    const std::string& Target() const { return target_; }

  private:
    void Fail(int error) {
        if (error_ == 0) error_ = error;
    }

    void Remember();
    void Forget();
    static void RemoveTemporaries(int signal);

    std::string target_, temporary_;
    std::string destination_;     // what the temporary file becomes: the target, or a link's file
    OutputFile* next_ = nullptr;  // the temporaries a signal must remove
    int fd_ = -1;
    bool direct_ = false;
    bool renamed_ = false;
    int error_ = 0;
};

}  // namespace lesson
