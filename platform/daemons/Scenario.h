#pragma once
// What the daemons answer: the record of each report type and, per command,
// the answer, its delay, drops, repeats and the malformed units sent before
// it. Starts as DaemonReports.def and DaemonAnswers.def say; scenario lines
// and the control port change it. Used by the daemons' one loop thread.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace daemonsim {

enum class EDaemon { Engine, Network };
const char* daemonName(EDaemon daemon);

// Units that break one rule of the header each.
enum class EMalformed {
    Short,     // 20 bytes
    Magic,     // "QUORIPX"
    Length16,  // length field 16
    Long,      // length field above the datagram
};
bool parseMalformed(const std::string& word, EMalformed* out);
// A 32-byte (Short: 20-byte) datagram of that kind carrying type.
std::vector<uint8_t> malformedUnit(EMalformed kind, int32_t type);

struct SCommandRule {
    bool answerSet = false;  // answer overrides the stock row
    int32_t answer = 0;      // 0: no answer
    int delayMs = 0;
    int64_t drops = 0;  // the next drops commands get nothing; -1 all
    int repeat = 1;
    std::vector<EMalformed> malformed;
};

class CScenario {
public:
    CScenario();

    const std::vector<uint8_t>* Record(int32_t type) const;
    void SetRecord(int32_t type, std::vector<uint8_t> bytes);
    std::vector<int32_t> RecordTypes() const;
    // Whether a line replaced the record; ResetRecord makes it the stock one.
    bool Changed(int32_t type) const { return changed_.count(type) != 0; }
    void ResetRecord(int32_t type);

    SCommandRule& Rule(int32_t command) { return rules_[command]; }
    const SCommandRule* FindRule(int32_t command) const;
    // The report a command that reached the daemon gets (0 none), the
    // scenario's rule first, then the stock rows.
    int32_t AnswerFor(int32_t command, EDaemon at) const;
    // Whether this arrival is dropped; counts a drop down.
    bool TakeDrop(int32_t command);

    // The daemon that sends a report type unasked: the stock row's, else
    // the network daemon for 20100-20299 and the engine daemon otherwise.
    static EDaemon senderOf(int32_t report);

private:
    std::map<int32_t, std::vector<uint8_t>> records_;
    std::map<int32_t, SCommandRule> rules_;
    std::set<int32_t> changed_;
};

// Hexadecimal digits, two a byte, blanks anywhere between pairs; "-" is
// no byte. False on anything else.
bool parseHex(const std::vector<std::string>& words, size_t from, std::vector<uint8_t>* out);
std::string toHex(const std::vector<uint8_t>& bytes);

}  // namespace daemonsim
