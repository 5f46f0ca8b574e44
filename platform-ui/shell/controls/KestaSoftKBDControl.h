// CKestaSoftKBDControl: the platform's on-screen keyboard. With the German
// language it adds "ß" (key 401) to the symbol page, whose third row moves
// left to make room for it.
#pragma once

#include "gui/framework/CSoftKBDControl.h"

class CKestaSoftKBDControl : public CSoftKBDControl {
public:
    // Key id of the German "ß".
    static constexpr int KEY_SHARP_S = 401;

    // The layout is chosen here, from the UI scheme's language code.
    CKestaSoftKBDControl(char* text, const QUOREDIT_DWADDDATA* data);

    int getKBDKeyChars(int key, char* text) override;
    int getKBDTemplate(int mode, const QOKEYBOARD_TEMPLATE** out) override;

    int isGermanLayout() const { return m_bGerman; }

private:
    int m_bGerman = 0;
};
