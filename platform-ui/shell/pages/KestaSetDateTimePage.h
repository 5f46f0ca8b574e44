// CKestaSetDateTimePage: the date, time and time-zone page (32206). The
// clock is the engine daemon's: the page asks it ten times a second (10005)
// and shows each answer (20005) in its shown tab; the tool box holds the two
// "Apply" buttons. The zone tab's map is read once by a loader thread.
#pragma once

#include "gui/framework/CMainPage.h"
#include "gui/framework/CToolBox.h"

class CTabControl;

class CKestaSetDateTimePage : public CMainPage {
public:
    static constexpr int TAB_DATETIME = 101;
    static constexpr int TAB_TIMEZONE = 102;

    explicit CKestaSetDateTimePage(const char* caption);
    ~CKestaSetDateTimePage() override;

    int getTopNavigationText(char* buf, size_t size) override;
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return 32101; }
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;
    int onCreateChild() override;
    int onTabChangeNotify(int id, int index) override;
    int onTimer(int timerId) override;
    int onTestReport(int type, int port, void* data, int size) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onMaintain(int code) override;

    // ---- in slot order ----
    virtual CWnd* getSubTab();
    virtual CTabControl* allocDateTimeUI();
    virtual CTabControl* allocTimeZoneUI();

    // The map (480 x 300), null until the loader thread was joined with an image.
    static BITMAP* g_pBMP_TimeZone;
    // Whether a loader thread is recorded (started and not yet joined).
    static int g_iLoadlMapId;
    // Joins a recorded loader and takes its image; 0.
    static int joinMapLoader();

private:
    int createTab(int id);
};

// The tool box: "Apply" 1001 (date and time) and 1002 (zone), shown while
// the shown tab can apply.
class CTimeSetToolBox : public CToolBox {
public:
    CTimeSetToolBox(const char* caption, CKestaSetDateTimePage* page) : CToolBox(caption, page), m_pPage(page) {}
    int createTools() override;
    int resetContent(int which) override;

private:
    CKestaSetDateTimePage* m_pPage;
};
