/*
 * Carries a line or rate choice over to the other direction where 140M or OTN requires it. In both
 * classes one writeChoice serves the trial and the real change, so a rule changed there holds for
 * both. The high rate is written directly in setValue; the line type is handed to a worker, for
 * which setValue stores the request, the window and the box's tag before the box is shown.
 */
#include "module-ui/setup/C140mParameters.h"

#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/setup/HierarchyNames.h"
#include "module-ui/widgets/CConfigMsgBox.h"

using hierarchy::HI_140M;
using hierarchy::LINE_OTN;
using hierarchy::LINE_PDH;

C140mHiRateParameter::C140mHiRateParameter(CEnumParameter* ownHiRate, const char* title, const char* const* names,
                                           CEnumParameter* otherLine, CEnumParameter* otherHiRate, const int32_t* order,
                                           CBoolParameter* condition)
    : CGuiReorderEnumParameter(ownHiRate, title, names, order, condition), m_pOtherLine(otherLine),
      m_pOtherHiRate(otherHiRate)
{
}

void C140mHiRateParameter::writeChoice(int value)
{
    // Read before the write, since it decides whether this choice leaves 140M.
    const int old = getValue();
    m_pEnum->Write(value, getGroup());
    if (!m_pOtherLine || !m_pOtherHiRate)
        return;
    if (old == HI_140M) {
        m_pOtherHiRate->Write(value, getGroup());  // the other side leaves 140M to the same rate
    } else if (value == HI_140M) {
        // Going to 140M also moves the other side's line to PDH; leaving it changes only the other
        // side's rate.
        m_pOtherHiRate->Write(HI_140M, getGroup());
        m_pOtherLine->Write(LINE_PDH, getGroup());
    }
}

bool C140mHiRateParameter::setValue(int value)
{
    if (getValue() == value)
        return false;
    return writeTransaction([&] { writeChoice(value); });
}

bool C140mHiRateParameter::Test(int value)
{
    return trialTransaction([&] { writeChoice(value); });
}

C140mSdhParameter::C140mSdhParameter(CEnumParameter* ownLine, const char* title, CEnumParameter* ownHiRate,
                                     CEnumParameter* otherLine, CEnumParameter* otherHiRate, const char* const* names,
                                     CBoolParameter* condition)
    : CGuiEnumParameter(ownLine, title, names, condition), CThread(1), m_pOwnHiRate(ownHiRate), m_pOtherLine(otherLine),
      m_pOtherHiRate(otherHiRate)
{
}

C140mSdhParameter::~C140mSdhParameter()
{
    // The worker uses this object's members: it ends before they go.
    CThread::Stop(true);
    CThread::WaitForStop();
}

bool C140mSdhParameter::onLine140m(CEnumParameter* line, CEnumParameter* hiRate) const
{
    return line && hiRate && line->Read(getGroup()) == LINE_PDH && hiRate->Read(getGroup()) == HI_140M;
}

void C140mSdhParameter::writeChoice(int r)
{
    // The other side's state is taken before any write, while own140m already judges the chosen
    // line r.
    const uint8_t g = getGroup();
    const bool ownOtn = r == LINE_OTN;
    const bool otherOtn = m_pOtherLine && m_pOtherLine->Read(g) == LINE_OTN;
    const bool own140m = r == LINE_PDH && m_pOwnHiRate && m_pOwnHiRate->Read(g) == HI_140M;
    bool other140m = onLine140m(m_pOtherLine, m_pOtherHiRate);
    m_pEnum->Write(r, g);
    if (!m_pOtherLine)
        return;
    // Exactly one side in OTN means the other must follow, into OTN or out of it. Its 140M state
    // is then worked out again: with r = LINE_OTN it becomes false, so neither branch below writes
    // anything more.
    if (ownOtn != otherOtn) {
        m_pOtherLine->Write(r, g);
        other140m = r == LINE_PDH && m_pOtherHiRate && m_pOtherHiRate->Read(g) == HI_140M;
    }
    // From here the sides differ only over 140M. If both are on PDH at 140M and r is another line
    // outside OTN, own140m is false and other140m true, so the other line is set to r as well.
    if (own140m && !other140m) {
        m_pOtherLine->Write(LINE_PDH, g);
        if (m_pOtherHiRate)
            m_pOtherHiRate->Write(HI_140M, g);
    } else if (other140m && !own140m) {
        m_pOtherLine->Write(r, g);
    }
}

bool C140mSdhParameter::Test(int value)
{
    return trialTransaction([&] { writeChoice(value); });
}

bool C140mSdhParameter::setValue(int value)
{
    // A choice made while the worker runs is dropped, which also keeps m_nRequested from changing
    // under Run.
    if (IsRunning())
        return true;  // one change at a time; its box is up
    m_nRequested = value;
    if (getValue() == value)
        return true;
    // The worker posts with what only the user-interface thread may read.
    m_nWindowId = getID();
    m_hWindow = getHwnd();
    auto* box = new CConfigMsgBox(this, nullptr);
    // Kept before show, because the box starts the worker and Run closes the box by this tag.
    m_nCloseTag = box->getTag();
    box->show(rate140m::POPUP_ID, 0x10, 0, 0);
    return true;
}

void C140mSdhParameter::Run(void*)
{
    const int r = m_nRequested;
    if (getValue() != r) {
        CWriteTransaction transaction(m_pParameter->getManager(), getGroup());
        writeChoice(r);
        // Nothing is carried out until the vote has passed; a refusal goes to Recover. Each way
        // out of Run posts the close, or the box would stay up, but only a change that was made
        // posts UICODE_CHANGED.
        if (transaction.Vote()) {
            transaction.Execute();
            CConfigMsgBox::postClose(rate140m::POPUP_ID, rate140m::CLOSE_RESULT, m_nCloseTag);
            if (CMainFrame* frame = AfxGetMainFrame()) {
                const WPARAM word = uiCommandWord(UICODE_CHANGED, m_nWindowId);
                CWnd::postWndMessage(frame, MSG_COMMAND, word, reinterpret_cast<LPARAM>(m_hWindow));
            }
            return;
        }
        transaction.Recover();
    }
    CConfigMsgBox::postClose(rate140m::POPUP_ID, rate140m::CLOSE_RESULT, m_nCloseTag);
}
