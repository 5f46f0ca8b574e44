/*
 * Hosts the Setup, Status, Trace and DTMF sub-tabs and owns the engine that runs the tests and
 * calls. Tool commands go to the engine, then change the sub-tab or the tools to match. Codes from
 * the engine open or close dialogs through kDialogs, and the answers to those dialogs come back
 * through kPopups. Parsed data arrives on another thread, so ReportData only posts a message, and
 * runReport updates the visible sub-tab when that message is handled. The selected sub-tab is kept
 * in the UI settings, and saving hands out the result object and setup of the current mode.
 */
#include "platform-ui/voip/KestaIpTools_VoIP.h"

#include "base/qolog.h"
#include "client/IpcRecords.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_voip.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CToolBox.h"
#include "platform-ui/voip/KestaIpTools_DTMFVoIP.h"
#include "platform-ui/voip/KestaIpTools_SetupVoIP.h"
#include "platform-ui/voip/KestaIpTools_StatusVoIP.h"
#include "platform-ui/voip/KestaIpTools_StatusVoIP_IPPhone.h"
#include "platform-ui/voip/KestaIpTools_TraceVoIP.h"
#include "platform-ui/voip/VoipResultManager.h"
#include "platform-ui/voip/VoipRings.h"
#include "platform-ui/voip/VoipStores.h"
#include "store/KestaStore_Result.h"
#include "store/features/KestaVoipRecords.h"
#include "store/strtable/QuorStrTable.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <thread>

namespace {

// What a row does apart from opening its own dialog. CloseLoading is the one step that opens none.
enum class EDialogStep { None, Caller, CloseLoading, HeadsetError, MaintainSetup };

struct SVoipDialog {
    int code, id;
    const char* title;
    const char* text;
    int buttons, timeout;
    EDialogStep step;
};

// Searched from the top by code, and the first match ends the search, so a second row with the
// same code would not be reached.
const SVoipDialog kDialogs[] = {
#define KESTA_VOIP_DIALOG(code, id, title, text, buttons, timeout, step) \
    {code, id, title, text, buttons, timeout, EDialogStep::step},
#include "platform-ui/voip/KestaVoipDialogs.def"
#undef KESTA_VOIP_DIALOG
};

// Result 1 counts as Ok and every other result as NotOk.
enum class EAnswer { Ok, NotOk, Any };
enum class EPopupEffect {
    AcceptCall,
    Hangup,
    Unregistered,
    HeadsetOn,
    HeadphoneOff,
    RefreshTools,
    RegisterUnchecked,
    MaintainSetup
};

struct SVoipPopup {
    int id;
    EAnswer answer;
    EPopupEffect effect;
};

// Order matters: for one id the first row whose answer fits is taken, so an Any row hides the rows
// for that id below it.
const SVoipPopup kPopups[] = {
#define KESTA_VOIP_POPUP(id, answer, effect) {id, EAnswer::answer, EPopupEffect::effect},
#include "platform-ui/voip/KestaVoipPopups.def"
#undef KESTA_VOIP_POPUP
};

constexpr int kNoButtons = -1;
// Opened while the USB headset loads and closed by the CloseLoading and HeadsetError steps; the
// three places must use the same id.
constexpr int kLoadingDialog = 109;
constexpr int kHeadphoneOff = 1;

// Filled when the tab is made.
_QUORCTRL_TABCONTROLITEM g_stVoipTabs[4];

const _QUORCTRL_TABCONTROLITEM* voipPageTabs()
{
    // Filled on each call and not by a static initialiser, so the captions are those of the string
    // table when the tab is made. The array has static storage, so the returned pointer stays
    // valid after the call.
    g_stVoipTabs[0] = {CKestaIpTools_VoIP::IDC_SETUP, g_strIPTLTabSetup, -1};
    g_stVoipTabs[1] = {CKestaIpTools_VoIP::IDC_STATUS, g_strIPTLTabStatus, -1};
    g_stVoipTabs[2] = {CKestaIpTools_VoIP::IDC_TRACE, g_strVoipTabTrace, -1};
    g_stVoipTabs[3] = {CKestaIpTools_VoIP::IDC_DTMF, g_strVoipTabDtmf, -1};
    return g_stVoipTabs;
}

CKestaNetTestClient_voip* voipClientOf(CKestaNetClient* net)
{
    // Gives null both without a net client and when its VoIP client is of another type, so users
    // of m_pVoipClient must allow for null.
    return net ? dynamic_cast<CKestaNetTestClient_voip*>(net->getClient_voip()) : nullptr;
}

}  // namespace

CKestaIpTools_VoIP::CKestaIpTools_VoIP(const char* caption, int portId)
    : CKestaIpTools_Base(caption, portId, 4, voipPageTabs()), m_pVoipClient(voipClientOf(m_pNetClient))
{
    m_pEngine = new CVoipEngine(portId, this, m_pNetClient, m_pVoipClient);
    // Published before Open because the sub-tabs and their helpers reach the engine through this
    // global and not through the tab.
    g_pVoipEngine = m_pEngine;
    // The mode is set before the engine opens; without stored settings it is the IP phone.
    m_pEngine->setCurrentMode(m_pUISettings ? m_pUISettings->words[MODE_WORD] : eVoipIpPhone);
    m_pEngine->Open();
    const SVoipStores stores = voipStoresOf(m_pVoipClient);
    // These setups belong to the client's stores and are only borrowed here, so the destructor
    // does not free them.
    m_pCheckSetup = stores.checkSetup;
    m_pClientSetup = stores.clientSetup;
    m_pHadrelSetup = stores.hadrelSetup;
    m_pIpphoneSetup = stores.ipphoneSetup;
}

CKestaIpTools_VoIP::~CKestaIpTools_VoIP()
{
    // The engine is closed before it is freed, and the global is cleared last, so helpers that
    // test it for null do not use the freed engine.
    m_pEngine->Close();
    delete m_pEngine;
    g_pVoipEngine = nullptr;
}

// ---- sub-tabs ----

int CKestaIpTools_VoIP::currentSubTab()
{
    // The existing child window is the state: no separate field records the current sub-tab. With
    // none of the four present the answer is 0.
    for (int id : {IDC_SETUP, IDC_STATUS, IDC_TRACE, IDC_DTMF})
        if (getChild(id))
            return id;
    return 0;
}

int CKestaIpTools_VoIP::createSubTab(int id, CTabControl* tab)
{
    return placeChild(tab, id);
}

int CKestaIpTools_VoIP::createSetupUI()
{
    // The old tab goes first, so creating twice gives a fresh tab and not two children with one
    // id. The other create methods do the same.
    deleteSetupUI();
    return createSubTab(IDC_SETUP, new (std::nothrow)
                                       CKestaIpTools_SetupVoIP("voip setup", m_iPortID, m_pUISettings, m_pVoipClient));
}

int CKestaIpTools_VoIP::deleteSetupUI()
{
    return deleteChildWindow(IDC_SETUP);
}

int CKestaIpTools_VoIP::createStatusUI()
{
    deleteStatusUI();
    return createSubTab(IDC_STATUS,
                        new (std::nothrow) CKestaIpTools_StatusVoIP(g_strIPTLTabStatus, m_iPortID, m_pVoipClient));
}

int CKestaIpTools_VoIP::deleteStatusUI()
{
    return deleteChildWindow(IDC_STATUS);
}

int CKestaIpTools_VoIP::createIpphoneUI()
{
    // The phone page uses the same child id as the test status page, so this also removes a test
    // status page; runReport tells the two apart by type.
    deleteIpphoneUI();
    return createSubTab(IDC_STATUS, new (std::nothrow)
                                        CKestaIpTools_StatusVoIP_IPPhone(g_strIPTLTabStatus, m_iPortID, m_pVoipClient));
}

int CKestaIpTools_VoIP::deleteIpphoneUI()
{
    return deleteChildWindow(IDC_STATUS);
}

int CKestaIpTools_VoIP::createTraceUI()
{
    deleteTraceUI();
    return createSubTab(IDC_TRACE,
                        new (std::nothrow) CKestaIpTools_TraceVoIP(g_strVoipTabTrace, m_iPortID, m_pVoipClient));
}

int CKestaIpTools_VoIP::deleteTraceUI()
{
    return deleteChildWindow(IDC_TRACE);
}

int CKestaIpTools_VoIP::createDtmfUI()
{
    deleteDtmfUI();
    return createSubTab(IDC_DTMF,
                        new (std::nothrow) CKestaIpTools_DTMFVoIP(g_strVoipTabDtmf, m_iPortID, m_pVoipClient));
}

int CKestaIpTools_VoIP::deleteDtmfUI()
{
    return deleteChildWindow(IDC_DTMF);
}

int CKestaIpTools_VoIP::onCreateChild()
{
    CKestaIpTools_Base::onCreateChild();
    const bool phone = m_pEngine->getCurrentMode() == eVoipIpPhone;
    int last = m_pUISettings ? m_pUISettings->words[SUBTAB_WORD] : IDC_SETUP;
    // A stored Trace or DTMF is restored in a test mode too.
    switch (last) {
    case IDC_TRACE: createTraceUI(); break;
    case IDC_DTMF: createDtmfUI(); break;
    case IDC_STATUS: phone ? createIpphoneUI() : createStatusUI(); break;
    // An unknown or empty stored value falls back to Setup and is written back, so the settings
    // agree with what is shown.
    default:
        createSetupUI();
        last = IDC_SETUP;
        if (m_pUISettings)
            m_pUISettings->words[SUBTAB_WORD] = IDC_SETUP;
    }
    setCurTabById(last);
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_VoIP::onMaintain(int code)
{
    quorlog(2, "maintain(%d)", code);
    return 0;
}

int CKestaIpTools_VoIP::onTabChangeNotify(int id, int index)
{
    const int current = currentSubTab();
    // Choosing the tab already shown changes nothing, so its contents are not rebuilt.
    if (id == current)
        return 0;
    const bool phone = m_pEngine->getCurrentMode() == eVoipIpPhone;
    // Refused before anything is deleted, so in a test mode the present sub-tab stays in place.
    if ((id == IDC_TRACE || id == IDC_DTMF) && !phone)
        return 0;
    switch (current) {
    case IDC_SETUP: deleteSetupUI(); break;
    case IDC_STATUS: phone ? deleteIpphoneUI() : deleteStatusUI(); break;
    case IDC_TRACE: deleteTraceUI(); break;
    case IDC_DTMF: deleteDtmfUI(); break;
    default: break;
    }
    bool known = true;
    switch (id) {
    case IDC_SETUP: createSetupUI(); break;
    case IDC_STATUS: phone ? createIpphoneUI() : createStatusUI(); break;
    case IDC_TRACE: createTraceUI(); break;
    case IDC_DTMF: createDtmfUI(); break;
    default: known = false;
    }
    if (known) {
        setCurTabByIndex(index);
        if (m_pUISettings)
            m_pUISettings->words[SUBTAB_WORD] = id;
    } else {
        // For an unknown id the old sub-tab is already gone, so no tab is marked as selected and
        // the stored one is left as it was.
        setCurTabByIndex(-1);
    }
    refreshTools();
    return 0;
}

int CKestaIpTools_VoIP::switchToResultTable()
{
    deleteSetupUI();
    // The mode decides which class fills the Status place; its create method first removes
    // whatever stood there.
    if (m_pEngine->getCurrentMode() == eVoipIpPhone)
        createIpphoneUI();
    else
        createStatusUI();
    setCurTabById(IDC_STATUS);
    return 0;
}

// ---- availability ----

int CKestaIpTools_VoIP::isAbleClose(int force)
{
    // A forced close is allowed even during a test; otherwise the tab must wait until the engine
    // is idle.
    return force || !m_pEngine->isTesting() ? 1 : 0;
}

int CKestaIpTools_VoIP::isAbleStartTest()
{
    return m_pEngine->isAbleStartTest() ? 1 : 0;
}

int CKestaIpTools_VoIP::isAbleStopTest()
{
    return m_pEngine->isAbleStopTest() ? 1 : 0;
}

int CKestaIpTools_VoIP::isAbleVoIPCall()
{
    return m_pEngine->isAbleVoIPCall() ? 1 : 0;
}

int CKestaIpTools_VoIP::isAbleVoIPHangup()
{
    return m_pEngine->isAbleVoIPHangup() ? 1 : 0;
}

int CKestaIpTools_VoIP::isAbleVoIPTraceClear()
{
    // Needs the engine's consent and the Trace sub-tab on screen, so the list is cleared only
    // where the user can see it.
    return m_pEngine->isAbleVoIPTraceClear() && currentSubTab() == IDC_TRACE ? 1 : 0;
}

int CKestaIpTools_VoIP::isAbleVoIPMosOn()
{
    return m_pEngine->isAbleVoIPMOSOn() ? 1 : 0;
}

int CKestaIpTools_VoIP::isAbleVoIPMosOff()
{
    return m_pEngine->isAbleVoIPMOSOff() ? 1 : 0;
}

int CKestaIpTools_VoIP::isAbleVoIPRegister()
{
    return m_pEngine->isAbleVoIPRegister() ? 1 : 0;
}

int CKestaIpTools_VoIP::isAbleVoIPUnregister()
{
    return m_pEngine->isAbleVoIPUnregister() ? 1 : 0;
}

// ---- start, stop and the tools ----

int CKestaIpTools_VoIP::startTest()
{
    quorlog(2, "start ...");
    // On -1 the Setup page stays open for the user to correct the values. The tools are refreshed
    // in both cases.
    if (m_pEngine->StartTest() != -1)
        switchToResultTable();
    refreshTools();
    quorlog(2, "done!");
    return 0;
}

int CKestaIpTools_VoIP::stopTest()
{
    m_pEngine->StopTest();
    if (m_pUISettings && m_pUISettings->words[SUBTAB_WORD] == IDC_SETUP)
        maintainSetup();
    refreshTools();
    return 0;
}

int CKestaIpTools_VoIP::voipRegister()
{
    // The 1 marks the normal registration; the RegisterUnchecked answer in onPopupClosed calls
    // again with 0 and then shows the results without testing the return value.
    if (m_pEngine->Register(1) != -1)
        switchToResultTable();
    refreshTools();
    return 0;
}

int CKestaIpTools_VoIP::voipUnregister()
{
    // The dialog only covers the wait. The tools are not refreshed here; the Unregistered effect
    // in onPopupClosed does that and turns the headphone setting off.
    m_pEngine->UnRegister();
    popDialog(105, "Unregistering...", "Please wait until the \nunregister is finished.", kNoButtons, 10, this);
    return 0;
}

int CKestaIpTools_VoIP::voipCall()
{
    // Without a peer address there is no one to call, so -1 is returned before the engine is
    // touched.
    if (!m_pIpphoneSetup || m_pIpphoneSetup->peeraddr().empty())
        return -1;
    m_pEngine->voipCall();
    refreshTools();
    return 0;
}

int CKestaIpTools_VoIP::voipHangup()
{
    m_pEngine->voipHangup();
    refreshTools();
    return 0;
}

int CKestaIpTools_VoIP::voipTraceClear()
{
    m_pEngine->voipTraceClear();
    // The cast gives null when Trace is not the visible sub-tab; the engine has then cleared the
    // trace without a list to redraw.
    if (auto* trace = dynamic_cast<CKestaIpTools_TraceVoIP*>(getChild(IDC_TRACE)))
        trace->ReportData();
    refreshTools();
    return 0;
}

int CKestaIpTools_VoIP::voipMOSOn()
{
    m_pEngine->voipMOSOn();
    popDialog(113, "MOS on", "Please wait, MOS running", kNoButtons, 10, this);
    return 0;
}

int CKestaIpTools_VoIP::voipMOSOff()
{
    m_pEngine->voipMOSOff();
    refreshTools();
    return 0;
}

int CKestaIpTools_VoIP::voipMOSView()
{
    // Kept as a local copy because report points into it and is read in the lines below.
    const stVoipRet result = m_pEngine->getResult()->getTestResult();
    const sVOIPReport* report = result.report(0);
    // The scores come in 256ths: 1024 gives 4.0. Without a report both show 0.0.
    float lq = report ? report->moslq_dn256() / 256.0f : 0.0f;
    float cq = report ? report->moscq_dn256() / 256.0f : 0.0f;
    // The display stops at 4.2, so a raw 1152, which is 4.5, is shown as 4.2.
    lq = lq > 4.2f ? 4.2f : lq;
    cq = cq > 4.2f ? 4.2f : cq;
    char text[128];
    std::snprintf(text, sizeof text, "%s : %0.1f\n\n%s : %0.1f", "MOS-LQ", lq, "MOS-CQ", cq);
    popDialog(110, "MOS View", text, 0, 0, this);
    return 0;
}

// ---- the engine's codes and the dialogs' answers ----

int CKestaIpTools_VoIP::popDialog(int id, const char* title, const char* text, int buttons, int timeout, CWnd* owner)
{
    return popInfoDialog(id, title, text, buttons, timeout, owner, 0x20, 0);
}

int CKestaIpTools_VoIP::closeDialog(int id)
{
    return closePopupDialog(id, 0);
}

void CKestaIpTools_VoIP::refreshTools()
{
    if (CMainFrame* frame = AfxGetMainFrame())
        if (CToolBox* box = frame->getToolBox())
            box->resetContent(-1);
}

void CKestaIpTools_VoIP::maintainSetup()
{
    // Does nothing while another sub-tab is shown, so callers need not check which one is visible.
    if (CWnd* setup = getChild(IDC_SETUP))
        postWndMessage(setup, MSG_MAINTAIN, 0, 0);
}

void CKestaIpTools_VoIP::headphoneOff()
{
    // The setup is changed before the page is told to refresh, so the page reads the new value.
    if (m_pIpphoneSetup)
        m_pIpphoneSetup->set_headphone(kHeadphoneOff);
    maintainSetup();
}

int CKestaIpTools_VoIP::onSpecialData1(int code, void*)
{
    // A code without a row is ignored and still returns 0.
    for (const SVoipDialog& d : kDialogs) {
        if (d.code != code)
            continue;
        switch (d.step) {
        case EDialogStep::Caller: {
            // The incoming caller replaces the row's text; the named string keeps the characters
            // alive until the dialog call returns.
            const std::string caller = m_pEngine->getIncomingCaller();
            popDialog(d.id, d.title, caller.c_str(), d.buttons, d.timeout, this);
            return 0;
        }
        case EDialogStep::CloseLoading: closeDialog(kLoadingDialog); return 0;
        case EDialogStep::HeadsetError:
            // The loading dialog is closed before the error opens, and then the headphone setting
            // goes off because the headset could not be used.
            closeDialog(kLoadingDialog);
            popDialog(d.id, d.title, d.text, d.buttons, d.timeout, this);
            headphoneOff();
            return 0;
        // Plain rows and MaintainSetup rows share this path; the latter also refresh the Setup
        // page after opening the dialog.
        default:
            popDialog(d.id, d.title, d.text, d.buttons, d.timeout, this);
            if (d.step == EDialogStep::MaintainSetup)
                maintainSetup();
            return 0;
        }
    }
    return 0;
}

int CKestaIpTools_VoIP::onPopupClosed(int id, int result)
{
    for (const SVoipPopup& p : kPopups) {
        // Skips rows for other dialogs and for the other answer. With an Ok row and a NotOk row
        // for one id, result 0 passes over the first and takes the second.
        if (p.id != id || (p.answer == EAnswer::Ok && result != 1) || (p.answer == EAnswer::NotOk && result == 1))
            continue;
        switch (p.effect) {
        case EPopupEffect::AcceptCall:
            m_pEngine->incomingCallAccept();
            refreshTools();
            break;
        case EPopupEffect::Hangup: voipHangup(); break;
        case EPopupEffect::Unregistered:
            refreshTools();
            headphoneOff();
            break;
        case EPopupEffect::HeadsetOn:
            // The engine is asked first and the dialog covers the wait; a later engine code closes
            // it through onSpecialData1.
            m_pEngine->voipHeadTurnOn();
            popDialog(kLoadingDialog, "Information", "Please wait, loading USB...", kNoButtons, 100, this);
            break;
        case EPopupEffect::HeadphoneOff: headphoneOff(); break;
        case EPopupEffect::RefreshTools: refreshTools(); break;
        case EPopupEffect::MaintainSetup: maintainSetup(); break;
        case EPopupEffect::RegisterUnchecked:
            m_pEngine->Register(0);
            switchToResultTable();
            refreshTools();
            break;
        }
        return 0;
    }
    return 0;
}

// ---- the parser thread's hand-over ----

void CKestaIpTools_VoIP::ReportData()
{
    int idle = 0;
    // Only the caller that turns the flag from 0 to 1 posts, so three units parsed before the
    // message is handled cause one refresh. If posting fails the flag is reset, or no later unit
    // could post again.
    if (m_bReportPending.compare_exchange_strong(idle, 1) && postWndMessage(this, MSG_VOIP_REPORT, 0, 0) != 0)
        m_bReportPending = 0;
}

int CKestaIpTools_VoIP::canHandleMiscMsg(int message)
{
    // Claims the report message for this class; onMiscMsg must accept the same number and pass the
    // others to the base.
    return message == MSG_VOIP_REPORT ? 1 : CKestaIpTools_Base::canHandleMiscMsg(message);
}

int CKestaIpTools_VoIP::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    if (message != MSG_VOIP_REPORT)
        return CKestaIpTools_Base::onMiscMsg(message, wParam, lParam);
    // Cleared first: a unit parsed while this runs posts again.
    m_bReportPending = 0;
    runReport();
    return 0;
}

void CKestaIpTools_VoIP::runReport()
{
    if (m_pEngine->getCurrentMode() == eVoipIpPhone) {
        // The cast finds the page only if it is the visible sub-tab, so a hidden one costs
        // nothing; it reads the stored data when it is next made.
        if (auto* trace = dynamic_cast<CKestaIpTools_TraceVoIP*>(getChild(IDC_TRACE)))
            trace->ReportData();
        if (auto* phone = dynamic_cast<CKestaIpTools_StatusVoIP_IPPhone*>(getChild(IDC_STATUS)))
            phone->ReportData();
        refreshTools();
        return;
    }
    if (auto* status = dynamic_cast<CKestaIpTools_StatusVoIP*>(getChild(IDC_STATUS)))
        status->ReportData();
    // During a test the reports leave the tools alone, and the first report after its end brings
    // them up to date.
    if (!m_pEngine->isTesting())
        refreshTools();
}

// ---- closing ----

void CKestaIpTools_VoIP::closeWith(bool dialog)
{
    quorlog(2, "start ...");
    if (m_pEngine->isTesting()) {
        if (m_pEngine->getCurrentMode() == eVoipIpPhone) {
            m_pEngine->UnRegister();
            if (dialog)
                popDialog(33104, "Unregistering...", "Please wait until the \nunregister is finished.", kNoButtons, 10,
                          nullptr);
            // Gives the unregister time to finish before the window closes. The calling thread is
            // blocked for the whole wait.
            std::this_thread::sleep_for(std::chrono::milliseconds(m_iCloseWaitMs));
        } else {
            // The test modes need no wait; stopTest also refreshes the tools.
            stopTest();
        }
    }
    const int ret = CWnd::onClose();
    quorlog(2, "done!(ret=%d)", ret);
}

int CKestaIpTools_VoIP::onClose()
{
    closeWith(true);
    return 0;
}

int CKestaIpTools_VoIP::CloseVoip()
{
    closeWith(true);
    return 0;
}

int CKestaIpTools_VoIP::CloseVoip2()
{
    // Differs from the other two ways of closing only in showing no dialog; the unregister and the
    // wait remain.
    closeWith(false);
    return 0;
}

// ---- saving ----

CStoreOBJ_base* CKestaIpTools_VoIP::getSavingOBJ(char* docName, size_t size)
{
    const char* name = nullptr;
    CStoreOBJ_base* result = nullptr;
    CKestaNetTestClient_voip* c = m_pVoipClient;
    // Without a client the mode counts as -1, which matches no case, so the result is null and the
    // name empty.
    switch (c ? m_pEngine->getCurrentMode() : -1) {
    case eVoipCheck:
        name = "VoIP Check Result";
        result = c->getResultOBJ_check();
        break;
    case eVoipClient:
        name = "VoIP Client Result";
        result = c->getResultOBJ_client();
        break;
    case eVoipHadrel:
        name = "VoIP Hadrel Client Result";
        result = c->getResultOBJ_hadrel();
        break;
    case eVoipIpPhone: {
        name = "VoIP IPPhone Result";
        result = c->getResultOBJ_ipphone();
        stIPC_VOIP_PhoneResult* record = voipStoresOf(c).ipphoneResult;
        if (!record) {
            result = nullptr;
            break;
        }
        // Held until the case is left, so the count and the copied messages change together for
        // others who take this lock.
        std::lock_guard<std::mutex> hold(m_pEngine->getResult()->recordLock());
        if (m_pEngine->getCurrentProtocol() != 0) {
            // With a nonzero protocol no messages are copied; -1 marks that, and the result object
            // is still returned.
            record->set_trace_num(-1);
            break;
        }
        // The messages present now, each within its field and terminated.
        int n = 0;
        for (; g_traceMsg && n < VOIP_RING_SLOTS; ++n) {
            const uint8_t* slot = g_traceMsg + n * VOIP_TRACE_SLOT_SIZE;
            stIPC_VOIP_TraceMsg* entry = record->traces(n);
            // Stops at the first slot that is not ready or has no entry to go to, so the copied
            // messages are the unbroken run from slot 0.
            if (!voipSlotReady(slot) || !entry)
                break;
            const auto* ring = reinterpret_cast<const stIPC_VOIP_TraceMsg*>(slot);
            entry->set_header(ring->header().c_str());
            entry->set_message(ring->message().c_str());
        }
        record->set_trace_num(n);
        // An empty trace is not worth a file here: the null result also leaves the document name
        // empty.
        if (n == 0)
            result = nullptr;
        break;
    }
    default: break;
    }
    if (docName)
        std::snprintf(docName, size, "%s", result ? name : "");
    return result;
}

int CKestaIpTools_VoIP::saveResultBegin(CStoreOBJ_base* store, const char* name)
{
    // The base does its part first. A store that is not a result store needs nothing more and is
    // left at the cast below.
    CKestaIpTools_Base::saveResultBegin(store, name);
    auto* result = dynamic_cast<CKestaStore_Result*>(store);
    if (!result)
        return 0;
    // The store type, not the current mode, picks the setup that is saved with the result.
    switch (store->getStoreType()) {
    case 12300: result->setResult_meassetup(m_pCheckSetup); break;
    case 12301: result->setResult_meassetup(m_pClientSetup); break;
    case 12304: result->setResult_meassetup(m_pHadrelSetup); break;
    case 12303:
        if (m_pIpphoneSetup) {
            // The protocol in use is written into the setup just before it is handed over, so the
            // saved setup names the one the engine has now.
            m_pIpphoneSetup->set_portocol(m_pEngine->getCurrentProtocol());
            result->setResult_meassetup(m_pIpphoneSetup);
        }
        break;
    default: break;
    }
    return 0;
}
