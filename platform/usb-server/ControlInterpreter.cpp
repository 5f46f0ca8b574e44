#include "platform/usb-server/ControlInterpreter.h"

#include "platform/usb-server/ControlCommand.h"

#include <sstream>
#include <vector>

namespace usbsim {

namespace {

const CControlCommand kCommands[] = {
#define CONTROL_COMMAND(word, handler, words, help, usage) \
    {word, handler, EControlWords::words, EControlHelp::help, usage},
#include "platform/usb-server/ControlCommands.def"
#undef CONTROL_COMMAND
};

}  // namespace

const CControlCommand* findControlCommand(const std::string& word)
{
    for (const CControlCommand& c : kCommands)
        if (word == c.word)
            return &c;
    return nullptr;
}

// The usages in the rows' order: a joined row shares the line before.
std::string helpCommand(CControlCall& call)
{
    std::vector<std::string> lines;
    for (const CControlCommand& c : kCommands) {
        if (c.help == EControlHelp::Line || (c.help == EControlHelp::Joined && lines.empty()))
            lines.push_back(c.usage);
        else if (c.help == EControlHelp::Joined)
            lines.back() += std::string(" | ") + c.usage;
    }
    for (const std::string& l : lines)
        call.Data(l);
    return call.Ok();
}

std::string CControlInterpreter::Execute(const std::string& line)
{
    std::vector<std::string> words;
    {
        std::istringstream in(line);
        std::string word;
        while (in >> word)
            words.push_back(word);
    }
    const CControlCommand* command = words.empty() ? nullptr : findControlCommand(words[0]);
    CControlCall call(server_, words, line, command ? command->usage : "");
    if (words.empty())
        return call.Fail("empty command");
    if (!command || (command->words == EControlWords::Bare && call.Argc() > 0))
        return call.Unknown();
    if (command->words == EControlWords::Set && !call.ReadSet())
        return call.Fail("usage: " + words[0] + " SET ..., SET 0 or 1");
    return command->handler(call);
}

}  // namespace usbsim
