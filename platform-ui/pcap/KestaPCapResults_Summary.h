// CKestaPCapResults_Summary: the capture's state and totals from the
// result record on two pages (state, file and times; traffic), with a
// one-second timer that runs the elapsed time while a capture started from
// the capture page runs. The timer stops for good at its first tick
// without such a capture.
#pragma once

#include "platform-ui/pcap/KestaPCapResults_base.h"

#include <cstdint>

class CKestaPCapResults_Summary : public CKestaPCapResults_base {
public:
    static constexpr int IDC_STATE = 42;
    static constexpr int IDC_ELAPSED = 47;
    static constexpr int IDC_PAGE = 41;

    CKestaPCapResults_Summary(const char* name, int port) : CKestaPCapResults_base(name, port, 0, nullptr) {}

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    // 0, or -1 without a result record (11) or, with 0, a setup record (3).
    int onMaintain(int flag) override;
    int onTimer(int id) override;

    int getPageIndex() const { return m_iPage; }

    // The wall clock in seconds; tests put their own in place. The one
    // before.
    using Clock = int32_t (*)();
    static Clock setClock(Clock clock);

private:
    int createTracePage();
    int createTrafficPage();
    int createPage(int page);

    int32_t m_iPage = 0;
};
