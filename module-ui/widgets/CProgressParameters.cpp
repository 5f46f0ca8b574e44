/*
 * Moves a widget's write off the user-interface thread. setValue stores the target and shows a box
 * given the widget as its worker; Run then writes the target in a transaction, accepts or recovers
 * it, and posts the box's close. Target, close tag, window id and handle are members shared by
 * both threads, set before the box is shown.
 */
#include "module-ui/widgets/CProgressParameters.h"

#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/widgets/CConfigMsgBox.h"

// A value equal to the present one shows no box. True tells that the call was handled, not that
// the value was written, since the engine may still refuse it later.
template <class TBase, typename TValue>
bool CProgressParameter<TBase, TValue>::setValue(TValue value)
{
    // A value arriving during a write is dropped, which also keeps m_target steady while the
    // worker reads it.
    if (IsRunning())
        return true;  // one write at a time; the box of the running one is up
    m_target = value;
    if (this->getValue() == value)
        return true;
    // Id and handle are taken now because postChanged runs on the worker.
    m_nWindowId = this->getID();
    m_hWindow = this->getHwnd();
    auto* box = new CConfigMsgBox(this, nullptr);
    // The tag must be stored before show, because Run uses it to address its close to this box.
    m_nCloseTag = box->getTag();
    box->show(progress::POPUP_ID, 16, 0, 0);
    return true;
}

// Runs on the worker thread. Each way out posts the close, as otherwise the box would stay up.
template <class TBase, typename TValue>
void CProgressParameter<TBase, TValue>::Run(void*)
{
    // The parameter may have reached the target between setValue and the start of the thread; then
    // there is nothing to write.
    if (this->getValue() == m_target) {
        CConfigMsgBox::postClose(progress::POPUP_ID, progress::CLOSE_RESULT, m_nCloseTag);
        return;
    }
    CWriteTransaction transaction(this->getParameter()->getManager(), this->getGroup());
    writeTarget();
    // The vote decides after the target is written: on yes it is executed and the change
    // announced, on no it is recovered and no change notice goes out.
    if (transaction.Vote()) {
        transaction.Execute();
        CConfigMsgBox::postClose(progress::POPUP_ID, progress::CLOSE_RESULT, m_nCloseTag);
        postChanged();
        return;
    }
    transaction.Recover();
    CConfigMsgBox::postClose(progress::POPUP_ID, progress::CLOSE_RESULT, m_nCloseTag);
}

template <class TBase, typename TValue>
void CProgressParameter<TBase, TValue>::postChanged()
{
    // Without a main frame there is nobody to tell, and the notice is dropped.
    CMainFrame* frame = AfxGetMainFrame();
    if (!frame)
        return;
    const WPARAM word = uiCommandWord(UICODE_CHANGED, m_nWindowId);
    CWnd::postWndMessage(frame, MSG_COMMAND, word, reinterpret_cast<LPARAM>(m_hWindow));
}

// The member functions are defined in this source file, so each pair of widget and value type
// needs its instantiation here, or other files fail to link.
template class CProgressParameter<CGuiBoolParameter, bool>;
template class CProgressParameter<CGuiEnumParameter, int>;
template class CProgressParameter<CGuiReorderEnumParameter, int>;
template class CProgressParameter<CGuiDualEnumParameter, int>;
template class CProgressParameter<CGuiDualReorderEnumParameter, int>;

CProgressBoolParameter::CProgressBoolParameter(CBoolParameter* parameter, const char* title, const char* const* names,
                                               CBoolParameter* condition)
    : CProgressParameter(parameter, title, names, condition)
{
}

// Called by Run between opening the transaction and the vote, on the worker thread.
void CProgressBoolParameter::writeTarget()
{
    m_pBool->Write(m_target, getGroup());
}

CProgressEnumParameter::CProgressEnumParameter(CEnumParameter* parameter, const char* title, const char* const* names,
                                               CBoolParameter* condition)
    : CProgressParameter(parameter, title, names, condition)
{
}

void CProgressEnumParameter::writeTarget()
{
    m_pEnum->Write(m_target, getGroup());
}

CProgressReorderEnumParameter::CProgressReorderEnumParameter(CEnumParameter* parameter, const char* title,
                                                             const char* const* names, const int32_t* order,
                                                             CBoolParameter* condition)
    : CProgressParameter(parameter, title, names, order, condition)
{
}

// Writes the enumeration value as setValue received it; the order array plays no part here.
void CProgressReorderEnumParameter::writeTarget()
{
    m_pEnum->Write(m_target, getGroup());
}

CDualProgressEnumParameter::CDualProgressEnumParameter(CEnumParameter* first, CEnumParameter* second, const char* title,
                                                       const char* const* names, CBoolParameter* condition)
    : CProgressParameter(first, second, title, names, condition)
{
}

// Both writes come before the one vote in Run, so the two parameters are accepted or refused
// together. Run opens the transaction on a single manager, to which both have to belong.
void CDualProgressEnumParameter::writeTarget()
{
    m_pEnum->Write(m_target, getGroup());
    m_pSecond->Write(m_target, getGroup());
}

CDualProgressReorderEnumParameter::CDualProgressReorderEnumParameter(CEnumParameter* first, CEnumParameter* second,
                                                                     const char* title, const char* const* names,
                                                                     const int32_t* order, CBoolParameter* condition)
    : CProgressParameter(first, second, title, names, order, condition)
{
}

void CDualProgressReorderEnumParameter::writeTarget()
{
    m_pEnum->Write(m_target, getGroup());
    m_pSecond->Write(m_target, getGroup());
}
