// The automatic configuration's tables as data: its states with what
// applying each one writes (AutoConfigStates.def), and the transition table
// of its evaluation (AutoConfigEval.def).
#pragma once

#include "module-ui/setup/AutoConfigObjects.h"

#include <cstdint>

enum eAutoConfig : int32_t {
#define ACFG_STATE(Id, Name, W1, V1, W2, V2, Then, ThenSonet) ac##Id,
#include "module-ui/setup/AutoConfigStates.def"
#undef ACFG_STATE
    acCount,
    acNone = -1,  // no state: the end of a chain of settings
    acNext = -2,  // in the transition table: the state after the current one
};
static_assert(acCount == 90, "the search has 90 states");

// The names of the states, by state.
extern const char* const sState[acCount];
// A state's name; "?" outside the enumeration.
const char* stateName(eAutoConfig state);

namespace autoconfig {

struct SStateRow {
    EParam first;
    int32_t firstValue;
    EParam second;
    int32_t secondValue;
    eAutoConfig then;
    eAutoConfig thenSonet;
};
extern const SStateRow kStates[acCount];

// The tests of the transition table; each reads the port's results and
// settings as its name says. A row may assume that the earlier rows of its
// state did not hold.
enum ETest : int32_t {
    Always,
    LosClear,
    LosSet,
    LofSet,
    LosOrLof,
    B3Clear,
    B3,
    RateStm0,
    SdhMode,
    Sts1CompNotConcatenated,  // "STS1:COMP" and the STS-1s 2 and 3 not concatenated
    B3RateNotStm1,
    B3RateStm16,
    B3SdhMode,
    HpUneq,
    HpPlm,
    HpPlmSdhAu4,
    TuLomSuppressed,
    TuLom,
    TuLomSdhAu4,
    TuLopSuppressed,
    TuLop,
    LpUneq,
    LpPlm,
    LpBip,
    Hi34MLof34MInSdh,
    Hi34MLof34M,
    Hi34MLof8M,
    NotHi34MLof8M,
    Hi2M,
    Hi34M,
    Hi1M5,
    Lof2MClear,
    Lof2MLomfClear,
    Lof140MClear,
    Lof34MClear,
    Lof8MClear,
    Lof1M5Clear,
    Lof1M5ClearNotSuppressed,
    SdhContains,
    Offset2MInRange,
    Offset34MInRange,
    Offset8MInRange,
    Offset45MInRange,
    Offset1M5InRange,
    Framing45MCBit,
    CBitClearLo45M,  // 45M LOF, OOF and C-parity clear, low rate 45M
    CBitClear,
    M13ClearLo45M,  // low rate 45M, 45M LOF and OOF clear
    Lo45M,
    M13Clear,
    PatternSync,     // LSS and BIT clear
    PdhOff140MLine,  // a PDH payload not on the 140M line
    TEST_COUNT
};

enum EOutcome : int32_t { Chain, Apply, End };

struct SEvalRow {
    eAutoConfig state;
    ETest test;
    const char* sonet;  // reports, SONET then SDH wording; null: none
    const char* sdh;
    const char* also;  // a second report after the first; null: none
    EOutcome outcome;
    eAutoConfig target;
};
extern const SEvalRow kEvalRows[];
extern const int kEvalRowCount;

// The wait after a state has been applied, in kit ticks: line states 5 s,
// mapping and framing 3 s, patterns 0.5 s.
int waitTicks(eAutoConfig state);

// The level of the signal a state tries, that of its first setting; -1 for
// a state that tries none (the starts and End).
int levelOf(eAutoConfig state);

}  // namespace autoconfig
