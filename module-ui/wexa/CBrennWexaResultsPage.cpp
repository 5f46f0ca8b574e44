/*
 * Runs the quick-test pages around a setup thread and builds the manual results pages they derive
 * from. On entry configure(true) requests a run and shows the wait box; when that closes,
 * onPopupClosed() refreshes the settings and, on an auto-monitor page, leads on to the
 * configuration box and then the measurement. onClose() marks the page as leaving before it
 * requests the opposite run, so the same popup handler then opens nothing. A constant SQuickPage
 * row per page supplies the thread, box, mode and navigation text, while the threads themselves
 * sit in global tables indexed by port.
 */
#include "module-ui/wexa/CBrennWexaResultsPage.h"

#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ResultManager.h"
#include "gui/framework/CMainFrame.h"
#include "module-ui/wexa/CWexaDs1AutoConfigBox.h"
#include "module-ui/wexa/CWexaDs3AutoConfigBox.h"
#include "module-ui/wexa/CWexaSonetAutoConfigBox.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/widgets/CConfigMsgBox.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/ScreenStart.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace wexa {

const char* const kStopFirstText = "Please stop the measurement first";

namespace ds1 {
// Slots stay null until threadOf() fills them. Pages of the same kind and port therefore share one
// thread object, and closing a page does not delete it.
CDs1MonitorSetupThread* pMonitorSetupThread[2] = {nullptr, nullptr};
CDs1QuickBertSetupThread* pQuickBertSetupThread[2] = {nullptr, nullptr};
}  // namespace ds1
namespace ds3 {
CDs3MonitorSetupThread* pMonitorSetupThread[2] = {nullptr, nullptr};
CDs3QuickBertSetupThread* pQuickBertSetupThread[2] = {nullptr, nullptr};
}  // namespace ds3
namespace sonet {
CSts1MonitorSetupThread* pMonitorSetupThread[2] = {nullptr, nullptr};
CSonetQuickBertSetupThread* pQuickBertSetupThread[2] = {nullptr, nullptr};
}  // namespace sonet

}  // namespace wexa

namespace {

// The shutdown run's completion carries a tag no box has.
constexpr LPARAM kNoBoxTag = -1;
constexpr unsigned long kShutdownPollMs = 50;

// Maps every value except 1 to port 0, so the result can index the two-element tables: 1 gives 1,
// while 2 or -1 gives 0.
int portOf(int port)
{
    return port == 1 ? 1 : 0;
}

// The table is a template argument, so each thread class gets its own function with the plain
// signature that SQuickPage::thread needs.
template <class TThread, TThread* (&Table)[2]>
CSetupThread* threadOf(int port)
{
    port = portOf(port);
    if (Table[port] == nullptr)
        Table[port] = new TThread(port);
    return Table[port];
}

// The caller owns the new box until show() succeeds.
template <class TBox>
CDialog* autoConfigOf(int port, CWnd* page)
{
    return new TBox(port, true, page);
}

// Pages keep a reference to their row, not a copy, so these rows have to outlive every page. A
// null box pointer is what makes a page a quick-BERT page, see isAutoMonitor().
const wexa::SQuickPage kDs1Monitor{&threadOf<CDs1MonitorSetupThread, wexa::ds1::pMonitorSetupThread>,
                                   &autoConfigOf<CWexaDs1AutoConfigBox>, 1, "Home>DS1>DS1 Auto Monitor"};
const wexa::SQuickPage kDs1QuickBert{&threadOf<CDs1QuickBertSetupThread, wexa::ds1::pQuickBertSetupThread>, nullptr, 1,
                                     "Home>DS1>DS1 BERT"};
const wexa::SQuickPage kDs3Monitor{&threadOf<CDs3MonitorSetupThread, wexa::ds3::pMonitorSetupThread>,
                                   &autoConfigOf<CWexaDs3AutoConfigBox>, 1, "Home>DS3>DS3 Auto Monitor"};
const wexa::SQuickPage kDs3QuickBert{&threadOf<CDs3QuickBertSetupThread, wexa::ds3::pQuickBertSetupThread>, nullptr, 1,
                                     "Home>DS3>DS3 BERT"};
// The SONET rows need real enum values, because sonetMode() tells them apart. In the DS1 and DS3
// rows any nonzero mode would do, as their constructors reduce it to mode != 0.
const wexa::SQuickPage kSts1Monitor{&threadOf<CSts1MonitorSetupThread, wexa::sonet::pMonitorSetupThread>,
                                    &autoConfigOf<CWexaSonetAutoConfigBox>, eWexaSts1Monitor,
                                    "Home>SONET>STS1 Auto Monitor"};
const wexa::SQuickPage kSonetQuickBert{&threadOf<CSonetQuickBertSetupThread, wexa::sonet::pQuickBertSetupThread>,
                                       nullptr, eWexaSonetQuickBert, "Home>SONET>SONET BERT"};

// A missing parameter counts as not measuring, which lets the page close. The port must already be
// 0 or 1.
bool measuring(int port)
{
    CBoolParameter* p = ppParamMeasure[port];
    return p && p->Read(CGuiObject::getGroup());
}

// Passes the two quick-test modes through and turns any other number into eWexaSonetResults, so an
// unknown value is never cast to the enum.
eBrennWexaSonetMode sonetMode(int mode)
{
    return mode == eWexaSts1Monitor || mode == eWexaSonetQuickBert ? static_cast<eBrennWexaSonetMode>(mode)
                                                                   : eWexaSonetResults;
}

}  // namespace

// ---- the family pages ----

CWexaFamilyResultsPage::CWexaFamilyResultsPage(const char* name, CBrennWexaResultsTab* tabs, const char* navigation)
    : CConfigTabPage(name, tabs), m_pNavigation(navigation)
{
}

// The window is destroyed while the tab control object still exists, and only then is the object
// deleted. The pointer is cleared because the base destructors run after this body and would
// otherwise see a dangling one.
CWexaFamilyResultsPage::~CWexaFamilyResultsPage()
{
    // The tab control's window goes with the page's; the object is ours.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pTabs;
    m_pTabs = nullptr;
}

// The text is cut to size - 1 characters if it is too long. The return is 1 even when there is no
// buffer to fill.
int CWexaFamilyResultsPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf != nullptr && size > 0)
        std::snprintf(buf, size, "%s", m_pNavigation);
    return 1;
}

CBrennWexaDs1ResultsPage::CBrennWexaDs1ResultsPage(const char* name, int port, bool flag)
    : CBrennWexaDs1ResultsPage(name, port, flag ? 1 : 0, "Home>DS1>DS1 Manual Results")
{
}

// The tab control is created here in the initializer and handed to the family page, whose
// destructor deletes it.
CBrennWexaDs1ResultsPage::CBrennWexaDs1ResultsPage(const char* name, int port, int mode, const char* navigation)
    : CWexaFamilyResultsPage(name, new CBrennWexaDs1ResultsTab(name, port, mode != 0), navigation)
{
}

CBrennWexaDs3ResultsPage::CBrennWexaDs3ResultsPage(const char* name, int port, bool flag)
    : CBrennWexaDs3ResultsPage(name, port, flag ? 1 : 0, "Home>DS3>Results")
{
}

CBrennWexaDs3ResultsPage::CBrennWexaDs3ResultsPage(const char* name, int port, int mode, const char* navigation)
    : CWexaFamilyResultsPage(name, new CBrennWexaDs3ResultsTab(name, port, mode != 0), navigation)
{
}

CBrennWexaSonetResultsPage::CBrennWexaSonetResultsPage(const char* name, int port, eBrennWexaSonetMode mode)
    : CBrennWexaSonetResultsPage(name, port, static_cast<int>(mode), "Home>SONET>Results")
{
}

CBrennWexaSonetResultsPage::CBrennWexaSonetResultsPage(const char* name, int port, int mode, const char* navigation)
    : CWexaFamilyResultsPage(name, new CBrennWexaSonetResultsTab(name, port, sonetMode(mode)), navigation)
{
}

// ---- the quick-test pages ----

template <class TFamilyPage>
CWexaQuickResultsPage<TFamilyPage>::CWexaQuickResultsPage(const char* name, int port, const wexa::SQuickPage& kind)
    : TFamilyPage(name, port, kind.mode, kind.navigation), m_iPort(portOf(port)), m_kind(kind)
{
}

// The order matters: the direction is set first, then the box is made, because the request must
// carry its tag, and only then is the box shown, which starts the run. Once shown, the box is no
// longer deleted here.
template <class TFamilyPage>
void CWexaQuickResultsPage<TFamilyPage>::configure(bool on)
{
    CSetupThread* thread = getThread();
    thread->setOn(on);
    auto* box = new CConfigMsgBox(thread, this);
    thread->Request(box->getTag());
    if (!box->show(wexa::POPUP_PLEASE_WAIT, wexa::PLEASE_WAIT_FLAGS, 0, 0)) {
        // No box to start the run: start it here, so the port still changes.
        delete box;
        thread->Start(nullptr);
    }
}

// Calls the row's box function without a null check, so callers must have tested isAutoMonitor()
// first. A box that could not be shown is deleted here.
template <class TFamilyPage>
void CWexaQuickResultsPage<TFamilyPage>::openAutoConfig()
{
    CDialog* box = m_kind.autoConfig(m_iPort, this);
    if (!box->show(wexa::POPUP_AUTO_CONFIG, wexa::AUTO_CONFIG_FLAGS, 0, 0))
        delete box;
}

template <class TFamilyPage>
int CWexaQuickResultsPage<TFamilyPage>::onCreateChild()
{
    // Reset here because onClose() sets it; a page object opened again would otherwise ignore its
    // popups.
    m_bLeaving = false;
    // The monitor is a test of its own: what the port measured before
    // (another test's counts and verdict) is not shown under it.
    CResultManager* results = ppResultManager[m_iPort];
    // Results are left alone while the port is measuring, since they then belong to the running
    // measurement.
    if (isAutoMonitor() && results && !measuring(m_iPort))
        results->InvalidateResults(0);
    configure(true);
    return TFamilyPage::onCreateChild();
}

// The family page handles the closing first, and its return value is passed on whatever happens
// here. For an auto-monitor page this is the sequencer: wait box closed, configuration box opened,
// then OK starts the measurement and Exit closes the page.
template <class TFamilyPage>
int CWexaQuickResultsPage<TFamilyPage>::onPopupClosed(int id, int result)
{
    const int ret = TFamilyPage::onPopupClosed(id, result);
    // The configuration is in force: the settings rows show it (they were
    // made before it was applied).
    if (id == wexa::POPUP_PLEASE_WAIT && !m_bLeaving)
        if (CBrennWexaResultsTab* tabs = this->getTabs())
            tabs->updateData();
    // The leave run's wait box closes with the same id as the entry run's. Without the m_bLeaving
    // test, a page being closed would open its configuration box again.
    if (!isAutoMonitor() || m_bLeaving)
        return ret;
    // A rescan can also arrive as a popup id, and then only result 0 reopens the box; onCommand()
    // handles the one that comes as a command.
    if (id == wexa::POPUP_PLEASE_WAIT || (id == wexa::CMD_RESCAN && result == 0))
        openAutoConfig();
    else if (id == wexa::POPUP_AUTO_CONFIG && result == CWexaAutoConfigFrame::ID_OK)
        BrennScreenStart(ppStatusTrigStart[m_iPort], m_iPort, this);
    else if (id == wexa::POPUP_AUTO_CONFIG && result == CWexaAutoConfigFrame::ID_EXIT)
        this->closePage(0);
    return ret;
}

// Opening the box does not consume the command: the family page receives it in every case.
template <class TFamilyPage>
int CWexaQuickResultsPage<TFamilyPage>::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (isAutoMonitor() && !m_bLeaving && id == wexa::CMD_RESCAN && code == 0)
        openAutoConfig();
    return TFamilyPage::onCommand(id, code, sender);
}

template <class TFamilyPage>
int CWexaQuickResultsPage<TFamilyPage>::onClose()
{
    m_bLeaving = true;
    CSetupThread* thread = getThread();
    CMainFrame* frame = AfxGetMainFrame();
    if (frame != nullptr && frame->isShuttingDown()) {
        // The port leaves the quick-test configuration before the program
        // ends: a run still going takes the request, else a new one starts.
        thread->setOn(false);
        thread->Request(kNoBoxTag);
        thread->Start(nullptr);
        // Blocks until the run has ended, so the port is reconfigured before the program goes on
        // closing. With a 50 ms poll, a run that ends after 120 ms is noticed at about 150 ms.
        while (thread->IsRunning())
            CThread::Sleep(kShutdownPollMs);
    } else {
        configure(false);
    }
    // Names CMainPage explicitly, so an onClose() of a class between it and this one is bypassed.
    return CMainPage::onClose();
}

// A forced close skips the measurement test. Otherwise a running measurement refuses the close,
// and the warning appears only if no popup is open already, so repeated attempts do not stack up
// warnings.
template <class TFamilyPage>
int CWexaQuickResultsPage<TFamilyPage>::isAbleClose(int force)
{
    if (force || !measuring(m_iPort))
        return 1;
    if (!this->getPopupDialog(0))
        this->popInfoDialog(wexa::POPUP_CLOSE_WARNING, g_strWarning, wexa::kStopFirstText, 0, 0, nullptr,
                            wexa::CLOSE_WARNING_FLAGS, 0);
    return 0;
}

template <class TFamilyPage>
int CWexaQuickResultsPage<TFamilyPage>::getTopNavigationText(char* buf, size_t size)
{
    if (buf != nullptr && size > 0)
        std::snprintf(buf, size, "%s", m_kind.navigation);
    return 1;
}

// The member bodies exist only in this source, and the header declares these instances extern. A
// further family needs a line in both places.
template class CWexaQuickResultsPage<CBrennWexaDs1ResultsPage>;
template class CWexaQuickResultsPage<CBrennWexaDs3ResultsPage>;
template class CWexaQuickResultsPage<CBrennWexaSonetResultsPage>;

// This and the constructors below only tie a page class to its row; all differences in behaviour
// come from that row and the family base.
CBrennWexaDs1MonitorResultsPage::CBrennWexaDs1MonitorResultsPage(const char* name, int port)
    : CWexaQuickResultsPage(name, port, kDs1Monitor)
{
}

CBrennWexaDs1QuickBertResultsPage::CBrennWexaDs1QuickBertResultsPage(const char* name, int port)
    : CWexaQuickResultsPage(name, port, kDs1QuickBert)
{
}

CBrennWexaDs3MonitorResultsPage::CBrennWexaDs3MonitorResultsPage(const char* name, int port)
    : CWexaQuickResultsPage(name, port, kDs3Monitor)
{
}

CBrennWexaDs3QuickBertResultsPage::CBrennWexaDs3QuickBertResultsPage(const char* name, int port)
    : CWexaQuickResultsPage(name, port, kDs3QuickBert)
{
}

CBrennWexaSts1MonitorResultsPage::CBrennWexaSts1MonitorResultsPage(const char* name, int port)
    : CWexaQuickResultsPage(name, port, kSts1Monitor)
{
}

CBrennWexaSonetQuickBertResultsPage::CBrennWexaSonetQuickBertResultsPage(const char* name, int port)
    : CWexaQuickResultsPage(name, port, kSonetQuickBert)
{
}
