#pragma once
// The lines of a scenario file and of the control port. An answer is zero
// or more data lines, then "ok [values]" or "fail REASON"; a failed command
// changes nothing. Numbers are decimal or 0x hexadecimal. The commands are
// the rows of DaemonCommands.def; each row's handler is declared here.

#include <cstdint>
#include <string>
#include <vector>

namespace daemonsim {

class CKestaDaemons;

enum class ECommandWhere { Scenario, Control };

class CDaemonCall {
public:
    CDaemonCall(CKestaDaemons& daemons, const std::vector<std::string>& words, const char* usage)
        : daemons_(daemons), words_(words), usage_(usage)
    {
    }

    CKestaDaemons& Daemons() const { return daemons_; }
    // words[0] is the command; Argc() counts the words after it.
    const std::vector<std::string>& Words() const { return words_; }
    size_t Argc() const { return words_.size() - 1; }

    void Data(const std::string& text) { data_ += text + "\n"; }
    std::string Ok(const std::string& values = {}) const;
    std::string Fail(const std::string& why) const;
    std::string Usage() const { return Fail(std::string("usage: ") + usage_); }

private:
    CKestaDaemons& daemons_;
    const std::vector<std::string>& words_;
    const char* usage_;
    std::string data_;
};

// A whole number of text within [low, high]; false otherwise.
bool parseNumber(const std::string& text, int64_t low, int64_t high, int64_t* out);

// A Bluetooth device address "66-55-44-33-22-11" (or with colons), the
// first pair into byte 5; false on any other text.
bool parseBdAddress(const std::string& text, uint8_t* out);

// Runs one line: every command from the control port, the Scenario rows
// only from a scenario file. The answer ends in a newline.
std::string executeDaemonLine(CKestaDaemons& daemons, const std::string& line, ECommandWhere from);
// The rows' usages and the answer and report rows, as help gives them.
std::vector<std::string> daemonHelpLines();

using DaemonHandler = std::string (*)(CDaemonCall& call);

#define DAEMON_COMMAND(word, handler, where, usage) std::string handler(CDaemonCall& call);
#include "platform/daemons/DaemonCommands.def"
#undef DAEMON_COMMAND

}  // namespace daemonsim
