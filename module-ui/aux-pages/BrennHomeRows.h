// The standard home page's rows: its buttons (BrennHomeButtons.def) and what
// a press needs before its page opens (BrennHomeConditions.def).
#pragma once

#include <cstddef>
#include <cstdint>

struct SBrennHomeButton {
    int id;  // also the page it opens
    const char* caption;
    int column, row;  // from 1
    uint32_t style;
    int imageSlot;      // of the module's UI scheme; -1: image
    const char* image;  // the plain image name of a button without a slot
    uint16_t colour;    // RGB565
};

// The buttons in control order.
const SBrennHomeButton* BrennHomeButtons(size_t* count);
// The icon image of a button: its scheme slot's name, or its own.
const char* BrennHomeButtonImage(const SBrennHomeButton& button);
// The refusal of a press of the button on the port, null when its page may
// open (the button has no condition, or one of its flags is set). The flags
// are read in their order up to the first set one; a flag not built reads
// as not set. The refusal's wording follows the port's SONET mode.
const char* BrennHomeRefusal(int buttonId, int port);
