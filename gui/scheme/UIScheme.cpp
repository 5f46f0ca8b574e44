/*
 * Keeps the shared scheme record and fills a record with this instrument's look. The filling
 * clears everything first, so a field it does not set ends as 0, null or an empty string. Fonts
 * must therefore be loaded after it, as a second call would drop their pointers.
 */
#include "gui/scheme/UIScheme.h"

#include <cstring>

KESTA_UISCHEME g_stUIScheme = {};

void kestaUISchemeDefaults(KESTA_UISCHEME* s, const RECT& screen)
{
    std::memset(s, 0, sizeof *s);
    s->rcScreen[0] = screen.left;
    s->rcScreen[1] = screen.top;
    s->rcScreen[2] = screen.right;
    s->rcScreen[3] = screen.bottom;
    // 65535 has all bits set and is white. 25328 is 12 * 2048 + 23 * 32 + 16: red 12 of 31, green
    // 23 of 63, blue 16 of 31.
    s->frameFgColor = 65535;
    s->frameBkColor = 25328;
    s->wndFgColor = 65535;
    s->wndBkColor = 25328;
    s->capFgNormal = 65535;
    s->capBkNormal = 33808;
    s->capFgActive = 0;
    s->capBkActive = 65535;
    s->capFgDisabled = 65535;
    s->capBkDisabled = 58894;
    s->dlgCapFgColor = 0xFFFF;
    s->dlgCapBkColor = 0x0461;
    s->dlgLargeW = 600;
    s->dlgLargeH = 270;
    s->dlgMediumW = 450;
    s->dlgMediumH = 220;
    s->dlgSmallW = 320;
    s->dlgSmallH = 160;
    s->topBarHeight = 60;
    s->menuEntryWidth = 140;
    s->toolBoxWidth = 140;
    s->borderWidth = 2;
    s->thickFrameWidth = 4;
    s->thinFrameWidth = 1;
    s->captionHeight = 30;
    s->skinDlgCaptionHeight = 40;
    s->skinDlgBottomHeight = 40;
    s->skinDlgButtonWidth = 120;
    s->skinDlgButtonHeight = 40;
    std::strcpy(s->skinDlgButtonImage, "RCTB_BUTTONGRAY_3states.png");
    s->tabSubHBoxHeight = 28;
    std::strcpy(s->resFolder, "/usr/local/share/res");
    s->btnActiveTextColor = 65535;
    s->dropListWidth = 200;
    s->dropListHeight = 250;
}
