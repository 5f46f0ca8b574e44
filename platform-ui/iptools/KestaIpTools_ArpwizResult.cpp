// The result sub-tab of the ARPWiz tab.
#include "platform-ui/iptools/KestaIpTools_ArpwizResult.h"

#include "client/KestaNetTestClient_arpwiz.h"
#include "platform-ui/iptools/KestaIpTools_Arpwiz.h"
#include "store/iptools/IpBlocks.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

const SIpResultColumn kColumns[] = {
#define KESTA_RESULT_COLUMN(first, heading, share) {first, heading, share},
#include "platform-ui/iptools/KestaArpwizResultRows.def"
#undef KESTA_RESULT_COLUMN
};

}  // namespace

CKestaIpTools_ArpwizResult::CKestaIpTools_ArpwizResult(const char* name, int port, CKestaNetTestClient_arpwiz* client)
    : CKestaIpPagedResult(name, port,
                          {IDC_STATUS, IDC_PAGE, CKestaIpTools_Arpwiz::UIWORD_MANUAL, CKestaIpTools_Arpwiz::UIWORD_PAGE,
                           kColumns, static_cast<int>(std::size(kColumns))}),
      m_pClient(client)
{
}

int CKestaIpTools_ArpwizResult::pages()
{
    const int records = m_pClient ? m_pClient->getValidArpNum() : 0;
    return std::max((records + ROWS - 1) / ROWS, 1);
}

void CKestaIpTools_ArpwizResult::showRow(int row, int index)
{
    const int records = m_pClient ? m_pClient->getValidArpNum() : 0;
    char address[INET_ADDRSTRLEN] = "", time[24] = "", mac[24] = "";
    const auto* r = index < records && m_pClient
                        ? static_cast<const stIPC_ARPWIZ_record*>(m_pClient->getArpRecord(index))
                        : nullptr;
    if (r) {
        inet_ntop(AF_INET, r->dst_addr4(), address, sizeof address);
        if (r->host_resp() != 0) {
            std::snprintf(time, sizeof time, "%.3f", r->host_resp() * 0.001);
            const uint8_t* m = r->mac_addr();
            std::snprintf(mac, sizeof mac, "%02X:%02X:%02X:%02X:%02X:%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
        } else {
            mac[0] = '*';
            mac[1] = '\0';
        }
    }
    setCell(0, row, address);
    setCell(1, row, time);
    setCell(2, row, mac);
}

const char* CKestaIpTools_ArpwizResult::statusLine()
{
    const int records = m_pClient ? m_pClient->getValidArpNum() : 0;
    auto* tab = dynamic_cast<CKestaIpTools_Base*>(getParent());
    return records == 0                    ? g_strArpwizStat
           : tab && tab->isAbleStartTest() ? g_strArpwizStatFinished
                                           : g_strArpwizStatInProgress;
}
