// The rows of the SDH/SONET Tools menu and its Jitter & Wander menu: the
// buttons of each menu (SdhMenuButtons.def) and what a press checks before
// its page opens (SdhMenuChecks.def).
#pragma once

#include <cstddef>
#include <cstdint>

enum ESdhMenu { kSdhToolsMenu, kSdhJitWanMenu };

struct SSdhMenuButton {
    ESdhMenu menu;
    int id;  // also the page it opens
    const char* caption;
    int column, row;  // from 1
    uint16_t colour;  // RGB565
};

// What a press comes to: its page, nothing, or an error box.
struct SSdhMenuAnswer {
    enum { kOpen, kIgnore, kRefuse } kind;
    const char* text;   // the reason, for kRefuse
    const char* title;  // the box's title, for kRefuse
};

// Whether the program runs in the jitter test mode ("--testmode jitter-2g5").
bool SdhMenuJitterMode();
// Both menus' buttons, each menu's in control order.
const SSdhMenuButton* SdhMenuButtons(size_t* count);
// The menu's button with this id; null when the menu has none.
const SSdhMenuButton* SdhMenuButton(ESdhMenu menu, int id);
// The first check of the button that fails on the port decides; every check
// passing opens the page. A flag whose parameter is not built reads as not
// set. Reads current values only; a trial runs and recovers a transaction.
SSdhMenuAnswer SdhMenuPress(int buttonId, int port);
