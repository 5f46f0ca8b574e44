// CKestaPCAPDetailPage: the capture of one port (37052) in the three result
// tabs, one tab window at a time. Its tool box can stop a running capture,
// never start one. The tabs read the capture client's file, which the
// client reopens itself when needed.
#pragma once

#include "gui/framework/CToolBox.h"
#include "platform-ui/pcap/KestaPCapPage.h"

class CKestaPCAPDetailPage : public CKestaPCapPage {
public:
    static constexpr int PAGE_ID = 37052;
    static constexpr int TAB_SUMMARY = 101;
    static constexpr int TAB_TRACE = 102;
    static constexpr int TAB_FRAMES = 103;
    static constexpr int IDC_CAP_ON = 37011;
    static constexpr int IDC_CAP_OFF = 37012;

    CKestaPCAPDetailPage(const char* caption, int port);

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTabChangeNotify(int id, int index) override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;

    virtual int updateResults();
    virtual int isAblePCapOn() { return 0; }
    virtual int isAblePCapOff();
    virtual int createSummaryUI();
    virtual int deleteSummaryUI();
    virtual int createTraceUI();
    virtual int deleteTraceUI();
    virtual int createFramesUI();
    virtual int deleteFramesUI();
    // Once the capture runs or has ended (state 4, 5 or 6); -1 otherwise.
    virtual int getResultInfo(char* name, int* port, int* type, size_t size);
    // Run flag 0 in the setup record, command 10123, the tool box reset; 0.
    int pcapStop();
};

class CKestaNetPCapBox_detail : public CToolBox {
public:
    CKestaNetPCapBox_detail(const char* name, CKestaPCAPDetailPage* page) : CToolBox(name, page), m_pPage(page) {}
    // -1 when a button cannot be made.
    int createTools() override;
    // -1: both buttons, else the one of the id.
    int resetContent(int id) override;

private:
    CKestaPCAPDetailPage* m_pPage;
};
