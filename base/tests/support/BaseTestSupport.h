// Test support for the base library: captured standard error, temporary
// folders and small file helpers.
#pragma once

#include <string>
#include <sys/types.h>

namespace qotest {

// Sends descriptor 2 to an unnamed temporary file until take().
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Restores standard error and returns what was written meanwhile.
    std::string take();

private:
    int file_ = -1;
    int saved_ = -1;
};

// A mkdtemp folder under /tmp, removed with its content on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content, mode_t mode = 0644);

}  // namespace qotest
