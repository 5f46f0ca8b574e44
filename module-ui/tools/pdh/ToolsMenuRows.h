// The rows of the PDH and DS1/DS3 tools menus: the buttons of each menu
// (ToolsMenuButtons.def) and what a press checks before its page opens
// (ToolsMenuChecks.def).
#pragma once

#include <cstddef>
#include <cstdint>

enum EToolsMenu { kPdhMenu, kDs13Menu, kPdhJitWanMenu, kDs13JitWanMenu };

struct SToolsButton {
    EToolsMenu menu;
    int id;  // also the page it opens
    const char* caption;
    int column, row;  // from 1
    const char* image;
    uint16_t colour;  // RGB565
};

// Whether the program runs in the jitter test mode ("--testmode jitter-2g5").
bool BrennToolsJitterMode();
// Every menu's buttons, each menu's in control order.
const SToolsButton* BrennToolsButtons(size_t* count);
// The menu's button with this id; null when the menu has none.
const SToolsButton* BrennToolsButton(EToolsMenu menu, int id);
// The text of the first check of the button that fails on the port, null
// when every check passes (or the button checks nothing). A flag whose
// parameter is not built reads as not set. Reads current values only; a
// trial runs and recovers a transaction of the port.
const char* BrennToolsRefusal(int buttonId, int port);
