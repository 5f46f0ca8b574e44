// CKestaIpTools_StatusVoIP_Status: the Status sub-tab (105) of the VoIP
// status area: start time (30), elapsed time (31) and the current event (32),
// built only once a test has a start time. Its timer (id 105, one second)
// counts the elapsed time up until the first tick after the stop.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>
#include <ctime>

class CKestaIpTools_StatusVoIP_Status : public CTabControl {
public:
    CKestaIpTools_StatusVoIP_Status(const char* name, int port);
    ~CKestaIpTools_StatusVoIP_Status() override;

    int onCreateChild() override;
    int onInitChild() override { return 0; }
    int onMaintain(int code) override;
    int onCommand(unsigned int, unsigned int, CWnd*) override { return 0; }
    int onTimer(int id) override;

    // "ET: %02d:%02d:%02d" of the seconds from start to end, the difference
    // taken in floating point and truncated.
    static void elapsedText(int32_t start, int32_t end, char* out, size_t size);

    static constexpr int IDC_START = 30, IDC_ELAPSED = 31, IDC_EVENT = 32, IDC_SERVER = 33;
    static constexpr int ID = 105;
    static constexpr int TIMER_TICKS = 100;

protected:
    const int32_t m_iPortID;
    bool m_bTimer = false;
};
