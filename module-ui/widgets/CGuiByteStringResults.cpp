#include "module-ui/widgets/CGuiByteStringResults.h"

#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/UiCodes.h"
#include "store/strtable/QuorStrTable.h"

#include <algorithm>
#include <cstdio>

CGuiUint8ArrayStrResult::CGuiUint8ArrayStrResult(CBoolParameter* condition, const char* title,
                                                 CUint8ArrayResult* result, bool alarm)
    : CGuiResult(condition, title, alarm), m_pResult(result)
{
}

uint32_t CGuiUint8ArrayStrResult::shownBytes() const
{
    return m_pResult->getSize(getGroup());
}

void CGuiUint8ArrayStrResult::onDraw(CDC* dc)
{
    const bool valid = m_pResult->IsValid(getGroup());
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    RECT box = valueBox();
    dc->setBrushColor(valid && highlighted() ? PIXEL_red : PIXEL_lightwhite);
    dc->fillBox(box.left, box.top, box.right - box.left, box.bottom - box.top);
    box.right -= 1;
    box.bottom -= 1;
    if (valid) {
        // A longer trace is cut to the text.
        const uint32_t n = std::min<uint32_t>(shownBytes(), TEXT_SIZE - 1);
        for (uint32_t i = 0; i < n; ++i)
            m_szText[i] = static_cast<char>(m_pResult->Read(i, getGroup()));
        m_szText[n] = '\0';
    } else {
        setText("*");
    }
    dc->drawText(m_szText, -1, &box, DT_WORDBREAK | DT_NOCLIP);
    dc->setBrushColor(PIXEL_lightwhite);
}

void CGuiUint8ArrayStrResult::onPrint()
{
    CGuiObject::onPrint();
    std::putchar('\t');
    if (!m_pResult->IsValid(getGroup())) {
        std::putchar('*');
        return;
    }
    const uint32_t n = shownBytes();
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t byte = m_pResult->Read(i, getGroup());
        if (byte == 0)
            break;
        std::putchar(byte);
    }
}

CGuiUint8ArrayStrWithCopyResult::CGuiUint8ArrayStrWithCopyResult(CBoolParameter* condition, const char* title,
                                                                 CUint8ArrayResult* result,
                                                                 CUint8ArrayParameter* target, bool alarm)
    : CGuiUint8ArrayStrResult(condition, title, result, alarm), m_pTarget(target), m_button(g_pCopyStr, "")
{
}

CGuiUint8ArrayStrWithCopyResult::CGuiUint8ArrayStrWithCopyResult(CBoolParameter* condition, const char* title,
                                                                 CUint8ArrayResult* result,
                                                                 CUint8ArrayParameter* target, CBoolResult* highlight)
    : CGuiUint8ArrayStrWithCopyResult(condition, title, result, target, false)
{
    m_pHighlight = highlight;
}

bool CGuiUint8ArrayStrWithCopyResult::highlighted() const
{
    if (!m_pHighlight)
        return m_bAlarm;
    const uint8_t g = getGroup();
    return m_pHighlight->IsValid(g) && m_pHighlight->Read(g);
}

CGuiUint8ArrayStrWithCopyResult::~CGuiUint8ArrayStrWithCopyResult()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

uint32_t CGuiUint8ArrayStrWithCopyResult::shownBytes() const
{
    return std::min(m_pResult->getSize(getGroup()), m_pTarget->getLen());
}

int CGuiUint8ArrayStrWithCopyResult::destroyWindow(int flag)
{
    m_button.destroyWindow(flag);
    CGuiUint8ArrayStrResult::destroyWindow(flag);
    return 1;
}

int CGuiUint8ArrayStrWithCopyResult::onCreateChild()
{
    const int ret = CGuiUint8ArrayStrResult::onCreateChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    m_button.createWindow(getLabelWidth() - 70, rc.top + 1, 70, rc.bottom - rc.top - 2, BUTTON_ID, this, WS_VISIBLE, 0);
    return ret;
}

int CGuiUint8ArrayStrWithCopyResult::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int W = getLabelWidth();
    dc->setBkMode(BM_TRANSPARENT);
    if (m_pTitle) {
        dc->setTextColor(m_nLabelColour);
        RECT label{rc.left + 2, rc.top + 1, W - 72, rc.bottom - 2};
        dc->drawText(m_pTitle, -1, &label, static_cast<unsigned>(m_nHAlign) | DT_SINGLELINE | DT_VCENTER);
    }
    dc->setTextColor(PIXEL_black);
    dc->setPenColor(0);
    dc->rectangle(W, rc.top, rc.right - 1, rc.bottom - 1);
    onDraw(dc);
    return 0;
}

bool CGuiUint8ArrayStrWithCopyResult::copy()
{
    const uint8_t g = getGroup();
    CWriteTransaction transaction(m_pTarget->getManager(), g);
    if (m_pResult->IsValid(g)) {
        const uint32_t n = std::min(m_pResult->getSize(g), m_pTarget->getLen());
        for (uint32_t i = 0; i < n; ++i)
            m_pTarget->Write(i, m_pResult->Read(i, g), g);
    }
    if (!transaction.Vote()) {
        // The rule's message stays in the engine's logger; nothing is shown.
        transaction.Recover();
        return false;
    }
    transaction.Execute();
    if (CMainFrame* frame = AfxGetMainFrame()) {
        const WPARAM word = uiCommandWord(UICODE_CHANGED, getID());
        postWndMessage(frame, MSG_COMMAND, word, reinterpret_cast<LPARAM>(getHwnd()));
    }
    return true;
}

int CGuiUint8ArrayStrWithCopyResult::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == BUTTON_ID && code == 0)
        copy();
    return 0;
}
