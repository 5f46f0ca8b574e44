#pragma once
// The control language of the stand-in: one command per line, answered by
// zero or more data lines and one status line, "ok [values]" or
// "fail <reason>". README.md lists the commands.

#include <string>
#include <vector>

namespace usbsim {

class CUsbServer;

class CControlInterpreter {
public:
    explicit CControlInterpreter(CUsbServer& server) : server_(server) {}
    // Every line of the answer ends in '\n'.
    std::string Execute(const std::string& line);

private:
    // words[1] is the area set; the other two take it checked.
    std::string PerSet(const std::vector<std::string>& words);
    std::string Capture(const std::vector<std::string>& words, int set);
    std::string Registers(const std::vector<std::string>& words, int set);
    // The OTU-1 receiver; line for a quoted trace text.
    std::string Otn(const std::vector<std::string>& words, const std::string& line);
    std::string Section(const std::vector<std::string>& words, int set);

    CUsbServer& server_;
};

}  // namespace usbsim
