#include "module-ui/wexa/CWexaDs1Emulation.h"

#include "base/qolog.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDC.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CPushButton.h"
#include "gui/framework/UiCodes.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/widgets/CConfigMsgBox.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiMeterResults.h"
#include "module-ui/widgets/CGuiTimeLabels.h"
#include "module-ui/widgets/CGuiTypedResults.h"

namespace wexa {
const char* const sEmulMode[2] = {"CSU", "NIU"};
const char* const sEmulRemoteCommand[4] = {"NONE", "Loop down", "Payload Loop Up", "Line Loop Up"};
const char* const sEmulStatus[5] = {"NONE", "Payload Loopback - Local", "Line Loopback - Local",
                                    "Payload Loopback - Remote", "Line Loopback - Remote"};
}  // namespace wexa

CDs1WexaEmulationThread* pDs1WexaEmulationThread[2] = {nullptr, nullptr};

namespace {

constexpr int kPleaseWaitFlags = 16;
constexpr uint8_t kGroup = 0;
constexpr unsigned long kSettleMs = 100;
constexpr int kRemoteLabelWidth = 200;
constexpr int32_t kRateDs1 = 5;

int validPort(int port)
{
    return port == 1 ? 1 : 0;
}

void fire(CBoolStatusEvent* const* events, int port)
{
    if (CBoolStatusEvent* e = events[port])
        e->FireEvent();
}

}  // namespace

// ---- the status widget ----

CGuiWexaEmulationStatusResult::CGuiWexaEmulationStatusResult(CBoolParameter* condition, const char* title,
                                                             CEnumResult* status)
    : CGuiResult(condition, title, false), m_pStatus(status)
{
}

void CGuiWexaEmulationStatusResult::onDraw(CDC* dc)
{
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    RECT box{getLabelWidth() + 1, rc.top + 1, rc.right - 2, rc.bottom - 2};
    const bool valid = m_pStatus != nullptr && m_pStatus->IsValid(getGroup());
    const int32_t status = valid ? m_pStatus->Read(getGroup()) : 0;
    dc->setBrushColor(valid && status != 0 ? PIXEL_green : PIXEL_lightwhite);
    dc->fillBox(box.left, box.top, box.right - box.left, box.bottom - box.top);
    const unsigned format = DT_VCENTER | DT_SINGLELINE | DT_NOCLIP;
    if (!valid) {
        setText("*");
        dc->drawText("*", -1, &box, DT_RIGHT | format);
        return;
    }
    if (status != 0)
        dc->drawText("ACTIVE", -1, &box, DT_LEFT | format);
    const char* name = status >= 0 && status < 5 ? wexa::sEmulStatus[status] : "?";
    setText(name);
    dc->drawText(name, -1, &box, DT_RIGHT | format);
}

// ---- the thread ----

CDs1WexaEmulationThread* CDs1WexaEmulationThread::of(int port)
{
    if (port != 0 && port != 1)
        return nullptr;
    if (pDs1WexaEmulationThread[port] == nullptr)
        pDs1WexaEmulationThread[port] = new CDs1WexaEmulationThread(port);
    return pDs1WexaEmulationThread[port];
}

bool CDs1WexaEmulationThread::Transact()
{
    const int port = getPort();
    const bool on = m_bOn.load();
    // The evaluation and the measurement stop before the configuration changes.
    if (!on) {
        fire(ppWexaEmulationStatusTrigStop, port);
        fire(ppStatusTrigStop, port);
    }
    CThread::Sleep(kSettleMs);
    CParamManager* manager = ppParameterManager[port];
    CBoolParameter* emulation = ppParamRx1M5LoopEmulationOn[port];
    bool accepted = false;
    if (manager != nullptr && emulation != nullptr) {
        manager->StartWrite(kGroup);
        if (on) {
            if (CBoolParameter* oos = ppParamRxPrbsOos[port])
                oos->Write(false, kGroup);
            if (CEnumParameter* rate = ppParamRxPdhLoRate[port])
                rate->Write(kRateDs1, kGroup);
            if (CEnumParameter* rate = ppParamTxPdhLoRate[port])
                rate->Write(kRateDs1, kGroup);
        }
        emulation->Write(on, kGroup);
        accepted = manager->Vote(kGroup);
        if (accepted)
            manager->Execute(kGroup);
        else
            manager->Recover(kGroup);
    }
    CThread::Sleep(kSettleMs);
    if (on) {
        fire(ppStatusTrigStart, port);
        fire(ppWexaEmulationStatusTrigStart, port);
    }
    return accepted;
}

// ---- the grids ----

CWexaDs1EmulationSetupGrid::CWexaDs1EmulationSetupGrid(int port)
{
    port = validPort(port);
    setVMargin(0);
    setHMargin(1);
    if (CEnumParameter* type = ppParamRx1M5LoopEmulation[port])
        m_pWidgets[0] = new CGuiEnumParameter(type, "Emulation Type", wexa::sEmulMode, nullptr);
    SetParameters(m_pWidgets, 1, 1);
}

CWexaDs1EmulationSetupGrid::~CWexaDs1EmulationSetupGrid()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pWidgets[0];
    m_pWidgets[0] = nullptr;
}

namespace {

// An integer counter in alarm colour when non-zero; none when its result is absent.
template <class TWidget, class TResult>
CGuiObject* counter(CBoolParameter* condition, const char* title, TResult* result, bool alarm)
{
    return result ? new TWidget(condition, title, result, alarm) : nullptr;
}

CGuiObject* level(CBoolParameter* condition, const char* title, CFloatResult* result, const char* format)
{
    if (result == nullptr)
        return nullptr;
    auto* w = new CGuiFloatResult(condition, title, result, false);
    w->setFormat(format);
    return w;
}

}  // namespace

CWexaDs1EmulationResultsGrid::CWexaDs1EmulationResultsGrid(int port)
{
    const int p = validPort(port);
    setVMargin(0);
    setHMargin(1);
    CBoolParameter* line = ppParamRx1m5Line[p];
    CBoolParameter* framed = ppParamRx1M5Framed[p];
    int n = 0;
    m_pWidgets[n++] = new CGuiInfoLabel("Emulation", p);
    m_pWidgets[n++] = ppResult1M5LoopbackRemoteCommand[p]
                          ? new CGuiEnumResult(nullptr, "Receiving Remote Command", ppResult1M5LoopbackRemoteCommand[p],
                                               wexa::sEmulRemoteCommand)
                          : nullptr;
    m_pWidgets[n++] = new CGuiLabel("Status", nullptr);
    m_pWidgets[n++] = new CGuiWexaEmulationStatusResult(nullptr, "Loopback Status", ppResult1M5LoopbackStatus[p]);
    m_pWidgets[n++] = ppResult1M5LoopbackTimeCnt[p]
                          ? new CGuiTimeResult(nullptr, "Loopback Active Time", ppResult1M5LoopbackTimeCnt[p])
                          : nullptr;
    m_pWidgets[n++] = counter<CGuiUint64Result>(line, "BPV/Code Erros", ppResultCodeErrCnt[p], true);
    m_pWidgets[n++] = counter<CGuiUint64Result>(framed, "Framing Bit Errors", ppResult1M5FasErrCnt[p], true);
    m_pWidgets[n++] = counter<CGuiUint32Result>(framed, "Out of Frame", ppResult1M5LofCnt[p], true);
    m_pWidgets[n++] = counter<CGuiUint64Result>(ppParamRx1M5Crc[p], "CRC Errors", ppResult1M5CrcErrCnt[p], true);
    m_pWidgets[n++] = counter<CGuiUint32Result>(ppParamRxContains1m5[p], "RX Freq", ppResult1M5Freq[p], false);
    m_pWidgets[n++] = level(line, "Level Vpp", ppResult1M5Level[p], "%.01f V");
    m_pWidgets[n++] = level(line, "Level dB", ppResult1M5LeveldB[p], "%.01f");
    // The longest label, which a third of the grid cuts, gets the room it needs.
    if (m_pWidgets[1])
        m_pWidgets[1]->setLabelWidth(kRemoteLabelWidth);
    SetParameters(m_pWidgets, ROWS, 1);
}

CWexaDs1EmulationResultsGrid::~CWexaDs1EmulationResultsGrid()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    for (CGuiObject*& w : m_pWidgets) {
        delete w;
        w = nullptr;
    }
}

// ---- the page ----

CWexaDs1Emulation::CWexaDs1Emulation(int port)
    : CConfigPage("CSU/NIU Emulation", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_setup(port), m_results(port),
      m_iPort(validPort(port))
{
}

CWexaDs1Emulation::~CWexaDs1Emulation()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

int CWexaDs1Emulation::destroyWindow(int erase)
{
    m_setup.CGuiObjectGrid::destroyWindow(0);
    m_results.CGuiObjectGrid::destroyWindow(0);
    return CMainPage::destroyWindow(erase);
}

void CWexaDs1Emulation::configure(bool on)
{
    CDs1WexaEmulationThread* thread = CDs1WexaEmulationThread::of(m_iPort);
    if (thread == nullptr)
        return;
    thread->setOn(on);
    auto* box = new CConfigMsgBox(thread, nullptr);
    thread->Request(box->getTag());
    box->show(wexa::POPUP_PLEASE_WAIT, kPleaseWaitFlags, 0, 0);
}

int CWexaDs1Emulation::onCreateChild()
{
    RECT client{0, 0, 0, 0};
    getClientRect(&client);
    const int width = client.right - client.left;
    const int top = client.top + CGuiObject::getDefaultHeight();
    if (!m_setup.createWindow(client.left, client.top, width, CGuiObject::getDefaultHeight(), SETUP_GRID_ID, this,
                              WS_VISIBLE, 0))
        return -1;
    if (!m_results.createWindow(client.left, top, width, client.bottom - top, RESULTS_GRID_ID, this, WS_VISIBLE, 0))
        return -1;
    configure(true);
    return CWnd::onCreateChild();
}

int CWexaDs1Emulation::onClose()
{
    CMainFrame* frame = AfxGetMainFrame();
    if (frame == nullptr || !frame->isShuttingDown())
        configure(false);
    return CMainPage::onClose();
}

int CWexaDs1Emulation::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == UICODE_CHANGED) {
        updateData();
        return 0;
    }
    if (code == 0) {
        switch (id) {
        case ID_PAYLOAD_LOOP: fire(ppStatusRx1M5LoopEmulPaylUpStart, m_iPort); return 0;
        case ID_LINE_LOOP: fire(ppStatusRx1M5LoopEmulLineUpStart, m_iPort); return 0;
        case ID_LOOP_DOWN: fire(ppStatusRx1M5LoopEmulDownStart, m_iPort); return 0;
        case ID_CLEAR_COUNT:
            fire(ppStatusTrigStop, m_iPort);
            fire(ppStatusTrigStart, m_iPort);
            return 0;
        default: break;
        }
    }
    return CMainPage::onCommand(id, code, sender);
}

void CWexaDs1Emulation::updateData()
{
    m_setup.updateData();
    m_results.updateData();
}

CToolBox* CWexaDs1Emulation::allocToolBox()
{
    return new CWexaDs1EmulationToolbox("CWexaDs1EmulationToolbox", this);
}

// ---- the tool box ----

namespace {

struct STool {
    unsigned int id;
    const char* caption;
};
// Top to bottom; the last sits one pitch above the bottom edge.
const STool kTools[] = {{CWexaDs1Emulation::ID_LINE_LOOP, "Line-Loop"},
                        {CWexaDs1Emulation::ID_PAYLOAD_LOOP, "Payload-Loop"},
                        {CWexaDs1Emulation::ID_LOOP_DOWN, "Loop Down"},
                        {CWexaDs1Emulation::ID_CLEAR_COUNT, "Clear Count"}};

}  // namespace

CWexaDs1EmulationToolbox::CWexaDs1EmulationToolbox(const char* name, CWnd* target) : CToolBox(name, target)
{
    quorlog(3, "start ...");
    quorlog(3, "done!");
}

CWexaDs1EmulationToolbox::~CWexaDs1EmulationToolbox()
{
    quorlog(3, "start ...");
    quorlog(3, "done!");
}

int CWexaDs1EmulationToolbox::createTools()
{
    if (CToolBox::createTools() != 0)
        return -1;
    const int pitch = g_stUIScheme.toolBoxRowPitch;
    const int count = static_cast<int>(sizeof kTools / sizeof kTools[0]);
    for (int i = 0; i < count; ++i) {
        const int y = i + 1 < count ? m_rcTools.top + i * pitch : m_rcTools.bottom - pitch;
        if (!addToolButton(static_cast<int>(kTools[i].id), kTools[i].caption, g_stUIScheme.pageButtonImage, y, 0x10002))
            return -1;
    }
    return 0;
}

int CWexaDs1EmulationToolbox::resetContent(int id)
{
    CToolBox::resetContent(id);
    for (const STool& t : kTools)
        if (CWnd* w = getChild(static_cast<int>(t.id)))
            if (!w->isWindowVisible(0))
                w->showWindow(SW_SHOW, 0);
    return 0;
}
