#pragma once
// The control language of the stand-in: one command per line, answered by
// zero or more data lines and one status line, "ok [values]" or
// "fail <reason>". The commands are the rows of ControlCommands.def;
// README.md describes them.

#include <string>

namespace usbsim {

class CUsbServer;

class CControlInterpreter {
public:
    explicit CControlInterpreter(CUsbServer& server) : server_(server) {}
    // Every line of the answer ends in '\n'.
    std::string Execute(const std::string& line);

private:
    CUsbServer& server_;
};

}  // namespace usbsim
