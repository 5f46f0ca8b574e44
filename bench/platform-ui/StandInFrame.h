// The IP benches' frame: on the daemons' stand-in of the bench, without a
// module and without stored settings to load; page `Id` is made by `Make`.
#pragma once

#include "bench/platform-ui/DaemonsStandIn.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"

#include <arpa/inet.h>

namespace benchsupport {

template <CDaemonsStandIn& (*StandIn)(), int Id = 0, CMainPage* (*Make)() = nullptr>
class CStandInFrame : public CKestaMainFrame {
public:
    CStandInFrame()
        : CKestaMainFrame("bench frame", INADDR_LOOPBACK, StandIn().daemons().EnginePort(), INADDR_LOOPBACK,
                          StandIn().daemons().NetworkPort())
    {
    }
    int isWithModule() override { return 0; }
    int isAbleLoadKestaSetting() override { return 0; }
    CMainPage* allocMainPage(int pageId, void* param) override
    {
        return Make && pageId == Id ? Make() : CKestaMainFrame::allocMainPage(pageId, param);
    }
};

}  // namespace benchsupport
