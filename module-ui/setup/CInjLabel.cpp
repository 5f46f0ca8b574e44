/*
 * Turns a port's current alarm or error injection choice into a short text. The name tables are
 * expanded here from a shared list. getAlarmType() and getErrorType() read the mode first, then
 * the one type object that mode selects, and pass both values to alarmName() or errorName(), which
 * pick the table. A bad port, a missing object or a value outside its table ends in null, so
 * callers must test the result.
 */
#include "module-ui/setup/CInjLabel.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/engine/PendingArrays.h"
#include "module-ui/widgets/CGuiObject.h"

namespace injnames {
// The count comes from the array itself, so adding a name to the list needs no second edit. The
// extern declarations in the header give these const tables external linkage; without them each
// would be private to this file.
#define INJ_TABLE(Name, ...)                                \
    static const char* const Name##Names[] = {__VA_ARGS__}; \
    const SInjTable Name = {Name##Names, static_cast<int>(sizeof Name##Names / sizeof Name##Names[0])};
#include "module-ui/setup/InjNames.def"
#undef INJ_TABLE
}  // namespace injnames

namespace {

constexpr int kTcmLevels = 6;
// The alarm modes 3 to 8 and the error modes 4 to 9 are TCM levels 1 to 6.
constexpr int kFirstAlarmTcm = 3;
constexpr int kFirstErrorTcm = 4;

bool slotOk(int port)
{
    return port == 0 || port == 1;
}

// The index is not checked here, so callers pass a tested port. The ok flag separates a missing
// object from a value that was read.
int readEnum(CEnumParameter* const* array, int index, bool* ok)
{
    CEnumParameter* p = array[index];
    *ok = p != nullptr;
    return p ? p->Read(CGuiObject::getGroup()) : -1;
}

// A missing object counts as SDH wording.
bool sonetWording(int port)
{
    CBoolParameter* p = ppParamSonetMode[port];
    return p != nullptr && p->Read(CGuiObject::getGroup());
}

}  // namespace

const char* CInjLabel::alarmName(int mode, int type, bool sonet)
{
    using namespace injnames;
    if (mode == 0)
        return kPdhAlarms.at(type);
    if (mode == 1)
        return (sonet ? kSonetAlarms : kSdhAlarms).at(type);
    if (mode == 2)
        return kOtnAlarms.at(type);
    if (mode >= kFirstAlarmTcm && mode < kFirstAlarmTcm + kTcmLevels)
        return kTcmAlarms.at(type);
    return nullptr;
}

// Pattern errors take mode 0, so each later group sits one mode higher than in alarmName().
const char* CInjLabel::errorName(int mode, int type, bool sonet)
{
    using namespace injnames;
    if (mode == 0)
        return kPatternErrors.at(type);
    if (mode == 1)
        return kPdhErrors.at(type);
    if (mode == 2)
        return (sonet ? kSonetErrors : kSdhErrors).at(type);
    if (mode == 3)
        return kOtnErrors.at(type);
    if (mode >= kFirstErrorTcm && mode < kFirstErrorTcm + kTcmLevels)
        return kTcmErrors.at(type);
    return nullptr;
}

const char* CInjLabel::getAlarmType(int port)
{
    if (!slotOk(port))
        return nullptr;
    bool ok = false;
    const int mode = readEnum(ppParamTxInjAlarmMode, port, &ok);
    if (!ok)
        return nullptr;
    // TCM types lie in one array, six entries per port: port 1 in mode 5 reads entry 1 * 6 + 5 - 3
    // = 8.
    int type = -1;
    if (mode == 0)
        type = readEnum(ppParamTxInjAlarmPdhType, port, &ok);
    else if (mode == 1)
        type = readEnum(ppParamTxInjAlarmSdhType, port, &ok);
    else if (mode == 2)
        type = readEnum(ppParamTxInjAlarmOtnType, port, &ok);
    else if (mode >= kFirstAlarmTcm && mode < kFirstAlarmTcm + kTcmLevels)
        type = readEnum(ppParamTxInjAlarmOtnTcmType, port * kTcmLevels + mode - kFirstAlarmTcm, &ok);
    else
        return nullptr;
    return ok ? alarmName(mode, type, sonetWording(port)) : nullptr;
}

const char* CInjLabel::getErrorType(int port)
{
    if (!slotOk(port))
        return nullptr;
    bool ok = false;
    const int mode = readEnum(ppParamTxInjErrorMode, port, &ok);
    if (!ok)
        return nullptr;
    // Port 0 in mode 9 reads entry 0 * 6 + 9 - 4 = 5, the last one before port 1's entries begin
    // at 6.
    int type = -1;
    if (mode == 0)
        type = readEnum(ppParamTxInjErrorPatternType, port, &ok);
    else if (mode == 1)
        type = readEnum(ppParamTxInjErrorPdhType, port, &ok);
    else if (mode == 2)
        type = readEnum(ppParamTxInjErrorSdhType, port, &ok);
    else if (mode == 3)
        type = readEnum(ppParamTxInjErrorOtnType, port, &ok);
    else if (mode >= kFirstErrorTcm && mode < kFirstErrorTcm + kTcmLevels)
        type = readEnum(ppParamTxInjErrorOtnTcmType, port * kTcmLevels + mode - kFirstErrorTcm, &ok);
    else
        return nullptr;
    return ok ? errorName(mode, type, sonetWording(port)) : nullptr;
}
