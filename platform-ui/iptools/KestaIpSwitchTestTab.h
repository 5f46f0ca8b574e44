// CKestaIpSwitchTestTab: an IP test tab whose test is its setup block sent to
// the network daemon with the block's switch word on (to start) or off (to
// stop), and whose every report of the port is the test's last result, copied
// into the sub-client (ping, trace route). A report's state 3 or 4 is a
// running test. User-interface thread only.
#pragma once

#include "platform-ui/iptools/KestaIpTestTab.h"

template <class TClient, class TSetup, class TResult>
class CKestaIpSwitchTestTab : public CKestaIpTestTab {
public:
    // 1 for a report of the port taken, else 0.
    int onTestReport(int type, int port, void* data, int size) override
    {
        int taken = 0;
        if (!(size > 0 && !data) && type == m_test.report && port == m_iPortID && m_pClient) {
            m_pClient->addDataReport(port, type, data, size);
            const int status = m_pResult ? m_pResult->state() : 0;
            m_bRunning = status == 3 || status == 4 ? 1 : 0;
            updateResults();
            taken = 1;
        }
        return taken;
    }

    int stopTest() override
    {
        if (m_pSetup)
            send(0);
        m_bRunning = 0;
        return 0;
    }

protected:
    struct STest {
        int command;    // to the network daemon
        int report;     // from it
        int setupSize;  // of the block sent
    };

    // find: the port's sub-client of the test, of its network client.
    CKestaIpSwitchTestTab(const char* name, int port, const SIpTestTab& row, const STest& test,
                          TClient* (*find)(CKestaNetClient*))
        : CKestaIpTestTab(name, port, row), m_test(test), m_pClient(m_pNetClient ? find(m_pNetClient) : nullptr)
    {
        m_pTestClient = m_pClient;
        if (m_pClient) {
            m_pSetup = static_cast<TSetup*>(m_pClient->getMeasSetupPtr());
            m_pResult = static_cast<TResult*>(m_pClient->getMeasResultPtr());
        }
    }

    // The block with its switch word (and the other words as they stand).
    void send(int switchOn)
    {
        m_pSetup->set_switchon(switchOn);
        sendTestCommand(m_test.command, m_iPortID, m_pSetup, m_test.setupSize, this);
    }

    const STest m_test;
    TClient* const m_pClient;      // borrowed
    TSetup* m_pSetup = nullptr;    // borrowed
    TResult* m_pResult = nullptr;  // borrowed
};
