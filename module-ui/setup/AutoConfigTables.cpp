/*
 * Expands the .def lists into arrays and answers lookups by state. The state list also numbers the
 * enumeration, so a state's value is its index in sState and kStates, and reordering the list
 * moves all of them together.
 */
#include "module-ui/setup/AutoConfigTables.h"

const char* const sState[acCount] = {
#define ACFG_STATE(Id, Name, W1, V1, W2, V2, Then, ThenSonet) Name,
#include "module-ui/setup/AutoConfigStates.def"
#undef ACFG_STATE
};

const char* stateName(eAutoConfig state)
{
    return state >= 0 && state < acCount ? sState[state] : "?";
}

namespace autoconfig {

const SStateRow kStates[acCount] = {
#define ACFG_STATE(Id, Name, W1, V1, W2, V2, Then, ThenSonet) {W1, V1, W2, V2, ac##Then, ac##ThenSonet},
#include "module-ui/setup/AutoConfigStates.def"
#undef ACFG_STATE
};

const SEvalRow kEvalRows[] = {
#define ACFG_EVAL(State, Test, Sonet, Sdh, Also, Outcome, Target) \
    {ac##State, Test, Sonet, Sdh, Also, Outcome, ac##Target},
#include "module-ui/setup/AutoConfigEval.def"
#undef ACFG_EVAL
};
const int kEvalRowCount = static_cast<int>(sizeof kEvalRows / sizeof kEvalRows[0]);

// The limits compare positions in the enumeration, so a state inserted or moved across acStm16 or
// acE2Unframed changes its wait.
int waitTicks(eAutoConfig state)
{
    if (state <= acStm16)
        return 500;
    if (state <= acE2Unframed)
        return 300;
    return 50;
}

int levelOf(eAutoConfig state)
{
    if (state < 0 || state >= acCount)
        return -1;
    const EParam first = kStates[state].first;
    return first == None ? -1 : kParams[first].level;
}

}  // namespace autoconfig
