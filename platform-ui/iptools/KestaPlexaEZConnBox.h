// CKestaPlexaEZConnBox: the companion page's tool box (KestaPlexaEZButtons.def):
// push buttons centred in the box, each shown while the page's question
// for it holds.
#pragma once

#include "gui/framework/CToolBox.h"

class CKestaPlexaEZConnPage;

class CKestaPlexaEZConnBox : public CToolBox {
public:
    CKestaPlexaEZConnBox(const char* name, CKestaPlexaEZConnPage* page);

    // -1 every button, else the button with that command. 0.
    int resetContent(int id) override;
    // 0, or -1 as soon as a button cannot be made.
    int createTools() override;

private:
    CKestaPlexaEZConnPage* m_pPage;
};
