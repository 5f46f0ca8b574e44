// CSoftKBDControl: the object of an on-screen keyboard ("quorkeyboard1").
// It gives the window its own copy of the edit data and answers the
// keyboard's layout and key-character queries, so that a subclass can
// change them.
#pragma once

#include "gui/framework/CControlWnd.h"
#include "gui/kit-ext/CtrlKeyboard.h"

class CSoftKBDControl : public CControlWnd {
public:
    static constexpr int SOFTKEYBOARD_WIDTH = 520;
    static constexpr int SOFTKEYBOARD_HEIGHT = 400;

    // The keyboard's input line starts with `text`; without data the record
    // is zeroed. Title and items of the data stay the caller's.
    CSoftKBDControl(char* text, const QUOREDIT_DWADDDATA* data);
    ~CSoftKBDControl() override;

    // The platform shell's keyboard when it makes one, else a plain one.
    static CSoftKBDControl* allocKBDControl(char* text, const QUOREDIT_DWADDDATA* data);
    // Defined with the platform shell's classes; null when it makes none.
    static CSoftKBDControl* allocKBDControlExImpl(char* text, const QUOREDIT_DWADDDATA* data);

    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;
    int canHandleMiscMsg(int message) override;

    // ---- the keyboard's virtual operations, in slot order ----
    // The kit keyboard's own answers; 0 without window.
    virtual int getKBDKeyChars(int key, char* text);
    virtual int getKBDTemplate(int mode, const QOKEYBOARD_TEMPLATE** out);

    // The focus to the Apply key; 1, or 0 when the key is missing.
    int focusApplyBtn();

private:
    QUOREDIT_DWADDDATA m_stAddData{};
};
