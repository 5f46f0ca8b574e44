#include "client/KestaNetClient_wifi.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "store/StoreOBJ_base.h"
#include "store/StoreWire.h"
#include "store/features/KestaWifiRecords.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int32_t CKestaNetClient_wifi::NETWIFI_DBGLEVEL = -1;

namespace {

constexpr int kPort = 1003;

// A text field of the record into a setup field, cut and terminated.
void copyText(unsigned char* to, int toSize, const unsigned char* from, int fromSize)
{
    const size_t n = strnlen(reinterpret_cast<const char*>(from), static_cast<size_t>(fromSize));
    const size_t len = n < static_cast<size_t>(toSize - 1) ? n : static_cast<size_t>(toSize - 1);
    std::memset(to, 0, static_cast<size_t>(toSize));
    std::memcpy(to, from, len);
}

}  // namespace

CKestaNetClient_wifi::CKestaNetClient_wifi() : CKestaNetClient(kPort)
{
    NETWIFI_DBGLEVEL = quorlog_str2level(std::getenv("NETWIFI_DBGLEVEL"));
}

void CKestaNetClient_wifi::clearScan()
{
    m_iSelected = -1;
    std::memset(m_scanStatus, 0, sizeof m_scanStatus);
    std::memset(m_records, 0, sizeof m_records);
}

int CKestaNetClient_wifi::onInitOBJ(const void* init)
{
    CKestaNetClient::onInitOBJ(init);
    if (!m_pScanProf)
        m_pScanProf = allocStoreOf(kPort, 10210);
    clearScan();
    return 0;
}

int CKestaNetClient_wifi::onCleanOBJ()
{
    clearScan();
    cleanStoreOBJ(&m_pScanProf);
    return CKestaNetClient::onCleanOBJ();
}

int CKestaNetClient_wifi::getNetDevName(char* name, int* index)
{
    if (name)
        std::strcpy(name, "wlan0");
    if (index)
        *index = 0;
    return 0;
}

int32_t CKestaNetClient_wifi::scanWord(int index) const
{
    return qostore_get32(m_scanStatus + 4 * index);
}

int32_t CKestaNetClient_wifi::statusWord(int index) const
{
    return qostore_get32(m_status + 4 * index);
}

unsigned char* CKestaNetClient_wifi::getWiFiSetupPtr()
{
    // The WiFi profile's own block, so that a profile loaded by name is what
    // the next connect sends.
    if (auto* wifi = dynamic_cast<CKestaProfile_NetSetup_wifi*>(m_pNetSetup))
        return wifi->getPtr_WiFiPortSet()->wire;
    return m_pNetSetup ? m_setup : nullptr;
}

const unsigned char* CKestaNetClient_wifi::getWiFiStatusPtr() const
{
    return m_pNetStat ? m_status : nullptr;
}

int CKestaNetClient_wifi::isDevicePlugged()
{
    const int32_t* chassis = g_pKestaClient ? g_pKestaClient->getGlobalStatus_lumospec() : nullptr;
    return chassis && chassis[6] ? 1 : 0;
}

int CKestaNetClient_wifi::isWiFiAPConnected()
{
    return getWiFiStatusPtr() && statusWord(0) && statusWord(3) ? 1 : 0;
}

int CKestaNetClient_wifi::isAbleWiFiScanStart()
{
    return !scanWord(0) || !scanWord(1) ? 1 : 0;
}

int CKestaNetClient_wifi::isAbleWiFiScanStop()
{
    return scanWord(0) && scanWord(1) ? 1 : 0;
}

int CKestaNetClient_wifi::isAbleWiFiConnectAP()
{
    return getWiFiStatusPtr() && !statusWord(1) ? 1 : 0;
}

int CKestaNetClient_wifi::isAbleWiFiDisconnectAP()
{
    return getWiFiStatusPtr() && statusWord(0) && statusWord(1) ? 1 : 0;
}

int CKestaNetClient_wifi::isAbleNetConnect()
{
    return isWiFiAPConnected() && CKestaNetClient::isAbleNetConnect() ? 1 : 0;
}

int CKestaNetClient_wifi::isAbleNetDisconnect()
{
    return isNetConnected();
}

int CKestaNetClient_wifi::connectAP()
{
    unsigned char* setup = getWiFiSetupPtr();
    if (!isAbleWiFiConnectAP() || !setup)
        return -1;
    qostore_put32(setup, 1);
    sendTestCommand(10211, kPort, setup, KESTA_WIFI_SETUP_SIZE, nullptr);
    return 0;
}

int CKestaNetClient_wifi::disconnectAP()
{
    unsigned char* setup = getWiFiSetupPtr();
    if (!isAbleWiFiDisconnectAP() || !setup)
        return -1;
    if (isAbleNetDisconnect())
        netDisconnect(nullptr);
    qostore_put32(setup, 0);
    sendTestCommand(10211, kPort, setup, KESTA_WIFI_SETUP_SIZE, nullptr);
    return 0;
}

unsigned char* CKestaNetClient_wifi::getScanSetupPtr()
{
    return m_pScanProf ? static_cast<unsigned char*>(m_pScanProf->getStoreBuffPtr()) : nullptr;
}

const unsigned char* CKestaNetClient_wifi::getScanRecPtr(int index) const
{
    return index >= 0 && index < KESTA_WIFI_SCAN_RECORDS && index < scanWord(5) ? m_records[index] : nullptr;
}

int CKestaNetClient_wifi::getScanAPSelect() const
{
    return getScanRecPtr(m_iSelected) ? m_iSelected : -1;
}

int CKestaNetClient_wifi::setScanAPSelect(int index)
{
    if (getScanRecPtr(index))
        m_iSelected = index;
    else if (index < 0)
        m_iSelected = -1;
    return getScanAPSelect();
}

int CKestaNetClient_wifi::applySetup_ScanSel2PortSet()
{
    const unsigned char* record = getScanRecPtr(getScanAPSelect());
    unsigned char* setup = getWiFiSetupPtr();
    if (!record || !setup)
        return -1;
    std::memcpy(setup + 4, record, 8);
    copyText(setup + 12, 32, record + 8, 32);
    copyText(setup + 44, 8, record + 40, 40);
    const int32_t encrypted = qostore_get32(record + 84);
    qostore_put32(setup + 52, encrypted);
    if (encrypted)
        copyText(setup + 56, 8, record + 88, 8);
    else
        copyText(setup + 56, 8, reinterpret_cast<const unsigned char*>("Off"), 4);
    qostore_put32(setup + 64, 0);
    return 0;
}

int CKestaNetClient_wifi::addDataReport(int port, int type, const void* data, int size)
{
    CKestaNetClient::addDataReport(port, type, data, size);
    const auto* p = static_cast<const unsigned char*>(data);
    if (port != kPort || !p)
        return 0;
    if (type == 20210 && size >= KESTA_WIFI_SCAN_STATUS_SIZE) {
        std::memcpy(m_scanStatus, p, sizeof m_scanStatus);
        quorlog(NETWIFI_DBGLEVEL, "WiFi scan report recorded!");
        const int32_t index = scanWord(6);
        if (scanWord(0) && scanWord(5) >= 1 && index >= 1 && index <= KESTA_WIFI_SCAN_RECORDS) {
            std::memcpy(m_records[index - 1], p + KESTA_WIFI_SCAN_HEADER_SIZE, KESTA_WIFI_SCAN_RECORD_SIZE);
            quorlog(NETWIFI_DBGLEVEL, "WiFi scan record(index=%d) recorded!", static_cast<int>(index - 1));
        }
    } else if (type == 20211 && size >= KESTA_WIFI_STATUS_SIZE && getWiFiStatusPtr()) {
        quorlog(NETWIFI_DBGLEVEL, "WiFi connect report recorded!");
        std::memcpy(m_status, p, sizeof m_status);
    }
    return 0;
}

int CKestaNetClient_wifi::onNetStatMaintain()
{
    CKestaNetClient::onNetStatMaintain();
    if (isNetConnected() && !isWiFiAPConnected()) {
        quorlog(NETWIFI_DBGLEVEL, "disconnect network because WiFi is Disconnected.");
        netDisconnect(nullptr);
    }
    return 0;
}
