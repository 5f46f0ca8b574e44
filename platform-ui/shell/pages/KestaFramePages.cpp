// CKestaMainFrame: the page factory (features, browser, the platform's rows),
// the bars it makes and the launchers of the local web pages.
#include "platform-ui/shell/frame/KestaMainFrame.h"

#include "base/kestacfg.h"
#include "client/KestaClient.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CMenuEntry.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/framework/FrameworkLog.h"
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

int32_t pageLine(int offset)
{
    return quorAreaLine(CMainFrame::PAGESTACK_DBGLEVEL, offset);
}

// A row's log line; a row without one has its allocator write its own.
void pageLog(const char* text)
{
    if (text)
        quorlog(pageLine(0), "%s", text);
}

// Each allocator gets the frame, the page id, the parameter and its first
// word (the fallback when the parameter holds no word).
CMainPage* allocHomePage(CKestaMainFrame*, int pageId, void*, int)
{
    return new CKestaHomePage(pageId - CKestaMainFrame::PAGE_HOME);
}

CMainPage* allocIpToolsPage(CKestaMainFrame*, int, void*, int word)
{
    return kestaNewMiscIpToolsPage("ip tools", word);
}

CMainPage* allocDarAdaPage(CKestaMainFrame*, int, void*, int)
{
    return kestaNewDarAdaPage("net wiz", 1002);
}

CMainPage* allocAdvancedToolsPage(CKestaMainFrame*, int pageId, void*, int)
{
    return new CKestaAdvancedToolsPage(pageId - 31104);
}

CMainPage* allocPlexaEZConnPage(CKestaMainFrame*, int, void*, int)
{
    return kestaNewPlexaEZConnPage("plexa ez connect");
}

// The boot and shutdown pages take the creator's two flags from the
// parameter; without them there is nothing to report into.
bool seqParam(CKestaMainFrame* frame, void* params, stKestaSeqPageParam* p)
{
    if (!params || frame->pendingParamSize() < static_cast<int>(sizeof *p))
        return false;
    std::memcpy(p, params, sizeof *p);
    return true;
}

CMainPage* allocInitPage(CKestaMainFrame* frame, int, void* params, int)
{
    stKestaSeqPageParam p{};
    return seqParam(frame, params, &p) ? new CKestaInitPage("init page", p.done, p.aborted) : nullptr;
}

CMainPage* allocExitPage(CKestaMainFrame* frame, int, void* params, int)
{
    stKestaSeqPageParam p{};
    return seqParam(frame, params, &p) ? new CKestaExitPage("exit page", p.done, p.aborted) : nullptr;
}

CMainPage* allocSetGlobalPage(CKestaMainFrame*, int, void* params, int word)
{
    quorlog(pageLine(0), "goto set global page(param=%p)...", params);
    return new CKestaSetGlobalPage("set global", word);
}

CMainPage* allocSettingPage(CKestaMainFrame*, int pageId, void*, int)
{
    // The list's second page is the same list from its eighth entry on.
    return new CKestaSettingPage("setting page", pageId - 32101);
}

CMainPage* allocBacklightPage(CKestaMainFrame*, int, void*, int word)
{
    return new CKestaSetBacklightPage("set backlight", word);
}

CMainPage* allocAboutPage(CKestaMainFrame*, int, void*, int)
{
    if (CKestaClient::getAppIndex() != 0)
        return new CKestaSetAboutPage("set about");
    return new CLumoSetAboutPage("set about");
}

CMainPage* allocScreenPage(CKestaMainFrame*, int, void*, int word)
{
    return new CKestaSetScreenPage("set screen", word);
}

CMainPage* allocDateTimePage(CKestaMainFrame*, int, void*, int)
{
    return new CKestaSetDateTimePage("set date&time");
}

CMainPage* allocRemoteAccessPage(CKestaMainFrame*, int, void*, int)
{
    return new CKestaRemoteAccessPage("Remote Access");
}

CMainPage* allocPowerPage(CKestaMainFrame*, int, void*, int)
{
    return new CKestaPowerPage("power information");
}

CMainPage* allocFilesManagePage(CKestaMainFrame*, int, void*, int)
{
    return new CKestaFilesManagePage("files management");
}

CMainPage* allocSignaturePadPage(CKestaMainFrame*, int, void*, int)
{
    return new CKestaSignaturePadPage("signature pad");
}

constexpr const char* kBrowserRunning =
    "This function runs on the web browser, however the browser is already running!";

}  // namespace

int CKestaMainFrame::pendingParamSize()
{
    CPopwndStack* stack = getPageStack(0);
    int size = 0;
    if (!stack || stack->getNewPageParam(nullptr, nullptr, &size, nullptr, nullptr, nullptr) != 0)
        return 0;
    return size;
}

int CKestaMainFrame::readParamWord(void* param, int fallback)
{
    if (!param || pendingParamSize() < static_cast<int>(sizeof(int32_t)))
        return fallback;
    int32_t word = 0;
    std::memcpy(&word, param, sizeof word);
    return word;
}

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
    const int word = readParamWord(params, 0);
#define KESTA_PLATFORM_PAGE(First, Last, Alloc, Log) \
    if (pageId >= First && pageId <= Last) {         \
        pageLog(Log);                                \
        return Alloc(this, pageId, params, word);    \
    }
#include "platform-ui/shell/pages/KestaPlatformPages.def"
#undef KESTA_PLATFORM_PAGE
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
