// The about page (32201): one sub-page at a time, stepped with the tab's
// sub-page box. CKestaSetAboutPage shows the unit's information (and the
// bar codes on a Brennm board); CLumoSetAboutPage, the chassis's own
// application, adds one summary per installed board, which it fills by
// asking each board in turn (10082, 2 s each).
#pragma once

#include "gui/framework/CMainPage.h"

#include <cstdint>

class CKestaSetAboutPage_base : public CMainPage {
public:
    static constexpr int SUBPAGE_ID = 101;

    explicit CKestaSetAboutPage_base(const char* caption)
        : CMainPage(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
    {
    }

    int getTopNavigationText(char* buf, size_t size) override;
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return 32101; }
    int isWithSubHBox() override { return 1; }
    int getSubHBoxInfo(int* current, int* count) override;
    int onCreateChild() override;
    int onSubHBoxChange(int current, int selected) override;

    // ---- in slot order ----
    virtual int getInfoPagenum() { return 1; }
    virtual CTabControl* allocInfoSub(int) { return nullptr; }
    virtual int getBoardPagenum() { return 0; }
    virtual CTabControl* allocBoardSub(int) { return nullptr; }

    int subPageIndex() const { return m_iSubPage; }

private:
    int m_iSubPage = 0;
};

class CKestaSetAboutPage : public CKestaSetAboutPage_base {
public:
    using CKestaSetAboutPage_base::CKestaSetAboutPage_base;
    int getInfoPagenum() override;
    CTabControl* allocInfoSub(int n) override;
};

class CLumoSetAboutPage : public CKestaSetAboutPage_base {
public:
    // How long a board may take to answer (ms).
    static int QUERY_WAIT_MS;

    using CKestaSetAboutPage_base::CKestaSetAboutPage_base;
    int getInfoPagenum() override { return 1; }
    CTabControl* allocInfoSub(int n) override;
    int getBoardPagenum() override;
    CTabControl* allocBoardSub(int n) override;
    int onCreateSpecs() override;
    int onTimer(int timerId) override;
    int onTestReport(int type, int port, void* data, int size) override;

    int queryBoard() const { return m_iQueryBoard; }

private:
    // Whether a slot holds a board with a board list.
    static bool qualifies(int slot);

    int m_iQueryBoard = 0;
    int64_t m_querySentAtUs = 0;  // monotonic; 0 none
};
