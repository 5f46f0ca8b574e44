// The tool box of the DS3 loop pages: "Loop up" and "Loop down" at its
// bottom, shown while the port can send DS3 loop codes. A press reaches the
// target page's onCommand with code 0.
#pragma once

#include "module-ui/tools/loop/CLoopToolBox.h"

class CDs3LoopToolBox : public CLoopToolBox {
public:
    static constexpr int ID_LOOP_UP = 40451;
    static constexpr int ID_LOOP_DOWN = 40452;

    CDs3LoopToolBox(int port, const char* name, CWnd* target);
    ~CDs3LoopToolBox() override;

    int resetContent(int id) override;
    int createTools() override;
};
