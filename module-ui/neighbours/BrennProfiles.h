// The module's UI set-up record: the button images of the module tool box.
#pragma once

struct SBrennProfiles {
    char startButton[64];   // the start buttons
    char stopButton[64];    // stop, error injection, alarm, laser off
    char injectButton[64];  // injection, loop, automatic configuration
    char laserOnButton[64];
};

extern SBrennProfiles g_stBrennProfiles;

// Fills g_stBrennProfiles.
void InitBrennProfiles();
