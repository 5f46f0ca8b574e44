/*
 * Turns the rows of the receiver and transmitter grammars into lines a test can send, together
 * with the call each line should lead to. Both grammar lists are included twice, once for their
 * rows and once for their aliases, and the two public row functions merge them on first use. For
 * one row, the call column is parsed into the kinds of value it takes, then the row's text is
 * walked and its placeholders are filled from a fixed sample table. Text and call column have to
 * agree in number, order and kind of values, otherwise the row is refused with a reason. The
 * fixture compares the resulting call with what its recording objects log.
 */
#include "engine/remote/tests/support/RcmdBranchRows.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "engine/remote/grammar/ReceiverNumbers.h"
#include "engine/remote/grammar/TransmitterNumbers.h"

namespace {

enum class EArg { Bool, Uint, Float, String };

// One sample per value form; each value is the code the language's list of
// the form gives for the sample's keywords.
struct SFormSample {
    // The name that stands between angle brackets in a row's text, matched exactly and with case.
    const char* form;
    const char* text;
    EArg kind;
    // Kept as text because it is only ever pasted into the expected call; Noted adds the suffix
    // its kind needs.
    const char* value;
};

// A form used by a grammar row must have an entry here, or RcmdSampleRow refuses the row. The list
// forms show values as bit masks: 0 and 31 give 2147483649, which is bit 0 plus bit 31, while 1, 2
// and 33 give 6, so the 33 adds nothing. The string sample carries a semicolon inside its quotes,
// the same character the fixture ends a line with.
const SFormSample kFormSamples[] = {
    {"number", "17", EArg::Uint, "17"},
    {"float", "-2.5", EArg::Float, "-2.5"},
    {"string", "\"a;b\"", EArg::String, "\"a;b\""},
    {"boolVal", "TRUE", EArg::Bool, "true"},
    {"pdh64klist", "1,2,33", EArg::Uint, "6"},
    {"pdh56klist", "0,31", EArg::Uint, "2147483649"},
    {"apsType", "PATH:BIP", EArg::Uint, "10"},
    {"clkPort", "BAL", EArg::Uint, "1"},
    {"extSrc", "2M:DATA", EArg::Uint, "3"},
    {"extclk1m5LineCode", "AMI", EArg::Uint, "1"},
    {"extclk1m5LineLevel", "HIZ", EArg::Uint, "2"},
    {"extclk2mLineCode", "AMI", EArg::Uint, "1"},
    {"extclk2mTerm", "MON", EArg::Uint, "1"},
    {"hiRate", "45M", EArg::Uint, "4"},
    {"hpTraceLen", "64BYTES", EArg::Uint, "1"},
    {"jitterMeasFilter", "HP2LP", EArg::Uint, "1"},
    {"lineType", "SONET", EArg::Uint, "1"},
    {"loRate", "45M", EArg::Uint, "6"},
    {"lpTraceLen", "16BYTES", EArg::Uint, "0"},
    {"otnMap", "SYNC", EArg::Uint, "1"},
    {"otnRate", "OTU1", EArg::Uint, "0"},
    {"pdh140MFram", "G751", EArg::Uint, "1"},
    {"pdh140MTerm", "MON", EArg::Uint, "1"},
    {"pdh1M5Fram", "ESF", EArg::Uint, "2"},
    {"pdh1M5LineCode", "AMI", EArg::Uint, "1"},
    {"pdh1M5LineLevel", "HIZ", EArg::Uint, "2"},
    {"pdh1M5LoopEmul", "NIU", EArg::Uint, "1"},
    {"pdh1M5VfCode", "ALAW", EArg::Uint, "1"},
    {"pdh2MFram", "PCM30C", EArg::Uint, "4"},
    {"pdh2MLineCode", "AMI", EArg::Uint, "1"},
    {"pdh2MTerm", "HIZ", EArg::Uint, "2"},
    {"pdh2MVfCode", "ALAW", EArg::Uint, "1"},
    {"pdh34MFram", "G751", EArg::Uint, "1"},
    {"pdh34MLineCode", "AMI", EArg::Uint, "1"},
    {"pdh34MTerm", "MON", EArg::Uint, "1"},
    {"pdh45MAutoMode", "AUTO", EArg::Uint, "2"},
    {"pdh45MFram", "C-BIT", EArg::Uint, "2"},
    {"pdh45MLineCode", "AMI", EArg::Uint, "1"},
    {"pdh45MLineLevel", "LOW", EArg::Uint, "3"},
    {"pdh8MFram", "G751", EArg::Uint, "1"},
    {"pdh8MLineCode", "AMI", EArg::Uint, "1"},
    {"perfG826Type", "34M:FAS", EArg::Uint, "3"},
    {"perfG828Type", "LPBIP", EArg::Uint, "2"},
    {"perfG829Type", "B2", EArg::Uint, "2"},
    {"perfM2100Type", "140M:FAS", EArg::Uint, "4"},
    {"perfM2101Type", "LPBIP", EArg::Uint, "3"},
    {"perfType", "M2101", EArg::Uint, "6"},
    {"portType", "OPT", EArg::Uint, "1"},
    {"prbsOver", "MS:DCC", EArg::Uint, "2"},
    {"prbsPatt", "DWORD32_3", EArg::Uint, "21"},
    {"rsTraceLen", "16BYTES", EArg::Uint, "1"},
    {"sdhApsDec", "RING", EArg::Uint, "1"},
    {"sdhAuType", "AU4", EArg::Uint, "1"},
    {"sdhRate", "STM16", EArg::Uint, "2"},
    {"sdhStm0eLineLevel", "MON", EArg::Uint, "2"},
    {"sdhSts145mAutoMode", "DS3", EArg::Uint, "1"},
    {"sdhSts1AutoMode", "VT15", EArg::Uint, "1"},
    {"sdhVcType", "VC4_4C", EArg::Uint, "5"},
    {"sonetRate", "STS1", EArg::Uint, "3"},
    {"sonetVcType", "VT2", EArg::Uint, "2"},
    {"wexaMode", "STANDARD", EArg::Uint, "0"},
    {"alarmFlow", "CNT", EArg::Uint, "1"},
    {"alarmLength", "10S", EArg::Uint, "2"},
    {"alarmMode", "OTN:TCM:2", EArg::Uint, "4"},
    {"alarmOtnTcmType", "OTU:TCM:LTC", EArg::Uint, "6"},
    {"alarmOtnType", "OTU:BDI", EArg::Uint, "6"},
    {"alarmPdhType", "45M:IDLE", EArg::Uint, "20"},
    {"alarmSdhType", "SDH:TU:LOP", EArg::Uint, "12"},
    {"alarmSonetType", "SONET:VT:RFI", EArg::Uint, "17"},
    {"auxLine", "AMI:DATA", EArg::Uint, "2"},
    {"clkSrc", "SYS:1PPS", EArg::Uint, "4"},
    {"errorMode", "OTN:TCM:2", EArg::Uint, "5"},
    {"errorOtnTcmType", "OTU:TCM:BEI", EArg::Uint, "1"},
    {"errorOtnType", "OTU:UNCOR:FEC", EArg::Uint, "5"},
    {"errorPatternType", "OV:BIT", EArg::Uint, "1"},
    {"errorPdhType", "45M:CPAR", EArg::Uint, "13"},
    {"errorRate", "1E-6", EArg::Uint, "9"},
    {"errorSdhType", "SDH:LP:BIP", EArg::Uint, "6"},
    {"errorSonetType", "SONET:LINE:REI", EArg::Uint, "3"},
    {"pdh1M5Idle", "IDLE", EArg::Uint, "1"},
    {"pdh1M5InjLoopEndHdslLong", "CPE", EArg::Uint, "1"},
    {"pdh1M5InjLoopModeFdl", "PAYL", EArg::Uint, "1"},
    {"pdh1M5InjLoopModeHdslLong", "HTUR", EArg::Uint, "4"},
    {"pdh1M5InjLoopModeHdslShort", "CDU1", EArg::Uint, "5"},
    {"pdh1M5InjLoopModeInband", "NIU:FAC2", EArg::Uint, "2"},
    {"pdh1M5InjLoopType", "HDSL:LONG", EArg::Uint, "4"},
    {"pdh1M5InjLoopWiresHdslLong", "2WIRE", EArg::Uint, "1"},
    {"pdh1M5VfABType", "WINK", EArg::Uint, "2"},
    {"pdh1M5VfMode", "TONE", EArg::Uint, "1"},
    {"pdh2MVfABCD", "USER", EArg::Uint, "2"},
    {"pdh2MVfMode", "TONE", EArg::Uint, "1"},
    {"pdh45MFeac", "DS1:EQFAIL:NSA", EArg::Uint, "10"},
    {"pdh45MLoopType", "LINE", EArg::Uint, "1"},
    {"pdh64kIdle", "IDLE", EArg::Uint, "1"},
    {"pdh8MTerm", "MON", EArg::Uint, "1"},
    {"ptrSeqType", "87_3:CNL", EArg::Uint, "9"},
    {"sdhAuIntType", "SING", EArg::Uint, "1"},
    {"sdhAuMove", "NEW", EArg::Uint, "2"},
    {"sdhWaveLength", "1550NM", EArg::Uint, "1"},
    {"thruType", "TRANS", EArg::Uint, "2"},
    {"txDs3LineLevelValue", "DSX900", EArg::Uint, "3"},
    {"txLineLevelValue", "DSX", EArg::Uint, "1"},
};

const SFormSample* FindSample(const std::string& form)
{
    for (const SFormSample& sample : kFormSamples)
        if (form == sample.form)
            return &sample;
    // Null marks an unknown form, and the caller has to test for it before reading the sample.
    return nullptr;
}

// A call column: Query() or Query(n, ...) for a query, a command's kinds in
// parentheses, where constants (true, false, a number) stand for values the
// row passes itself. Gives the kinds of the text's values and the noted
// constants; false for an entry of no known kind.
bool ParseCall(const std::string& call, std::vector<EArg>* kinds, std::string* constants)
{
    const size_t open = call.find('(');
    const std::string head = call.substr(0, open);
    // The test for a missing parenthesis comes first, so back() is not reached for an empty call.
    if (open == std::string::npos || call.back() != ')' || (head != "" && head != "Query"))
        return false;
    // Drops the head and both parentheses: Query(n, uint) has 14 characters with the opening one
    // at 5, which leaves the 7 characters "n, uint". Empty parentheses leave nothing, the loop is
    // skipped and the call takes no values.
    const std::string inside = call.substr(open + 1, call.size() - open - 2);
    // Both uint and n stand for an unsigned value, so a text sample of kind Uint satisfies either.
    static const std::pair<const char*, EArg> kKinds[] = {
        {"bool", EArg::Bool}, {"uint", EArg::Uint}, {"n", EArg::Uint}, {"float", EArg::Float}, {"string", EArg::String},
    };
    for (size_t at = 0; at < inside.size();) {
        size_t end = inside.find(", ", at);
        if (end == std::string::npos)
            end = inside.size();
        const std::string item = inside.substr(at, end - at);
        // Steps over the comma and the space. After the last item this lands beyond the end of the
        // text, which ends the loop.
        at = end + 2;
        const auto kind =
            std::find_if(std::begin(kKinds), std::end(kKinds), [&](const auto& k) { return item == k.first; });
        if (kind != std::end(kKinds)) {
            kinds->push_back(kind->second);
            continue;
        }
        // RcmdSampleRow appends the text's values behind the constants, so a constant after a kind
        // would end up in the wrong place in the expected call.
        if (!kinds->empty())
            return false;  // constants come first
        // Constants are written as the recording objects note them, numbers with a u: (true, 3,
        // uint) gives the constants "true,3u" and the single kind Uint.
        if (item == "true" || item == "false") {
            *constants += (constants->empty() ? "" : ",") + item;
        } else if (!item.empty() && item.find_first_not_of("0123456789") == std::string::npos) {
            *constants += (constants->empty() ? "" : ",") + item + "u";
        } else {
            return false;
        }
    }
    return true;
}

// Has to match the notation of the recording objects character for character, since the fixture
// compares whole strings: 17 becomes 17u, -2.5 becomes -2.5f, and a string keeps its quotes.
std::string Noted(const SFormSample& sample)
{
    switch (sample.kind) {
    case EArg::Uint: return std::string(sample.value) + "u";
    case EArg::Float: return std::string(sample.value) + "f";
    case EArg::Bool:
    case EArg::String: break;
    }
    return sample.value;
}

using Aliases = std::vector<std::pair<std::string, std::string>>;

// The rows of a branch, each followed by the rows its aliases make of it.
std::vector<SRcmdRow> WithAliases(const std::vector<SRcmdRow>& rows, const Aliases& aliases)
{
    std::vector<SRcmdRow> all;
    for (const SRcmdRow& row : rows) {
        all.push_back(row);
        // Aliases are tried on the listed row only, not on the copies, so they do not chain. A row
        // whose text starts with several alias prefixes gets one copy for each.
        for (const auto& alias : aliases) {
            if (row.text.compare(0, alias.first.size(), alias.first) == 0) {
                // The copy keeps number, kind, call and owner, so the other spelling is expected
                // to reach the same object as the listed one.
                SRcmdRow copy = row;
                copy.text = alias.second + row.text.substr(alias.first.size());
                copy.alias = true;
                all.push_back(copy);
            }
        }
    }
    return all;
}

// The number is used twice, as a value and, through #number, as the spelling found in the grammar
// list. The value argument is dropped here.
#define REMOTE_ROW(text, kind, number, value, call, owner) \
    {text, ERcmdRowKind::kind, number, #number, call, ERcmdRowOwner::owner, false},
#define REMOTE_ALIAS(prefix, other)
const std::vector<SRcmdRow> kReceiverRows = {
#include "engine/remote/grammar/Receiver.def"
};
const std::vector<SRcmdRow> kTransmitterRows = {
#include "engine/remote/grammar/Transmitter.def"
};
#undef REMOTE_ROW
#undef REMOTE_ALIAS

// The second pass swaps the roles: rows expand to nothing and aliases become pairs. The earlier
// definitions must be undefined first, because a macro cannot be redefined with a different body.
#define REMOTE_ROW(text, kind, number, value, call, owner)
#define REMOTE_ALIAS(prefix, other) {prefix, other},
const Aliases kReceiverAliases = {
#include "engine/remote/grammar/Receiver.def"
};
const Aliases kTransmitterAliases = {
#include "engine/remote/grammar/Transmitter.def"
};
#undef REMOTE_ROW
#undef REMOTE_ALIAS

}  // namespace

const std::vector<SRcmdRow>& RcmdReceiverRows()
{
    // Built once and kept, so references into it stay valid between tests. The first call must
    // come after this file's global tables are constructed, as it does from a running test.
    static const std::vector<SRcmdRow> rows = WithAliases(kReceiverRows, kReceiverAliases);
    return rows;
}

const std::vector<SRcmdRow>& RcmdTransmitterRows()
{
    static const std::vector<SRcmdRow> rows = WithAliases(kTransmitterRows, kTransmitterAliases);
    return rows;
}

std::string RcmdCall(char kind, int number, int instance, const std::string& arguments)
{
    // The leading char joins a std::string, so this is concatenation and not arithmetic: 'C', 12,
    // 1 and "17u" give C12@1(17u).
    return kind + std::to_string(number) + "@" + std::to_string(instance) + "(" + arguments + ")";
}

// Fills sample only on success and why only on failure. The instance goes into the expected call
// but not into the line, so the caller adds the port prefix. For example, a command with text
// "A:<tcm>:B <number>", number 10 and call (uint), tried with instance 1 and tcm "2", gives the
// line "A:2:B 17" and the call C12@1(17u).
bool RcmdSampleRow(const SRcmdRow& row, int instance, SRcmdSampleLine* sample, std::string* why, const std::string& tcm)
{
    std::vector<EArg> kinds;
    std::string arguments;
    if (!ParseCall(row.call, &kinds, &arguments)) {
        *why = std::string("unknown call ") + row.call;
        return false;
    }
    const std::string& text = row.text;
    std::string line;
    int number = row.number;
    size_t values = 0;
    size_t at = 0;
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', at)) {
        // Relies on each opening bracket in a row's text having its closing one.
        const size_t close = text.find('>', open);
        const std::string form = text.substr(open + 1, close - open - 1);
        line += text.substr(at, open - at);
        at = close + 1;
        if (form == "tcm") {
            line += tcm;
            // The connection selects the object instead of being passed to it: it is added to the
            // row's number and takes no place among the arguments or the counted values.
            number += std::atoi(tcm.c_str());
            continue;
        }
        const SFormSample* found = FindSample(form);
        if (!found) {
            *why = "no sample for <" + form + ">";
            return false;
        }
        // The count is checked before the index, so a text with more values than the call takes is
        // refused here without reading past the kinds.
        if (values >= kinds.size() || kinds[values] != found->kind) {
            *why = "<" + form + "> is not what the call " + row.call + " takes there";
            return false;
        }
        line += found->text;
        // The arguments already hold the call's constants at this point, hence the comma before
        // the first value when there are some.
        arguments += (arguments.empty() ? "" : ",") + Noted(*found);
        ++values;
    }
    // The loop has ruled out surplus values, so a difference here means the text ran out early.
    if (values != kinds.size()) {
        *why = std::string("the call ") + row.call + " takes more values than the text gives";
        return false;
    }
    // Adds what follows the last placeholder, or the whole text when there was none and at is
    // still 0.
    sample->line = line + text.substr(at);
    sample->call = RcmdCall(row.kind == ERcmdRowKind::QUERY ? 'Q' : 'C', number, instance, arguments);
    return true;
}
