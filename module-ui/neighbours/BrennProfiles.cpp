/*
 * Fills one global record with the button image names; until InitBrennProfiles has run, all four
 * are empty strings.
 */
#include "module-ui/neighbours/BrennProfiles.h"

#include <cstdio>

SBrennProfiles g_stBrennProfiles = {};

void InitBrennProfiles()
{
    // Each array holds 63 characters and the terminator; snprintf would cut a longer name.
    std::snprintf(g_stBrennProfiles.startButton, sizeof g_stBrennProfiles.startButton, "RCTB_BUTTONGREEN_3states.png");
    std::snprintf(g_stBrennProfiles.stopButton, sizeof g_stBrennProfiles.stopButton, "RCTB_BUTTONRED_3states.png");
    std::snprintf(g_stBrennProfiles.injectButton, sizeof g_stBrennProfiles.injectButton,
                  "RCTB_BUTTONORANGE_3states.png");
    std::snprintf(g_stBrennProfiles.laserOnButton, sizeof g_stBrennProfiles.laserOnButton,
                  "RCTB_BUTTONGRAY_3states.png");
}
