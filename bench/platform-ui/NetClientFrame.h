// The IP benches' frame of type Frame over the daemons' stand-in: the files
// the frame reads and writes under the stand-in's root, the management
// port's status query off, and the network client of port 1002 made.
#pragma once

#include <benchmark/benchmark.h>

#include "base/kestacfg.h"
#include "bench/gui/BenchFrame.h"
#include "bench/platform-ui/DaemonsStandIn.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"

#include <cstdio>

namespace benchsupport {

// body(frame, net) inside the frame; the benchmark skipped when the
// stand-in is down or the client cannot be made. The stand-in's root is
// left again at the end.
template <class Frame, typename F>
void withNetClient(benchmark::State& state, CDaemonsStandIn& standIn, F&& body)
{
    if (!standIn.Up()) {
        state.SkipWithError("no stand-in");
        return;
    }
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", standIn.Root().c_str());
    std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", standIn.Root().c_str());
    CKestaManIpToolsPage::NO_MANPORT_STATQUERY = 1;
    guibench::withFrame<Frame>(state, [&](Frame& frame) {
        if (!g_pKestaClient || (!g_pKestaClient->getNetClientOBJ(1002) && g_pKestaClient->addNetClient(1002, 0) != 0)) {
            state.SkipWithError("no network client");
            return;
        }
        body(frame, *g_pKestaClient->getNetClientOBJ(1002));
    });
    kesta_fakeroot[0] = '\0';
    kesta_fakehome[0] = '\0';
}

// The IP tools page (31101) with tab `tabId` in front (order: how the page
// is told, as its tab control tells it), each after the frame's steps; the
// page, or nullptr.
template <class Frame>
CKestaMiscIpToolsPage* ShowIpToolsTab(Frame& frame, int tabId, int order)
{
    frame.gotoPage(31101, nullptr, 0, 0, 0, 0);
    int quit = 0;
    for (int i = 0; i < 20; ++i)
        frame.execStep(&quit);
    auto* page = dynamic_cast<CKestaMiscIpToolsPage*>(frame.getMainPage(31101));
    if (page)
        page->onTabChangeNotify(tabId, order);
    for (int i = 0; i < 20; ++i)
        frame.execStep(&quit);
    return page;
}

}  // namespace benchsupport
