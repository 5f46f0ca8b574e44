/*
 * Builds the body for the K1 rows, with the Through row first, and passes the page's events to its
 * frame. Ring or linear decoding is settled at construction, so a box already open keeps its
 * description and list.
 */
#include "module-ui/tools/sdh/CApsByteBoxes.h"

#include "module-ui/tools/overhead/OhBoxBody.h"
#include "module-ui/tools/overhead/OhBoxLists.h"
#include "module-ui/tools/sdh/SdhToolRows.h"

using namespace ohbox;

CK1MsgBox::CK1MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
                     int channel, bool editable)
    : CMainPage(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
    const int p = sdhtools::portOf(port);
    m_pBody = std::make_unique<CBoxBody>(SBoxArgs{p, byteName, access, row, column, channel, editable},
                                         ringDecode(p) ? "APS Ring" : "APS Linear", "K1", true);
    // Ring decoding replaces the request texts with its own 16 entries; linear decoding keeps the
    // list the body was built with.
    if (ringDecode(p))
        m_pBody->useList(ID_REQUEST_TEXT, pK1RingRequestInfo, 16);
}

CK1MsgBox::~CK1MsgBox() = default;

COhBoxFrame& CK1MsgBox::frame()
{
    return m_pBody->frame;
}

int CK1MsgBox::onCreateChild()
{
    return m_pBody->frame.onCreateChild(this);
}

int CK1MsgBox::onInitChild()
{
    return m_pBody->frame.onInitChild(this);
}

int CK1MsgBox::onPaint(CDC* dc)
{
    paintTitleBand(this, dc);
    return CMainPage::onPaint(dc);
}

int CK1MsgBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    // The main page sees only the commands for which the frame answers non-zero.
    if (!m_pBody->frame.onCommand(this, id, code))
        return 0;
    return CMainPage::onCommand(id, code, sender);
}

int CK1MsgBox::onTimer(int id)
{
    if (m_pBody->frame.onTimer(this, id))
        return 0;
    return CMainPage::onTimer(id);
}
