#include "client/tests/support/FakeSysfs.h"

#include "base/qofs.h"
#include "base/tests/support/BaseTestSupport.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace clienttest {

namespace {

std::vector<std::string> linesOf(const std::string& path)
{
    std::vector<std::string> lines;
    std::istringstream in(qotest::readFile(path));
    for (std::string l; std::getline(in, l);)
        lines.push_back(l);
    return lines;
}

}  // namespace

void CFakeSysfs::write(const std::string& rel, const std::string& text)
{
    const std::string path = m_root + rel;
    qo_mkdir_parent(path.c_str(), 0755);
    qotest::writeFile(path, text);
}

void CFakeSysfs::addUsbDevice(const std::string& name, const std::string& manufacturer, const std::string& product,
                              const std::string& productId)
{
    const std::string dir = "/sys/bus/usb/devices/" + name;
    if (!manufacturer.empty())
        write(dir + "/manufacturer", manufacturer + "\n");
    if (!product.empty())
        write(dir + "/product", product + "\n");
    if (!productId.empty())
        write(dir + "/idProduct", productId + "\n");
}

void CFakeSysfs::addModemPortType(int index, const std::string& type)
{
    write("/sys/class/tty/ttyHS" + std::to_string(index) + "/hsotype", type + "\n");
}

void CFakeSysfs::addBoardDevice(const std::string& name, const std::string& serialText, const std::string& netif,
                                int ifIndex)
{
    const std::string dir = "/sys/bus/usb/devices/" + name;
    qo_mkdir_parent((m_root + dir + "/x").c_str(), 0755);
    if (!serialText.empty())
        write(dir + "/serial", serialText);
    if (!netif.empty()) {
        write(dir + "/" + name + ":1." + std::to_string(ifIndex) + "/net/" + netif + "/uevent", "");
        write("/sys/class/net/" + netif + "/uevent", "");
    }
}

void CFakeSysfs::addDiskNode()
{
    write("/dev/sda", "");
}

void CFakeSysfs::installTools()
{
    for (const char* tool : {"/bin/mount", "/sbin/insmod", "/sbin/rmmod", "/usr/local/sbin/ozerocdoff"}) {
        const std::string path = m_root + tool;
        qo_mkdir_parent(path.c_str(), 0755);
        ::unlink(path.c_str());
        ::symlink(DCARD_TOOL_RECORDER, path.c_str());
    }
    ::setenv("DCARD_TOOL_LOG", toolLog().c_str(), 1);
}

std::vector<std::string> CFakeSysfs::toolCalls() const
{
    return ::access(toolLog().c_str(), F_OK) == 0 ? linesOf(toolLog()) : std::vector<std::string>{};
}

CModemProcess::CModemProcess(const std::string& root, const std::string& device, const std::vector<std::string>& args)
    : m_log(root + "/modem.log")
{
    const std::string link = root + device;
    qo_mkdir_parent(link.c_str(), 0755);
    ::unlink(m_log.c_str());
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return;
    std::vector<std::string> argv = {DCARD_MODEM_PROGRAM, "--link", link, "--log", m_log};
    argv.insert(argv.end(), args.begin(), args.end());
    m_pid = ::fork();
    if (m_pid == 0) {
        ::dup2(out[1], 1);
        std::vector<char*> v;
        for (std::string& a : argv)
            v.push_back(&a[0]);
        v.push_back(nullptr);
        ::execv(v[0], v.data());
        ::_exit(127);
    }
    ::close(out[1]);
    // The "up" line once the link is there.
    std::string line;
    char c;
    while (m_pid > 0 && ::read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    ::close(out[0]);
    if (line.find("up ") == std::string::npos)
        stop();
}

CModemProcess::~CModemProcess()
{
    stop();
}

std::vector<std::string> CModemProcess::lines() const
{
    std::vector<std::string> lines;
    for (const std::string& l : linesOf(m_log))
        if (l.compare(0, 5, "line ") == 0)
            lines.push_back(l.substr(5));
    return lines;
}

int CModemProcess::stop()
{
    if (m_pid <= 0)
        return -1;
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace clienttest
