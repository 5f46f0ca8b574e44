#pragma once
// The frame-buffer program as a child process of a test, with names of its
// own (display number = the test process's pid), its standard error in a
// private temporary directory, and nothing left behind afterwards: the
// destructor stops it and removes whatever it left, and the child gets
// SIGTERM should the test process die first.

#include "platform/qvfb/QvfbLayout.h"

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace qvfb::test {

constexpr std::chrono::seconds kWait{10};

// mkdtemp, removed with its contents.
class CTempDir {
public:
    CTempDir();
    ~CTempDir();
    CTempDir(const CTempDir&) = delete;
    CTempDir& operator=(const CTempDir&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A display number no other running test process uses.
int UniqueDisplay();

struct SChildConfig {
    int display = UniqueDisplay();
    int app = 1;
    int left = 0;
    int top = 60;
    int width = 64;
    int height = 48;
    std::vector<std::string> extra;  // more arguments, e.g. "-dump-on-exit" PATH
    std::string xDisplay;            // DISPLAY for the child; empty: unset (headless)
};

class CQvfbChild {
public:
    explicit CQvfbChild(SChildConfig config = {});
    ~CQvfbChild();
    CQvfbChild(const CQvfbChild&) = delete;
    CQvfbChild& operator=(const CQvfbChild&) = delete;

    const SChildConfig& Config() const { return config_; }
    std::string MousePath() const { return MousePipePath(config_.display, config_.app); }
    std::string KeyboardPath() const { return KeyboardPipePath(config_.display, config_.app); }
    std::string ControlFifo() const { return ControlPath(config_.display, config_.app); }
    std::string TempFile(const std::string& name) const { return dir_.File(name); }
    pid_t Pid() const { return pid_; }

    // Waits for the start line, then attaches the segment found at the key
    // as the kit does; false when the program ended or did not come up.
    bool WaitUp();
    uint8_t* Segment() const { return segment_; }
    int SegmentId() const { return segmentId_; }

    // Standard error so far; waits until it holds the text.
    std::string Log() const;
    bool WaitLog(const std::string& text) const;

    // Writes one control line (LF added).
    bool Control(const std::string& line);

    // The next record from the pipe, waiting for it; false on timeout.
    bool ReadMouse(SMouseRecord* out);
    bool ReadKey(SKeyRecord* out);
    // True when nothing more is waiting in the pipe.
    bool MouseEmpty();
    bool KeyEmpty();

    // Exit status (-1: not a normal exit, or no exit within the wait).
    int Signal(int sig);
    int Wait();

private:
    bool ReadRecord(int* fd, const std::string& path, uint8_t* out, size_t size);
    static bool Empty(int* fd, const std::string& path);
    void Cleanup();

    SChildConfig config_;
    CTempDir dir_;
    pid_t pid_ = -1;
    int mouseFd_ = -1;
    int keyFd_ = -1;
    int segmentId_ = -1;
    uint8_t* segment_ = nullptr;
};

// Runs the program with exactly these arguments (after "qvfb") and waits.
// Returns the exit status and puts standard error into *log.
int RunProgram(const std::vector<std::string>& args, std::string* log);

// Reads an 8-bit PNG: *colorType is libpng's, rgb holds 3 bytes a pixel
// (RGB files only). false when the file is not a readable PNG.
bool ReadPng(const std::string& path, uint32_t* width, uint32_t* height, int* colorType, int* bitDepth,
             std::vector<uint8_t>* rgb);

}  // namespace qvfb::test
