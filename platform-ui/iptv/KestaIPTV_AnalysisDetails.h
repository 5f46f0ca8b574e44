// The Details sub-tab of the IPTV Analysis tab and its views: the PID map,
// Video, Audio and ETR 290, one existing at a time, each passed the
// container's maintain. Every view leaves its cells as they are while the
// report has no stream data. The Audio view shows the audio score, its share
// below the threshold and the audio bandwidths; the ETR 290 view the 15
// error counts.
// User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"
#include "store/features/FeatureBlocks.h"

#include <cstdint>
#include <string>

class CHorizSpinBox;
class CKestaNetTestClient_iptv;

class CKestaIPTV_Analysis_Details : public CTabControl {
public:
    enum { IDT_PIDMAP = 101, IDT_VIDEO = 102, IDT_AUDIO = 103, IDT_ETR = 104 };

    CKestaIPTV_Analysis_Details(const char* name, int port, CKestaNetTestClient_iptv* client);

    int onCreateChild() override;
    int onMaintain(int arg) override;
    // Unlike the Analysis tab's own switch, the tool box is left alone.
    int onTabChangeNotify(int id, int index) override;

    int createPIDMapUI();
    int deletePIDMapUI();
    int createVideoUI();
    int deleteVideoUI();
    int createAudioUI();
    int deleteAudioUI();
    int createEtrUI();
    int deleteEtrUI();

private:
    template <class T>
    int createView(int id, int stepCode);
    int deleteView(int id);

    int32_t m_iPortID;
    CKestaNetTestClient_iptv* m_pIptvClient;  // borrowed
};

// A detail view over the analysis result's report.
class CKestaIPTV_Analysis_DetailView : public CTabControl {
public:
    CKestaIPTV_Analysis_DetailView(const char* name, int port, CKestaNetTestClient_iptv* client);

protected:
    int32_t m_iPortID;
    CKestaNetTestClient_iptv* m_pIptvClient;  // borrowed
    stIPC_IPTV_analys* m_pReport;
};

// The programs found (a selector of at most 24), HD or SD, and the PIDs
// and descriptions of the first program's tables and streams. A program
// chosen in the selector stays current until the next report.
class CKestaIPTV_Analysis_Details_PIDMap : public CKestaIPTV_Analysis_DetailView {
public:
    enum { IDC_PROGRAM = 101, IDC_RESOLUTION = 102 };
    static constexpr int MAX_PROGRAMS = 24;
    using CKestaIPTV_Analysis_DetailView::CKestaIPTV_Analysis_DetailView;
    int onCreateChild() override;
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    // The top of the program grid.
    int CreateTitleGrid();
    int CreateProgramGrid(int top);

    // Programs the selector lists for a count.
    static int listedPrograms(int32_t actualPrograms);
    static const char* resolutionText(uint32_t width, uint32_t height);
};

// The video quality figures on four pages, a page spin box below them.
// Only the page on show has cells; each page change rebuilds the children.
class CKestaIPTV_Analysis_Details_Video : public CKestaIPTV_Analysis_DetailView {
public:
    enum { IDC_PAGE = 101 };
    static constexpr int PAGES = 4;
    using CKestaIPTV_Analysis_DetailView::CKestaIPTV_Analysis_DetailView;
    int onCreateChild() override;
    int onMaintain(int arg) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    int CreatePageGrid1();
    int CreatePageGrid2();
    int CreatePageGrid3();
    int CreatePageGrid4();

    int currentPage() const { return m_iCurPage; }
    CHorizSpinBox* pageBox() const { return m_pPageBox; }
    // The text of value cell id (102 to 175) from a report; empty for
    // an id without a cell.
    static std::string cellText(const stIPC_IPTV_analys& report, int id);

private:
    int createPage(int page);

    CHorizSpinBox* m_pPageBox = nullptr;  // a child
    int32_t m_iCurPage = 0;
};

class CKestaIPTV_Analysis_Details_Audio : public CKestaIPTV_Analysis_DetailView {
public:
    enum { IDC_MIN = 101, IDC_MAX = 102, IDC_AVG = 103, IDC_BELOW = 104, IDC_BW_AVG = 105, IDC_BW_PEAK = 106 };
    using CKestaIPTV_Analysis_DetailView::CKestaIPTV_Analysis_DetailView;
    int onCreateChild() override;
    int onMaintain(int arg) override;
};

class CKestaIPTV_Analysis_Details_ETR : public CKestaIPTV_Analysis_DetailView {
public:
    // Count k shows in cell FIRST_ID + k.
    static constexpr int FIRST_ID = 101;
    using CKestaIPTV_Analysis_DetailView::CKestaIPTV_Analysis_DetailView;
    int onCreateChild() override;
    int onMaintain(int arg) override;
};
