#include "engine/remote/tests/support/RcmdReceiverRows.h"

#include <cstddef>

#include "engine/remote/grammar/ReceiverNumbers.h"

namespace {

enum class EArg { Bool, Uint, Float, String };

// One sample per value form; each value is the code the language's list of
// the form gives for the sample's keywords.
struct SFormSample {
    const char* form;
    const char* text;
    EArg kind;
    const char* value;
};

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
    {"sdhVcType", "VC4_4C", EArg::Uint, "5"},
    {"sonetRate", "STS1", EArg::Uint, "3"},
    {"sonetVcType", "VT2", EArg::Uint, "2"},
    {"wexaMode", "STANDARD", EArg::Uint, "0"},
};

const SFormSample* FindSample(const std::string& form)
{
    for (const SFormSample& sample : kFormSamples)
        if (form == sample.form)
            return &sample;
    return nullptr;
}

// The argument kinds of a call column: Query() or Query(n), or a command's
// kinds in parentheses.
bool CallKinds(const std::string& call, std::vector<EArg>* kinds)
{
    static const std::pair<const char*, std::vector<EArg>> kCalls[] = {
        {"Query()", {}},
        {"Query(n)", {EArg::Uint}},
        {"()", {}},
        {"(bool)", {EArg::Bool}},
        {"(uint)", {EArg::Uint}},
        {"(float)", {EArg::Float}},
        {"(string)", {EArg::String}},
    };
    for (const auto& known : kCalls) {
        if (call == known.first) {
            *kinds = known.second;
            return true;
        }
    }
    return false;
}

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

}  // namespace

const std::vector<SRcmdRow>& RcmdReceiverRows()
{
    static const std::vector<SRcmdRow> rows = {
#define REMOTE_ROW(text, kind, number, call, owner) \
    {text, ERcmdRowKind::kind, number, #number, call, ERcmdRowOwner::owner},
#include "engine/remote/grammar/Receiver.def"
#undef REMOTE_ROW
    };
    return rows;
}

std::string RcmdCall(char kind, int number, int instance, const std::string& arguments)
{
    return kind + std::to_string(number) + "@" + std::to_string(instance) + "(" + arguments + ")";
}

bool RcmdSampleRow(const SRcmdRow& row, int instance, SRcmdSampleLine* sample, std::string* why)
{
    std::vector<EArg> kinds;
    if (!CallKinds(row.call, &kinds)) {
        *why = std::string("unknown call ") + row.call;
        return false;
    }
    const std::string text = row.text;
    std::string line;
    std::string arguments;
    size_t values = 0;
    size_t at = 0;
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', at)) {
        const size_t close = text.find('>', open);
        const std::string form = text.substr(open + 1, close - open - 1);
        const SFormSample* found = FindSample(form);
        if (!found) {
            *why = "no sample for <" + form + ">";
            return false;
        }
        if (values >= kinds.size() || kinds[values] != found->kind) {
            *why = "<" + form + "> is not what the call " + row.call + " takes there";
            return false;
        }
        line += text.substr(at, open - at) + found->text;
        arguments += (values++ ? "," : "") + Noted(*found);
        at = close + 1;
    }
    if (values != kinds.size()) {
        *why = std::string("the call ") + row.call + " takes more values than the text gives";
        return false;
    }
    sample->line = line + text.substr(at);
    sample->call = RcmdCall(row.kind == ERcmdRowKind::QUERY ? 'Q' : 'C', row.number, instance, arguments);
    return true;
}
