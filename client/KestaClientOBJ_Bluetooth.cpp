#include "client/KestaClientOBJ_Bluetooth.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaResultOBJ_BTHList.h"
#include "store/KestaUnitOptions.h"
#include "store/StoreOBJ_base.h"
#include "store/StoreWire.h"

#include <cstdlib>
#include <cstring>

int32_t CKestaClientOBJ_Bluetooth::BTHOBJ_DBGLEVEL = -1;

namespace {

constexpr int kPort = 1004;
// The pair setup: with-key flag, device address, link key.
constexpr int kWithKey = 4;
constexpr int kPairAddress = 12;
constexpr int kLinkKey = 32;
constexpr int kLinkKeySize = 16;
// The device status: the adapter's interface kind, 0 for none.
constexpr int kStatusKind = 12;
// The pair record.
constexpr int kRecordKeyFlag = 8;
constexpr int kRecordKey = 76;
// The setup command's texts.
constexpr int kSetupName = 8;
constexpr int kSetupCode = 264;
constexpr int kNameSize = 256;

int level(int more)
{
    return CKestaClientOBJ_Bluetooth::BTHOBJ_DBGLEVEL < 0 ? -1 : CKestaClientOBJ_Bluetooth::BTHOBJ_DBGLEVEL + more;
}

}  // namespace

CKestaClientOBJ_Bluetooth::CKestaClientOBJ_Bluetooth() : CKestaClientOBJ_base(kPort)
{
    BTHOBJ_DBGLEVEL = quorlog_str2level(std::getenv("BTHOBJ_DBGLEVEL"));
}

CKestaClientOBJ_Bluetooth::~CKestaClientOBJ_Bluetooth()
{
    cleanSubOBJ(&m_pScanRet);
    cleanSubOBJ(&m_pPairRet);
    cleanStoreOBJ(&m_pScanProf);
    cleanStoreOBJ(&m_pPairProf);
}

int CKestaClientOBJ_Bluetooth::onInitOBJ(const void* init)
{
    CKestaClientOBJ_base::onInitOBJ(init);
    if (!m_pScanProf)
        m_pScanProf = allocStoreOf(kPort, 10500);
    if (!m_pPairProf)
        m_pPairProf = allocStoreOf(kPort, 10501);
    m_bEnabled = 1;
    std::memset(m_status, 0, sizeof m_status);
    if (!m_pScanRet) {
        m_pScanRet = new CKestaResultOBJ_BTHScan(kPort);
        m_pScanRet->initOBJ(nullptr);
    }
    if (!m_pPairRet) {
        m_pPairRet = new CKestaResultOBJ_BTHPair(kPort);
        m_pPairRet->initOBJ(nullptr);
    }
    switchDeviceService();
    return 0;
}

int CKestaClientOBJ_Bluetooth::onCleanOBJ()
{
    cleanSubOBJ(&m_pScanRet);
    cleanSubOBJ(&m_pPairRet);
    cleanStoreOBJ(&m_pScanProf);
    cleanStoreOBJ(&m_pPairProf);
    return CKestaClientOBJ_base::onCleanOBJ();
}

unsigned char* CKestaClientOBJ_Bluetooth::getSetupPtr_Scan()
{
    return m_pScanProf ? static_cast<unsigned char*>(m_pScanProf->getStoreBuffPtr()) : nullptr;
}

unsigned char* CKestaClientOBJ_Bluetooth::getSetupPtr_Pair()
{
    return m_pPairProf ? static_cast<unsigned char*>(m_pPairProf->getStoreBuffPtr()) : nullptr;
}

CKestaProfile_NetSetup* CKestaClientOBJ_Bluetooth::getProfile_NetSetup()
{
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(kPort) : nullptr;
    return net ? net->getStoreOBJ_NetSetup() : nullptr;
}

int CKestaClientOBJ_Bluetooth::getDeviceDefs(char* name, char* code)
{
    if (name)
        name[0] = '\0';
    if (code)
        code[0] = '\0';
    if (!g_pKestaUnitOptions)
        return -1;
    g_pKestaUnitOptions->getBthDevDefs(name, code);
    return 0;
}

int CKestaClientOBJ_Bluetooth::enableDevice(int flag)
{
    m_bEnabled = flag ? 1 : 0;
    return m_bEnabled;
}

int CKestaClientOBJ_Bluetooth::isDeviceReady()
{
    return m_bPlugged && qostore_get32(m_status + 8) ? 1 : 0;
}

int CKestaClientOBJ_Bluetooth::isDevicePaired()
{
    return m_pPairRet && m_pPairRet->isDevPaired() ? 1 : 0;
}

int CKestaClientOBJ_Bluetooth::isNeedDevSetup()
{
    return m_bPlugged && !isDeviceReady() ? 1 : 0;
}

int CKestaClientOBJ_Bluetooth::markFlagDevRePair(int flag, const qo_timeval* due)
{
    m_rePair.mark(flag, due);
    return 0;
}

int CKestaClientOBJ_Bluetooth::markFlagNetReDial(int flag, const qo_timeval* due)
{
    m_reDial.mark(flag, due);
    return 0;
}

int CKestaClientOBJ_Bluetooth::isNeedDevRePair()
{
    return m_rePair.isNeeded();
}

int CKestaClientOBJ_Bluetooth::isNeedNetReDial()
{
    return m_reDial.isNeeded();
}

int CKestaClientOBJ_Bluetooth::applyScanSelToPairSetting()
{
    unsigned char* setup = getSetupPtr_Pair();
    const unsigned char* selected =
        m_pScanRet && setup ? m_pScanRet->getScanRetData(m_pScanRet->getScanSelIndex()) : nullptr;
    if (selected)
        std::memcpy(setup + kPairAddress, selected + 32, 6);
    return 0;
}

int CKestaClientOBJ_Bluetooth::setupDevice()
{
    if (m_bEnabled || m_bPlugged) {
        unsigned char command[KESTA_BTH_SETUP_SIZE] = {};
        qostore_put32(command, m_bEnabled);
        char name[kNameSize] = "", code[kNameSize] = "";
        getDeviceDefs(name, code);
        std::memcpy(command + kSetupName, name, std::strlen(name) < 255 ? std::strlen(name) : 255);
        std::memcpy(command + kSetupCode, code, std::strlen(code) < 255 ? std::strlen(code) : 255);
        sendTestCommand(10500, 0, command, sizeof command, nullptr);
    }
    if (m_bServiceRunning && !m_bEnabled && !m_bPlugged)
        switchDeviceService();
    return 0;
}

int CKestaClientOBJ_Bluetooth::sendPairSetup(int type, CWnd* reply)
{
    unsigned char* setup = getSetupPtr_Pair();
    if (m_pPairRet) {
        m_pPairRet->cleanOBJ();
        m_pPairRet->initOBJ(nullptr);
    }
    if (!setup)
        return -1;
    sendTestCommand(type, 0, setup, KESTA_BTH_PAIRSETUP_SIZE, reply);
    return 0;
}

int CKestaClientOBJ_Bluetooth::pairDevice(CWnd* reply, int clearKey)
{
    unsigned char* setup = getSetupPtr_Pair();
    if (setup && clearKey)
        qostore_put32(setup + kWithKey, 0);
    if (sendPairSetup(10503, reply) == 0)
        quorlog(level(0), "bluetooth device pair command(with_key=%d) have been sent!",
                static_cast<int>(qostore_get32(setup + kWithKey)));
    return 0;
}

int CKestaClientOBJ_Bluetooth::unpairDevice(CWnd* reply)
{
    if (sendPairSetup(10505, reply) == 0)
        quorlog(level(0), "bluetooth device unpair command have been sent!");
    return 0;
}

int CKestaClientOBJ_Bluetooth::stopPairDevice()
{
    unsigned char zeros[KESTA_BTH_PAIRSETUP_SIZE] = {};
    sendTestCommand(10504, 0, zeros, sizeof zeros, nullptr);
    quorlog(level(0), "stop bluetooth device pair/unpair command have been sent!");
    return 0;
}

int CKestaClientOBJ_Bluetooth::switchDeviceService()
{
    return 0;
}

int CKestaClientOBJ_Bluetooth::addDataReport(int port, int type, const void* data, int size)
{
    const int plugged = isDevicePlugged(), ready = isDeviceReady(), paired = isDevicePaired();
    if (type == 20000 && data && size >= 216) {
        quorlog(level(2), "record system maintain result.");
    } else if (type == 20500 && data && size >= KESTA_BTH_STATUS_SIZE) {
        quorlog(level(1), "record device setup result.");
        std::memcpy(m_status, data, sizeof m_status);
        // The report names the adapter it sees: none (0) means unplugged.
        m_bPlugged = qostore_get32(m_status + kStatusKind) ? 1 : 0;
    } else if (type == 20502 && m_pScanRet) {
        quorlog(level(0), "record device scan result.");
        m_pScanRet->addDataReport(port, type, data, size);
    } else if (type == 20503 && m_pPairRet) {
        quorlog(level(0), "record device pair result.");
        m_pPairRet->addDataReport(port, type, data, size);
    }
    if (isDevicePlugged() != plugged)
        onDevicePlugChange(isDevicePlugged());
    if (isDeviceReady() != ready)
        onDeviceReadyChange(isDeviceReady());
    if (isDevicePaired() != paired)
        onDevicePairChange(isDevicePaired());
    unsigned char* setup = getSetupPtr_Pair();
    const auto* record = static_cast<const unsigned char*>(data);
    if (isDevicePaired() && type == 20503 && record && size >= KESTA_BTH_PAIR_SIZE && setup &&
        qostore_get32(record + kRecordKeyFlag)) {
        quorlog(level(0), "record pair link key.");
        qostore_put32(setup + kWithKey, 1);
        std::memcpy(setup + kLinkKey, record + kRecordKey, kLinkKeySize);
        m_pPairProf->forceOBJModified(1);
    }
    return 0;
}

int CKestaClientOBJ_Bluetooth::onDevicePlugChange(int plugged)
{
    quorlog(level(0), plugged ? "Bluetooth device plugged!" : "Bluetooth device removed!");
    return 0;
}

int CKestaClientOBJ_Bluetooth::onDeviceReadyChange(int ready)
{
    quorlog(level(0), "start(bDevReady=%d) ...", ready);
    if (!ready && isDevicePaired()) {
        quorlog(level(0), "try to unpair formerly paired connection.");
        unpairDevice(nullptr);
        markFlagDevRePair(1, nullptr);
    } else if (ready) {
        m_rePair.notBefore(2);
    }
    quorlog(level(0), "done!");
    return 0;
}

int CKestaClientOBJ_Bluetooth::onDevicePairChange(int paired)
{
    quorlog(level(0), "start(bDevPaired=%d) ...", paired);
    if (paired)
        m_reDial.notBefore(15);
    quorlog(level(0), "done!");
    return 0;
}
