// The VoIP hooks of the IP tools page and its tool box: the VoIP tab, the
// left-over engine check before it opens, and the eight VoIP tools
// (KestaVoipTools.def) with their actions.
#include "base/qolog.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_voip.h"
#include "gui/framework/CPushButton.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"
#include "platform-ui/iptools/KestaIptlBox.h"
#include "platform-ui/voip/KestaIpTools_VoIP.h"
#include "store/strtable/QuorStrTable.h"

#include <new>

namespace {

struct STool {
    int id;
    const char* const* caption;
    const char* image;
    int row;
    int (CKestaIpTools_VoIP::*ask)();
    int (CKestaIpTools_VoIP::*act)();
};

const STool kTools[] = {
#define KESTA_VOIP_TOOL(id, caption, image, row, ask, act) \
    {id, &caption, image, row, &CKestaIpTools_VoIP::ask, &CKestaIpTools_VoIP::act},
#include "platform-ui/voip/KestaVoipTools.def"
#undef KESTA_VOIP_TOOL
};

constexpr int kVoipTab = 113;
// Hidden, the push button's own style bits.
constexpr DWORD kButtonStyle = 0x10002;

CKestaIpTools_VoIP* voipTabOf(CKestaIpToolsPage* page)
{
    if (!page || page->getTestTabID() != kVoipTab)
        return nullptr;
    return dynamic_cast<CKestaIpTools_VoIP*>(page->getTestTab());
}

}  // namespace

CKestaIpTools_Base* CKestaIpToolsPage::allocSubTab_voip(int id)
{
    return id == kVoipTab ? new (std::nothrow) CKestaIpTools_VoIP(g_strIPTLTabVoip, m_iPortID) : nullptr;
}

int CKestaIpToolsPage::isVoipEngineRunning()
{
    auto* voip = m_pNetClient ? dynamic_cast<CKestaNetTestClient_voip*>(m_pNetClient->getClient_voip()) : nullptr;
    return voip ? voip->isVoipEngineRunning() : 0;
}

int CKestaIpToolsPage::onCommand_voip(unsigned int id, unsigned int code, CWnd*)
{
    if (code != 0)
        return 0;
    CKestaIpTools_VoIP* tab = voipTabOf(this);
    if (!tab)
        return 0;
    for (const STool& t : kTools)
        if (static_cast<unsigned int>(t.id) == id) {
            (tab->*t.act)();
            break;
        }
    return 0;
}

int CKestaIptlBox::createTools_voip(int top)
{
    const int pitch = g_stUIScheme.toolBoxRowPitch;
    for (const STool& t : kTools)
        if (!addToolButton(t.id, *t.caption, t.image, top + (t.row - 1) * pitch, kButtonStyle))
            quorlog(0, "VoIP tool %d not made", t.id);
    return 0;
}

int CKestaIptlBox::resetContent_voip(int id)
{
    CKestaIpTools_VoIP* tab = voipTabOf(dynamic_cast<CKestaIpToolsPage*>(m_pTarget));
    for (const STool& t : kTools) {
        if (id >= 0 && id != t.id)
            continue;
        CWnd* button = getChild(t.id);
        if (!button)
            continue;
        const int shown = tab ? (tab->*t.ask)() : 0;
        if ((button->isWindowVisible(0) != 0) != (shown != 0))
            button->showWindow(shown ? SW_SHOW : SW_HIDE, 0);
    }
    return 0;
}
