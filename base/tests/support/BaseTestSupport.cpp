#include "base/tests/support/BaseTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace qotest {

StderrCapture::StderrCapture()
{
    std::fflush(stderr);
    char name[] = "/tmp/qocfg_capture_XXXXXX";
    file_ = ::mkstemp(name);
    if (file_ < 0)
        throw std::runtime_error("mkstemp failed");
    ::unlink(name);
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
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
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
