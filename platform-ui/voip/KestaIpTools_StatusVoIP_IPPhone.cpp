/*
 * Runs the three sub-tabs of the phone's status view under one container, which builds a sub-tab
 * when its tab is chosen. A typed peer travels from the edit field through voipPeerUrlOf into the
 * phone setup, and the stored form goes back into the field. The figures come from the phone's
 * result record, copied under the result manager's lock. One table, kFigures, drives both the
 * layout of their cells and each refresh, so the two agree on ids and pages.
 */
#include "platform-ui/voip/KestaIpTools_StatusVoIP_IPPhone.h"
#include "platform-ui/shell/controls/KestaPaging.h"
#include "platform-ui/shell/controls/KestaTabViews.h"
#include "platform-ui/voip/KestaVoipSubTab.h"

#include "base/qolog.h"
#include "gui/framework/CHorizSpinBox.h"
#include "platform-ui/voip/KestaVoipGrid.h"
#include "platform-ui/voip/VoipEngine.h"
#include "platform-ui/voip/VoipResultManager.h"
#include "platform-ui/voip/VoipStores.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <vector>

using namespace voipgrid;

namespace {

enum class EFigures { Mos, Packets };

struct SFigure {
    EFigures tab;
    int page;
    const char* const* caption;
    int id;
    uint32_t offset;
};

// The captions are held by address and read when the cells are built, so the table does not freeze
// a text at static initialisation. The tab column must name an EFigures value, and the field
// column needs a matching _offset constant in stIPC_VOIP_Result.
const SFigure kFigures[] = {
#define KESTA_VOIP_PHONE_FIELD(tab, page, caption, id, field) \
    {EFigures::tab, page, &caption, id, stIPC_VOIP_Result::field##_offset},
#include "platform-ui/voip/KestaVoipPhoneFields.def"
#undef KESTA_VOIP_PHONE_FIELD
};

constexpr int kPacketPages = 2;
constexpr uint32_t kEditStyle = 0x8400000;

_QUORCTRL_TABCONTROLITEM g_phoneTabs[3];

// The array is static, so the returned pointer outlives the call, and it is refilled each time
// with the captions then in the string table. Its three entries must match the count of 3 that the
// container's constructor passes to its base.
const _QUORCTRL_TABCONTROLITEM* phoneTabs()
{
    g_phoneTabs[0] = {CKestaIpTools_StatusVoIP_IPPhone::IDC_STATUS, g_strVoipStatus, -1};
    g_phoneTabs[1] = {CKestaIpTools_StatusVoIP_IPPhone::IDC_MOS, g_strVoipMosR, -1};
    g_phoneTabs[2] = {CKestaIpTools_StatusVoIP_IPPhone::IDC_PACKETS, g_strVoipPackets, -1};
    return g_phoneTabs;
}

CVoipResultManager* results()
{
    return g_pVoipEngine ? g_pVoipEngine->getResult() : nullptr;
}

}  // namespace

// With the registrar "pbx", a typed "100" becomes "100@pbx", while "100@home" is stored as typed.
// An empty text would give "@pbx", so onMaintain tests for one before it calls. The 64 includes
// the terminator and holds even for a larger buffer.
void voipPeerUrlOf(const char* typed, const stIPC_VOIP_PhoneSetup& setup, char* out, size_t size)
{
    const std::string registrar = setup.regvalue();
    if (setup.portocol() == 0 && setup.regswitch() != 0 && !registrar.empty() && !std::strchr(typed, '@'))
        std::snprintf(out, size < 64 ? size : 64, "%s@%s", typed, registrar.c_str());
    else
        std::snprintf(out, size < 64 ? size : 64, "%s", typed);
}

// ---- Status ----

CKestaIpTools_StatusVoIP_IPPhone_Status::CKestaIpTools_StatusVoIP_IPPhone_Status(const char* caption, int port,
                                                                                 CKestaNetTestClient_voip* client)
    : CTabControl(caption, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_pVoipClient(client),
      m_iPortID(port), m_pSetup(voipStoresOf(client).ipphoneSetup)
{
}

int CKestaIpTools_StatusVoIP_IPPhone_Status::onCreateChild()
{
    quorlog(2, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const SGrid g = gridOf(rc);
    const int third = g.width / 3;
    _QUOR_CTRLDATA table[] = {
        cell(kHeading, g.left, g.rowY(0), third, g.rowH, 0, g_strVoipPeerUrl),
        {"quorsledit", kEditStyle, g.left + third, g.rowY(0), g.width - third, g.rowH, IDC_PEER, m_szPeer, nullptr,
         nullptr, 0, nullptr},
        cell(kVisible, g.left, g.rowY(1), g.width, g.rowH, IDC_REGISTER, ""),
        cell(kVisible, g.left, g.rowY(2), g.width, g.rowH, IDC_CALL, ""),
    };
    // The 4 is the number of rows in table. The pass posted next fills the peer field from the
    // setup, since m_szPeer is still empty on a first build.
    int step = makeControls(this, 4, table);
    postWndMessage(this, MSG_MAINTAIN, 0, 1);
    quorlog(2, "done!(ret=%d)", step);
    return 0;
}

int CKestaIpTools_StatusVoIP_IPPhone_Status::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == IDC_PEER && code == kEdited) {
        char text[64] = "";
        if (CWnd* edit = getChild(IDC_PEER))
            edit->getCaption(text, sizeof text);
        std::snprintf(m_szPeer, sizeof m_szPeer, "%s", text);
        postWndMessage(this, MSG_MAINTAIN, 0, 1);
    }
    return 0;
}

int CKestaIpTools_StatusVoIP_IPPhone_Status::onMaintain(int)
{
    quorlog(2, "start ...");
    char text[64] = "";
    if (CWnd* edit = getChild(IDC_PEER))
        edit->getCaption(text, sizeof text);
    if (m_pSetup) {
        // An empty field never overwrites the setup; it gets the stored address back. The
        // comparison keeps the pass repeatable: "100" is stored as "100@pbx" and written back to
        // the field, so the next pass finds the two equal and stores nothing.
        if (text[0] && m_pSetup->peeraddr() != text) {
            char url[64];
            voipPeerUrlOf(text, *m_pSetup, url, sizeof url);
            m_pSetup->set_peeraddr(url);
        }
        setChildCaption(IDC_PEER, m_pSetup->peeraddr().c_str());
    }
    if (CVoipResultManager* m = results()) {
        if (m->getIpPhoneRegisterStatus() != 0 || m->getIpPhoneCallStatus() != 0) {
            setChildCaption(IDC_REGISTER, m->getIpPhoneRegisterStatusStr().c_str());
            setChildCaption(IDC_CALL, m->getIpPhoneCallStatusStr().c_str());
        }
    }
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

void CKestaIpTools_StatusVoIP_IPPhone_Status::ReportData()
{
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
}

// ---- MOS/R and Packets ----

CKestaIpTools_StatusVoIP_IPPhone_Figures::CKestaIpTools_StatusVoIP_IPPhone_Figures(const char* caption, int port,
                                                                                   CKestaNetTestClient_voip* client,
                                                                                   bool packets)
    : CTabControl(caption, 0, static_cast<const _QUORCTRL_TABCONTROLITEM*>(nullptr)), m_pVoipClient(client),
      m_iPortID(port), m_bPackets(packets)
{
}

int CKestaIpTools_StatusVoIP_IPPhone_Figures::onCreateChild()
{
    quorlog(2, "start ...");
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const SGrid g = gridOf(rc);
    std::vector<_QUOR_CTRLDATA> table;
    int row = 0;
    if (!m_bPackets) {
        table.push_back(cell(kCell, g.left, g.rowY(0), g.labelW, g.rowH, 0, ""));
        table.push_back(cell(kHeading, g.left + g.labelW, g.rowY(0), g.width - g.labelW, g.rowH, 0, g_strVoipResults));
        row = 1;
    }
    const EFigures want = m_bPackets ? EFigures::Packets : EFigures::Mos;
    for (const SFigure& f : kFigures) {
        // Only rows of this tab and page get cells. For MOS/R the page stays 0, since onCommand
        // steps it for packets alone, so its rows must be listed under page 0. onMaintain applies
        // the same test, because the other page's cells do not exist.
        if (f.tab != want || f.page != m_iPage)
            continue;
        table.push_back(cell(kHeading, g.left, g.rowY(row), g.labelW, g.rowH, 0, *f.caption));
        table.push_back(cell(kCell, g.left + g.labelW, g.rowY(row), g.width - g.labelW, g.rowH, f.id, *f.caption));
        ++row;
    }
    int step = makeControls(this, static_cast<int>(table.size()), table.data());
    if (step == 0 && m_bPackets)
        step = makeShownPageBox(this, rc, IDC_PAGE, kPacketPages, m_iPage, &m_pPageBox);
    if (step == 0)
        sendWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", step);
    return 0;
}

int CKestaIpTools_StatusVoIP_IPPhone_Figures::onMaintain(int)
{
    quorlog(2, "start ...");
    const stIPC_VOIP_PhoneResult* record = voipStoresOf(m_pVoipClient).ipphoneResult;
    CVoipResultManager* m = results();
    const stIPC_VOIP_Result* r = record ? record->result(0) : nullptr;
    if (r && m) {
        stIPC_VOIP_Result copy;
        {
            // The lock covers just the copy, so the caption calls below run without it. The
            // figures of one pass then come from a single state of the record, provided its
            // writers take the same lock.
            std::lock_guard<std::mutex> hold(m->recordLock());
            copy = *r;
        }
        // The packets wait for a throughput text: until then the record holds
        // no call's figures.
        if (!m_bPackets || copy.wire[stIPC_VOIP_Result::data_thr_offset] != '\0') {
            const EFigures want = m_bPackets ? EFigures::Packets : EFigures::Mos;
            for (const SFigure& f : kFigures) {
                if (f.tab != want || f.page != m_iPage)
                    continue;
                char text[16];
                // Each field is copied as 15 bytes whatever its length: a shorter text ends at its
                // own terminator, and the one added below ends a text that fills all 15.
                std::memcpy(text, copy.wire + f.offset, 15);
                text[15] = '\0';
                setChildCaption(f.id, text);
            }
        }
    }
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_StatusVoIP_IPPhone_Figures::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (!m_bPackets || id != IDC_PAGE || code != 61301 || !m_pPageBox)
        return 0;
    // The rows differ by page, so a step rebuilds the children rather than refilling them. m_iPage
    // is a member, survives the rebuild and picks the rows in onCreateChild.
    if (kestaStepPage(&m_pPageBox, kPacketPages, &m_iPage))
        recreateChild(0);
    return 0;
}

// ---- the container ----

CKestaIpTools_StatusVoIP_IPPhone::CKestaIpTools_StatusVoIP_IPPhone(const char* caption, int port,
                                                                   CKestaNetTestClient_voip* client)
    : CKestaIpTools_Base(caption, port, 3, phoneTabs()), m_pVoipClient(client)
{
}

CTabControl* CKestaIpTools_StatusVoIP_IPPhone::subTab(int id)
{
    switch (id) {
    case IDC_STATUS: return m_pStatus;
    case IDC_MOS: return m_pMOS;
    case IDC_PACKETS: return m_pPackets;
    default: return nullptr;
    }
}

int CKestaIpTools_StatusVoIP_IPPhone::createStatusUI()
{
    // The old sub-tab goes first, because m_pStatus is about to be taken over by the new one. The
    // nothrow new can yield null, which is handed to kestaVoipPlaceSubTab as it is. createMOSUI
    // and createPacketsUI follow the same order.
    deleteStatusUI();
    return kestaVoipPlaceSubTab(this, m_pStatus,
                                new (std::nothrow)
                                    CKestaIpTools_StatusVoIP_IPPhone_Status(g_strVoipStatus, m_iPortID, m_pVoipClient),
                                IDC_STATUS);
}

int CKestaIpTools_StatusVoIP_IPPhone::deleteStatusUI()
{
    return kestaVoipDropSubTab(this, m_pStatus, IDC_STATUS);
}

int CKestaIpTools_StatusVoIP_IPPhone::createMOSUI()
{
    deleteMOSUI();
    return kestaVoipPlaceSubTab(
        this, m_pMOS,
        new (std::nothrow) CKestaIpTools_StatusVoIP_IPPhone_MOS(g_strVoipStatus, m_iPortID, m_pVoipClient), IDC_MOS);
}

int CKestaIpTools_StatusVoIP_IPPhone::deleteMOSUI()
{
    return kestaVoipDropSubTab(this, m_pMOS, IDC_MOS);
}

int CKestaIpTools_StatusVoIP_IPPhone::createPacketsUI()
{
    deletePacketsUI();
    return kestaVoipPlaceSubTab(this, m_pPackets,
                                new (std::nothrow)
                                    CKestaIpTools_StatusVoIP_IPPhone_Packets(g_strVoipStatus, m_iPortID, m_pVoipClient),
                                IDC_PACKETS);
}

int CKestaIpTools_StatusVoIP_IPPhone::deletePacketsUI()
{
    return kestaVoipDropSubTab(this, m_pPackets, IDC_PACKETS);
}

int CKestaIpTools_StatusVoIP_IPPhone::onCreateChild()
{
    CKestaIpTools_Base::onCreateChild();
    // Status is built here directly, so it must stay at index 0 in phoneTabs for the marked tab
    // and the sub-tab shown to agree.
    createStatusUI();
    setCurTabByIndex(0);
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CKestaIpTools_StatusVoIP_IPPhone::onTabChangeNotify(int id, int index)
{
    using Tab = CKestaIpTools_StatusVoIP_IPPhone;
    // A new tab needs a row here, an entry in phoneTabs with the count raised, and a case in
    // subTab, without which ReportData cannot reach it.
    static const SKestaTabView<Tab> kViews[] = {
        {IDC_STATUS, &Tab::createStatusUI, &Tab::deleteStatusUI},
        {IDC_MOS, &Tab::createMOSUI, &Tab::deleteMOSUI},
        {IDC_PACKETS, &Tab::createPacketsUI, &Tab::deletePacketsUI},
    };
    kestaChangeView(*this, id, index, kViews);
    return 0;
}

// Sub-tabs out of view need no message: each one is built when chosen, and the maintain pass
// started by its own onCreateChild reads the data of that moment.
int CKestaIpTools_StatusVoIP_IPPhone::ReportData()
{
    int current = -1, index = -1;
    getCurTab(&current, &index);
    CTabControl* tab = subTab(current);
    return tab ? postWndMessage(tab, MSG_MAINTAIN, 0, 0) : -1;
}

int CKestaIpTools_StatusVoIP_IPPhone::ClearResultData()
{
    if (m_pMOS)
        m_pMOS->ClearResultData();
    if (m_pPackets)
        m_pPackets->ClearResultData();
    return 0;
}
