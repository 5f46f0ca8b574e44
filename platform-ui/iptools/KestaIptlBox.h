// CKestaIptlBox: the IP tools page's tool box (Connect, Disconnect, Start,
// Stop, Pause, Resume, Browse; KestaIptlButtons.def). It makes the buttons
// once, hidden, and on every refresh shows each one whose question the
// page's current tab answers with non-zero (the port's network client for
// Connect and Disconnect when no tab is current). The VoIP buttons come
// through its two hooks. A click reaches the command target page.
#pragma once

#include "gui/framework/CToolBox.h"

class CKestaIptlBox : public CToolBox {
public:
    CKestaIptlBox(const char* name, CWnd* target) : CToolBox(name, target), m_pTarget(target) {}

    // 0, or -1 when a button of rows 2 and 3 could not be made (none after
    // it, no VoIP buttons).
    int createTools() override;
    // -1 every button, else that button alone (and the VoIP hook). 0.
    int resetContent(int id) override;

    // ---- the tool box's own operations, in slot order ----
    // 1 for every id; "Connect" and "Disconnect" into the caption buffer for
    // their ids, the buffer untouched for the others.
    virtual int isWithChildCtrl(int id, char* caption, size_t size);
    // The top of the first row: area top + (pitch - height) / 2 + pitch.
    virtual int getCommChildTop();
    virtual int createTools_voip(int top);
    virtual int resetContent_voip(int id);
    // Makes one common button's object (null when it cannot be had).
    virtual CWnd* allocButton(int id, const char* caption, const char* image);

    // Room for a caption of isWithChildCtrl.
    static constexpr int CAPTION_SIZE = 64;

private:
    CWnd* m_pTarget;
};
