// The fixed name tables of the alarm and error injection choices, in SONET
// and SDH wording, and CInjLabel: the short text of a port's current choice
// that the tool box shows on its injection buttons.
#pragma once

struct SInjTable {
    const char* const* names;
    int count;
    // The name of a value, null outside the table.
    const char* at(int value) const { return value >= 0 && value < count ? names[value] : nullptr; }
};

namespace injnames {
#define INJ_TABLE(Name, ...) extern const SInjTable Name;
#include "module-ui/setup/InjNames.def"
#undef INJ_TABLE
}  // namespace injnames

class CInjLabel {
public:
    CInjLabel() = delete;

    // The chosen alarm (error) of the port in its wording; null when the
    // mode or its type lies outside its table or the block is not there.
    static const char* getAlarmType(int port);
    static const char* getErrorType(int port);

    // The same from the values: mode, the type that mode selects, wording.
    static const char* alarmName(int mode, int type, bool sonet);
    static const char* errorName(int mode, int type, bool sonet);
};
