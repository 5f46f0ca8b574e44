// CKestaIPTVTestBox: the IPTV page's tool box, seven buttons
// (KestaIptvButtons.def) each shown while its page rule holds.
#pragma once

#include "gui/framework/CToolBox.h"

class CKestaIPTVTestBox : public CToolBox {
public:
    CKestaIPTVTestBox(const char* name, CWnd* owner) : CToolBox(name, owner), m_pOwner(owner) {}

    // 0, or -1 as soon as a button cannot be made (none after it then).
    int createTools() override;
    // -1 every button, else that button alone; all hidden once the owner
    // page is gone. 0.
    int resetContent(int id) override;

private:
    CWnd* m_pOwner;  // not owned; checked live before each use
};
