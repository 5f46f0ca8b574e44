/*
 * Puts three tools into the shell: it makes their pages, opens them from icon clicks and Advanced
 * Tools commands, and keeps the data card's icon, page and network connection up to date. Two
 * tables drive it, one from page id to maker and one from tool name to page, caption and icon
 * file. The data card's state is not kept here; each function fetches the data-card client anew
 * and copes with its absence. The periodic upkeep acts only once the frame's settings are loaded,
 * and its results travel on as a top bar reset and a maintain message.
 */
#include "platform-ui/ext1/KestaExt1Shell.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaClientOBJ_DataGPS.h"
#include "client/KestaNetClient.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/datacard/KestaDCardGPS_Base.h"
#include "platform-ui/datacard/KestaDataGPSInfoIcon.h"
#include "platform-ui/datacard/KestaDataGPSPage.h"
#include "platform-ui/fiberscope/KestaFiberScopePage.h"
#include "platform-ui/shell/bars/KestaTopBar.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/pages/KestaPlatformPages.h"
#include "platform-ui/shell/pages/KestaStorePage_tmpl.h"
#include "platform-ui/wsa/KestaWSA.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <new>

using namespace kestaext1;

namespace {

constexpr unsigned int kIconClicked = 4;
constexpr int kDialUpReport = 20105, kDataCardReport = 20600;
constexpr DWORD kIconStyle = 0x8000, kIconExStyle = 0x20;
// The information dialog's flags: modal, no owner window.
constexpr DWORD kNoDeviceFlags = 48;
const char* const kDataCardCaption = "Data Card/GPS";

struct STool {
    const char* name;
    int page;
    // The address of the caption pointer, not the text: kestaExt1ToolsEntry follows it at each
    // call, so a pointer assigned after this table was built still gives its current string. A
    // table row therefore needs a named pointer variable, not a literal.
    const char* const* caption;
    const char* icon;
    // Nonzero puts the name on the Advanced Tools list. The lookup by name ignores it, so an
    // unlisted tool still yields its page id, caption and icon.
    int listed;
};
const STool kTools[] = {
#define KESTA_EXT1_TOOL(name, page, caption, icon, listed) {name, page, &caption, icon, listed},
#include "platform-ui/ext1/KestaExt1Tools.def"
#undef KESTA_EXT1_TOOL
};

// Gives 0 without a window to start from, so callers may pass a null page on.
int openPage(CWnd* from, int pageId)
{
    return from ? from->gotoPage(pageId, nullptr, 0, 1, 0, 0) : 0;
}

// The makers use the non-throwing new, so running out of memory ends in a null page instead of an
// exception.
CMainPage* fiberScopePage(const kestapages::SCall&)
{
    return new (std::nothrow) CKestaFiberScopePage("Fiber Scope");
}

CMainPage* wifiSaPage(const kestapages::SCall&)
{
    return new (std::nothrow) CKestaWSA();
}

CMainPage* dataCardPage(const kestapages::SCall&)
{
    return new (std::nothrow) CKestaDataGPSPage("Data Card/GPS");
}

const kestapages::SRow kPages[] = {
#include "platform-ui/ext1/KestaExt1Pages.def"
};

}  // namespace

CMainPage* kestaExt1AllocPage(int pageId)
{
    return kestapages::make(kPages, kestapages::SCall{pageId, nullptr, 0, 0}, -1);
}

int kestaExt1OnFrameCommand(CMainFrame* frame, unsigned int id, unsigned int code)
{
    if (!frame || id != IDC_ICON || code != kIconClicked)
        return 0;
    // Looks through the frame's page stack, not just at the front page, so a second click while
    // the data card page lies under another one does nothing.
    if (!frame->getMainPage(PAGE_DATACARD))
        openPage(frame, PAGE_DATACARD);
    return 0;
}

int kestaExt1Maintain(CKestaMainFrame* frame)
{
    if (!frame || !frame->isSettingLoaded())
        return 0;
    CKestaClientOBJ_DataGPS* gps = CKestaDCardGPS_Base::dataGPSClient();
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(PORT) : nullptr;
    // Only the data-card client is required here. A null net passes, because the detector branch
    // below works without it.
    if (frame->isShuttingDown() || !gps)
        return 0;
    // The flag goes first: a connect that fails is not retried from here.
    if (net && gps->isDeviceExist() && gps->isNeedNetReDial() && net->isNetOpened()) {
        // Reached only with a device, a pending flag and an open port together. If one is missing
        // the flag stays set, and a later call tries again.
        gps->markFlagNetReDial(0, nullptr);
        net->netConnect(1, nullptr);
    }
    // With the detector the status comes from its worker, so a program
    // without the dial-up port (the module's) still knows the card and shows
    // its icon; without it the detection is only scheduled, and only with
    // both clients.
    const bool detected = gps->isDetectorStarted() ? gps->stepDetection() != 0
                                                   : net && gps->isDetectNeeded() && gps->detectDeviceStatus() == 0;
    // The two sources report success differently: stepDetection by a nonzero value,
    // detectDeviceStatus by 0. Both are reduced to one bool before this point.
    if (detected) {
        frame->resetTopBar(IDC_ICON);
        // Page id 0 asks for the page in front. The data card page is refreshed only there; under
        // another page it gets no message.
        CMainPage* top = frame->getMainPage(0);
        if (top && top->getID() == PAGE_DATACARD)
            CWnd::sendWndMessage(top, MSG_MAINTAIN, 0, 0);
    }
    return 0;
}

int kestaExt1StartDetection()
{
    CKestaClientOBJ_DataGPS* gps = CKestaDCardGPS_Base::dataGPSClient();
    return gps ? gps->startDetector() : -1;
}

int kestaExt1CreateIcon(CKestaTopBar* bar, int x, int size)
{
    if (!bar || !bar->isWithChildCtrl(IDC_ICON))
        return 0;
    auto* icon = new (std::nothrow) CKestaDataGPSInfoIcon(nullptr);
    // x is the icon's right edge: with x 600 and size 40 the window starts at 560. If the window
    // cannot be created, the object is deleted here, since no other pointer to it was kept.
    if (icon && !icon->createWindow(x - size, 0, size, size, IDC_ICON, bar, kIconStyle, kIconExStyle))
        delete icon;
    return 0;
}

int kestaExt1TopIcons(int type, int port, int* id)
{
    // The port counts for 20105 only. Type 20105 on port 1002 fails the first test and is not
    // 20600, so the answer is 0 and *id stays as it was; 20600 on port 1002 gets through.
    if (!(type == kDialUpReport && port == PORT) && type != kDataCardReport)
        return 0;
    if (id)
        *id = IDC_ICON;
    return 1;
}

int kestaExt1ResetIcon(CWnd* bar, int id)
{
    // A negative id stands for every icon. 0 does not, so it leaves this one alone.
    if (bar && (id == IDC_ICON || id < 0))
        if (CWnd* icon = bar->getChild(IDC_ICON))
            CWnd::sendWndMessage(icon, MSG_MAINTAIN, 0, 0);
    return 0;
}

int kestaExt1StoreRow(CKestaStorePage_tmpl* page, int y, int* nextY, unsigned long labelStyle,
                      unsigned long statusStyle)
{
    // Without a page the y still moves down by one row height, so the caller's next row keeps its
    // place.
    const int below = page ? page->addCellRow(y, IDC_CELL, g_strExt1DcardSetting, static_cast<DWORD>(labelStyle),
                                              static_cast<DWORD>(statusStyle))
                           : y + g_stUIScheme.rowHeight;
    if (nextY)
        *nextY = below;
    return 0;
}

int kestaExt1InitCells(CKestaStorePage_tmpl* page)
{
    // Application indexes above 0 register nothing, so the settings are loaded by the first
    // application alone.
    if (!page || CKestaClient::getAppIndex() > 0)
        return 0;
    CKestaClientOBJ_DataGPS* gps = CKestaDCardGPS_Base::dataGPSClient();
    if (!gps)
        return 0;
    page->addStoreCell(IDC_CELL, gps->getProfile_NetSetup(), nullptr, 0, 1, 0);
    quorlog(2, "Should load datacard network settings.");
    return 0;
}

int kestaExt1ToolsList(CKestaToolsListPage::stToolsEntry** list, int* count)
{
    // One static array serves every call: the caller gets a pointer it must not free, and the next
    // call rewrites the contents. It has room for all table rows, listed or not, so n cannot run
    // past its end.
    static CKestaToolsListPage::stToolsEntry entries[sizeof kTools / sizeof kTools[0]];
    int n = 0;
    for (const STool& t : kTools)
        if (t.listed)
            std::snprintf(entries[n++].name, sizeof entries[0].name, "%s", t.name);
    if (list)
        *list = entries;
    if (count)
        *count = n;
    return 0;
}

int kestaExt1ToolsEntry(const CKestaToolsListPage::stToolsEntry* entry, int* pageId, char* caption, char* icon,
                        size_t captionSize, size_t iconSize)
{
    if (!entry)
        return -1;
    for (const STool& t : kTools) {
        // Compares up to the whole name field, so case and trailing blanks count, and a name that
        // fills the field without a terminator is not read beyond it.
        if (std::strncmp(entry->name, t.name, sizeof entry->name) != 0)
            continue;
        // The outputs are written only after a match, and each may be null. An unknown name leaves
        // all of them untouched.
        if (pageId)
            *pageId = t.page;
        if (caption)
            std::snprintf(caption, captionSize, "%s", *t.caption);
        if (icon)
            std::snprintf(icon, iconSize, "%s", t.icon);
        return 0;
    }
    return -1;
}

int kestaExt1ToolsCommand(CWnd* page, unsigned int id, unsigned int code)
{
    if (code != 0)
        return 0;
    // The command ids are the page ids themselves, so the id can be passed on as the page to open.
    if (id == PAGE_FIBERSCOPE || id == PAGE_WIFISA) {
        openPage(page, static_cast<int>(id));
    } else if (id == PAGE_DATACARD) {
        CKestaClientOBJ_DataGPS* gps = CKestaDCardGPS_Base::dataGPSClient();
        // The device is checked at the moment of the command, not when the list was built. A
        // missing client counts as no device and leads to the same dialog, which needs a page to
        // be shown from.
        if (gps && gps->isDeviceExist())
            openPage(page, PAGE_DATACARD);
        else if (page)
            page->modalInfoDialog(IDD_NO_DEVICE, g_strError, g_strExt1NoDcard, MB_OK, 0, nullptr, kNoDeviceFlags, 0);
    }
    return 0;
}
