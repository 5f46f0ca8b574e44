// Test support for the base library: captured standard error, temporary
// folders and small file helpers.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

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

// What a program that runProgram ran left behind.
struct ProgramRun {
    int status = -1;  // the exit status, 128 + the signal that ended it, -1 when not run
    std::string out;  // all of its standard output
    std::string err;  // all of its standard error
};

// Runs argv[0] with argv as its arguments and exactly the environment env
// ("NAME=value" each), standard input from /dev/null, and waits for it.
ProgramRun runProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env);

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content, mode_t mode = 0644);

}  // namespace qotest
