/*
 * Builds the body for the K2 rows and passes the page's events to its frame. Two choices, ring or
 * linear and SONET or SDH, are read at construction and decide which lists replace those of the
 * body.
 */
#include "module-ui/tools/sdh/CApsByteBoxes.h"

#include "module-ui/tools/overhead/OhBoxBody.h"
#include "module-ui/tools/overhead/OhBoxLists.h"
#include "module-ui/tools/sdh/SdhToolRows.h"

using namespace ohbox;

CK2MsgBox::CK2MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
                     int channel, bool editable)
    : CMainPage(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
    const int p = sdhtools::portOf(port);
    m_pBody = std::make_unique<CBoxBody>(SBoxArgs{p, byteName, access, row, column, channel, editable},
                                         ringDecode(p) ? "APS Ring" : "APS Linear", "K2", true);
    const bool ring = ringDecode(p);
    const bool sonet = sonetMode(p);
    // Only ring decoding has its own path texts, two of them.
    if (ring)
        m_pBody->useList(ID_PATH_TEXT, pK2RingPathInfo, 2);
    // Ring takes the SONET or the SDH ring list and linear SONET takes its own, each of 8 entries.
    // Linear SDH matches neither test and keeps the body's list.
    if (ring || sonet)
        m_pBody->useList(ID_STATUS_TEXT,
                         ring ? (sonet ? pK2RingModeSonetInfo : pK2RingModeSdhInfo) : pK2LinModeSonetInfo, 8);
}

CK2MsgBox::~CK2MsgBox() = default;

COhBoxFrame& CK2MsgBox::frame()
{
    return m_pBody->frame;
}

int CK2MsgBox::onCreateChild()
{
    return m_pBody->frame.onCreateChild(this);
}

int CK2MsgBox::onInitChild()
{
    return m_pBody->frame.onInitChild(this);
}

int CK2MsgBox::onPaint(CDC* dc)
{
    paintTitleBand(this, dc);
    return CMainPage::onPaint(dc);
}

int CK2MsgBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (!m_pBody->frame.onCommand(this, id, code))
        return 0;
    return CMainPage::onCommand(id, code, sender);
}

int CK2MsgBox::onTimer(int id)
{
    if (m_pBody->frame.onTimer(this, id))
        return 0;
    return CMainPage::onTimer(id);
}
