// The checks a menu's button makes on a port's boolean flags before its
// page opens: the kinds the tools menus' check rows name, and whether one
// holds. Reads current values only; a trial runs and recovers a transaction.
#pragma once

class CBoolParameter;

enum EFlagCheck {
    kSet,              // a is set
    kNotSet,           // a is not set
    kBothSet,          // a and b are set
    kEitherSet,        // a or b is set
    kEitherNotSet,     // a or b is not set
    kNeitherSet,       // neither a nor b is set
    kNeitherSetWhenC,  // neither a nor b is set, and c is
    kDiffer,           // a differs from b
    kFlagsDiffer,      // a differs from b, or c differs from d
    kFeacPair,         // not (a and b), and c is not set
    kNotCBit,          // the same as kFeacPair, on the C-bit flags
    kIdleAndEither,    // a is not set, and b or c is set
    kTrialFalse,       // trial(port, true) answers false
    kNotJitterMode,    // the program does not run in the jitter test mode
    kAlways            // holds
};

using FlagRow = CBoolParameter* const*;  // a flag's parameters, by port
using FlagTrial = bool (*)(int port, bool on);

struct SFlagCheck {
    EFlagCheck kind;
    FlagRow a, b, c, d;
    FlagTrial trial;
};

// Whether the port's flag is set; a flag whose parameter is not built, or a
// port other than 0 and 1, reads as not set.
bool isFlagSet(FlagRow flags, int port);
// Whether the program runs in the jitter test mode ("--testmode jitter-2g5").
bool isJitterTestMode();
// Whether the check holds on the port.
bool flagCheckHolds(const SFlagCheck& check, int port);
