// The engine objects of one port that the automatic configuration reads and
// writes (AutoConfigObjects.def), held by name. A port's set comes from the
// per-instance arrays; a test may fill one from a manager of its own.
#pragma once

#include <cstdint>

class CParameter;
class CBoolResult;
class CFloatResult;
class CUint8ArrayResult;

namespace autoconfig {

enum EParam : int32_t {
#define ACFG_PARAM(Id, Class, Entry, Key, Twin, Need, Level) Id,
#define ACFG_RESULT(Id, Class, Entry, Key)
#include "module-ui/setup/AutoConfigObjects.def"
#undef ACFG_PARAM
#undef ACFG_RESULT
    PARAM_COUNT,
    None = PARAM_COUNT
};

// What a setting describes, from the line down. A search goes past the
// levels in this order; LevelDone: past the pattern, the search passed.
enum ELevel : int32_t {
    LevelLine,
    LevelMapping,
    LevelPayload,
    LevelPattern,
    LevelDone,
    LevelChecks,  // written by a start for the search alone
    LevelRead,    // read only
};

struct SParamRow {
    const char* name;  // the row's id
    const char* key;   // null for the engine's unnamed parameters
    EParam twin;       // None without one
    bool needed;
    bool isBool;  // else an enumeration
    ELevel level;
};
extern const SParamRow kParams[PARAM_COUNT];

struct SObjects {
    CParameter* param[PARAM_COUNT] = {};
#define ACFG_PARAM(Id, Class, Entry, Key, Twin, Need, Level)
#define ACFG_RESULT(Id, Class, Entry, Key) Class* Id = nullptr;
#include "module-ui/setup/AutoConfigObjects.def"
#undef ACFG_PARAM
#undef ACFG_RESULT

    // The port's objects from the engine's per-instance arrays.
    static SObjects ofPort(int port);
    // The row name of the first needed object that is missing; null when
    // every one is there.
    const char* firstMissing() const;
    // The current value (a bool as 0 or 1); 0 when missing.
    int32_t read(EParam id, uint8_t group) const;
};

}  // namespace autoconfig
