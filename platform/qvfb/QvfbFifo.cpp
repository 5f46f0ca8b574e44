#include "platform/qvfb/QvfbFifo.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qvfb {

CQvfbFifo::~CQvfbFifo()
{
    Close();
}

int CQvfbFifo::Open(const std::string& path, std::string* error)
{
    Close();
    path_ = path;
    created_ = false;
    auto fail = [&](const std::string& why) {
        *error = path + ": " + why;
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
        if (created_)
            ::unlink(path.c_str());
        created_ = false;
        return -1;
    };
    if (::mkfifo(path.c_str(), 0600) == 0) {
        created_ = true;
    } else if (errno != EEXIST) {
        return fail(std::string("cannot make the FIFO: ") + std::strerror(errno));
    }
    struct stat before;
    if (::lstat(path.c_str(), &before) != 0)
        return fail(std::string("cannot inspect: ") + std::strerror(errno));
    if (!S_ISFIFO(before.st_mode))
        return fail("exists and is not a FIFO");
    if (before.st_uid != ::geteuid())
        return fail("is a FIFO of another user");
    fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0)
        return fail(std::string("cannot open: ") + std::strerror(errno));
    struct stat after;
    if (::fstat(fd_, &after) != 0 || after.st_dev != before.st_dev || after.st_ino != before.st_ino)
        return fail("changed while it was opened");
    dev_ = after.st_dev;
    ino_ = after.st_ino;
    return 0;
}

void CQvfbFifo::Remove()
{
    if (fd_ < 0)
        return;
    struct stat st;
    if (::lstat(path_.c_str(), &st) == 0 && st.st_dev == dev_ && st.st_ino == ino_)
        ::unlink(path_.c_str());
    Close();
}

void CQvfbFifo::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

}  // namespace qvfb
