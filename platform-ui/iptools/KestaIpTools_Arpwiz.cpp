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

// Filled when a tab is made: the texts are the loaded language's.
_QUORCTRL_TABCONTROLITEM g_stArpTabs[2];

const _QUORCTRL_TABCONTROLITEM* arpPageTabs()
{
    g_stArpTabs[0] = {CKestaIpTools_Arpwiz::IDC_SETUP, g_pSetupStr, -1};
    g_stArpTabs[1] = {CKestaIpTools_Arpwiz::IDC_RESULT, g_pResultStr, -1};
    return g_stArpTabs;
}

}  // namespace

CKestaIpTools_Arpwiz::CKestaIpTools_Arpwiz(const char* name, int port)
    : CKestaIpTools_Base(name, port, 2, arpPageTabs())
{
    m_pClient = m_pNetClient ? dynamic_cast<CKestaNetTestClient_arpwiz*>(m_pNetClient->getClient_arpwiz()) : nullptr;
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

int CKestaIpTools_Arpwiz::isAbleClose(int force)
{
    return force || !m_bRunning ? 1 : 0;
}

const char* CKestaIpTools_Arpwiz::getCloseTitle()
{
    return "Exit IP ARPWiz test?";
}

const char* CKestaIpTools_Arpwiz::getCloseInfo()
{
    return "IP ARPWiz test is still running. Are you sure want to exit?";
}

int CKestaIpTools_Arpwiz::onClose()
{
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
        return CKestaIpTools_Base::onTimer(id);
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

int CKestaIpTools_Arpwiz::updateResults()
{
    resetToolBox(-1);
    for (int id : {IDC_SETUP, IDC_RESULT})
        if (CWnd* sub = getChild(id))
            postWndMessage(sub, MSG_MAINTAIN, 0, 1);
    return 0;
}

int CKestaIpTools_Arpwiz::switchToResultTab()
{
    deleteSetupUI();
    createResultUI();
    setCurTabById(IDC_RESULT);
    return 0;
}

CStoreOBJ_base* CKestaIpTools_Arpwiz::getSavingOBJ(char* name, size_t size)
{
    if (name)
        std::snprintf(name, size, "%s", "ARP Wiz Result");
    return m_pClient ? m_pClient->getResultOBJ() : nullptr;
}

int CKestaIpTools_Arpwiz::saveResultBegin(CStoreOBJ_base* result, const char* name)
{
    CKestaIpTools_Base::saveResultBegin(result, name);
    if (auto* test = dynamic_cast<CKestaResult_IpTools*>(result))
        if (m_pSetup)
            test->setResult_meassetup(m_pSetup);
    return 0;
}

int CKestaIpTools_Arpwiz::createSetupUI()
{
    return kestaIpTestCreateSub(this, new CKestaIpTools_ArpwizSetup("Setup", m_iPortID, m_pClient), IDC_SETUP,
                                UIWORD_SUBTAB);
}

int CKestaIpTools_Arpwiz::deleteSetupUI()
{
    return deleteChildWindow(IDC_SETUP);
}

int CKestaIpTools_Arpwiz::createResultUI()
{
    return kestaIpTestCreateSub(this, new CKestaIpTools_ArpwizResult("Result", m_iPortID, m_pClient), IDC_RESULT,
                                UIWORD_SUBTAB);
}

int CKestaIpTools_Arpwiz::deleteResultUI()
{
    return deleteChildWindow(IDC_RESULT);
}

int CKestaIpTools_Arpwiz::onCreateChild()
{
    quorlog(2, "start ...");
    CKestaIpTools_Base::onCreateChild();
    int32_t shown = 0;
    kestaIpToolsGetUIWord(m_pUISettings, UIWORD_SUBTAB, &shown);
    if (shown == IDC_RESULT)
        createResultUI();
    else
        createSetupUI();
    setCurTabById(shown == IDC_RESULT ? IDC_RESULT : IDC_SETUP);
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    quorlog(2, "done!(ret=%d)", 0);
    return 0;
}

int CKestaIpTools_Arpwiz::onTabChangeNotify(int id, int index)
{
    const int current = getChild(IDC_SETUP) ? IDC_SETUP : getChild(IDC_RESULT) ? IDC_RESULT : 0;
    if (id == current)
        return 0;
    deleteSetupUI();
    deleteResultUI();
    if (id == IDC_SETUP)
        createSetupUI();
    else if (id == IDC_RESULT)
        createResultUI();
    else
        index = -1;
    setCurTabByIndex(index);
    return 0;
}
