// Test support for the data card: fake sysfs trees under a root prefix (USB
// devices with their manufacturer, product and product-id files, the modem
// ports' type files, the disk node), the tool recorder in place of the
// outside tools, and dcard-modem as a child linked at a device path.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace clienttest {

class CFakeSysfs {
public:
    explicit CFakeSysfs(std::string root) : m_root(std::move(root)) {}

    // A USB device "1-1...." with the files given (an empty text: no file).
    void addUsbDevice(const std::string& name, const std::string& manufacturer, const std::string& product,
                      const std::string& productId = "");
    // ttyHS<index>/hsotype with the text.
    void addModemPortType(int index, const std::string& type);
    void addDiskNode();
    // A chassis board's USB device "1-P[.S]": its serial file (raw text,
    // none when empty) and, when given, a network interface under
    // configuration 1, interface ifIndex, also listed in /sys/class/net.
    void addBoardDevice(const std::string& name, const std::string& serialText, const std::string& netif = "",
                        int ifIndex = 0);
    // The recorder as mount, insmod, rmmod and ozerocdoff under the root;
    // the calls go to toolLog().
    void installTools();
    std::string toolLog() const { return m_root + "/tool-calls.log"; }
    std::vector<std::string> toolCalls() const;

private:
    void write(const std::string& rel, const std::string& text);

    std::string m_root;
};

// dcard-modem linked at root + device, recording into root/modem.log.
class CModemProcess {
public:
    CModemProcess(const std::string& root, const std::string& device, const std::vector<std::string>& args);
    ~CModemProcess();
    CModemProcess(const CModemProcess&) = delete;
    CModemProcess& operator=(const CModemProcess&) = delete;

    bool up() const { return m_pid > 0; }
    // The command lines it received.
    std::vector<std::string> lines() const;
    // SIGTERM and wait; its exit status.
    int stop();

private:
    std::string m_log;
    pid_t m_pid = -1;
};

}  // namespace clienttest
