// The window kit's graphics and the report fonts for drawing report images
// in a program without a user interface (storage). The user-interface
// program's frame runs them itself and says so in
// CKestaStoreManager::g_bMiniGUIInit; then these do nothing.
#pragma once

#include <cstdint>

// The helpers below started the kit's graphics.
extern int32_t g_bStore_MiniGUIHtml;

// Starts the kit's graphics without a screen, loads the five fonts of the
// current language from "<resource folder>/fonts/<lang>_quor_<h>0_50.qpf" and
// makes the second of them (height 15 in English) the report font
// (CKestaStoreManager::g_pMiniGUIFont); a font that cannot be made leaves the
// kit's default font. Nothing when the graphics run already. 0.
int kestahtml_InitGUI();
// Stops what kestahtml_InitGUI started and destroys the report font.
void kestahtml_TerminateGUI();
