#include "platform-ui/hosted/KestaHostedHooks.h"

#include "base/qolog.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CMenuEntry.h"
#include "platform-ui/hosted/KestaHostedPage.h"
#include "platform-ui/pcap/KestaPCAPDetailPage.h"
#include "platform-ui/pcap/KestaPacketCapturePage.h"
#include "platform-ui/shell/pages/KestaPlatformPages.h"

#include <cstdint>
#include <cstring>

namespace {

CMainPage* packCapPage(const kestapages::SCall&)
{
    return new CKestaPackCapPage("Packet Capture", 1);
}

CMainPage* packetCapturePage(const kestapages::SCall&)
{
    return new CKestaPacketCapturePage("packet capture", 1002);
}

// The port is the data's first word (0 without data).
CMainPage* pcapDetailPage(const kestapages::SCall& c)
{
    int32_t port = 0;
    if (c.param)
        std::memcpy(&port, c.param, sizeof port);
    return new CKestaPCAPDetailPage("pcap detail", port);
}

CMainPage* resultManPage(const kestapages::SCall& c)
{
    if (!c.param)
        return nullptr;
    quorlog(1, "goto result manager page ...");
    return new CKestaResultManPage("Result Manager");
}

const kestapages::SRow kNetpcapPages[] = {
#include "platform-ui/hosted/KestaNetpcapPages.def"
};

const kestapages::SRow kFmanPages[] = {
#include "platform-ui/hosted/KestaFmanPages.def"
};

}  // namespace

CMainPage* kestaNetpcapAllocPage(int pageId, const void* data)
{
    return kestapages::make(kNetpcapPages, kestapages::SCall{pageId, data, 0, 0}, 1);
}

CMainPage* kestaFmanAllocPage(int pageId, const void* data)
{
    return kestapages::make(kFmanPages, kestapages::SCall{pageId, data, 0, 0}, 1);
}

int kestaNetpcapMenuEntry(CMainFrame* frame, int code)
{
    CMenuEntry* entry = frame ? frame->getMenuEntry() : nullptr;
    int selId = -1;
    if (!entry || entry->getSelectMenu(&selId) != 0)
        selId = -1;
    quorlog(2, "message code = %d, selId=%d", code, selId);
    if (selId == CKestaPackCapPage::PAGE_ID)
        frame->gotoPage(CKestaPackCapPage::PAGE_ID, nullptr, 0, 0, 0, 0);
    return 0;
}
