// The Net Wiz page's discovery test tab.
#include "platform-ui/iptools/KestaDarAda_Discovery.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaDarAdaClient_discover.h"
#include "client/KestaNetClient.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaDarAda_ResultDiscovery.h"
#include "platform-ui/iptools/KestaDarAda_SetupDiscovery.h"
#include "platform-ui/iptools/KestaIpToolsUiWords.h"
#include "store/KestaStore_Result.h"
#include "store/iptools/IpBlocks.h"
#include "store/records/RecordRows.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <new>

namespace {

constexpr int kCommand = 10121, kReport = 20120;
constexpr int kEthQuery = 10104, kEthReport = 20103, kEthReportSize = 28;
constexpr int kManagementPort = 1002;
constexpr int kInfoBox = 30072, kInfoSeconds = 2;
constexpr DWORD kInfoFlags = 0x20;
constexpr int kStatusRunning = 4, kStatusFailed = 5, kStatusPassed = 6;
// Request fields.
constexpr int kRunAt = 0, kBeginAt = 4, kEndAt = 20, kAddrWidth = 16, kMethodsAt = 84;

void putAddress(uint8_t* field, const char* text)
{
    if (text)
        std::memcpy(field, text, strnlen(text, kAddrWidth - 1));
}

// The dotted text of a subnet index; "0.0.0.0" without a network status.
void indexText(int port, int index, char* text, size_t size)
{
    in_addr a{};
    CKestaIpTools_Base::SubIndex2Addr(port, index, &a);
    if (!inet_ntop(AF_INET, &a, text, static_cast<socklen_t>(size)))
        std::snprintf(text, size, "0.0.0.0");
}

}  // namespace

void kestaDarAdaRequest(uint8_t* out, const char* begin, const char* end, uint16_t methods)
{
    std::memset(out, 0, KESTA_DARADA_REQUEST);
    record_put_le(out + kRunAt, 4, 1);
    putAddress(out + kBeginAt, begin);
    putAddress(out + kEndAt, end);
    record_put_le(out + kMethodsAt, 2, methods & 0x0F);
}

const char* kestaDarAdaPhaseText(int phase)
{
    switch (phase) {
#define KESTA_DARADA_PHASE(n, text) \
    case n:                         \
        return text;
#include "platform-ui/iptools/KestaDarAdaPhases.def"
#undef KESTA_DARADA_PHASE
    }
    return nullptr;
}

CKestaDarAda_Discovery::CKestaDarAda_Discovery(const char* name, int port)
    : CKestaIpTestTab(name, port,
                      {IDC_SETUP, IDC_RESULT, g_pSetupStr, g_pResultsStr, -1, "Net Wiz Discovery Result",
                       g_strCloseRunningDarAdaTitle,
                       // Longer than any string-table slot of its kind.
                       "Net Wiz Discovery test is still running. Are you sure you want to exit?"})
{
    m_pClient =
        m_pNetClient ? dynamic_cast<CKestaDarAdaClient_discover*>(m_pNetClient->getClient_nwdiscover()) : nullptr;
    m_pTestClient = m_pClient;
}

int CKestaDarAda_Discovery::startTest()
{
    quorlog(2, "start ...");
    if (g_pKestaClient && !g_pKestaClient->isNetConnected(m_iPortID)) {
        popInfoDialog(kInfoBox, g_strInformation, g_strIPTLConnectFirst, 0, kInfoSeconds, this, kInfoFlags, 0);
        quorlog(2, "done!(ret=%d)", 11);
        return -1;
    }
    if (!isAbleStartTest())
        return -1;
    auto* setup = m_pClient ? static_cast<stIPC_NWDISC_setup*>(m_pClient->getMeasSetupPtr()) : nullptr;
    if (!setup || setup->subnet_begin() > setup->subnet_end())
        return -1;
    m_pClient->cleanTestResult();
    if (m_iPortID == kManagementPort)
        sendTestCommand(kEthQuery, m_iPortID, nullptr, 0, this);
    char begin[INET_ADDRSTRLEN], end[INET_ADDRSTRLEN];
    indexText(m_iPortID, setup->subnet_begin(), begin, sizeof begin);
    indexText(m_iPortID, setup->subnet_end(), end, sizeof end);
    // Ping broadcast has no bit of its own.
    const uint16_t methods =
        (setup->arp() ? 1 : 0) | (setup->snmp() ? 2 : 0) | (setup->ping() ? 4 : 0) | (setup->netbios() ? 8 : 0);
    uint8_t request[KESTA_DARADA_REQUEST];
    kestaDarAdaRequest(request, begin, end, methods);
    sendTestCommand(kCommand, m_iPortID, request, KESTA_DARADA_REQUEST, this);
    kestaIpToolsSetUIWord(m_pUISettings, UIWORD_PAGECHOSEN, 0);
    kestaIpToolsSetUIWord(m_pUISettings, UIWORD_PAGE, 0);
    m_bRunning = 1;
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaDarAda_Discovery::stopTest()
{
    uint8_t stop[KESTA_DARADA_REQUEST] = {};
    sendTestCommand(kCommand, m_iPortID, stop, KESTA_DARADA_REQUEST, this);
    m_bRunning = 0;
    return 0;
}

int CKestaDarAda_Discovery::onTestReport(int type, int port, void* data, int size)
{
    int taken = 0;
    if (port == m_iPortID && m_pClient && !(size > 0 && !data)) {
        if (type == kEthReport && m_pNetClient) {
            m_pClient->addDataReport(port, type, data, size);
        } else if (type == kReport) {
            m_pClient->addDataReport(port, type, data, size);
            taken = 1;
            // Speed and duplex follow every discovery report, when the port
            // keeps a status.
            if (port == kManagementPort && m_pNetClient)
                if (const void* eth = m_pNetClient->getPortResultPtr(nullptr))
                    m_pClient->addDataReport(port, kEthReport, eth, kEthReportSize);
            // Only a discovery report moves the flag: the status answer comes
            // before the first one, while the result is still clear.
            m_bRunning = m_pClient->isNwDiscoverRunning() ? 1 : 0;
        }
    }
    if (!taken)
        return -1;
    updateResults();
    return 0;
}

CStoreOBJ_base* CKestaDarAda_Discovery::savingObject()
{
    const auto* result = m_pClient ? static_cast<const stIPC_NWDISC_result*>(m_pClient->getMeasResultPtr()) : nullptr;
    if (!result)
        return nullptr;
    const int status = result->status();
    return status == kStatusRunning || status == kStatusFailed || status == kStatusPassed ? m_pClient->getResultOBJ()
                                                                                          : nullptr;
}

int CKestaDarAda_Discovery::createSetupUI()
{
    deleteSetupUI();
    return placeChild(allocSetupWnd(), IDC_SETUP, WS_VISIBLE, g_stUIScheme.tabSubHBoxHeight);
}

CWnd* CKestaDarAda_Discovery::allocSetupWnd()
{
    return new (std::nothrow) CKestaDarAda_SetupDiscovery(g_pSetupStr, m_iPortID, m_pClient);
}

CWnd* CKestaDarAda_Discovery::allocResultWnd()
{
    return new (std::nothrow) CKestaDarAda_ResultDiscovery(g_pResultsStr, m_iPortID, m_pClient);
}
