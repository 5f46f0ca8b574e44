#include "module-ui/widgets/CGeneralListParameter.h"

#include "gui/framework/CComboBox.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/widgets/CConfigMsgBox.h"

#include <cstdio>

CGeneralListParameter::CGeneralListParameter(CParameter* parameter, const char* title, int capacity,
                                             CBoolParameter* condition)
    : CGuiComboParameter(parameter, title, CONTROL_ID, capacity, condition)
{
}

CGeneralListParameter::~CGeneralListParameter()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

int CGeneralListParameter::listSize()
{
    const int n = getListSize();
    const int capacity = static_cast<int>(m_choices.size());
    return n < 0 ? 0 : n > capacity ? capacity : n;
}

bool CGeneralListParameter::setValue(int index)
{
    if (!writeValue(index))
        return false;
    postUpdate();
    return true;
}

void CGeneralListParameter::CreateData()
{
    if (!IsValid())
        return;
    m_nChoiceCount = 0;
    for (int i = 0; i < listSize(); ++i)
        offer(i, Test(i), getItemName(i));
}

bool CGeneralListParameter::HasDataChanged()
{
    for (int i = 0; i < listSize(); ++i)
        if (Test(i) != wasOffered(i))
            return true;
    return false;
}

int CGeneralListParameter::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id != CONTROL_ID || code >= static_cast<unsigned>(listSize()))
        return 0;
    setValue(static_cast<int>(code));
    selectCurrent();
    return 0;
}

void CGeneralListParameter::onPrint()
{
    CGuiParameter::onPrint();
    const int current = getCurrentId();
    const char* name = current >= 0 && current < listSize() ? getItemName(current) : nullptr;
    if (name)
        std::printf("\t%s", name);
    else
        std::printf("\t%d", current);
}

// ---- the write behind the please-wait box ----

CProgressGeneralListParameter::CProgressGeneralListParameter(CParameter* parameter, const char* title, int capacity,
                                                             CBoolParameter* condition)
    : CGeneralListParameter(parameter, title, capacity, condition), CThread(1)
{
}

CProgressGeneralListParameter::~CProgressGeneralListParameter()
{
    joinWork();
}

void CProgressGeneralListParameter::joinWork()
{
    CThread::Stop(true);
    CThread::WaitForStop();
}

bool CProgressGeneralListParameter::setValue(int index)
{
    if (IsRunning())
        return true;  // one write at a time
    m_nRequested = index;
    if (isCurrent(index))
        return true;
    m_nWindowId = getID();
    m_hWindow = getHwnd();
    auto* box = new CConfigMsgBox(this, nullptr);
    m_nCloseTag = box->getTag();
    box->show(POPUP_ID, 16, 0, 0);
    return true;
}

void CProgressGeneralListParameter::Run(void*)
{
    const bool written = writeValue(m_nRequested);
    CConfigMsgBox::postClose(POPUP_ID, 2, m_nCloseTag);
    if (!written)
        return;
    if (CMainFrame* frame = AfxGetMainFrame()) {
        const WPARAM word = uiCommandWord(UICODE_CHANGED, m_nWindowId);
        CWnd::postWndMessage(frame, MSG_COMMAND, word, reinterpret_cast<LPARAM>(m_hWindow));
    }
}
