// The module's part of the UI scheme: the skin images its pages' buttons
// use, filled once when the module frame is made and read-only afterwards
// (BrennUiScheme.def).
#pragma once

constexpr int BRENNUI_SLOTS = 25;
constexpr int BRENNUI_NAME_SIZE = 64;

struct SBrennUiScheme {
    char image[BRENNUI_SLOTS][BRENNUI_NAME_SIZE];
};
static_assert(sizeof(SBrennUiScheme) == 1600, "25 names of 64 characters");

// The slots the module's tool box and menu name.
enum EBrennUiSlot {
    BRENNUI_BUTTON_GREEN = 16,   // start
    BRENNUI_BUTTON_RED = 17,     // stop, error injection, alarm, laser off
    BRENNUI_BUTTON_ORANGE = 20,  // injection, loop, automatic configuration
    BRENNUI_BUTTON_GRAY = 23,    // laser on, the port buttons
};

extern SBrennUiScheme g_stBrennui;
extern SBrennUiScheme* const g_pBrennuiSetup;

// Clears the record and fills its slots.
void InitBrennProfiles();
