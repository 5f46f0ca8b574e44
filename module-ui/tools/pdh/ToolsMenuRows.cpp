#include "module-ui/tools/pdh/ToolsMenuRows.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

namespace {

constexpr const char* kPdhImage = "MAIN_BRENN_PDH_ntb.png";
constexpr const char* kDs13Image = "MAIN_BRENN_DS31_ntb.png";
constexpr uint16_t kGreen = 0x07E0, kPurple = 0x8010, kOrange = 0xFC00, kCyan = 0x07FF, kBlue = 0x001F, kRed = 0xF800,
                   kYellow = 0xFFE0;

const SToolsButton kButtons[] = {
#define TOOLS_BUTTON(Menu, Id, Caption, Column, Row, Image, Colour) {Menu, Id, Caption, Column, Row, Image, Colour},
#include "module-ui/tools/pdh/ToolsMenuButtons.def"
#undef TOOLS_BUTTON
};

enum ECheck {
    kNotSet,
    kSet,
    kEitherNotSet,
    kEitherSet,
    kNeitherSet,
    kFlagsDiffer,
    kFeacPair,
    kTrialFalse,
    kNotJitterMode
};

using Flags = CBoolParameter* const*;
using Trial = bool (*)(int port, bool on);

struct SCheck {
    int button;
    int order;
    ECheck kind;
    Flags a, b, c, d;
    Trial trial;
    const char* text;
};

const SCheck kChecks[] = {
#define TOOLS_CHECK(Button, Order, Kind, A, B, C, D, TrialFn, Text) {Button, Order, Kind, A, B, C, D, TrialFn, Text},
#include "module-ui/tools/pdh/ToolsMenuChecks.def"
#undef TOOLS_CHECK
};

bool isSet(Flags flags, int port)
{
    CBoolParameter* p = flags && port >= 0 && port <= 1 ? flags[port] : nullptr;
    return p != nullptr && p->Read(CGuiObject::getGroup());
}

// True when the check refuses the press.
bool fails(const SCheck& c, int port)
{
    switch (c.kind) {
    case kNotSet: return !isSet(c.a, port);
    case kSet: return isSet(c.a, port);
    case kEitherNotSet: return !isSet(c.a, port) || !isSet(c.b, port);
    case kEitherSet: return isSet(c.a, port) || isSet(c.b, port);
    case kNeitherSet: return !isSet(c.a, port) && !isSet(c.b, port);
    case kFlagsDiffer: return isSet(c.a, port) != isSet(c.b, port) || isSet(c.c, port) != isSet(c.d, port);
    case kFeacPair: return !(isSet(c.a, port) && isSet(c.b, port)) && !isSet(c.c, port);
    case kTrialFalse: return !c.trial(port, true);
    case kNotJitterMode: return !BrennToolsJitterMode();
    }
    return true;
}

}  // namespace

bool BrennToolsJitterMode()
{
    return g_nTestMode == 3;
}

const SToolsButton* BrennToolsButtons(size_t* count)
{
    if (count)
        *count = sizeof kButtons / sizeof kButtons[0];
    return kButtons;
}

const SToolsButton* BrennToolsButton(EToolsMenu menu, int id)
{
    for (const SToolsButton& b : kButtons)
        if (b.menu == menu && b.id == id)
            return &b;
    return nullptr;
}

const char* BrennToolsRefusal(int buttonId, int port)
{
    for (const SCheck& c : kChecks)
        if (c.button == buttonId && fails(c, port))
            return c.text;
    return nullptr;
}
