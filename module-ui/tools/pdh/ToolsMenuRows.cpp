/*
 * Keeps the menu buttons and the press checks in two constant tables and answers lookups by
 * scanning them. Each table is filled by including a .def file while its row macro is defined, so
 * a new row needs no change in the functions. BrennToolsButton matches menu and id together, while
 * BrennToolsRefusal goes by button id and port alone.
 */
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
#include "module-ui/widgets/FlagChecks.h"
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

// A check refuses the press when it holds.
struct SCheck {
    int button;
    int order;
    SFlagCheck check;
    const char* text;
};

// Rows of one button must stand in the order they are to be tried: the scan takes them as they
// come and does not compare `order`.
const SCheck kChecks[] = {
#define TOOLS_CHECK(Button, Order, Kind, A, B, C, D, TrialFn, Text) {Button, Order, {Kind, A, B, C, D, TrialFn}, Text},
#include "module-ui/tools/pdh/ToolsMenuChecks.def"
#undef TOOLS_CHECK
};

}  // namespace

bool BrennToolsJitterMode()
{
    return isJitterTestMode();
}

const SToolsButton* BrennToolsButtons(size_t* count)
{
    // The count is optional; a caller that passes null gets the table alone.
    if (count)
        *count = sizeof kButtons / sizeof kButtons[0];
    return kButtons;
}

// The pointer refers to the static table, so it stays valid and is not the caller's to free.
const SToolsButton* BrennToolsButton(EToolsMenu menu, int id)
{
    for (const SToolsButton& b : kButtons)
        if (b.menu == menu && b.id == id)
            return &b;
    return nullptr;
}

const char* BrennToolsRefusal(int buttonId, int port)
{
    // The first check that holds ends the scan, so later checks of the button, trials included,
    // are not run.
    for (const SCheck& c : kChecks)
        if (c.button == buttonId && flagCheckHolds(c.check, port))
            return c.text;
    return nullptr;
}
