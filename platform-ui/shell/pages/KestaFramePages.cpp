// CKestaMainFrame: the page factory (features, browser, the platform's rows,
// each with the maker that builds it) and the launchers of the local web
// pages.
#include "platform-ui/shell/pages/KestaPlatformPages.h"

#include "base/kestacfg.h"
#include "client/KestaClient.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CMenuEntry.h"
#include "gui/framework/FrameworkLog.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/frame/KestaNeighbours.h"
#include "platform-ui/shell/pages/KestaAdvancedToolsPage.h"
#include "platform-ui/shell/pages/KestaBrowserPage.h"
#include "platform-ui/shell/pages/KestaBrowserParam.h"
#include "platform-ui/shell/pages/KestaDiskFormatTab.h"
#include "platform-ui/shell/pages/KestaExitPage.h"
#include "platform-ui/shell/pages/KestaHomePage.h"
#include "platform-ui/shell/pages/KestaInitPage.h"
#include "platform-ui/shell/pages/KestaPowerTab.h"
#include "platform-ui/shell/pages/KestaRemoteAccessPage.h"
#include "platform-ui/shell/pages/KestaSetAboutPage.h"
#include "platform-ui/shell/pages/KestaSetBacklightPage.h"
#include "platform-ui/shell/pages/KestaSetDateTimePage.h"
#include "platform-ui/shell/pages/KestaSetGlobalPage.h"
#include "platform-ui/shell/pages/KestaSetScreenPage.h"
#include "platform-ui/shell/pages/KestaSettingPage.h"
#include "platform-ui/shell/pages/KestaSignatureTab.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kBrowserRunning =
    "This function runs on the web browser, however the browser is already running!";

int32_t pageLine(int offset)
{
    return quorAreaLine(CMainFrame::PAGESTACK_DBGLEVEL, offset);
}

// The parameter's first word, or `fallback` when it holds none.
int paramWord(const void* param, int size, int fallback)
{
    if (!param || size < static_cast<int>(sizeof(int32_t)))
        return fallback;
    int32_t word = 0;
    std::memcpy(&word, param, sizeof word);
    return word;
}

}  // namespace

namespace kestapages {
namespace {

// ---- the makers of the rows ----

CMainPage* homePage(const SCall& c)
{
    return new CKestaHomePage(c.pageId - CKestaMainFrame::PAGE_HOME);
}

CMainPage* ipToolsPage(const SCall& c)
{
    return kestaNewMiscIpToolsPage("ip tools", c.word);
}

CMainPage* darAdaPage(const SCall&)
{
    return kestaNewDarAdaPage("net wiz", 1002);
}

CMainPage* advancedToolsPage(const SCall& c)
{
    return new CKestaAdvancedToolsPage(c.pageId - 31104);
}

CMainPage* plexaEZConnPage(const SCall&)
{
    return kestaNewPlexaEZConnPage("plexa ez connect");
}

// The boot and shutdown pages take the creator's two flags from the
// parameter; without them there is nothing to report into.
bool seqParam(const SCall& c, stKestaSeqPageParam* p)
{
    if (!c.param || c.size < static_cast<int>(sizeof *p))
        return false;
    std::memcpy(p, c.param, sizeof *p);
    return true;
}

CMainPage* initPage(const SCall& c)
{
    stKestaSeqPageParam p{};
    return seqParam(c, &p) ? new CKestaInitPage("init page", p.done, p.aborted) : nullptr;
}

CMainPage* exitPage(const SCall& c)
{
    stKestaSeqPageParam p{};
    return seqParam(c, &p) ? new CKestaExitPage("exit page", p.done, p.aborted) : nullptr;
}

CMainPage* setGlobalPage(const SCall& c)
{
    quorlog(pageLine(0), "goto set global page(param=%p)...", c.param);
    return new CKestaSetGlobalPage("set global", c.word);
}

CMainPage* settingPage(const SCall& c)
{
    // The list's second page is the same list from its eighth entry on.
    return new CKestaSettingPage("setting page", c.pageId - 32101);
}

CMainPage* backlightPage(const SCall& c)
{
    return new CKestaSetBacklightPage("set backlight", c.word);
}

CMainPage* aboutPage(const SCall&)
{
    if (CKestaClient::getAppIndex() != 0)
        return new CKestaSetAboutPage("set about");
    return new CLumoSetAboutPage("set about");
}

CMainPage* screenPage(const SCall& c)
{
    return new CKestaSetScreenPage("set screen", c.word);
}

CMainPage* dateTimePage(const SCall&)
{
    return new CKestaSetDateTimePage("set date&time");
}

CMainPage* remoteAccessPage(const SCall&)
{
    return new CKestaRemoteAccessPage("Remote Access");
}

CMainPage* powerPage(const SCall&)
{
    return new CKestaPowerPage("power information");
}

CMainPage* filesManagePage(const SCall&)
{
    return new CKestaFilesManagePage("files management");
}

CMainPage* signaturePadPage(const SCall&)
{
    return new CKestaSignaturePadPage("signature pad");
}

const SRow kRows[] = {
#include "platform-ui/shell/pages/KestaPlatformPages.def"
};

}  // namespace

const SRow* rows(size_t* count)
{
    if (count)
        *count = sizeof kRows / sizeof kRows[0];
    return kRows;
}

const SRow* find(const SRow* rows, size_t count, int pageId)
{
    for (size_t i = 0; i < count; ++i)
        if (pageId >= rows[i].first && pageId <= rows[i].last)
            return &rows[i];
    return nullptr;
}

CMainPage* make(const SRow& row, const SCall& call, int32_t level)
{
    // A row without a log line has its maker write its own.
    if (row.log)
        quorlog(level, "%s", row.log);
    return row.make(call);
}

}  // namespace kestapages

CMainPage* CKestaMainFrame::allocMainPage(int pageId, void* params)
{
#define KESTA_FRAME_PAGE_FEATURE(Name, Label)                                           \
    if (CMainPage* page = allocMainPage_##Name(pageId, params)) {                       \
        quorlog(pageLine(0), "alloc " Label " page(%p) ...", static_cast<void*>(page)); \
        return page;                                                                    \
    }
#define KESTA_FRAME_COMMAND_FEATURE(Name)
#define KESTA_FRAME_MAINTAIN_FEATURE(Name)
#include "platform-ui/shell/frame/KestaFrameFeatures.def"
#undef KESTA_FRAME_PAGE_FEATURE
#undef KESTA_FRAME_COMMAND_FEATURE
#undef KESTA_FRAME_MAINTAIN_FEATURE
    if (CMainPage* page = allocMainPage_browser(pageId, params)) {
        quorlog(pageLine(0), "alloc browser page(%p) ...", static_cast<void*>(page));
        return page;
    }
    const int size = params ? pendingParamSize() : 0;
    size_t count = 0;
    const kestapages::SRow* all = kestapages::rows(&count);
    if (const kestapages::SRow* row = kestapages::find(all, count, pageId))
        return kestapages::make(*row, kestapages::SCall{pageId, params, size, paramWord(params, size, 0)}, pageLine(0));
    return CMainFrame::allocMainPage(pageId, params);
}

CMenuEntry* CKestaMainFrame::allocMenuEntry()
{
    return new CMenuEntry("menu entry", 0, nullptr);
}

CMainPage* CKestaMainFrame::allocMainPage_browser(int pageId, void* param)
{
    if (!param || (pageId != 31401 && pageId != 31402 && pageId != 33102) ||
        pendingParamSize() < static_cast<int>(sizeof(stBrowserPage_param)))
        return nullptr;
    stBrowserPage_param p;
    std::memcpy(&p, param, sizeof p);
    // The texts are the record's own; never read past their fields.
    p.charset[sizeof p.charset - 1] = 0;
    p.homeUrl[sizeof p.homeUrl - 1] = 0;
    p.startUrl[sizeof p.startUrl - 1] = 0;
    p.proxyHost[sizeof p.proxyHost - 1] = 0;
    p.proxyUser[sizeof p.proxyUser - 1] = 0;
    p.proxyPassword[sizeof p.proxyPassword - 1] = 0;
    const char* name = "browser";
    if (pageId == 33102) {
        name = "USBD browser";
        quorlog(pageLine(0), "goto usbd browser page...");
    } else if (pageId == 31402) {
        name = "help browser";
        quorlog(pageLine(0), "goto help browser page(param=%p)...", param);
    } else {
        quorlog(pageLine(0), "goto web browser page...");
    }
    CMainPage* page;
    if (pageId == 31401)
        page = new CKestaBrowserPage(name, p.first, p.charset, p.homeUrl, p.startUrl, p.flags[0], p.flags[1],
                                     p.flags[2], p.proxyOn, p.proxyHost, p.proxyPort, p.proxyUser, p.proxyPassword);
    else
        page = new CKestaBrowserPage(name, p.first, p.charset, p.homeUrl, p.startUrl, p.flags[0], p.flags[1],
                                     p.flags[2], 0, nullptr, 8080, nullptr, nullptr);
    std::memset(&p, 0, sizeof p);
    return page;
}

int CKestaMainFrame::launchBrowser(int pageId, int checkRunning, const void* param)
{
    if (!param)
        return 0;
    CMainPage* current = getMainPage(0);
    if (checkRunning && current && current->isBrowserPage()) {
        if (!getPopupDialog(IDD_BROWSERWARN))
            popInfoDialog(IDD_BROWSERWARN, "Warning", kBrowserRunning, 0, 0, this, 0, 0);
        return 0;
    }
    gotoPage(pageId, param, sizeof(stBrowserPage_param), checkRunning ? 1 : 0, 0, 0);
    return 1;
}

namespace {

void localPage(stBrowserPage_param* p, const char* path, int first, int f1, int f2, int f3)
{
    std::memset(p, 0, sizeof *p);
    p->first = first;
    std::snprintf(p->homeUrl, sizeof p->homeUrl, "http://127.0.0.1%s", path);
    std::snprintf(p->startUrl, sizeof p->startUrl, "http://127.0.0.1%s", path);
    p->flags[0] = f1;
    p->flags[1] = f2;
    p->flags[2] = f3;
}

}  // namespace

int CKestaMainFrame::onGotoHelp(int withIndex, int second)
{
    stBrowserPage_param p;
    localPage(&p, "/en/helphome.html", second, 0, 0, withIndex != 0 ? 1 : 0);
    launchBrowser(31402, 0, &p);
    return 0;
}

int CKestaMainFrame::onGotoFileBrowser()
{
    gotoPage(33101, nullptr, 0, 0, 0, 0);
    return 0;
}

int CKestaMainFrame::onGotoUsbdBrowser()
{
    if (!UsbdIsPlugged()) {
        modalInfoDialog(IDD_USBDERROR, "Error", "Cannot find USB Drive attached to the unit!", 0, 0, this, 0, 0);
        return 0;
    }
    if (!UsbdIsMounted()) {
        modalInfoDialog(IDD_USBDERROR, "Error", "USB Drive Not Installed!", 0, 0, this, 0, 0);
        return 0;
    }
    stBrowserPage_param p;
    localPage(&p, "/usbd", 0, 0, 1, 1);
    launchBrowser(33102, 0, &p);
    return 0;
}
