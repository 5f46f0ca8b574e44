#include "module-ui/widgets/CGuiParameter.h"

#include "engine/core/Parameter.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/UiCodes.h"

CGuiParameter::CGuiParameter(CParameter* parameter, const char* title, CBoolParameter* condition)
    : CGuiObject(title), m_pParameter(parameter), m_pCondition(condition)
{
}

bool CGuiParameter::IsValid()
{
    if (!m_pParameter->IsValid(getGroup()))
        return false;
    return !m_pCondition || m_pCondition->Read(getGroup());
}

int CGuiParameter::postUpdate()
{
    CMainFrame* frame = AfxGetMainFrame();
    if (!frame)
        return -1;
    const WPARAM word = uiCommandWord(UICODE_CHANGED, getID());
    return postWndMessage(frame, MSG_COMMAND, word, reinterpret_cast<LPARAM>(getHwnd()));
}

CParamManager* CGuiParameter::manager() const
{
    return m_pParameter->getManager();
}

RECT CGuiParameter::controlRect()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int label = getLabelWidth();
    return RECT{label - 5, rc.top + 1, rc.right - 5, rc.bottom - 1};
}
