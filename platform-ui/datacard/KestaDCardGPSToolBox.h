// CKestaDCardGPSToolBox: the data card page's tool box, one "Dial Up" button
// (38121) shown while the page's sub-tab offers the dial-up.
#pragma once

#include "gui/framework/CToolBox.h"

class CKestaDCardGPSToolBox : public CToolBox {
public:
    static constexpr int IDC_DIALUP = 38121;

    CKestaDCardGPSToolBox(const char* name, CWnd* owner) : CToolBox(name, owner), m_pOwner(owner) {}

    // 0, or -1 when the button could not be made.
    int createTools() override;
    // -1 or 38121: the button shown or hidden by the sub-tab. 0.
    int resetContent(int id) override;

private:
    CWnd* m_pOwner;
};
