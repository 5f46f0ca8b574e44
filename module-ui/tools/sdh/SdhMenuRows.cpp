#include "module-ui/tools/sdh/SdhMenuRows.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/widgets/FlagChecks.h"
#include "store/strtable/QuorStrTable.h"

namespace {

const SSdhMenuButton kButtons[] = {
#define SDH_MENU_BUTTON(Menu, Id, Caption, Column, Row, Colour) {Menu, Id, Caption, Column, Row, Colour},
#include "module-ui/tools/sdh/SdhMenuButtons.def"
#undef SDH_MENU_BUTTON
};

// A check stops the press when it holds.
struct SCheck {
    int button;
    SFlagCheck check;
    const char* text;  // null: the press is ignored
    const char* title;
};

const SCheck kChecks[] = {
#define SDH_MENU_CHECK(Button, Kind, A, B, C, TrialFn, Text, Title) \
    {Button, {Kind, A, B, C, nullptr, TrialFn}, Text, Title},
#include "module-ui/tools/sdh/SdhMenuChecks.def"
#undef SDH_MENU_CHECK
};

}  // namespace

bool SdhMenuJitterMode()
{
    return isJitterTestMode();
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
        if (c.button == buttonId && flagCheckHolds(c.check, port)) {
            if (!c.text)
                return {SSdhMenuAnswer::kIgnore, nullptr, nullptr};
            return {SSdhMenuAnswer::kRefuse, c.text, c.title};
        }
    return {SSdhMenuAnswer::kOpen, nullptr, nullptr};
}
