#include "module-ui/widgets/CGuiParameterBox.h"

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/widgets/CGuiObject.h"

namespace {

constexpr unsigned kTitleFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

uint8_t group()
{
    return CGuiObject::getGroup();
}

}  // namespace

CGuiParameterBox::CGuiParameterBox(CParameter* parameter, const char* title, CBoolParameter* condition)
    : CTabControl(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pParameter(parameter),
      m_pCondition(condition), m_pTitle(title)
{
}

gal_pixel CGuiParameterBox::stateColour(int state)
{
    switch (state) {
    case CURRENT: return PIXEL_yellow;
    case ALLOWED: return PIXEL_lightgray;
    default: return PIXEL_darkgray;
    }
}

bool CGuiParameterBox::IsValid()
{
    if (!m_pParameter || !m_pParameter->IsValid(group()))
        return false;
    return !m_pCondition || m_pCondition->Read(group());
}

int CGuiParameterBox::postUpdate()
{
    CMainFrame* frame = AfxGetMainFrame();
    if (!frame)
        return -1;
    const WPARAM word = uiCommandWord(UICODE_CHANGED, getID());
    return postWndMessage(frame, MSG_COMMAND, word, reinterpret_cast<LPARAM>(getHwnd()));
}

void CGuiParameterBox::showState(int state)
{
    if (state == m_nState)
        return;
    m_nState = state;
    if (getHwnd() != HWND_INVALID)
        invalidateRect(nullptr, 0, 0);
}

int CGuiParameterBox::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    dc->setBrushColor(stateColour(m_nState));
    dc->fillBox(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    dc->setPenColor(PIXEL_black);
    dc->rectangle(rc.left, rc.top, rc.right - 1, rc.bottom - 1);
    if (m_pTitle) {
        RECT text{rc.left + 2, rc.top + 1, rc.right - 2, rc.bottom - 2};
        dc->drawText(m_pTitle, -1, &text, kTitleFormat);
    }
    return 0;
}

CGuiEnumParameterBox::CGuiEnumParameterBox(CEnumParameter* parameter, const char* title, int value,
                                           CBoolParameter* condition)
    : CGuiEnumParameterBox(parameter, title, value, condition, true)
{
}

CGuiEnumParameterBox::CGuiEnumParameterBox(CEnumParameter* parameter, const char* title, int value,
                                           CBoolParameter* condition, bool trial)
    : CGuiParameterBox(parameter, title, condition), m_pEnum(parameter), m_nValue(value)
{
    if (trial)
        m_nState = computeState();
}

CParamManager* CGuiEnumParameterBox::manager() const
{
    return m_pEnum->getManager();
}

int CGuiEnumParameterBox::getValue()
{
    return m_pEnum->Read(group());
}

bool CGuiEnumParameterBox::Test()
{
    CWriteTransaction transaction(manager(), group());
    m_pEnum->Write(m_nValue, group());
    const bool passed = manager()->Test(group(), nullptr);
    transaction.Recover();
    return passed;
}

bool CGuiEnumParameterBox::setValue()
{
    if (getValue() == m_nValue)
        return false;
    CWriteTransaction transaction(manager(), group());
    m_pEnum->Write(m_nValue, group());
    if (!transaction.Vote())
        return false;  // the guard recovers; the rule's message stays logged
    postUpdate();
    transaction.Execute();
    return true;
}

int CGuiEnumParameterBox::computeState()
{
    if (!IsValid() || !Test())
        return NOT_ALLOWED;
    return getValue() == m_nValue ? CURRENT : ALLOWED;
}

void CGuiEnumParameterBox::updateData()
{
    showState(computeState());
}

int CGuiEnumParameterBox::onLeftButtonDown(unsigned int, int, int)
{
    if (m_nState == ALLOWED)
        setValue();
    return 0;
}

CGuiDualEnumParameterBox::CGuiDualEnumParameterBox(CEnumParameter* first, CEnumParameter* second, const char* title,
                                                   int value, CBoolParameter* condition)
    : CGuiEnumParameterBox(first, title, value, condition, false), m_pSecond(second)
{
    // The pair's trial decides, once the second half is known.
    m_nState = computeState();
}

bool CGuiDualEnumParameterBox::Test()
{
    // Both halves must share one transaction, or the pair is never allowed.
    if (!m_pSecond || m_pSecond->getManager() != manager())
        return false;
    CWriteTransaction transaction(manager(), group());
    m_pEnum->Write(m_nValue, group());
    m_pSecond->Write(m_nValue, group());
    const bool passed = manager()->Test(group(), nullptr);
    transaction.Recover();
    return passed;
}

bool CGuiDualEnumParameterBox::setValue()
{
    if (getValue() == m_nValue || !m_pSecond || m_pSecond->getManager() != manager())
        return false;
    CWriteTransaction transaction(manager(), group());
    m_pEnum->Write(m_nValue, group());
    m_pSecond->Write(m_nValue, group());
    if (!transaction.Vote())
        return false;
    postUpdate();
    transaction.Execute();
    return true;
}

CGuiLabelParameterBox::CGuiLabelParameterBox(CBoolParameter* parameter, const char* title, CBoolParameter* condition)
    : CGuiParameterBox(parameter, title, condition), m_pBool(parameter)
{
    m_nState = computeState();
}

int CGuiLabelParameterBox::computeState()
{
    return IsValid() && m_pBool->Read(group()) ? CURRENT : NOT_ALLOWED;
}

void CGuiLabelParameterBox::updateData()
{
    showState(computeState());
}

CGuiParameterBoxConnector::CGuiParameterBoxConnector(CGuiParameterBox* first, eBoxPos firstEdge,
                                                     CGuiParameterBox* second, eBoxPos secondEdge)
    : m_pFirst(first), m_eFirstEdge(firstEdge), m_pSecond(second), m_eSecondEdge(secondEdge)
{
}

POINT CGuiParameterBoxConnector::edgePoint(CGuiParameterBox* box, eBoxPos edge)
{
    RECT rc{0, 0, 0, 0};
    box->getWindowRect(&rc);
    switch (edge) {
    case BOX_LEFT: return POINT{rc.left, (rc.top + rc.bottom) / 2};
    case BOX_TOP: return POINT{(rc.left + rc.right) / 2, rc.top};
    case BOX_RIGHT: return POINT{rc.right, (rc.top + rc.bottom) / 2};
    case BOX_BOTTOM:
    default: return POINT{(rc.left + rc.right) / 2, rc.bottom};
    }
}

int CGuiParameterBoxConnector::getState() const
{
    const int a = m_pFirst->getState(), b = m_pSecond->getState();
    return a < b ? a : b;
}

void CGuiParameterBoxConnector::onPaint(CDC* dc)
{
    const POINT from = edgePoint(m_pFirst, m_eFirstEdge);
    const POINT to = edgePoint(m_pSecond, m_eSecondEdge);
    dc->setPenColor(CGuiParameterBox::stateColour(getState()));
    dc->moveTo(from.x, from.y);
    dc->lineTo(to.x, to.y);
}
