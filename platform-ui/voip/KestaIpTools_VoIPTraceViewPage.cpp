/*
 * Turns an open request for page 31212 into a page that shows one trace message. The request
 * enters at kestaVoipAllocPage, goes through the page table to traceViewPage and is cast there to
 * SVoipTraceViewRequest. The constructor copies both texts into heap memory the page owns, so the
 * request may be gone afterwards; the header becomes the top text and the message fills a text
 * view over the client area.
 */
#include "platform-ui/voip/KestaIpTools_VoIPTraceViewPage.h"

#include "base/qolog.h"
#include "gui/framework/CTextView.h"
#include "platform-ui/shell/pages/KestaPlatformPages.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace {

// A copy of text cut within size bytes and terminated; null stays null.
char* copyWithin(const char* text, size_t size)
{
    if (!text)
        return nullptr;
    // One byte of size is kept for the terminator, so size must be at least 1; a size of 8 copies
    // at most 7 characters.
    const size_t n = strnlen(text, size - 1);
    char* out = new (std::nothrow) char[n + 1];
    if (out) {
        std::memcpy(out, text, n);
        out[n] = '\0';
    }
    return out;
}

}  // namespace

CKestaIpTools_VoIPTraceViewPage::CKestaIpTools_VoIPTraceViewPage(const char* caption, int, const char* header,
                                                                 const char* message)
    : CMainPage(caption, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)),
      m_pHeader(copyWithin(header, VOIP_TRACE_HEADER_SIZE)), m_pMessage(copyWithin(message, VOIP_TRACE_MESSAGE_SIZE))
{
}

CKestaIpTools_VoIPTraceViewPage::~CKestaIpTools_VoIPTraceViewPage()
{
    delete[] m_pHeader;
    delete[] m_pMessage;
}

int CKestaIpTools_VoIPTraceViewPage::getTopText(char* buf, size_t size)
{
    // Null means no header was given or its copy could not be allocated; the base page's text then
    // stands in.
    if (!m_pHeader)
        return CMainPage::getTopText(buf, size);
    if (buf && size)
        std::snprintf(buf, size, "%s", m_pHeader);
    return 1;
}

int CKestaIpTools_VoIPTraceViewPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf && size)
        std::snprintf(buf, size, "%s", g_strVoipTraceView);
    return 1;
}

int CKestaIpTools_VoIPTraceViewPage::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    auto* view = new (std::nothrow) CTextView(m_pMessage ? m_pMessage : "", nullptr);
    // A view whose window could not be made is freed here, and the page still opens without it.
    if (view && !view->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, 0, this, WS_VISIBLE, 0))
        delete view;
    return CWnd::onCreateChild();
}

namespace {

CMainPage* traceViewPage(const kestapages::SCall& c)
{
    // The request is read without further checks below, so a call without one ends here with no
    // page.
    if (!c.param)
        return nullptr;
    quorlog(2, "goto voip trace view page...");
    const auto* request = static_cast<const SVoipTraceViewRequest*>(c.param);
    return new (std::nothrow)
        CKestaIpTools_VoIPTraceViewPage("voip trace view", request->portId, request->header, request->message);
}

const kestapages::SRow kPages[] = {
#include "platform-ui/voip/KestaVoipPages.def"
};

}  // namespace

CMainPage* kestaVoipAllocPage(int pageId, void* param)
{
    return kestapages::make(kPages, kestapages::SCall{pageId, param, 0, 0}, 2);
}
