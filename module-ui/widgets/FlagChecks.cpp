#include "module-ui/widgets/FlagChecks.h"

#include "engine/core/Parameter.h"
#include "engine/hw/ModuleGlobals.h"
#include "module-ui/widgets/CGuiObject.h"

bool isFlagSet(FlagRow flags, int port)
{
    CBoolParameter* p = flags && (port == 0 || port == 1) ? flags[port] : nullptr;
    return p != nullptr && p->Read(CGuiObject::getGroup());
}

bool isJitterTestMode()
{
    return g_nTestMode == 3;
}

bool flagCheckHolds(const SFlagCheck& c, int port)
{
    const bool a = isFlagSet(c.a, port), b = isFlagSet(c.b, port), cc = isFlagSet(c.c, port);
    switch (c.kind) {
    case kSet: return a;
    case kNotSet: return !a;
    case kBothSet: return a && b;
    case kEitherSet: return a || b;
    case kEitherNotSet: return !a || !b;
    case kNeitherSet: return !a && !b;
    case kNeitherSetWhenC: return !a && !b && cc;
    case kDiffer: return a != b;
    case kFlagsDiffer: return a != b || cc != isFlagSet(c.d, port);
    case kFeacPair:
    case kNotCBit: return !(a && b) && !cc;
    case kIdleAndEither: return !a && (b || cc);
    case kTrialFalse: return !c.trial(port, true);
    case kNotJitterMode: return !isJitterTestMode();
    case kAlways: return true;
    }
    return false;
}
