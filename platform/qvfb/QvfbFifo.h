#pragma once
// One of the frame-buffer program's FIFOs. The names sit in /tmp, which
// anyone may write to, so a FIFO is made with mode 0600, an existing one is
// taken only when it is a FIFO of ours, nothing follows a planted link, and
// removal unlinks the path only while it is still the FIFO we opened.

#include <sys/types.h>

#include <string>

namespace qvfb {

class CQvfbFifo {
public:
    CQvfbFifo() = default;
    ~CQvfbFifo();  // closes, never unlinks
    CQvfbFifo(const CQvfbFifo&) = delete;
    CQvfbFifo& operator=(const CQvfbFifo&) = delete;

    // Makes or reuses the FIFO and opens it read-write and non-blocking, so
    // the open waits for no peer and a write never fails for lack of a
    // reader. 0, or -1 with *error.
    int Open(const std::string& path, std::string* error);
    int Fd() const { return fd_; }
    bool Created() const { return created_; }  // made by Open, not reused
    const std::string& Path() const { return path_; }

    // Unlinks the path when it is still this FIFO, then closes.
    void Remove();
    void Close();

private:
    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
};

}  // namespace qvfb
