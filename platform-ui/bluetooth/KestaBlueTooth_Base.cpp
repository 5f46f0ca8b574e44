#include "platform-ui/bluetooth/KestaBlueTooth_Base.h"

#include "client/KestaClient.h"
#include "client/KestaClientOBJ_Bluetooth.h"
#include "client/KestaNetClient.h"
#include "client/KestaResultOBJ_BTHList.h"
#include "gui/framework/CMainFrame.h"
#include "store/features/KestaBthHelpers.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <cstring>

const SKestaBthTool g_stKestaBthTools[] = {
#define KESTA_BTH_TOOL(id, question) {id, #question, &CKestaBlueTooth_Base::question},
#include "platform-ui/bluetooth/KestaBthToolQuestions.def"
#undef KESTA_BTH_TOOL
};
const int g_iKestaBthToolCount = static_cast<int>(sizeof g_stKestaBthTools / sizeof g_stKestaBthTools[0]);

namespace {

// The pair result record: its remote device address.
constexpr int kPairRemoteAddress = 36;
constexpr int kPairAccomplished = 1;

int32_t wordOf(const unsigned char* record, int index)
{
    const unsigned char* p = record + 4 * index;
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

}  // namespace

int32_t CKestaBlueTooth_Base::m_bBriefUIMode = 1;

CKestaBlueTooth_Base::CKestaBlueTooth_Base(const char* caption, int port, int count,
                                           const _QUORCTRL_TABCONTROLITEM* items)
    : CTabControl(caption, count, items), m_iPort(port), m_pBthClient(bthClient())
{
}

CKestaClientOBJ_Bluetooth* CKestaBlueTooth_Base::bthClient()
{
    return g_pKestaClient ? dynamic_cast<CKestaClientOBJ_Bluetooth*>(g_pKestaClient->getBthClientOBJ()) : nullptr;
}

int CKestaBlueTooth_Base::isAbleClose(int)
{
    return 1;
}

int CKestaBlueTooth_Base::isDeviceExist()
{
    return m_pBthClient && m_pBthClient->isDeviceReady() ? 1 : 0;
}

int CKestaBlueTooth_Base::isAbleScanStart()
{
    CKestaResultOBJ_BTHScan* scan = m_pBthClient ? m_pBthClient->getScanRetOBJ() : nullptr;
    return isDeviceExist() && scan && !scan->isTestRunning() ? 1 : 0;
}

int CKestaBlueTooth_Base::isAbleScanStop()
{
    CKestaResultOBJ_BTHScan* scan = m_pBthClient ? m_pBthClient->getScanRetOBJ() : nullptr;
    return scan && scan->isTestRunning() ? 1 : 0;
}

int CKestaBlueTooth_Base::isAbleProbeServices()
{
    CKestaResultOBJ_BTHScan* scan = m_pBthClient ? m_pBthClient->getScanRetOBJ() : nullptr;
    return isDeviceExist() && scan && !scan->isTestRunning() && scan->getScanSelIndex() >= 0 ? 1 : 0;
}

int CKestaBlueTooth_Base::isAblePairStart()
{
    if (!isDeviceExist())
        return 0;
    CKestaResultOBJ_BTHPair* pair = m_pBthClient->getPairRetOBJ();
    CKestaResultOBJ_BTHScan* scan = m_pBthClient->getScanRetOBJ();
    return pair && !pair->isDevPaired() && !pair->isTestRunning() && scan && scan->getScanSelIndex() >= 0 ? 1 : 0;
}

int CKestaBlueTooth_Base::isAblePairStop()
{
    CKestaResultOBJ_BTHPair* pair = m_pBthClient ? m_pBthClient->getPairRetOBJ() : nullptr;
    const unsigned char* record = pair ? pair->getPairRetData() : nullptr;
    return record && wordOf(record, kPairAccomplished) && !pair->isDevPaired() && pair->isTestRunning() ? 1 : 0;
}

int CKestaBlueTooth_Base::isAbleUnpair()
{
    CKestaResultOBJ_BTHPair* pair = m_pBthClient ? m_pBthClient->getPairRetOBJ() : nullptr;
    return pair && pair->isDevPaired() ? 1 : 0;
}

int CKestaBlueTooth_Base::isAbleNetDialUp()
{
    return m_pBthClient ? isWithDialUpSrv(m_iPort) : 0;
}

int CKestaBlueTooth_Base::resetToolBox(int id)
{
    return g_pQUORMainFrame ? g_pQUORMainFrame->resetToolBox(id) : -1;
}

int CKestaBlueTooth_Base::isWithDialUpSrv(int, int* channel)
{
    if (channel)
        *channel = -1;
    CKestaClientOBJ_Bluetooth* client = bthClient();
    CKestaResultOBJ_BTHPair* pair = client ? client->getPairRetOBJ() : nullptr;
    if (!pair || !pair->isDevPaired())
        return 0;
    int found = -1;
    const int count = pair->getPairSrvRetValid();
    for (int i = 0; i < count && found < 0; ++i) {
        const auto* record = reinterpret_cast<const qo_sdpsrv_record*>(pair->getPairSrvRetData(i));
        int ch = -1;
        if (record && _bthsrv_is_dialupsrv(record, &ch))
            found = ch;
    }
    if (channel)
        *channel = found;
    return found >= 0 ? 1 : 0;
}

int CKestaBlueTooth_Base::applyPairToDialUpSetting(int port)
{
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
    CKestaProfile_NetSetup* profile = net ? net->getStoreOBJ_NetSetup() : nullptr;
    stIPC_DialUp_setup* dialup = profile ? profile->getPtr_DialUp() : nullptr;
    CKestaClientOBJ_Bluetooth* client = bthClient();
    CKestaResultOBJ_BTHPair* pair = client ? client->getPairRetOBJ() : nullptr;
    const unsigned char* record = pair ? pair->getPairRetData() : nullptr;
    int channel = -1;
    if (!record || !dialup || !isWithDialUpSrv(port, &channel))
        return -1;
    dialup->set_dial_link(0);
    dialup->set_rfcomm_channel(channel);
    dialup->set_bth_addr(record + kPairRemoteAddress);
    profile->forceOBJModified(1);
    return 0;
}
