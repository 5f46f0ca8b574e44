// The UI scheme record: the look the platform frame fills in before its
// window is created and everything else only reads. Colours are pixels of the
// 16-bit RGB 5-6-5 screen, sizes are pixels.
#pragma once

#include "kit/types.h"

#include <cstdint>

struct KESTA_UISCHEME {
    int32_t rcScreen[4];  // left, top, right, bottom
    // The language's five UI fonts, null until one is loaded: 0 labels of
    // style 0x2000, 1 windows and buttons, 3 dialog captions, 4 skin buttons.
    PLOGFONT fonts[5];
    uint32_t frameFgColor, frameBkColor;
    uint32_t wndFgColor, wndBkColor;
    // Caption foreground/background: normal, active, disabled.
    uint32_t capFgNormal, capBkNormal;
    uint32_t capFgActive, capBkActive;
    uint32_t capFgDisabled, capBkDisabled;
    uint32_t dlgCapFgColor, dlgCapBkColor;
    int32_t dlgLargeW, dlgLargeH, dlgMediumW, dlgMediumH, dlgSmallW, dlgSmallH;
    int32_t appBarWidth;  // 140 beside other GUI programs, else 0
    char appBarSkin[64];
    int32_t topBarHeight;
    char topBarSkin[64];
    int32_t menuEntryWidth;
    int32_t toolBoxWidth;
    int32_t bottomBarHeight;
    char bottomBarSkin[64];
    // The dialogs' frame metrics: plain border, thick frame, thin frame, caption.
    int32_t borderWidth, thickFrameWidth, thinFrameWidth, captionHeight;
    int32_t skinDlgCaptionHeight, skinDlgBottomHeight, skinDlgButtonWidth, skinDlgButtonHeight;
    char skinDlgButtonImage[64];
    PLOGFONT skinDlgCaptionFont;  // may be null
    int32_t tabSubHBoxHeight;
    int32_t textViewHBoxHeight;  // no value on this instrument
    // Bitmap files are "<rootPrefix><resFolder>/bitmaps/<name>".
    char rootPrefix[128];
    char resFolder[128];
    int32_t showPasswords;
    uint32_t btnActiveTextColor;
    int32_t dropListWidth, dropListHeight;

    // What the platform frame adds; nothing reads the record's layout.
    char langCode[16];
    char homeFolder[128];  // "<rootPrefix>/home/kesta"
    int32_t softKbdStyle;
    uint32_t wndThirdColor;
    // Page captions: foreground/background of the three states.
    uint32_t pageCapColors[6];
    uint32_t transparentBkColor;
    uint32_t extraColors[2];
    int32_t topBarTextWidth;  // 240 beside other GUI programs, else 380
    int32_t topBarIconWidth, topBarIconHeight;
    int32_t toolBoxRowPitch, toolBoxButtonWidth, toolBoxButtonHeight;
    char pageButtonImage[64];
    int32_t bottomBarDateWidth;
    int32_t bottomBarPortWidth, bottomBarPortHeight, bottomBarItemHeight;
    char bottomBarPortImage[64];
    int32_t bottomBarModeWidth, bottomBarModeHeight;
    char bottomBarModeImage[64];
    int32_t toolsItemWidth, toolsItemHeight;
    int32_t secondItemWidth, secondItemHeight;
    int32_t firstRowOffset;
    int32_t rowHeight;
    int32_t titlePercent;
    int32_t centredButtonWidth, smallGap, rowGap;
    char greenButtonImage[64];
};

extern KESTA_UISCHEME g_stUIScheme;

// This instrument's values for every field but the fonts (left null) and the
// screen rectangle (the kit's screen).
void kestaUISchemeDefaults(KESTA_UISCHEME* scheme, const RECT& screen);
