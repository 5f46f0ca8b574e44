// CKestaDarAdaBox: the Net Wiz page's tool box (KestaDarAdaButtons.def):
// Start and Stop in one place, each shown while the page's test tab says
// it may start or stop.
#pragma once

#include "gui/framework/CToolBox.h"

class CKestaDarAdaPage;

class CKestaDarAdaBox : public CToolBox {
public:
    CKestaDarAdaBox(const char* name, CKestaDarAdaPage* page);

    // -1 both buttons, else the button with that command. 0.
    int resetContent(int id) override;
    // 0, or -1 as soon as a button cannot be made.
    int createTools() override;

private:
    CKestaDarAdaPage* m_pPage;
};
