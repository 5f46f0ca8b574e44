// CKestaPacketCaptureResults: the Results tab of the packet capture page, a
// container of the Summary (201), Trace (202) and Frame Details (203) tabs.
// Only the shown tab's window exists; the page's maintain message after a
// report goes on to Summary and Trace.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>

class CKestaPacketCaptureResults : public CTabControl {
public:
    static constexpr int TAB_SUMMARY = 201;
    static constexpr int TAB_TRACE = 202;
    static constexpr int TAB_FRAMES = 203;

    CKestaPacketCaptureResults(const char* name, int port);

    int onCreateChild() override;
    int onTabChangeNotify(int id, int index) override;
    // The maintain message with 1 to Summary and Trace when shown; 0.
    int onMaintain(int code) override;
    int onCommand(unsigned int, unsigned int, CWnd*) override { return 0; }

    // ---- in slot order; create: 0, or -1 (step 11) ----
    virtual int createSummaryUI();
    virtual int deleteSummaryUI();
    virtual int createTraceUI();
    virtual int deleteTraceUI();
    virtual int createFramesUI();
    virtual int deleteFramesUI();

    int getPortID() const { return m_iPort; }

private:
    int32_t m_iPort;
};
