#include "module-ui/tools/sdh/SdhMenuRows.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

namespace {

const SSdhMenuButton kButtons[] = {
#define SDH_MENU_BUTTON(Menu, Id, Caption, Column, Row, Colour) {Menu, Id, Caption, Column, Row, Colour},
#include "module-ui/tools/sdh/SdhMenuButtons.def"
#undef SDH_MENU_BUTTON
};

enum ECheck {
    kNotSet,
    kSet,
    kEitherNotSet,
    kEitherSet,
    kNeitherSet,
    kNeitherSetWhenC,
    kDiffer,
    kTrialFalse,
    kNotJitterMode
};

using Flags = CBoolParameter* const*;
using Trial = bool (*)(int port, bool on);

struct SCheck {
    int button;
    ECheck kind;
    Flags a, b, c;
    Trial trial;
    const char* text;  // null: the press is ignored
    const char* title;
};

const SCheck kChecks[] = {
#define SDH_MENU_CHECK(Button, Kind, A, B, C, TrialFn, Text, Title) {Button, Kind, A, B, C, TrialFn, Text, Title},
#include "module-ui/tools/sdh/SdhMenuChecks.def"
#undef SDH_MENU_CHECK
};

bool isSet(Flags flags, int port)
{
    CBoolParameter* p = flags && port >= 0 && port <= 1 ? flags[port] : nullptr;
    return p != nullptr && p->Read(CGuiObject::getGroup());
}

// True when the check stops the press.
bool fails(const SCheck& c, int port)
{
    switch (c.kind) {
    case kNotSet: return !isSet(c.a, port);
    case kSet: return isSet(c.a, port);
    case kEitherNotSet: return !isSet(c.a, port) || !isSet(c.b, port);
    case kEitherSet: return isSet(c.a, port) || isSet(c.b, port);
    case kNeitherSet: return !isSet(c.a, port) && !isSet(c.b, port);
    case kNeitherSetWhenC: return !isSet(c.a, port) && !isSet(c.b, port) && isSet(c.c, port);
    case kDiffer: return isSet(c.a, port) != isSet(c.b, port);
    case kTrialFalse: return !c.trial(port, true);
    case kNotJitterMode: return !SdhMenuJitterMode();
    }
    return true;
}

}  // namespace

bool SdhMenuJitterMode()
{
    return g_nTestMode == 3;
}

const SSdhMenuButton* SdhMenuButtons(size_t* count)
{
    if (count)
        *count = sizeof kButtons / sizeof kButtons[0];
    return kButtons;
}

const SSdhMenuButton* SdhMenuButton(ESdhMenu menu, int id)
{
    for (const SSdhMenuButton& b : kButtons)
        if (b.menu == menu && b.id == id)
            return &b;
    return nullptr;
}

SSdhMenuAnswer SdhMenuPress(int buttonId, int port)
{
    for (const SCheck& c : kChecks)
        if (c.button == buttonId && fails(c, port)) {
            if (!c.text)
                return {SSdhMenuAnswer::kIgnore, nullptr, nullptr};
            return {SSdhMenuAnswer::kRefuse, c.text, c.title};
        }
    return {SSdhMenuAnswer::kOpen, nullptr, nullptr};
}
