// The Details sub-tab of the IPTV Analysis tab and its views: the PID map,
// Video, Audio and ETR 290, one existing at a time, each passed the
// container's maintain. The Audio view shows the audio score, its share
// below the threshold and the audio bandwidths; the ETR 290 view the 15
// error counts. Both leave their cells while the report has no stream data.
// User-interface thread only.
#pragma once

#include "gui/framework/CTabControl.h"
#include "store/features/FeatureBlocks.h"

#include <cstdint>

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

// The PID map and Video views are not built yet: each shows its name.
class CKestaIPTV_Analysis_Details_PIDMap : public CKestaIPTV_Analysis_DetailView {
public:
    using CKestaIPTV_Analysis_DetailView::CKestaIPTV_Analysis_DetailView;
    int onCreateChild() override;
};

class CKestaIPTV_Analysis_Details_Video : public CKestaIPTV_Analysis_DetailView {
public:
    using CKestaIPTV_Analysis_DetailView::CKestaIPTV_Analysis_DetailView;
    int onCreateChild() override;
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
