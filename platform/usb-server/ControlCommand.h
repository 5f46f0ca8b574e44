#pragma once
// A control command as its handler sees it: the words of the line, the
// server they act on and the answer being built. The commands themselves
// are the rows of ControlCommands.def; each row's handler is declared here.

#include <cstdint>
#include <string>
#include <vector>

namespace usbsim {

class CModuleModel;
class CUsbServer;

// The most ticks one command runs, skips or waits for.
constexpr uint32_t kMaxTicksAtOnce = 1000000;

class CControlCall {
public:
    CControlCall(CUsbServer& server, const std::vector<std::string>& words, const std::string& line, const char* usage);

    CUsbServer& Server() const { return server_; }
    CModuleModel& Module() const;
    // words[0] is the command; Argc() counts the words after it.
    const std::vector<std::string>& Words() const { return words_; }
    size_t Argc() const { return words_.size() - 1; }
    // The line as typed, for a quoted text.
    const std::string& Line() const { return line_; }
    // BYTE... from words[first] on, or, when the line holds a quote, the
    // characters between its first and last quote (the text must begin at
    // words[first]); false when neither is there.
    bool BytesOrText(size_t first, std::vector<uint8_t>* bytes) const;
    // The area set a per-set command names in words[1]: the dispatch reads
    // it, false when it is no set, before the handler runs.
    bool ReadSet();
    int Set() const { return set_; }

    // The answer: data lines, then the status line Ok or Fail returns.
    void Data(const std::string& text) { data_ += text + "\n"; }
    std::string Ok(const std::string& values = {}) const;
    std::string Fail(const std::string& why) const;
    // "usage: " and the row's usage, with the limits that follow it.
    std::string Usage(const std::string& limits = {}) const;
    // The line names no command of the table.
    std::string Unknown() const;

private:
    CUsbServer& server_;
    const std::vector<std::string>& words_;
    const std::string& line_;
    const char* usage_;
    int set_ = 0;
    std::string data_;
};

// A little-endian value of width bytes in the read plane.
uint32_t readValue(CModuleModel& module, uint16_t address, size_t width);
void writeValue(CModuleModel& module, uint16_t address, size_t width, uint32_t value);
// One bit of a read-plane byte, the others as they are.
void writeBit(CModuleModel& module, uint16_t address, uint8_t bit, bool value);

// The names of a table's rows (each with a member name), "a|b|c", for a usage answer.
template <typename Rows>
std::string joinNames(const Rows& rows)
{
    std::string all;
    for (const auto& r : rows)
        all += std::string(all.empty() ? "" : "|") + r.name;
    return all;
}

// What may follow a row's command word.
enum class EControlWords {
    Any,   // whatever the handler takes
    Bare,  // nothing: with more words the line is no known command
    Set,   // the area set first, 0 or 1; the dispatch checks it
};

// Where a row's usage goes in the help answer.
enum class EControlHelp {
    Line,    // a line of its own
    Joined,  // on the line before, after " | "
    Hidden,  // nowhere (help itself)
};

using ControlHandler = std::string (*)(CControlCall& call);

struct CControlCommand {
    const char* word;
    ControlHandler handler;
    EControlWords words;
    EControlHelp help;
    const char* usage;
};

// The row of ControlCommands.def for a command word; null for none.
const CControlCommand* findControlCommand(const std::string& word);

#define CONTROL_COMMAND(word, handler, words, help, usage) std::string handler(CControlCall& call);
#include "platform/usb-server/ControlCommands.def"
#undef CONTROL_COMMAND

}  // namespace usbsim
