/*
 * Builds the module's main frame, tears it down and runs its periodic step. The constructor makes
 * the stores and the LED panel, init() then adds the engine hooks, and the destructor takes them
 * away while the engine they refer to still exists. onMaintain() first looks for a due page change
 * of the load, home and save sequence; when there is none, it refreshes stores, LEDs and warnings.
 * The current port, reduced to 0 or 1, selects what the high-power warning, the history clearing
 * and the top text read.
 */
#include "module-ui/shell/BrennMainFrame.h"

#include "base/qolog.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterMap.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ResultManager.h"
#include "engine/remote/AppRemoteManager.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CMenuEntry.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/aux-pages/BrennBottomBar.h"
#include "module-ui/aux-pages/BrennExitPage.h"
#include "module-ui/aux-pages/BrennHomePage.h"
#include "module-ui/aux-pages/BrennInitPage.h"
#include "module-ui/aux-pages/BrennLed.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/engine/BrennEngine.h"
#include "module-ui/engine/PendingArrays.h"
#include "module-ui/report/HtmlDocuments.h"
#include "module-ui/report/HtmlResults.h"
#include "module-ui/setup/CouplerCopier.h"
#include "module-ui/shell/BrennTopBar.h"
#include "module-ui/store/BrennClient.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CGuiBoolExecutable.h"
#include "module-ui/widgets/CGuiBoolOrExecutable.h"
#include "module-ui/widgets/CGuiEnumExecutable.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/CGuiRemoteUpdate.h"
#include "module-ui/widgets/CGuiStatusClient.h"
#include "module-ui/widgets/ScreenStart.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t kErr = 0;
constexpr int32_t kInf = 2;
constexpr int32_t kDbg3 = 6;
constexpr unsigned long kSetupWaitMs = 2000;
constexpr const char* kModuleText = "Tolva 2.5G";
constexpr unsigned kEventCapacity = 5000;
constexpr unsigned kByteCapCapacity = 256;
// The overhead byte boxes' pages (the plain, decoding and trace boxes).
constexpr int kFirstByteBox = 41901;
constexpr int kLastByteBox = 41910;
constexpr const char* kHighPowerText =
    "The receiver has detected the optical signal is too powerful.  This may cause permanent damage to the "
    "detector.\n\nPlease attenuate the signal";

}  // namespace

// A null engineAddr becomes address 0. An instance count other than 2 becomes 1, so m_nInstances
// stays within the two-element store arrays.
CBrennMainFrame::CBrennMainFrame(const char* moduleName, const uint32_t* engineAddr, int enginePort, int instances)
    : CKestaMainFrame(moduleName, engineAddr ? *engineAddr : 0, enginePort, 0, 0), m_nInstances(instances == 2 ? 2 : 1)
{
    InitBrennProfiles();
    for (int i = 0; i < m_nInstances; ++i) {
        // The event store and the optical power store share ppTrigger1[i] and differ in their log;
        // the byte capture store has its own trigger. With one instance the slots at index 1 stay
        // null, and the getters return that null for port 1.
        m_pEventStore[i] = new CEventStore(kEventCapacity, ppTrigger1[i], ppEventLog[i]);
        m_pByteCapStore[i] = new CEventStore(kByteCapCapacity, ppByteCapTrigger1[i], ppByteCapEventLog[i]);
        m_pOpticalPowerStore[i] = new CEventStore(kEventCapacity, ppTrigger1[i], ppOpticalPowerEventLog[i]);
    }
    m_pLed = new CBrennLed();
    // The engine is built before the frame: the Signal tab copies through its coupler.
    signalsetup::setCouplerCopiers();
    // The reports' event section reads the frame's stores.
    setReportEventStores([](int port) {
        // The frame is looked up at each call and not captured, so a call without a frame yields
        // null.
        IBrennEventStores* stores = IBrennEventStores::ofFrame();
        return stores ? stores->getEventStore(port) : nullptr;
    });
    installProfileReport();
}

CBrennMainFrame::~CBrennMainFrame()
{
    // The pages go while the frame and the engine they show are whole.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // Called here because a virtual call from the platform frame's destructor would no longer
    // reach this class's override.
    releasePopwndStack();
    // Their workers read the stores and the engine: joined first.
    for (CDialog* box : m_workerBoxes)
        delete box;
    m_workerBoxes.clear();
    // The reports lose their way to the stores before the stores are deleted below.
    setReportEventStores(nullptr);
    // The edition's workers and the mode setup threads write to the
    // engine: their runs end first.
    CWexaWorker::WaitForAll();
    if (!CModeSetupThread::WaitForAll(kSetupWaitMs))
        quorlog(kErr, "a jitter or wander setup thread still runs after %lu ms", kSetupWaitMs);
    // Null when init() did not run or found no remote processor; deleting null does nothing.
    delete m_pRemoteUpdate;
    m_pRemoteUpdate = nullptr;
    delete m_pLed;
    m_pLed = nullptr;
    // Both slots are walked whatever m_nInstances is, since an unused slot is null.
    for (int i = 0; i < 2; ++i) {
        delete m_pOpticalPowerStore[i];
        delete m_pEventStore[i];
        delete m_pByteCapStore[i];
        m_pOpticalPowerStore[i] = m_pEventStore[i] = m_pByteCapStore[i] = nullptr;
    }
    // The hooks unregister from the engine's parameters and triggers, and
    // no copy may reach a coupler being torn down, so they go before the
    // engine does.
    signalsetup::clearCopiers();
    for (CExecutable* e : m_executables)
        delete e;
    m_executables.clear();
    for (CGuiStatusClient* c : m_statusClients)
        delete c;
    m_statusClients.clear();
    delete engine;
    engine = nullptr;
}

// A widget port other than 1 counts as port 0, so the result can index the frame's two-element
// arrays without a further check.
int CBrennMainFrame::currentPort()
{
    return CGuiObject::getCurrentPort() == 1 ? 1 : 0;
}

// ---- start-up ----

int CBrennMainFrame::init(const char* arg)
{
    quorlog(kInf, "start ...");
    CKestaMainFrame::init(arg);
    for (int i = 0; i < m_nInstances; ++i)
        makeHooks(i);
    // Without a remote processor the member stays null.
    if (pRemoteProcessor != nullptr)
        m_pRemoteUpdate = new CGuiRemoteUpdate(pRemoteProcessor);
    quorlog(kInf, "done!");
    return 0;
}

// The list in BrennFrameHooks.def is expanded with the four macros below, once per instance. An
// entry makes a hook only if its engine object exists for instance i, and the vectors own the
// hooks until the destructor deletes them.
void CBrennMainFrame::makeHooks(int i)
{
#define BOOL_HOOK(Id, Param, Block) \
    if (Param[i] != nullptr)        \
        m_executables.push_back(new CGuiBoolExecutable(this, Id, Param[i], Block));
// Both parameters must exist; with one of them missing there is no hook.
#define BOOL_OR_HOOK(Id, First, Second)              \
    if (First[i] != nullptr && Second[i] != nullptr) \
        m_executables.push_back(new CGuiBoolOrExecutable(this, Id, First[i], Second[i], false));
#define ENUM_HOOK(Id, Param) \
    if (Param[i] != nullptr) \
        m_executables.push_back(new CGuiEnumExecutable(this, Id, Param[i], false));
// Each port reports under its own command id: instance 0 takes Id1, instance 1 takes Id2.
#define STATUS_HOOK(Id1, Id2, Trigger) \
    if (Trigger[i] != nullptr)         \
        m_statusClients.push_back(new CGuiStatusClient(this, i == 0 ? Id1 : Id2, Trigger[i]));
#include "module-ui/shell/BrennFrameHooks.def"
#undef BOOL_HOOK
#undef BOOL_OR_HOOK
#undef ENUM_HOOK
#undef STATUS_HOOK
}

CKestaClient* CBrennMainFrame::allocClientOBJ()
{
    return new CBrennClient();
}

CBottomBar* CBrennMainFrame::allocBottomBar()
{
    return new CBrennBottomBar("bottom");
}

int CBrennMainFrame::getTestModeName(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, "%s", kModuleText);
    return 0;
}

int CBrennMainFrame::getStrTablePref(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, "%s", "brenn");
    return 0;
}

// ---- upkeep ----

int CBrennMainFrame::onMaintainModApp()
{
    onMaintain(0);
    return 0;
}

// A pass makes at most one page change and then returns, leaving out the platform's step as well.
// Load is tested before save, and the regular upkeep comes last.
int CBrennMainFrame::onMaintain(int flag)
{
    CMainPage* page = getMainPage(0);
    // The null test keeps "no page shown" from matching an id whose lookup also gives null.
    auto pageIs = [&](int id) { return page != nullptr && getMainPage(id) == page; };
    // The page test keeps a later pass from opening the init page again while loading is still
    // due.
    if (isAbleLoadModuleSetting() && !pageIs(PAGE_INIT)) {
        // The page gets the address of the frame's flag, not its value, so that it can set the
        // flag when its sequence is through.
        const SBrennSeqPageParam block{moduleLoadedFlag(), 0};
        gotoPage(PAGE_INIT, &block, sizeof block, 0, 0, 0);
        return 0;
    }
    if (isAbleSaveModuleSetting() && !pageIs(PAGE_EXIT_MODULE)) {
        const SBrennSeqPageParam block{moduleSavedFlag(), 0};
        gotoPage(PAGE_EXIT_MODULE, &block, sizeof block, 0, 0, 0);
        return 0;
    }
    // Settings are loaded but the init page is still up: the LED panel is initialised and the menu
    // refreshed before the home page replaces it.
    if (isSettingLoaded() && pageIs(PAGE_INIT)) {
        if (m_pLed)
            m_pLed->Init();
        if (CMenuEntry* menu = getMenuEntry())
            postRefresh(menu);
        gotoPage(PAGE_HOME, nullptr, 0, 0, 0, 0);
        return 0;
    }
    // Until the settings are loaded the module's own upkeep is left out, while the platform's step
    // below still runs.
    if (isSettingLoaded()) {
        for (int i = 0; i < m_nInstances; ++i)
            updateEventStores(i);
        if (m_pLed)
            maintainLEDs();
        resetTopBar(CBrennTopBar::IDC_ALARM);
        maintainModuleLink();
        maintainHighPower();
    }
    CKestaMainFrame::onMaintain(flag);
    return 0;
}

void CBrennMainFrame::updateEventStores(int port)
{
    // A getter gives null for a port without an instance, and such a store is passed over.
    for (CEventStore* store : {getEventStore(port), getByteCapStore(port), getOpticalPowerStore(port)})
        if (store)
            store->updateData();
}

int CBrennMainFrame::maintainLEDs()
{
    // Needs a LED panel: onMaintain() tests m_pLed before it calls this.
    m_pLed->Update(this);
    return 0;
}

void CBrennMainFrame::maintainModuleLink()
{
    // Said at the first upkeep that finds the link gone, not only at the
    // next start: every test has stopped and nothing is measured any more.
    if (m_bLinkLostTold || !ModuleLinkLost())
        return;
    // Set before the box is opened, so that an upkeep running while it opens does not open a
    // second one.
    m_bLinkLostTold = true;
    BrennShowLinkLost(this);
}

// Follows the alarm of the current port only. An idle foreign popup is closed to make room, the
// warning opens once no popup is left, and it is closed again when the alarm has gone.
void CBrennMainFrame::maintainHighPower()
{
    const int port = currentPort();
    CAlarmResult* alarm = ppAlarmResultSdhHighPower[port];
    const bool high = alarm != nullptr && alarm->IsEnabled() && alarm->Read();
    CDialog* open = getPopupDialog(0);
    // A popup whose worker still runs is left; the warning waits for it.
    auto busy = [](CDialog* d) {
        // A popup that does not implement IBrennBusyPopup counts as idle and may be closed.
        const auto* b = dynamic_cast<const IBrennBusyPopup*>(d);
        return b != nullptr && b->isWorkerRunning();
    };
    if (high && open != nullptr && open != getPopupDialog(IDD_HIGHPOWER) && !busy(open)) {
        closePopupDialog(0, 0);
        // Read again because another popup may lie under the closed one. If none does, the warning
        // opens in this same pass; otherwise that popup is dealt with at the next.
        open = getPopupDialog(0);
    } else if (!high && getPopupDialog(IDD_HIGHPOWER) != nullptr) {
        closePopupDialog(IDD_HIGHPOWER, 0);
    }
    if (high && open == nullptr)
        popInfoDialog(IDD_HIGHPOWER, "Warning", kHighPowerText, 256, -1, nullptr, 32, 0);
}

// The platform's result decides only whether an upkeep follows at once, with flag 1; the caller
// gets 1 either way.
int CBrennMainFrame::onTestReport(int type, int port, void* data, int size)
{
    const int32_t level = type == 20000 ? kDbg3 : kInf;
    quorlog(level, "start(type=%d, port_id=%d) ...", type, port);
    if (CKestaMainFrame::onTestReport(type, port, data, size) != 0)
        onMaintain(1);
    quorlog(level, "done!(ret=%d)", 0);
    return 1;
}

// ---- keys and commands ----

int CBrennMainFrame::onKeyDown(int scancode, unsigned int keyFlags)
{
    // With a key flag set, Clear is not taken here and goes on to the platform, as Escape does
    // below.
    if (scancode == KESTA_SCANCODE_CLEAR && keyFlags == 0) {
        clearHistory();
        return 0;
    }
    // Escape closes a byte box, as the top bar's close does.
    CMainPage* page = getMainPage(0);
    // Both ends belong to the range: page 41910 is closed, while for page 41911 the key goes to
    // the platform.
    if (scancode == SCANCODE_ESCAPE && keyFlags == 0 && page && page->getID() >= kFirstByteBox &&
        page->getID() <= kLastByteBox) {
        page->closePage(0);
        return 0;
    }
    CKestaMainFrame::onKeyDown(scancode, keyFlags);
    return 0;
}

int CBrennMainFrame::clearHistory()
{
    // Only the current port's results are cleared; a port without a result manager is left as it
    // is.
    if (CResultManager* results = ppResultManager[currentPort()])
        results->ClearHistory(0);
    return 0;
}

int CBrennMainFrame::postRefresh(CWnd* target)
{
    return postWndMessage(target, MSG_COMMAND, UICODE_REFRESH_WORD, static_cast<LPARAM>(-1));
}

int CBrennMainFrame::RemoteUpdate()
{
    CMainPage* page = getMainPage(0);
    // Without a page the bottom bar is not reset either.
    if (page == nullptr)
        return 0;
    const int result = postRefresh(page);
    resetBottomBar(-1);
    return result;
}

// ---- top text ----

int CBrennMainFrame::getPortStatusText(char* buf, size_t size)
{
    // Indexed by the port status, so the order is fixed; 2 and 3 share a text.
    static const char* const kTexts[] = {">Stopped...", ">Waiting..", ">Running...", ">Running..."};
    const int port = currentPort();
    int status = getPortStatus(port);
    // The jitter and wander measurements run on triggers of their own, the
    // test's stopped.
    for (CBoolParameter* const* own : {ppJitterMeasParamMeasure, ppWanderMeasParamMeasure}) {
        CBoolParameter* running = own[port];
        // Only status 0 is replaced: a test that waits (1) keeps ">Waiting.." even while a jitter
        // measurement runs.
        if (status == 0 && running != nullptr && running->Read(CGuiObject::getGroup()))
            status = TRIGGER_RUNNING;
    }
    // For another status buf stays untouched, so the caller has to fill it beforehand, as
    // getTopText() does with an empty string.
    if (buf && status >= 0 && status <= 3)
        std::snprintf(buf, size, "%s", kTexts[status]);
    return 1;
}

int CBrennMainFrame::getTopText(char* buf, size_t size)
{
    // A text from the platform wins over the module's own.
    if (CKestaMainFrame::getTopText(buf, size) != 0)
        return 1;
    if (buf == nullptr)
        return 0;
    char status[16] = "";
    getPortStatusText(status, sizeof status);
    // With a running test this gives ">Running... --- Tolva 2.5G".
    std::snprintf(buf, size, "%s --- %s", status, kModuleText);
    return 1;
}
