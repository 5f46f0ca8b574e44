/*
 * Connects the platform shell to the IPTV test page: it makes the page, supplies the tools list
 * entry, turns that entry into a control and acts on its command. The page id ties these steps
 * together, since the control made from the entry carries it and the command handler accepts only
 * that id. The port connection is checked in the command path alone; the page maker does not look
 * at it.
 */
#include "platform-ui/iptv/KestaIptvShell.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "platform-ui/iptv/KestaIPTVTestPage.h"
#include "platform-ui/shell/pages/KestaPlatformPages.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {

constexpr int kConnectFirstBox = 30072, kConnectFirstSeconds = 2;
constexpr DWORD kMediumDialog = 0x20;

CMainPage* iptvTestPage(const kestapages::SCall& c)
{
    if (!c.param)
        return nullptr;
    quorlog(2, "goto IPTV test page...");
    // A failed allocation gives null, the same answer as a request without a parameter block.
    return new (std::nothrow) CKestaIPTVTestPage("iptv test", CKestaIPTVTestPage::PORT_ID);
}

const kestapages::SRow kPages[] = {
#include "platform-ui/iptv/KestaIptvPages.def"
};

}  // namespace

CMainPage* kestaIptvAllocPage(int pageId, void* param)
{
    return kestapages::make(kPages, kestapages::SCall{pageId, param, 0, 0}, 2);
}

int kestaIptvToolsList(CKestaToolsListPage::stToolsEntry** list, int* count)
{
    // Static because the caller receives a pointer into it, which must stay valid after the
    // return.
    static CKestaToolsListPage::stToolsEntry entries[1];
    std::snprintf(entries[0].name, sizeof entries[0].name, "IPTV");
    if (list)
        *list = entries;
    if (count)
        *count = 1;
    return 0;
}

int kestaIptvEntryToCtrl(const CKestaToolsListPage::stToolsEntry* entry, int* ctrlId, char* caption, char* icon,
                         size_t captionSize, size_t iconSize)
{
    const CKestaToolsListPage::stToolsRow rows[] = {
        {"IPTV", CKestaIPTVTestPage::PAGE_ID, g_strIPTVTest, "MAIN_IPTV_ntb.png"}};
    return CKestaToolsListPage::rowToCtrl(rows, 1, entry, ctrlId, caption, icon, captionSize, iconSize);
}

int kestaIptvToolsCommand(CWnd* owner, unsigned int id, unsigned int code)
{
    // A refused command also returns 0, so the result does not tell whether the page was opened.
    if (id != CKestaIPTVTestPage::PAGE_ID || code != 0 || !owner)
        return 0;
    const int port = CKestaIPTVTestPage::PORT_ID;
    // Without a client object the connection test is passed over and the page opens.
    if (g_pKestaClient && !g_pKestaClient->isNetConnected(port)) {
        owner->popInfoDialog(kConnectFirstBox, g_strInformation, g_strIPTLConnectFirst, 0, kConnectFirstSeconds, owner,
                             kMediumDialog, 0);
        return 0;
    }
    // iptvTestPage refuses a request without a parameter block, so the port number is sent as one.
    const int32_t block = port;
    owner->gotoPage(CKestaIPTVTestPage::PAGE_ID, &block, sizeof block, 1, 0, 0);
    return 0;
}
