/*
 * Gives tests three things: text written to standard error, scratch folders and files, and the
 * outcome of a child program. The capture swaps descriptor 2 itself, so it sees output from any
 * code in the process, and take() ends it. Failures to create a file or folder throw, whereas
 * runProgram reports its own through the status it returns.
 */
#include "base/tests/support/BaseTestSupport.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qotest {

StderrCapture::StderrCapture()
{
    // Text buffered before the capture goes to the old destination, not into the file.
    std::fflush(stderr);
    char name[] = "/tmp/qocfg_capture_XXXXXX";
    file_ = ::mkstemp(name);
    if (file_ < 0)
        throw std::runtime_error("mkstemp failed");
    ::unlink(name);
    // A saved_ of 0 or more marks a capture in progress; take() sets it back to -1, so a second
    // call returns an empty string.
    saved_ = ::dup(2);
    ::dup2(file_, 2);
}

StderrCapture::~StderrCapture()
{
    take();
    if (file_ >= 0)
        ::close(file_);
}

std::string StderrCapture::take()
{
    if (saved_ < 0)
        return {};
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
    std::string out;
    char buf[4096];
    // The file's own offset stands after the last write, since descriptor 2 shares it, so pread
    // counts from 0 separately.
    off_t off = 0;
    for (;;) {
        const ssize_t n = ::pread(file_, buf, sizeof buf, off);
        if (n <= 0)
            break;
        out.append(buf, static_cast<size_t>(n));
        off += n;
    }
    return out;
}

TempDir::TempDir()
{
    char name[] = "/tmp/qocfg_test_XXXXXX";
    if (!::mkdtemp(name))
        throw std::runtime_error("mkdtemp failed");
    path_ = name;
}

TempDir::~TempDir()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

ProgramRun runProgram(const std::vector<std::string>& argv, const std::vector<std::string>& env)
{
    ProgramRun run;
    // The pointers borrow from argv and env, and both arrays are ready before fork, so the child
    // allocates nothing before execve.
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    int out[2];
    int err[2];
    if (argv.empty() || ::pipe2(out, O_CLOEXEC) != 0)
        return run;
    if (::pipe2(err, O_CLOEXEC) != 0) {
        ::close(out[0]);
        ::close(out[1]);
        return run;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDONLY);
        ::dup2(null, 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        ::execve(args[0], args.data(), envp.data());
        ::_exit(126);
    }
    ::close(out[1]);
    ::close(err[1]);
    // Both pipes are drained together, so that neither fills and stops it.
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&run.out, &run.err};
    // After a failed fork there is nothing to drain, and the status stays -1.
    int open = pid > 0 ? 2 : 0;
    while (open > 0) {
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buf[65536];
            const ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
            if (n > 0) {
                texts[i]->append(buf, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                // poll ignores a negative descriptor, so a finished pipe no longer wakes the loop.
                fds[i].fd = -1;
                --open;
            }
        }
    }
    ::close(out[0]);
    ::close(err[0]);
    int status = 0;
    // A program killed by signal 9 gives 137; one that execve could not start gives 126.
    if (pid > 0 && ::waitpid(pid, &status, 0) == pid)
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& content, mode_t mode)
{
    // The umask trims this mode and an existing file keeps its old one, hence the fchmod after
    // writing: under umask 077, 0644 would otherwise create 0600.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (fd < 0)
        throw std::runtime_error("cannot create " + path);
    if (!content.empty() && ::write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size())) {
        ::close(fd);
        throw std::runtime_error("cannot write " + path);
    }
    ::fchmod(fd, mode);
    ::close(fd);
}

}  // namespace qotest
