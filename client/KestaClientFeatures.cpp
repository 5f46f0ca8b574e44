// CKestaClient: the features' hooks (VoIP, IPTV, Bluetooth, WiFi, data card).
#include "client/KestaClient.h"

#include "base/qolog.h"
#include "client/KestaClientOBJ_Bluetooth.h"
#include "client/KestaClientOBJ_DataGPS.h"
#include "client/KestaFeatureNetClients.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetClient_wifi.h"
#include "store/KestaIpRecords.h"

#include <cstring>

namespace {

enum class EFeature { voip, iptv, bluetooth, wifi };

// One name slot: the feature and store type it belongs to, and where it lies in a port's block of
// names.
struct SProfName {
    EFeature feature;
    // 0 matches any port.
    int32_t port;
    int32_t type;
    // In bytes from the start of the port's block.
    int32_t offset;
};

// Each row of the .def file becomes one entry. Its feature word must be an enumerator of EFeature,
// or the row does not compile.
constexpr SProfName kProfNames[] = {
#define KESTA_FEATURE_PROFNAME(feature, port, type, offset) {EFeature::feature, port, type, offset},
#include "client/KestaFeatureProfNames.def"
#undef KESTA_FEATURE_PROFNAME
};

// The first matching row decides, so a row for one port must stand before a port-0 row of the same
// feature and type to have an effect.
char* profNameOf(CKestaClient& root, EFeature feature, int port, int type)
{
    for (const SProfName& row : kProfNames) {
        if (row.feature != feature || row.type != type || (row.port && row.port != port))
            continue;
        // The offset is added only to a real block; if the port has none, the answer is null and
        // no further row is tried.
        char* block = root.getKestaPortProfNames(port);
        return block ? block + row.offset : nullptr;
    }
    return nullptr;
}

}  // namespace

char* CKestaClient::getPtr_ProfName_voip(int port, int type)
{
    return profNameOf(*this, EFeature::voip, port, type);
}

char* CKestaClient::getPtr_ProfName_iptv(int port, int type)
{
    return profNameOf(*this, EFeature::iptv, port, type);
}

char* CKestaClient::getPtr_ProfName_wifi(int port, int type)
{
    return profNameOf(*this, EFeature::wifi, port, type);
}

char* CKestaClient::getPtr_ProfName_bluetooth(int port, int type)
{
    return profNameOf(*this, EFeature::bluetooth, port, type);
}

// ---- Bluetooth ----

CKestaNetClient* CKestaClient::allocNetClientOBJ_bluetooth(int port)
{
    if (port == 1004)
        return new CKestaNetClient_bthdial();
    if (port == 1006)
        return new CKestaNetClient_bthpan();
    // Null tells the caller that the port is not one of this feature's.
    return nullptr;
}

CKestaClientOBJ_base* CKestaClient::allocBthClientOBJ()
{
    return new CKestaClientOBJ_Bluetooth();
}

int CKestaClient::onInitBthOBJs()
{
    // The assignment inside the condition makes the client only when there is none, so initOBJ
    // runs once per object, after the member is set.
    if (!m_pBthClient && (m_pBthClient = allocBthClientOBJ()))
        m_pBthClient->initOBJ(nullptr);
    return 0;
}

namespace {

// The dial-up status of a port's client when it hung up with a reason to
// dial again: word 0 clear, word 11 set.
bool wantsReDial(CKestaClient& root, int port, int mode)
{
    // Each step passes null on, so another mode, a missing client or a missing status all end in
    // false.
    CKestaNetClient* net = mode == KESTA_NETMODE_DIALUP ? root.getNetClientOBJ(port) : nullptr;
    CKestaResult_NetStat* status = net ? net->getStoreOBJ_NetStat() : nullptr;
    const stIPC_DialUp_result* dialup = status ? status->getPtr_DialUp() : nullptr;
    return dialup && dialup->reserved0() == 0 && dialup->hangup() != 0;
}

// The feature client of the port dials again in 10 s after such a hang-up.
template <class Feature>
int markReDial(Feature* feature, CKestaClient& root, int own, int port, int mode, int level, const char* text)
{
    // own is the port the feature serves: with own 1004, a change on port 1005 returns here, so a
    // hook may be called for any port.
    if (port != own || !feature || !wantsReDial(root, port, mode))
        return 0;
    // An absolute time, taken once at the hang-up; the feature client gets it together with the
    // flag.
    const qo_timeval due = CClientDueTime::after(10);
    feature->markFlagNetReDial(1, &due);
    quorlog(level, "%s", text);
    return 0;
}

}  // namespace

int CKestaClient::onNetConnectChange_bluetooth(int level, int port, int mode)
{
    // The cast gives null when there is no client or when an overridden allocBthClientOBJ made one
    // of another class; markReDial then does nothing.
    return markReDial(dynamic_cast<CKestaClientOBJ_Bluetooth*>(m_pBthClient), *this, 1004, port, mode, level,
                      "Bluetooth need reconnect in 10 seconds");
}

// ---- WiFi ----

CKestaNetClient* CKestaClient::allocNetClientOBJ_wifi(int port)
{
    return port == 1003 ? new CKestaNetClient_wifi() : nullptr;
}

// ---- data card ----

CKestaNetClient* CKestaClient::allocNetClientOBJ_ext1(int port)
{
    return port == 1005 ? new CKestaNetClient_datacard() : nullptr;
}

CKestaClientOBJ_base* CKestaClient::allocDataGPSClientOBJ()
{
    return new CKestaClientOBJ_DataGPS();
}

int CKestaClient::onInitDataGPSOBJs()
{
    // As for Bluetooth, an existing client is kept and not initialised again.
    if (!m_pDataGPSClient && (m_pDataGPSClient = allocDataGPSClientOBJ()))
        m_pDataGPSClient->initOBJ(nullptr);
    return 0;
}

int CKestaClient::onNetConnectChange_ext1(int port, int mode)
{
    // This hook gets no log level from its caller, so it passes a fixed 2.
    return markReDial(dynamic_cast<CKestaClientOBJ_DataGPS*>(m_pDataGPSClient), *this, 1005, port, mode, 2,
                      "Datacard need reconnect in 10 seconds");
}
