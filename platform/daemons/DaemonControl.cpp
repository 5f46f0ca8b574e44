#include "platform/daemons/DaemonControl.h"

#include "platform/daemons/KestaDaemons.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace daemonsim {

namespace {

struct SCommandRow {
    const char* word;
    DaemonHandler handler;
    ECommandWhere where;
    const char* usage;
};

const SCommandRow kCommands[] = {
#define DAEMON_COMMAND(word, handler, where, usage) {word, handler, ECommandWhere::where, usage},
#include "platform/daemons/DaemonCommands.def"
#undef DAEMON_COMMAND
};

// Command and report types are 32-bit signed on the wire.
constexpr int64_t kTypeLow = -2147483648LL;
constexpr int64_t kTypeHigh = 2147483647LL;

bool readType(const std::string& text, int32_t* out)
{
    int64_t v;
    if (!parseNumber(text, kTypeLow, kTypeHigh, &v))
        return false;
    *out = static_cast<int32_t>(v);
    return true;
}

}  // namespace

std::string CDaemonCall::Ok(const std::string& values) const
{
    return data_ + (values.empty() ? "ok" : "ok " + values) + "\n";
}

std::string CDaemonCall::Fail(const std::string& why) const
{
    return "fail " + why + "\n";
}

bool parseNumber(const std::string& text, int64_t low, int64_t high, int64_t* out)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 0);
    if (errno || *end || v < low || v > high)
        return false;
    *out = v;
    return true;
}

std::string executeDaemonLine(CKestaDaemons& daemons, const std::string& line, ECommandWhere from)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    if (words.empty())
        return "fail empty command\n";
    for (const SCommandRow& c : kCommands) {
        if (words[0] != c.word)
            continue;
        if (from == ECommandWhere::Scenario && c.where != ECommandWhere::Scenario)
            return "fail " + words[0] + " is no scenario line\n";
        CDaemonCall call(daemons, words, c.usage);
        return c.handler(call);
    }
    return "fail unknown command \"" + words[0] + "\" (help lists them)\n";
}

std::vector<std::string> daemonHelpLines()
{
    std::vector<std::string> lines;
    for (const SCommandRow& c : kCommands)
        lines.push_back(c.usage);
#define DAEMON_ANSWER(command, report, daemon, what) \
    lines.push_back("answers " #command " with " #report " (" + std::string(daemonName(EDaemon::daemon)) + "): " what);
#include "platform/daemons/DaemonAnswers.def"
#undef DAEMON_ANSWER
#define DAEMON_REPORT(type, size, daemon, what) \
    lines.push_back("report " #type " of " #size " bytes (" + std::string(daemonName(EDaemon::daemon)) + "): " what);
#include "platform/daemons/DaemonReports.def"
#undef DAEMON_REPORT
    return lines;
}

std::string helpCommand(CDaemonCall& call)
{
    for (const std::string& l : daemonHelpLines())
        call.Data(l);
    return call.Ok();
}

std::string statusCommand(CDaemonCall& call)
{
    CKestaDaemons& d = call.Daemons();
    if (call.Argc() != 0)
        return call.Usage();
    return call.Ok("engine=127.0.0.1:" + std::to_string(d.EnginePort()) + " network=127.0.0.1:" +
                   std::to_string(d.NetworkPort()) + " heartbeats=" + std::to_string(d.Heartbeats().size()) +
                   " received=" + std::to_string(d.Received().Next() - 1) +
                   " segment=" + std::to_string(d.Segment().Id()) + " key=" + d.Segment().KeyPath());
}

std::string recordCommand(CDaemonCall& call)
{
    int32_t type;
    if (call.Argc() < 1 || !readType(call.Words()[1], &type))
        return call.Usage();
    CScenario& s = call.Daemons().Scenario();
    if (call.Argc() == 1) {
        const std::vector<uint8_t>* r = s.Record(type);
        if (!r)
            return call.Fail("no record " + std::to_string(type));
        return call.Ok(toHex(*r));
    }
    std::vector<uint8_t> bytes;
    if (!parseHex(call.Words(), 2, &bytes) || bytes.size() > 65000)
        return call.Fail("usage: record TYPE [HEX... | -], two hexadecimal digits a byte, at most 65000 bytes");
    const size_t size = bytes.size();
    s.SetRecord(type, std::move(bytes));
    return call.Ok(std::to_string(size));
}

std::string answerCommand(CDaemonCall& call)
{
    int32_t command, report = 0;
    if (call.Argc() != 2 || !readType(call.Words()[1], &command))
        return call.Usage();
    const std::string& what = call.Words()[2];
    SCommandRule& rule = call.Daemons().Scenario().Rule(command);
    if (what == "stock") {
        rule.answerSet = false;
        return call.Ok();
    }
    if (what != "none" && !readType(what, &report))
        return call.Usage();
    rule.answerSet = true;
    rule.answer = report;
    return call.Ok();
}

std::string delayCommand(CDaemonCall& call)
{
    int32_t command;
    int64_t ms;
    if (call.Argc() != 2 || !readType(call.Words()[1], &command) || !parseNumber(call.Words()[2], 0, 600000, &ms))
        return call.Fail("usage: delay COMMAND MS, MS 0 to 600000");
    call.Daemons().Scenario().Rule(command).delayMs = static_cast<int>(ms);
    return call.Ok();
}

std::string dropCommand(CDaemonCall& call)
{
    int32_t command;
    if (call.Argc() < 1 || call.Argc() > 2 || !readType(call.Words()[1], &command))
        return call.Usage();
    int64_t count = -1;
    if (call.Argc() == 2) {
        const std::string& w = call.Words()[2];
        if (w == "off")
            count = 0;
        else if (w != "all" && !parseNumber(w, 1, kTypeHigh, &count))
            return call.Usage();
    }
    call.Daemons().Scenario().Rule(command).drops = count;
    return call.Ok();
}

std::string repeatCommand(CDaemonCall& call)
{
    int32_t command;
    int64_t times;
    if (call.Argc() != 2 || !readType(call.Words()[1], &command) || !parseNumber(call.Words()[2], 1, 100, &times))
        return call.Fail("usage: repeat COMMAND TIMES, TIMES 1 to 100");
    call.Daemons().Scenario().Rule(command).repeat = static_cast<int>(times);
    return call.Ok();
}

std::string malformCommand(CDaemonCall& call)
{
    int32_t command;
    if (call.Argc() < 2 || !readType(call.Words()[1], &command))
        return call.Usage();
    std::vector<EMalformed> kinds;
    if (!(call.Argc() == 2 && call.Words()[2] == "off")) {
        for (size_t i = 2; i < call.Words().size(); ++i) {
            EMalformed k;
            if (!parseMalformed(call.Words()[i], &k))
                return call.Usage();
            kinds.push_back(k);
        }
    }
    call.Daemons().Scenario().Rule(command).malformed = kinds;
    return call.Ok();
}

}  // namespace daemonsim
