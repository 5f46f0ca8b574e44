/*
 * Builds and tears down the root of the client objects and hands out pointers into the state it
 * holds. The constructor publishes where the daemons' addresses are kept; onInitOBJ then fills
 * them in and makes the store manager, the unit options, the store objects and the feature
 * clients, the later steps relying on the earlier ones. onCleanOBJ takes away only the clients, so
 * a later onInitOBJ finds the rest in place, and the destructor frees the member objects that
 * remain. The getters at the end give null while the object behind them is missing.
 */
#include "client/KestaClient.h"

#include "base/qolog.h"
#include "client/KestaClientOBJ_LumoPanel.h"
#include "client/KestaNetClient.h"
#include "client/KestaProfile_Global_kestaclient.h"
#include "client/KestaSampleTestClient.h"
#include "client/LumoClientOBJ_ModsList.h"
#include "store/KestaStoreManager.h"
#include "store/KestaUnitOptions.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <cstring>
#include <memory>

CKestaClient* g_pKestaClient = nullptr;
CKestaStoreManager* g_pKestaStoreManager = nullptr;
CKestaClientOBJ_base* g_pLumoClientPanel = nullptr;
CKestaClientOBJ_base* g_pLumoClientModes = nullptr;

namespace {

sockaddr_in loopback(uint16_t port)
{
    sockaddr_in a;
    std::memset(&a, 0, sizeof a);
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// The texts of the about block, each cut inside its field: what a daemon
// reports is read only within the fields.
const struct {
    int offset;
    // Counts the terminating zero, which goes into the field's last byte.
    int size;
} kAboutTexts[] = {
    {KESTA_ABOUT_SUPPORT_URL, 128},   {KESTA_ABOUT_SUPPORT_LINE, 64}, {KESTA_ABOUT_VENDOR, 64},
    {KESTA_ABOUT_ROOTFS_VERSION, 64}, {KESTA_ABOUT_SW_VERSION, 64},   {KESTA_ABOUT_SERIAL, 64},
    {KESTA_ABOUT_BOARD_VERSION, 64},  {KESTA_ABOUT_REVE_MARK, 10},
};

constexpr int kReportBuffer = 1400;
constexpr int kAboutTimeout = 1000000;  // µs

}  // namespace

int32_t CKestaClient::g_iAppIndex = 0;
int32_t CKestaClient::g_bVerbose = 0;
int32_t CKestaClient::g_iPowerRatioLow = 10;
int32_t CKestaClient::g_iPowerRatioShort = 5;
stKesta_global_setting* CKestaClient::g_buffGlobalSetting = nullptr;
// Port 0 lets the system pick a free port if a socket is bound to this address.
sockaddr_in CKestaClient::g_stClientAddr = loopback(0);
sockaddr_in CKestaClient::g_stEngineAddr = loopback(6001);
sockaddr_in CKestaClient::g_stNetworkAddr = loopback(6011);
int32_t CKestaClient::KESTAAPPS_DBGLEVEL = -1;

// The parentheses after the record's type zero its plain words, so they read 0 until a report
// fills them.
CKestaClient::CKestaClient() : CKestaClientOBJ_base(0), m_pGlobalStatus(new stKesta_global_status())
{
    // The list head must be set up before a client is added or the destructor walks the list.
    clientlist_init(&m_stNetList);
    KESTAAPPS_DBGLEVEL = quorlog_str2level(std::getenv("KESTAAPPS_DBGLEVEL"));
    // Pointers are published, not copies, so addresses that onInitOBJ writes later are seen
    // through them too.
    CClientOBJ_base::g_pClientAddr = &g_stClientAddr;
    CClientOBJ_base::g_pEngineAddr = &g_stEngineAddr;
    CClientOBJ_base::g_pNetworkAddr = &g_stNetworkAddr;
}

// The loop asks for the last client anew on each pass and ends when List2OBJ gives null, so it
// relies on cleanSubOBJ unlinking the object it is given.
CKestaClient::~CKestaClient()
{
    // What the frame's cleaning left, without a word to the daemons; then
    // the objects that otherwise live as long as the process.
    while (CClientOBJ_base* last = List2OBJ(m_stNetList.pPrev, &m_stNetList))
        cleanSubOBJ(&last);
    cleanSubOBJ(&m_pBthClient);
    cleanSubOBJ(&m_pDataGPSClient);
    cleanSubOBJ(&m_pBinSampleTestClient);
    cleanSubOBJ(&m_pXmlSampleTestClient);
    cleanStoreOBJ(&m_pStore_KestaAllProfNames);
    cleanStoreOBJ(&m_pStore_GlobalSetting);
    cleanStoreOBJ(&m_pStore_RemoteAccess);
    cleanStoreOBJ(&m_pStore_AdvSave);
    delete m_pGlobalStatus;
}

// Can run again after onCleanOBJ: objects are made only where the pointer is still null, so those
// kept from an earlier run are used again.
int CKestaClient::onInitOBJ(const void* init)
{
    quorlog(KESTAAPPS_DBGLEVEL, "start ...");
    CKestaClientOBJ_base::onInitOBJ(init);
    // Without a record, the flags and addresses keep the values they had.
    if (const auto* args = static_cast<const stKestaClient_InitArgs*>(init)) {
        m_bWithNetwork = args->withNetwork;
        m_iSecondFlag = args->secondFlag;
        if (args->client)
            g_stClientAddr = *args->client;
        if (args->engine)
            g_stEngineAddr = *args->engine;
        if (args->network)
            g_stNetworkAddr = *args->network;
    }
    if ((ntohl(g_stEngineAddr.sin_addr.s_addr) >> 24) != 127) {
        char host[INET_ADDRSTRLEN] = "?";
        inet_ntop(AF_INET, &g_stEngineAddr.sin_addr, host, sizeof host);
        quorlog(1,
                "engine daemon at %s is not on loopback: its commands (remote-access passwords among them) cross "
                "the network unprotected",
                host);
    }
    // Comes before onInitOptionOBJ, which gets the options object from this manager.
    if (!g_pKestaStoreManager)
        g_pKestaStoreManager = allocStoreManager();
    if (!g_pLumoClientPanel)
        g_pLumoClientPanel = allocLumoPanelOBJ();
    if (!g_pLumoClientModes)
        g_pLumoClientModes = allocLumoModsListOBJ();
    // The result is not looked at, so an engine daemon that does not answer delays the start by
    // the query's timeout but does not stop it.
    onInitOptionOBJ();
    if (g_pKestaStoreManager) {
        g_pKestaStoreManager->initManager();
        if (!m_pStore_KestaAllProfNames)
            m_pStore_KestaAllProfNames = g_pKestaStoreManager->allocStoreOBJ(0, 10010);
        if (!m_pStore_RemoteAccess)
            m_pStore_RemoteAccess = g_pKestaStoreManager->allocStoreOBJ(0, 10031);
        if (!m_pStore_AdvSave)
            m_pStore_AdvSave = g_pKestaStoreManager->allocStoreOBJ(0, 10032);
    }
    // A shared block has to be in g_buffGlobalSetting by now to be used: this object is made once
    // and stays through onCleanOBJ.
    if (!m_pStore_GlobalSetting)
        m_pStore_GlobalSetting = new CKestaProfile_Global_kestaclient(g_buffGlobalSetting);
    // Unlike the sample clients below, the chassis objects get initOBJ on every run, also when
    // they were made earlier.
    for (CKestaClientOBJ_base* chassis : {g_pLumoClientPanel, g_pLumoClientModes})
        if (chassis)
            chassis->initOBJ(nullptr);
    // Loops over the addresses of the members, so a new client is stored in the member itself.
    // Comparing the address picks the class, and the cast gives both branches one common type.
    for (auto* slot : {&m_pBinSampleTestClient, &m_pXmlSampleTestClient}) {
        if (!*slot) {
            *slot = slot == &m_pBinSampleTestClient
                        ? static_cast<CKestaClientOBJ_base*>(new CKestaBinSampleTestClient())
                        : new CKestaXmlSampleTestClient();
            (*slot)->initOBJ(nullptr);
        }
    }
    onInitBthOBJs();
    onInitDataGPSOBJs();
    onInitNetOBJs();
    quorlog(KESTAAPPS_DBGLEVEL, "done!(ret=%d)", 0);
    return 0;
}

// Relies on cleanSubOBJ setting each pointer to null: the next onInitOBJ makes a client only for a
// null pointer, and the destructor cleans the same members again.
int CKestaClient::onCleanOBJ()
{
    cleanNetOBJs();
    onCleanBthOBJs();
    onCleanDataGPSOBJs();
    cleanSubOBJ(&m_pBinSampleTestClient);
    cleanSubOBJ(&m_pXmlSampleTestClient);
    return CKestaClientOBJ_base::onCleanOBJ();
}

// Asks the engine daemon for its about block and falls back to selfInit when that fails. The codes
// 11 and 101 appear only in the log; the caller gets -1 for both.
int CKestaClient::onInitOptionOBJ()
{
    quorlog(KESTAAPPS_DBGLEVEL, "start ...");
    int ret = 0;
    if (!g_pKestaUnitOptions && g_pKestaStoreManager)
        g_pKestaUnitOptions = g_pKestaStoreManager->allocOptionOBJ();
    CKestaUnitOptions* options = g_pKestaUnitOptions;
    if (!options) {
        ret = 11;
    } else {
        std::unique_ptr<unsigned char[]> buffer(new unsigned char[kReportBuffer]);
        int type = 0, port = 0, size = 0;
        void* payload = nullptr;
        // A report of another type, or one shorter than KESTA_ABOUT_SIZE, counts as none. The size
        // test has to pass before the memcpy below, which reads that many bytes.
        if (sendrecvIPCTunnel(KESTAAPPS_DBGLEVEL, kAboutTimeout, 10009, 0, nullptr, 0, buffer.get(), kReportBuffer,
                              &type, &port, &payload, &size) == 0 &&
            type == 20009 && size >= KESTA_ABOUT_SIZE) {
            quorlog(KESTAAPPS_DBGLEVEL, "Good, about info query report received!");
            unsigned char about[KESTA_ABOUT_SIZE];
            std::memcpy(about, payload, sizeof about);
            // Ends each text inside its own field, so one that fills it cannot run on into the
            // next. The 10-byte field gets its zero at offset + 9 and keeps at most nine
            // characters.
            for (const auto& t : kAboutTexts)
                about[t.offset + t.size - 1] = '\0';
            options->init(about);
        } else {
            quorlog(1, "init option object by engine about report failed!");
            ret = 101;
        }
    }
    if (ret != 0) {
        quorlog(0, "init unit option object failed!(ret=%d)", ret);
        // Null after code 11, when there is no object to fill; after 101 the object exists and
        // composes the identity itself.
        if (options)
            options->selfInit();
    }
    quorlog(KESTAAPPS_DBGLEVEL, "done!(ret=%d)", ret);
    return ret == 0 ? 0 : -1;
}

CKestaStoreManager* CKestaClient::allocStoreManager()
{
    return new CKestaStoreManager();
}

// clang-format off
CKestaClientOBJ_base* CKestaClient::allocLumoPanelOBJ() { return new CKestaClientOBJ_LumoPanel(); }
CKestaClientOBJ_base* CKestaClient::allocLumoModsListOBJ() { return new CLumoClientOBJ_ModsList(); }
int CKestaClient::isPortInTest(int) { return 0; }
int CKestaClient::onInitNetOBJs() { return 0; }
int CKestaClient::onCleanBthOBJs() { return cleanSubOBJ(&m_pBthClient); }
int CKestaClient::onNetConnectChange_wifi(int, int, int) { return 0; }
int CKestaClient::onCleanDataGPSOBJs() { return cleanSubOBJ(&m_pDataGPSClient); }
// clang-format on

int CKestaClient::onHealthCheckMaintain()
{
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    // Without a panel, or without a port set for g_iAppIndex, nothing is counted and the result is
    // still 0.
    if (CKestaClientOBJ_LumoPortSet* set = panel ? panel->findSubOBJ_PortSet(g_iAppIndex, nullptr) : nullptr)
        set->addHealthCheck();
    return 0;
}

int CKestaClient::setResetCause(int code)
{
    CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
    if (CKestaClientOBJ_LumoPortSet* set = panel ? panel->findSubOBJ_PortSet(g_iAppIndex, nullptr) : nullptr)
        set->setResetCause(code);
    return 0;
}

int CKestaClient::isWithHW_FPGAManPort()
{
    // Also 0 before the options object exists, so an answer taken before onInitOptionOBJ says
    // nothing about the unit.
    return g_pKestaUnitOptions && g_pKestaUnitOptions->isGormSeries() ? 1 : 0;
}

// Validity is asked on each call, so callers should fetch the pointer anew and test it for null.
stKesta_global_setting* CKestaClient::getGlobalSetting()
{
    if (!m_pStore_GlobalSetting || !m_pStore_GlobalSetting->isOBJValid())
        return nullptr;
    return static_cast<stKesta_global_setting*>(m_pStore_GlobalSetting->getStoreBuffPtr());
}

stKesta_global_lumospec* CKestaClient::getGlobalSetting_lumospec()
{
    stKesta_global_setting* settings = getGlobalSetting();
    // Points into the settings block itself; a write through it changes that block.
    return settings ? &settings->lumospec : nullptr;
}

stIPC_powerstat_status* CKestaClient::getGlobalStatus_power()
{
    // Points into the root's own record, which the destructor deletes, so it must not be used
    // after the root is gone.
    return m_pGlobalStatus ? &m_pGlobalStatus->power : nullptr;
}

int32_t* CKestaClient::getGlobalStatus_lumospec()
{
    return m_pGlobalStatus ? m_pGlobalStatus->lumospec : nullptr;
}

// Tests only that the object exists, not isOBJValid as getPtr_AdvSaveSetting does.
stKesta_profs_setting* CKestaClient::getPtr_KestaAllProfNames()
{
    return m_pStore_KestaAllProfNames
               ? static_cast<stKesta_profs_setting*>(m_pStore_KestaAllProfNames->getStoreBuffPtr())
               : nullptr;
}

stKesta_Result_ADVInfo* CKestaClient::getPtr_AdvSaveSetting()
{
    if (!m_pStore_AdvSave || !m_pStore_AdvSave->isOBJValid())
        return nullptr;
    return static_cast<stKesta_Result_ADVInfo*>(m_pStore_AdvSave->getStoreBuffPtr());
}
