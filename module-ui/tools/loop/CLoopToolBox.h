// What the DS1 and DS3 loop tool boxes share: the port whose loop flags
// show their buttons. A press reaches the target page's onCommand with
// code 0.
#pragma once

#include "gui/framework/CToolBox.h"

class CLoopToolBox : public CToolBox {
public:
    CLoopToolBox(int port, const char* name, CWnd* target);

protected:
    // Shows or hides the button, touching it only when that changes.
    void showTool(int id, bool visible);

    const int m_iPort;
};
