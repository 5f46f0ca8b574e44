/*
 * Turns boolean results into lamp states beside a caption. The constructors make the lamp objects,
 * onCreateChild gives them windows, and updateResult sets their states through stateOf, which both
 * lamps of the dual kind share. Each class destroys its own lamp's window before passing the call
 * to its base.
 */
#include "module-ui/widgets/CGuiLedResult.h"

#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CVLEDControl.h"

CGuiLedResult::CGuiLedResult(CBoolParameter* condition, const char* title, CBoolResult* current, CBoolResult* history)
    : CGuiResult(condition, title, false), m_pCurrent(current), m_pHistory(history), m_pLed(new CVLEDControl("", ""))
{
}

CGuiLedResult::~CGuiLedResult()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pLed;
}

int CGuiLedResult::destroyWindow(int flag)
{
    m_pLed->destroyWindow(flag);
    CGuiResult::destroyWindow(flag);
    return 1;
}

int CGuiLedResult::onCreateChild()
{
    const int ret = CGuiResult::onCreateChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    m_pLed->createWindow(rc.left + 5, rc.top + 1, 19, 19, LED_ID, this, WS_VISIBLE, 0);
    return ret;
}

int CGuiLedResult::onPaint(CDC* dc)
{
    if (!m_pTitle)
        return 0;
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // The text starts at 50, clear of both lamp places (5 to 24 and 25 to 44), so captions line up
    // with one lamp or two.
    RECT text{rc.left + 50, rc.top + 1, rc.right - 2, rc.bottom - 2};
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    dc->drawText(m_pTitle, -1, &text, static_cast<unsigned>(m_nHAlign) | DT_SINGLELINE | DT_VCENTER);
    return 0;
}

// The current result decides first: while it is missing or invalid the lamp is dark, even if the
// history is set. An indicator never looks at the history.
int CGuiLedResult::stateOf(CBoolResult* current, CBoolResult* history) const
{
    if (!current || !current->IsValid(getGroup()))
        return 1;
    const bool on = current->Read(getGroup());
    if (m_bIndicatorOnly)
        return on ? 2 : 1;
    if (on)
        return 3;
    return history && history->IsValid(getGroup()) && history->Read(getGroup()) ? 5 : 1;
}

void CGuiLedResult::updateResult()
{
    m_pLed->setLEDState(stateOf(m_pCurrent, m_pHistory));
}

CGuiDualLedResult::CGuiDualLedResult(CBoolParameter* condition, const char* title, CBoolResult* current,
                                     CBoolResult* history, CBoolParameter* secondCondition, CBoolResult* secondCurrent,
                                     CBoolResult* secondHistory)
    : CGuiLedResult(condition, title, current, history), m_pSecondCondition(secondCondition),
      m_pSecondCurrent(secondCurrent), m_pSecondHistory(secondHistory), m_pSecondLed(new CVLEDControl("", ""))
{
}

// The base destructor reaches only the base version of destroyWindow, so the second lamp's window
// has to be destroyed here.
CGuiDualLedResult::~CGuiDualLedResult()
{
    m_pSecondLed->destroyWindow(0);
    delete m_pSecondLed;
}

int CGuiDualLedResult::destroyWindow(int flag)
{
    m_pSecondLed->destroyWindow(flag);
    return CGuiLedResult::destroyWindow(flag);
}

int CGuiDualLedResult::onCreateChild()
{
    const int ret = CGuiLedResult::onCreateChild();
    // The condition is read only here, so a later change has no effect until the window is made
    // again. A null condition gives the second lamp no window.
    if (m_pSecondCondition && m_pSecondCondition->Read(getGroup())) {
        RECT rc{0, 0, 0, 0};
        getClientRect(&rc);
        m_pSecondLed->createWindow(rc.left + 25, rc.top + 1, 19, 19, SECOND_LED_ID, this, WS_VISIBLE, 0);
    }
    return ret;
}

void CGuiDualLedResult::updateResult()
{
    // The lamp object exists from construction, so its state is set whether or not it was given a
    // window.
    m_pSecondLed->setLEDState(stateOf(m_pSecondCurrent, m_pSecondHistory));
    CGuiLedResult::updateResult();
}
