#include "platform-ui/hosted/KestaHostedHooks.h"

#include "base/qolog.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CMenuEntry.h"
#include "platform-ui/hosted/KestaHostedPage.h"
#include "platform-ui/pcap/KestaPCAPDetailPage.h"
#include "platform-ui/pcap/KestaPacketCapturePage.h"

#include <cstdint>
#include <cstring>

CMainPage* kestaNetpcapAllocPage(int pageId, const void* data)
{
    if (pageId == CKestaPackCapPage::PAGE_ID) {
        quorlog(1, "goto packet capture management page ...");
        return new CKestaPackCapPage("Packet Capture", 1);
    }
    if (pageId == CKestaPacketCapturePage::PAGE_ID) {
        quorlog(1, "goto packet capture page...");
        return new CKestaPacketCapturePage("packet capture", 1002);
    }
    if (pageId == CKestaPCAPDetailPage::PAGE_ID) {
        quorlog(1, "goto packet capture detial page(in iptools)...");
        int32_t port = 0;
        if (data)
            std::memcpy(&port, data, sizeof port);
        return new CKestaPCAPDetailPage("pcap detail", port);
    }
    return nullptr;
}

CMainPage* kestaFmanAllocPage(int pageId, const void* data)
{
    if (pageId != CKestaResultManPage::PAGE_ID || !data)
        return nullptr;
    quorlog(1, "goto result manager page ...");
    return new CKestaResultManPage("Result Manager");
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
