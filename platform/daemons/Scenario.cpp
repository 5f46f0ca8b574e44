#include "platform/daemons/Scenario.h"

#include "platform/daemons/IpcUnit.h"

#include <cstring>

namespace daemonsim {

namespace {

struct SReportRow {
    int32_t type;
    size_t size;
    EDaemon daemon;
};

const SReportRow kReports[] = {
#define DAEMON_REPORT(type, size, daemon, what) {type, size, EDaemon::daemon},
#include "platform/daemons/DaemonReports.def"
#undef DAEMON_REPORT
};

struct SAnswerRow {
    int32_t command;
    int32_t report;
    EDaemon daemon;
};

const SAnswerRow kAnswers[] = {
#define DAEMON_ANSWER(command, report, daemon, what) {command, report, EDaemon::daemon},
#include "platform/daemons/DaemonAnswers.def"
#undef DAEMON_ANSWER
};

void putText(std::vector<uint8_t>& block, size_t at, const char* text)
{
    std::memcpy(&block[at], text, std::strlen(text));
}

// An identity a person recognises as the stand-in's: texts at the about
// block's places, a locally administered MAC address, and the EPROM
// definition of a Brenn board (model letters "TC" at 17 and 18, revision
// letter at 36) with the serial, board text and MAC the block repeats.
std::vector<uint8_t> stockAbout()
{
    constexpr size_t kEprom = 528;
    const char* const serial = "STC-SN-STANDIN";  // 14 characters
    const char* const board = "REV-A-STANDIN";
    const uint8_t mac[6] = {0x02, 0x00, 0x5E, 0x00, 0x00, 0x01};
    std::vector<uint8_t> about(1024, 0);
    putText(about, 0, "http://support.invalid/kesta");
    putText(about, 128, "+00 000 000 000");
    putText(about, 192, "Kesta stand-in");
    putText(about, 256, "rootfs-standin");
    putText(about, 320, "0.0-standin");
    putLe32(&about[384], 1700000000);
    putText(about, 388, serial);
    putText(about, 452, board);
    std::memcpy(&about[516], mac, sizeof mac);
    std::memcpy(&about[kEprom], mac, sizeof mac);
    putText(about, kEprom + 16, serial);
    putText(about, kEprom + 32, board);
    return about;
}

std::vector<uint8_t> stockEthernetStatus()
{
    std::vector<uint8_t> status(28, 0);
    putLe32(&status[0], 6);   // valid
    putLe32(&status[4], 1);   // link up
    putLe32(&status[8], 3);   // 1000 Mbit/s
    putLe32(&status[12], 2);  // full duplex
    return status;
}

}  // namespace

const char* daemonName(EDaemon daemon)
{
    return daemon == EDaemon::Engine ? "engine" : "network";
}

bool parseMalformed(const std::string& word, EMalformed* out)
{
    static const struct {
        const char* word;
        EMalformed kind;
    } kinds[] = {{"short", EMalformed::Short},
                 {"magic", EMalformed::Magic},
                 {"length16", EMalformed::Length16},
                 {"long", EMalformed::Long}};
    for (const auto& k : kinds)
        if (word == k.word) {
            *out = k.kind;
            return true;
        }
    return false;
}

std::vector<uint8_t> malformedUnit(EMalformed kind, int32_t type)
{
    std::vector<uint8_t> unit = buildUnit(type, 0, 0, {});
    switch (kind) {
    case EMalformed::Short:
        unit.resize(20);
        putLe32(&unit[8], 20);
        break;
    case EMalformed::Magic: unit[6] = 'X'; break;
    case EMalformed::Length16: putLe32(&unit[8], 16); break;
    case EMalformed::Long: putLe32(&unit[8], 64); break;
    }
    return unit;
}

CScenario::CScenario()
{
    for (const SReportRow& r : kReports)
        records_[r.type] = std::vector<uint8_t>(r.size, 0);
    records_[20009] = stockAbout();
    records_[20103] = stockEthernetStatus();
}

const std::vector<uint8_t>* CScenario::Record(int32_t type) const
{
    auto it = records_.find(type);
    return it == records_.end() ? nullptr : &it->second;
}

void CScenario::SetRecord(int32_t type, std::vector<uint8_t> bytes)
{
    records_[type] = std::move(bytes);
    changed_.insert(type);
}

void CScenario::ResetRecord(int32_t type)
{
    for (const SReportRow& r : kReports)
        if (r.type == type)
            records_[type] = std::vector<uint8_t>(r.size, 0);
    changed_.erase(type);
}

std::vector<int32_t> CScenario::RecordTypes() const
{
    std::vector<int32_t> types;
    for (const auto& r : records_)
        types.push_back(r.first);
    return types;
}

const SCommandRule* CScenario::FindRule(int32_t command) const
{
    auto it = rules_.find(command);
    return it == rules_.end() ? nullptr : &it->second;
}

int32_t CScenario::AnswerFor(int32_t command, EDaemon at) const
{
    const SCommandRule* rule = FindRule(command);
    if (rule && rule->answerSet)
        return rule->answer;
    for (const SAnswerRow& a : kAnswers)
        if (a.command == command)
            return a.daemon == at ? a.report : 0;
    return 0;
}

bool CScenario::TakeDrop(int32_t command)
{
    auto it = rules_.find(command);
    if (it == rules_.end() || it->second.drops == 0)
        return false;
    if (it->second.drops > 0)
        --it->second.drops;
    return true;
}

EDaemon CScenario::senderOf(int32_t report)
{
    for (const SReportRow& r : kReports)
        if (r.type == report)
            return r.daemon;
    return report >= 20100 && report <= 20299 ? EDaemon::Network : EDaemon::Engine;
}

bool parseHex(const std::vector<std::string>& words, size_t from, std::vector<uint8_t>* out)
{
    std::string digits;
    for (size_t i = from; i < words.size(); ++i) {
        if (words[i] == "-" && words.size() == from + 1)
            break;
        digits += words[i];
    }
    if (digits.size() % 2 != 0)
        return false;
    out->clear();
    for (size_t i = 0; i < digits.size(); i += 2) {
        int value = 0;
        for (size_t j = i; j < i + 2; ++j) {
            const char c = digits[j];
            int d;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            else
                return false;
            value = value * 16 + d;
        }
        out->push_back(static_cast<uint8_t>(value));
    }
    return true;
}

std::string toHex(const std::vector<uint8_t>& bytes)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 15];
    }
    return text.empty() ? "-" : text;
}

}  // namespace daemonsim
