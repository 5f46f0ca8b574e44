#include "module-ui/widgets/CLedBoxes.h"

#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/CGuiObject.h"

gal_pixel LedStateColour(int state)
{
    switch (state) {
    case 1: return PIXEL_green;
    case 2: return PIXEL_yellow;
    case 3: return PIXEL_red;
    case 4: return PIXEL_lightgray;
    default: return PIXEL_lightwhite;
    }
}

void UpdateStateBox(CWnd* box, int state, int* held)
{
    if (state == *held)
        return;
    *held = state;
    if (box->getHwnd() == HWND_INVALID)
        return;
    RECT rc{0, 0, 0, 0};
    box->getClientRect(&rc);
    const RECT inside{rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1};
    box->invalidateRect(&inside, 0, 0);
}

void PaintStateBox(CWnd* box, CDC* dc, int state, const char* title, int bandHeight, unsigned int textFormat)
{
    RECT rc{0, 0, 0, 0};
    box->getClientRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->setPenColor(PIXEL_black);
    dc->rectangle(rc.left, rc.top, rc.right - 1, rc.bottom - 1);
    dc->setBrushColor(LedStateColour(state));
    dc->fillBox(rc.left + 1, rc.top + 1, rc.right - rc.left - 2, bandHeight);
    dc->setBrushColor(PIXEL_lightwhite);
    if (title) {
        RECT text{rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1};
        dc->drawText(title, -1, &text, textFormat);
    }
}

CLedBox::CLedBox(const char* title, CBoolParameter* condition)
    : CTabControl("CLedBox", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pTitle(title), m_pCondition(condition)
{
}

CLedBox::~CLedBox()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

bool CLedBox::isValid()
{
    return !m_pCondition || m_pCondition->Read(CGuiObject::getGroup());
}

void CLedBox::updateResult()
{
    UpdateStateBox(this, getCurrentState(), &m_nState);
}

void CLedBox::paintBox(CDC* dc)
{
    PaintStateBox(this, dc, m_nState, m_pTitle, 18, DT_CENTER | DT_WORDBREAK | DT_NOCLIP);
}

CLedAlarmBox::CLedAlarmBox(const char* title, CBoolResult* current, CUint32Result* seconds, CBoolParameter* condition)
    : CLedBox(title, condition), m_pCurrent(current), m_pSeconds(seconds)
{
    m_nState = getCurrentState();
}

int CLedAlarmBox::onPaint(CDC* dc)
{
    paintBox(dc);
    return 0;
}

int CLedAlarmBox::getCurrentState()
{
    return AlarmState(m_pCurrent, m_pSeconds, CGuiObject::getGroup());
}

CLedErrorBox::CLedErrorBox(const char* title, CUint32Result* count, CBoolParameter* condition)
    : CLedBox(title, condition), m_pCount(count)
{
    m_nState = getCurrentState();
}

int CLedErrorBox::onPaint(CDC* dc)
{
    paintBox(dc);
    return 0;
}

int CLedErrorBox::getCurrentState()
{
    const uint8_t g = CGuiObject::getGroup();
    if (!m_pCount || !m_pCount->IsValid(g))
        return 0;
    if (m_pCount->Read(g) != 0)
        return 3;
    if (m_pCount->ReadSuppressed(g))
        return 4;
    return 1;
}

CLedArea::CLedArea(const char* title, CBoolParameter* condition)
    : CTabControl("CLedArea", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pTitle(title), m_pCondition(condition)
{
}

CLedArea::~CLedArea()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

void CLedArea::SetBoxes(CLedBox** boxes, int count)
{
    m_ppBoxes = boxes;
    m_nCount = boxes && count > 0 ? count : 0;
}

bool CLedArea::isValid()
{
    return !m_pCondition || m_pCondition->Read(CGuiObject::getGroup());
}

int CLedArea::destroyWindow(int flag)
{
    // The boxes' windows first: the framework would delete the page's boxes.
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppBoxes[i])
            m_ppBoxes[i]->destroyWindow(flag);
    return CTabControl::destroyWindow(flag);
}

int CLedArea::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    int x = 0, y = rc.top;
    for (int i = 0; i < m_nCount; ++i) {
        CLedBox* box = m_ppBoxes[i];
        if (!box || !box->isValid())
            continue;
        if (x + m_nWidth > rc.right) {
            y += 20;
            x = 0;
        }
        box->createWindow(rc.left + x, y, m_nWidth, 20, FIRST_BOX_ID + i, this, WS_VISIBLE, 0);
        x += m_nWidth;
    }
    return CTabControl::onCreateChild();
}

void CLedArea::updateResult()
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppBoxes[i] && m_ppBoxes[i]->isValid())
            m_ppBoxes[i]->updateResult();
}
