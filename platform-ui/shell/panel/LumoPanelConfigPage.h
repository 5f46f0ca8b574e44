// CLumoPanelConfigPage: the front panel of the chassis (six board slots in
// two columns and three rows, framed by three border images) for one test
// application. While open it asks the engine daemon for the test modes of
// every port set of every present board, one port set at a time (10084,
// answered by a series of 20084 ending with the end of the list), so that
// the module lists hold them. A tap on a port set, the tool box's "Release"
// and the end of the listing go to hooks a creator overrides.
#pragma once

#include "base/qoproc.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CToolBox.h"

class CBitMap;
class CLumoPanelBoardControl;

class CLumoPanelConfigPage : public CMainPage {
public:
    static constexpr int IDC_RELEASE = 101;
    // No answer within 2 s of the query, or none within 0.4 s of the last
    // report, moves the listing on.
    static constexpr int64_t kFirstReportUs = 2000000;
    static constexpr int64_t kNextReportUs = 400000;

    CLumoPanelConfigPage(const char* name, int appIndex);
    ~CLumoPanelConfigPage() override;

    static CLumoPanelBoardControl* allocBoardCtrl(int type, int slot);

    int onTestReport(int type, int port, void* data, int size) override;
    int onCreatePrepare() override;
    int onCreateChild() override;
    int onCreateSpecs() override;
    int onSpecialData1(int kind, void* data) override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;
    int isWithMenuEntry() override { return 0; }
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;

    // ---- in slot order ----
    virtual int isAble_PortSetRelease();
    virtual int getBoardRect(int type, int slot, RECT* rc);
    virtual int getPanelRect_Border(RECT* rc);
    virtual int onSpecEvent_listdone(int noUserAction);
    virtual int onCommand_assign(int slot, int portset);
    virtual int onCommand_release();
    virtual int resetToolBox(int id);

    int getAppIndex() const { return m_iAppIndex; }
    int getBoardCursor() const { return m_iBoardCursor; }
    int getPortSetCursor() const { return m_iPortSetCursor; }
    int isNoUserAction() const { return m_bNoUserAction; }

protected:
    // The clock the listing reads; tests step it.
    virtual qo_timeval now();

private:
    void advance();
    void sendQuery(const qo_timeval& at);

    int m_iAppIndex;
    int m_bNoUserAction = 1;
    CBitMap* m_pBorderTop = nullptr;
    CBitMap* m_pBorderSides = nullptr;
    CBitMap* m_pBorderBottom = nullptr;
    int m_iBoardCursor = 0;
    int m_iPortSetCursor = 0;
    qo_timeval m_tvQuery{0, 0};
    qo_timeval m_tvReport{0, 0};
    int m_bTimer = 0;
};

// The page's tool box: the "Release" button, shown while the page's
// application holds a port set.
class CLumoPanelConfigBox : public CToolBox {
public:
    explicit CLumoPanelConfigBox(CWnd* page) : CToolBox("Lumo Config", page), m_pPage(page) {}
    int createTools() override;
    int resetContent(int id) override;

private:
    CWnd* m_pPage;  // the command target
};
