// The receiver branch's rows (grammar/Receiver.def) as test data: each row's
// command text with a sample in every value form, and the call that line
// makes, noted as the recording objects of tests/lang note it
// ("C99@1(2u)", "Q173@0(17u)").
#pragma once

#include <string>
#include <vector>

enum class ERcmdRowKind { QUERY, COMMAND, CHECKED };
enum class ERcmdRowOwner { SERVICE, BLOCK, NONE };

struct SRcmdRow {
    const char* text;
    ERcmdRowKind kind;
    int number;
    const char* name;  // the number's name
    const char* call;
    ERcmdRowOwner owner;
};

// Every row, in the order of the table.
const std::vector<SRcmdRow>& RcmdReceiverRows();

// A call as the recording objects note it: kind 'C' or 'Q', then the number,
// the instance and the arguments.
std::string RcmdCall(char kind, int number, int instance, const std::string& arguments = "");

struct SRcmdSampleLine {
    std::string line;  // the command text with the samples, without ";"
    std::string call;  // the call it makes on the instance
};

// False, with the reason, when a value form of the row has no sample or the
// kinds of its samples are not those of the row's call.
bool RcmdSampleRow(const SRcmdRow& row, int instance, SRcmdSampleLine* sample, std::string* why);
