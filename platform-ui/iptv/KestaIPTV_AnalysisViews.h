// The Analysis tab's two summaries over the analysis result's report: the
// transport-stream summary (programs, errors, per-type PIDs, bandwidths and
// shares, with a program spin box) and the streams summary (one row each
// for PAT, PMT, video and audio). Both read the report at each maintain
// and leave their cells as they are while it has no stream data; they show
// the first program whatever the spin box says. User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"
#include "store/features/FeatureBlocks.h"

#include <cstdint>

class CHorizSpinBox;
class CKestaNetTestClient_iptv;

class CKestaIPTV_Analysis_TS : public CTabControl {
public:
    enum { IDC_ACTUAL = 101, IDC_OTHER = 102, IDC_ERRORS = 103, IDC_PROGRAM = 104 };
    // The spin box's selection changed.
    static constexpr unsigned SPIN_SELECTED = 0xEF75;

    CKestaIPTV_Analysis_TS(const char* name, int port, CKestaNetTestClient_iptv* client);

    int onCreateChild() override;
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    int createTableGrid();
    int createExpertGrid1();
    int createExpertGrid2();
    int createViewerGrid();
    int isShowVisualBtn() { return m_bVisual ? 0 : 1; }
    int isShowTableBtn() { return m_bVisual ? 1 : 0; }
    // No command of the page reaches these: the table layout is shown.
    int OnVisual();
    int OnTable();

    int selectedProgram() const { return m_iProgram; }
    CHorizSpinBox* programBox() const { return m_pProgramBox; }
    // Sum of the Sync Byte, PAT, Continuity, PTS and PID counts.
    static int32_t transportErrors(const stIPC_IPTV_analys& report);
    // 1 to 24 positions for a program count.
    static int programPositions(int32_t actualPrograms);

private:
    int layoutChanged(int visual);

    [[maybe_unused]] int32_t m_iPortID;
    [[maybe_unused]] CKestaNetTestClient_iptv* m_pIptvClient;  // borrowed
    stIPC_IPTV_analys* m_pReport;
    int32_t m_iProgram = 0;
    int32_t m_bVisual = 0;
    CHorizSpinBox* m_pProgramBox = nullptr;  // a child
};

class CKestaIPTV_Analysis_Streams : public CTabControl {
public:
    enum { IDC_PAGE = 101 };

    CKestaIPTV_Analysis_Streams(const char* name, int port, CKestaNetTestClient_iptv* client);

    int onCreateChild() override;
    int onMaintain(int arg) override;

    // Each builds and creates its cells from top; the next row's top.
    int CreateTitleGrid();
    int CreatePATGrid(int top);
    int CreatePMTGrid(int top);
    int CreateVIDGrid(int top, int rows);
    int CreateAUDGrid(int top, int rows);

private:
    int createStreamRow(int row, int top, int rows);

    [[maybe_unused]] int32_t m_iPortID;
    [[maybe_unused]] CKestaNetTestClient_iptv* m_pIptvClient;  // borrowed
    stIPC_IPTV_analys* m_pReport;
    CHorizSpinBox* m_pPageBox = nullptr;  // a child
};
