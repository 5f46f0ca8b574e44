// CKestaIpTools_TraceVoIP: the Trace sub-tab (103) of the VoIP tab in the
// IP-phone mode: the daemon's signalling messages, seven headers a page
// (rows 1000-1006, "%d.%s") with a page spin box (32); a picked row opens the
// message in full on page 31212. Every refresh, open and save reads the
// trace ring anew.
#pragma once

#include "gui/framework/CTabControl.h"

#include <cstdint>
#include <string>

class CHorizSpinBox;
class CKestaNetTestClient_voip;

class CKestaIpTools_TraceVoIP : public CTabControl {
public:
    CKestaIpTools_TraceVoIP(const char* caption, int portId, CKestaNetTestClient_voip* voipClient);

    int onCreateChild() override;
    int onInitChild() override { return 0; }
    int onMaintain(int keepPage) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* control) override;

    // Refresh on the last page.
    void ReportData();
    void showTraceMessage(int row);
    // TraceData under the result folder of the measurement's start second;
    // 0, or -1 when the folder or the file could not be made.
    int saveViewMsgData();
    // The folder saveViewMsgData writes into, below the root prefix.
    static std::string traceDir(int hour, int minute, int second);

    CHorizSpinBox* pageBox() { return m_pPageBox; }

    static constexpr int ID = 103;
    static constexpr int IDC_ROW_FIRST = 1000, ROWS = 7, IDC_PAGE = 32, IDC_SAVE = 33;
    static constexpr unsigned int kRowPicked = 4;

protected:
    const int32_t m_iPortID;
    CKestaNetTestClient_voip* m_pVoipClient;
    CHorizSpinBox* m_pPageBox = nullptr;
};
