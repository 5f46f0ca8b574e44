#include "platform/kit/src/InputEngineQvfb.h"

#include "platform/kit/src/Input.h"
#include "platform/qvfb/QvfbLayout.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {

// The pipes sit in /tmp, where anyone may plant a name: only a FIFO is taken,
// and no link is followed.
int openPipe(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISFIFO(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

}  // namespace

bool qvfbMouseRecord(const uint8_t* record)
{
    qvfb::SMouseRecord r = qvfb::DecodeMouse(record);
    if (r.buttons & ~qvfb::kButtonMask)
        return false;
    inputRawMouse(r.x, r.y, r.buttons);
    return true;
}

bool qvfbKeyRecord(const uint8_t* record)
{
    qvfb::SKeyRecord r = qvfb::DecodeKey(record);
    if (r.code < qvfb::kKeyCodeMin || r.code > qvfb::kKeyCodeMax)
        return false;
    if (r.state != qvfb::kKeyPressed && r.state != qvfb::kKeyReleased)
        return false;
    inputRawKey(static_cast<int>(r.code), r.state == qvfb::kKeyPressed);
    return true;
}

CQvfbInput::~CQvfbInput()
{
    stop();
}

bool CQvfbInput::start(int display, int app)
{
    stop();
    m_mouseFd = openPipe(qvfb::MousePipePath(display, app));
    if (m_mouseFd < 0) {
        std::fprintf(stderr, "QVFB IAL engine: can not open mouse pipe.\n");
        return false;
    }
    m_keyFd = openPipe(qvfb::KeyboardPipePath(display, app));
    if (m_keyFd < 0) {
        std::fprintf(stderr, "QVFB IAL engine: can not open keyboard pipe.\n");
        closeFd(m_mouseFd);
        return false;
    }
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        m_wake[0] = m_wake[1] = -1;
        closeFd(m_keyFd);
        closeFd(m_mouseFd);
        return false;
    }
    m_reader = std::thread([this] { run(); });
    return true;
}

void CQvfbInput::stop()
{
    if (m_reader.joinable()) {
        char c = 1;
        while (::write(m_wake[1], &c, 1) < 0 && errno == EINTR) {
        }
        m_reader.join();
    }
    closeFd(m_wake[0]);
    closeFd(m_wake[1]);
    closeFd(m_keyFd);
    closeFd(m_mouseFd);
}

void CQvfbInput::run()
{
    CRecordReader mouse(qvfb::kMouseRecordSize);
    CRecordReader keys(qvfb::kKeyRecordSize);
    pollfd fds[3] = {{m_wake[0], POLLIN, 0}, {m_mouseFd, POLLIN, 0}, {m_keyFd, POLLIN, 0}};
    uint8_t buf[240];  // a whole number of both record sizes
    for (;;) {
        int n = ::poll(fds, 3, -1);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (fds[0].revents)
            return;
        for (int i = 1; i < 3; ++i) {
            if (fds[i].fd < 0 || !fds[i].revents)
                continue;
            ssize_t got = ::read(fds[i].fd, buf, sizeof buf);
            if (got > 0) {
                if (i == 1)
                    mouse.feed(buf, static_cast<size_t>(got), qvfbMouseRecord);
                else
                    keys.feed(buf, static_cast<size_t>(got), qvfbKeyRecord);
            } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
                // The program went away (no writer left): nothing more comes.
                fds[i].fd = -1;
            }
        }
    }
}

}  // namespace kit
