// The ARPWiz tab of the IP tools page.
#include "platform-ui/iptools/KestaIpTools_Arpwiz.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_arpwiz.h"
#include "platform-ui/iptools/KestaIpTestSteps.h"
#include "platform-ui/iptools/KestaIpToolsUiWords.h"
#include "platform-ui/iptools/KestaIpTools_ArpwizResult.h"
#include "platform-ui/iptools/KestaIpTools_ArpwizSetup.h"
#include "store/iptools/IpArpTable.h"
#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaResult_IpTools.h"
#include "store/strtable/QuorStrTable.h"

#include <arpa/inet.h>

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kCommand = 10113, kReport = 20111;
constexpr int kRequestSize = 36, kRecordSize = 48;
constexpr int kInfoBox = 30072, kInfoSeconds = 3;
constexpr DWORD kInfoFlags = 32;
constexpr int kTicksPerSecond = 100;
constexpr int kLongestTimeout = 99;

}  // namespace

CKestaIpTools_Arpwiz::CKestaIpTools_Arpwiz(const char* name, int port)
    : CKestaIpTestTab(name, port,
                      {IDC_SETUP, IDC_RESULT, g_pSetupStr, g_pResultStr, UIWORD_SUBTAB, "ARP Wiz Result",
                       "Exit IP ARPWiz test?", "IP ARPWiz test is still running. Are you sure want to exit?"})
{
    m_pClient = m_pNetClient ? dynamic_cast<CKestaNetTestClient_arpwiz*>(m_pNetClient->getClient_arpwiz()) : nullptr;
    m_pTestClient = m_pClient;
    if (m_pClient)
        m_pSetup = static_cast<stIPC_ARPWIZ_setup*>(m_pClient->getMeasSetupPtr());
    if (m_pSetup) {
        m_iFirst = m_pSetup->subbegin();
        m_iLast = m_pSetup->subend();
    }
}

int64_t CKestaIpTools_Arpwiz::rangeLimit(int port)
{
    CKestaNetClient* net = g_pKestaClient ? g_pKestaClient->getNetClientOBJ(port) : nullptr;
    const auto* status =
        net && net->isInIPv4Mode() ? static_cast<const stIPC_IPV4_result*>(net->getNetResultPtr(nullptr)) : nullptr;
    if (!status)
        return KESTA_ARPWIZ_MAX_RECORDS;
    uint32_t mask = 0;
    std::memcpy(&mask, status->ipmask(), 4);
    const int prefix = static_cast<int>(std::bitset<32>(mask).count());
    return std::min<int64_t>(int64_t{1} << (32 - prefix), KESTA_ARPWIZ_MAX_RECORDS);
}

int CKestaIpTools_Arpwiz::startTest()
{
    quorlog(2, "start ...");
    if (!m_pSetup || !m_pClient || m_bRunning)
        return -1;
    const int32_t first = m_pSetup->subbegin(), last = m_pSetup->subend();
    if (first > last) {
        quorlog(1, "range %d..%d reversed", first, last);
        return -1;
    }
    // A table of last - first + 1 records: in 64 bits, and never more
    // than the subnet or the table holds.
    const int64_t total = int64_t{last} - first + 1, limit = rangeLimit(m_iPortID);
    if (total > limit) {
        quorlog(1, "range %d..%d holds %lld addresses, at most %lld", first, last, static_cast<long long>(total),
                static_cast<long long>(limit));
        char text[160];
        std::snprintf(text, sizeof text, g_strArpwizRangeLimit, static_cast<int>(limit));
        popInfoDialog(kInfoBox, g_strInformation, text, 0, kInfoSeconds, this, kInfoFlags, 0);
        return -1;
    }
    m_pClient->resetArpRecords();
    kestaIpToolsSetUIWord(m_pUISettings, UIWORD_MANUAL, 0);
    kestaIpToolsSetUIWord(m_pUISettings, UIWORD_PAGE, 0);
    m_iFirst = first;
    m_iLast = last;
    m_iCurrent = first;
    m_bRunning = 1;
    startArpTest(m_iCurrent);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_Arpwiz::startArpTest(int subIndex)
{
    stIPC_ARPWIZ_request request{};
    request.set_run(1);
    request.set_subindex(subIndex);
    const int32_t timeout = m_pSetup ? m_pSetup->timeout() : 0;
    request.set_timeout(timeout);
    in_addr target{};
    SubIndex2Addr(m_iPortID, subIndex, &target);
    request.set_target(reinterpret_cast<const uint8_t*>(&target.s_addr));
    sendTestCommand(kCommand, m_iPortID, request.data(), kRequestSize, this);
    // Without a finished record the test would wait on this address for ever.
    killTimer(TIMER_WATCH);
    setTimer(TIMER_WATCH, (std::clamp(timeout, 0, kLongestTimeout) + WATCH_MARGIN_S) * kTicksPerSecond);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_Arpwiz::stopArpTest()
{
    stIPC_ARPWIZ_request request{};
    sendTestCommand(kCommand, m_iPortID, request.data(), kRequestSize, this);
    return 0;
}

int CKestaIpTools_Arpwiz::stopTest()
{
    if (m_bRunning)
        stopArpTest();
    m_bRunning = 0;
    killTimer(TIMER_WATCH);
    return 0;
}

int CKestaIpTools_Arpwiz::onClose()
{
    // Also when no test runs: the watchdog goes with the tab.
    stopTest();
    return CKestaIpTools_Base::onClose();
}

void CKestaIpTools_Arpwiz::nextAddress()
{
    killTimer(TIMER_WATCH);
    if (!m_bRunning)
        return;
    if (m_iCurrent >= m_iLast) {
        m_bRunning = 0;
        return;
    }
    ++m_iCurrent;
    startArpTest(m_iCurrent);
}

int CKestaIpTools_Arpwiz::onTestReport(int type, int port, void* data, int size)
{
    if (type != kReport || port != m_iPortID || !data || size < kRecordSize || !m_pClient)
        return 0;
    stIPC_ARPWIZ_record record{};
    std::memcpy(record.data(), data, kRecordSize);
    // At the record's own place: a late record never overwrites another row.
    const int64_t index = int64_t{record.subindex()} - m_iFirst;
    if (index >= 0 && index <= int64_t{m_iLast} - m_iFirst)
        m_pClient->addArpRecord(static_cast<int>(index), record.data());
    else
        quorlog(1, "record of sub-index %d outside %d..%d dropped", record.subindex(), m_iFirst, m_iLast);
    const bool finished = record.subindex() == m_iCurrent && record.busy() == 0;
    if (finished) {
        nextAddress();
        updateResults();
    }
    return 1;
}

int CKestaIpTools_Arpwiz::onTimer(int id)
{
    if (id != TIMER_WATCH)
        return CKestaIpTestTab::onTimer(id);
    killTimer(TIMER_WATCH);
    if (!m_bRunning || !m_pClient)
        return 0;
    quorlog(1, "no finished record of sub-index %d: no answer", m_iCurrent);
    stIPC_ARPWIZ_record record{};
    record.set_subindex(m_iCurrent);
    in_addr target{};
    SubIndex2Addr(m_iPortID, m_iCurrent, &target);
    record.set_dst_addr4(reinterpret_cast<const uint8_t*>(&target.s_addr));
    m_pClient->addArpRecord(m_iCurrent - m_iFirst, record.data());
    nextAddress();
    updateResults();
    return 0;
}

CWnd* CKestaIpTools_Arpwiz::allocSetupWnd()
{
    return new CKestaIpTools_ArpwizSetup("Setup", m_iPortID, m_pClient);
}

CWnd* CKestaIpTools_Arpwiz::allocResultWnd()
{
    return new CKestaIpTools_ArpwizResult("Result", m_iPortID, m_pClient);
}

int CKestaIpTools_Arpwiz::onCreateChild()
{
    quorlog(2, "start ...");
    CKestaIpTestTab::onCreateChild();
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}
