// The rows of the branches written as data (grammar/Receiver.def,
// grammar/Transmitter.def) as test data: each row's command text with a sample
// in every value form, and the call that line makes, noted as the recording
// objects of tests/lang note it ("C99@1(2u)", "Q173@0(17u)").
#pragma once

#include <string>
#include <vector>

enum class ERcmdRowKind { QUERY, COMMAND, CHECKED };
enum class ERcmdRowOwner { SERVICE, BLOCK, NONE };

struct SRcmdRow {
    std::string text;
    ERcmdRowKind kind;
    int number;        // for a tandem-connection row (<tcm> in the text) the base
    const char* name;  // the number's name
    const char* call;
    ERcmdRowOwner owner;
    bool alias;  // made by an alias of its branch from the row before its prefix changed

    bool Tcm() const { return text.find("<tcm>") != std::string::npos; }
};

// Every row, in the order of the table; a branch's alias rows follow the row
// they copy.
const std::vector<SRcmdRow>& RcmdReceiverRows();
const std::vector<SRcmdRow>& RcmdTransmitterRows();

// A call as the recording objects note it: kind 'C' or 'Q', then the number,
// the instance and the arguments.
std::string RcmdCall(char kind, int number, int instance, const std::string& arguments = "");

struct SRcmdSampleLine {
    std::string line;  // the command text with the samples, without ";"
    std::string call;  // the call it makes on the instance
};

// False, with the reason, when a value form of the row has no sample or the
// kinds of its samples are not those of the row's call. A tandem-connection
// row is written with the connection number text tcm; its call is to its base
// + tcm for the connections 1 to 6 and has no meaning for any other.
bool RcmdSampleRow(const SRcmdRow& row, int instance, SRcmdSampleLine* sample, std::string* why,
                   const std::string& tcm = "1");
