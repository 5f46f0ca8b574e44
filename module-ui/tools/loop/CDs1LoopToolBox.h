// The tool box of the DS1 loop pages: loop up and down, the HDSL long
// codes' arm, disarm, queries and time-out override, and the user code's
// send, each shown by the port's loop flags. A press reaches the target
// page's onCommand with code 0.
#pragma once

#include "module-ui/tools/loop/CLoopToolBox.h"

class CDs1LoopToolBox : public CLoopToolBox {
public:
    static constexpr int ID_LOOP_UP = 40381;
    static constexpr int ID_LOOP_DOWN = 40382;
    static constexpr int ID_SEND = 40383;
    static constexpr int ID_ARM = 40384;
    static constexpr int ID_QUERY_LOOP = 40385;
    static constexpr int ID_TIMEOUT = 40386;
    static constexpr int ID_LOOPBACK_QUERY = 40387;
    static constexpr int ID_DISARM = 40388;

    CDs1LoopToolBox(int port, const char* name, CWnd* target);
    ~CDs1LoopToolBox() override;

    int resetContent(int id) override;
    int createTools() override;
};
