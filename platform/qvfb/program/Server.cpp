#include "platform/qvfb/program/Server.h"

#include "platform/qvfb/QvfbPng.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace qvfb {

namespace {

// Signals reach the loop through this pipe; the handler only writes a byte.
int gSignalPipe[2] = {-1, -1};

void OnSignal(int)
{
    const int saved = errno;
    const char c = 1;
    (void)!::write(gSignalPipe[1], &c, 1);
    errno = saved;
}

// The window redraws what the kit changed at this pace.
constexpr int kRefreshMs = 20;

}  // namespace

CQvfbServer::CQvfbServer(SQvfbOptions options) : options_(std::move(options)) {}

CQvfbServer::~CQvfbServer() = default;

int CQvfbServer::InstallSignalHandlers(std::string* error)
{
    if (::pipe2(gSignalPipe, O_NONBLOCK | O_CLOEXEC) != 0) {
        *error = std::string("cannot make the signal pipe: ") + std::strerror(errno);
        return -1;
    }
    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    if (::sigaction(SIGTERM, &sa, nullptr) != 0 || ::sigaction(SIGINT, &sa, nullptr) != 0) {
        *error = std::string("cannot install the signal handlers: ") + std::strerror(errno);
        return -1;
    }
    // The pipes are open for reading by ourselves, so no write raises SIGPIPE;
    // the standard streams might.
    ::signal(SIGPIPE, SIG_IGN);
    return 0;
}

int CQvfbServer::Start(std::string* error)
{
    const SQvfbOptions& o = options_;
    // The mouse pipe first: it anchors the shared memory's key.
    if (mouse_.Open(MousePipePath(o.display, o.app), error) != 0 ||
        keyboard_.Open(KeyboardPipePath(o.display, o.app), error) != 0 || control_.Open(o.ctl, error) != 0) {
        RemoveAll(true);
        return -1;
    }
    const key_t key = ftok(mouse_.Path().c_str(), kKeyProject);
    if (key == -1) {
        *error = mouse_.Path() + ": no key: " + std::strerror(errno);
        RemoveAll(true);
        return -1;
    }
    SQvfbHeader h;
    h.width = static_cast<uint32_t>(o.width);
    h.height = static_cast<uint32_t>(o.height);
    h.linestep = h.width * 2;
    h.screenLeft = o.left;
    h.screenTop = o.top;
    h.appIndex = static_cast<uint32_t>(o.app);
    h.serverPid = static_cast<uint32_t>(::getpid());
    if (segment_.Create(key, h, error) != 0) {
        RemoveAll(true);
        return -1;
    }
    std::fprintf(stderr, "qvfb: up, app %d, display %d, %dx%d, key 0x%08x, control %s\n", o.app, o.display, o.width,
                 o.height, static_cast<unsigned>(key), o.ctl.c_str());
    SWindowCallbacks callbacks;
    callbacks.mouse = [this](const SMouseRecord& r) { SendMouse(r); };
    callbacks.key = [this](const SKeyRecord& r) { SendKey(r); };
    callbacks.lost = [this]() {
        (void)window_.release();  // the connection is dead; Xlib must not be called again
        RemoveAll(false);
    };
    if (!o.headless)
        window_ = OpenScreenWindow(o, segment_.Base(), std::move(callbacks));
    return 0;
}

int CQvfbServer::Run()
{
    while (!quit_) {
        if (window_) {
            if (!window_->Pump())
                break;  // the window was closed
            window_->Refresh();
        }
        pollfd fds[3] = {{gSignalPipe[0], POLLIN, 0}, {control_.Fd(), POLLIN, 0}, {-1, POLLIN, 0}};
        nfds_t n = 2;
        if (window_) {
            fds[2].fd = window_->Fd();
            n = 3;
        }
        const int r = ::poll(fds, n, window_ ? kRefreshMs : -1);
        if (r < 0 && errno != EINTR) {
            std::fprintf(stderr, "qvfb: poll: %s\n", std::strerror(errno));
            break;
        }
        if (r > 0 && (fds[0].revents & POLLIN))
            break;
        if (r > 0 && (fds[1].revents & POLLIN))
            ServeControl();
    }
    return Stop();
}

void CQvfbServer::ServeControl()
{
    char buf[4096];
    while (!quit_) {
        const ssize_t got = ::read(control_.Fd(), buf, sizeof buf);
        if (got <= 0)
            break;
        lines_.Feed(buf, static_cast<size_t>(got));
        std::string line;
        CLineBuffer::EResult res;
        while (!quit_ && (res = lines_.Next(&line)) != CLineBuffer::kNoLine) {
            if (res == CLineBuffer::kTooLong)
                std::fprintf(stderr, "qvfb: control line longer than %zu bytes, ignored\n", CLineBuffer::kMaxLine);
            else
                Handle(line);
        }
    }
}

void CQvfbServer::Handle(const std::string& line)
{
    SControl c;
    std::string error;
    if (ParseControlLine(line, &c, &error) != 0) {
        std::fprintf(stderr, "qvfb: control line \"%s\" ignored: %s\n", line.c_str(), error.c_str());
        return;
    }
    switch (c.kind) {
    case EControl::kNone: break;
    case EControl::kMouse: SendMouse(c.mouse); break;
    case EControl::kTap:
        SendMouse(SMouseRecord{c.mouse.x, c.mouse.y, kButtonLeft});
        SendMouse(SMouseRecord{c.mouse.x, c.mouse.y, 0});
        break;
    case EControl::kKeyDown: SendKey(SKeyRecord{c.code, kKeyPressed}); break;
    case EControl::kKeyUp: SendKey(SKeyRecord{c.code, kKeyReleased}); break;
    case EControl::kKey:
        SendKey(SKeyRecord{c.code, kKeyPressed});
        SendKey(SKeyRecord{c.code, kKeyReleased});
        break;
    case EControl::kDump: Dump(c.path); break;
    case EControl::kQuit: quit_ = true; break;
    }
}

void CQvfbServer::SendMouse(const SMouseRecord& r)
{
    uint8_t rec[kMouseRecordSize];
    EncodeMouse(r, rec);
    Send(mouse_, rec, sizeof rec, &mouseDropping_);
}

void CQvfbServer::SendKey(const SKeyRecord& r)
{
    uint8_t rec[kKeyRecordSize];
    EncodeKey(r, rec);
    Send(keyboard_, rec, sizeof rec, &keyDropping_);
}

void CQvfbServer::Send(CQvfbFifo& fifo, const uint8_t* record, size_t size, bool* dropping)
{
    // Smaller than PIPE_BUF: the record goes in whole or not at all.
    const ssize_t put = ::write(fifo.Fd(), record, size);
    if (put == static_cast<ssize_t>(size)) {
        *dropping = false;
        return;
    }
    if (!*dropping)
        std::fprintf(stderr, "qvfb: %s is full (nobody reads it), input dropped\n", fifo.Path().c_str());
    *dropping = true;
}

int CQvfbServer::Dump(const std::string& path)
{
    std::string error;
    if (WriteScreenPng(path, segment_.Pixels(), static_cast<uint32_t>(options_.width),
                       static_cast<uint32_t>(options_.height), static_cast<uint32_t>(options_.width) * 2,
                       &error) != 0) {
        std::fprintf(stderr, "qvfb: dump failed: %s\n", error.c_str());
        return -1;
    }
    return 0;
}

int CQvfbServer::Stop()
{
    window_.reset();
    int status = 0;
    if (!options_.dumpOnExit.empty() && Dump(options_.dumpOnExit) != 0)
        status = 1;
    RemoveAll(false);
    return status;
}

void CQvfbServer::RemoveAll(bool onlyCreated)
{
    segment_.Remove();
    // A start that failed leaves the FIFOs it found: they may be another
    // running qvfb's.
    for (CQvfbFifo* f : {&mouse_, &keyboard_, &control_}) {
        if (onlyCreated && !f->Created())
            f->Close();
        else
            f->Remove();
    }
}

}  // namespace qvfb
