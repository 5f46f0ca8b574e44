// The demo's bars, as the platform frame supplies them: the top bar with the
// top page's text and a button that closes that page, the bottom bar with a
// button for a notice and the number of open pages, and the tool box of the
// pages that ask for one.
#pragma once

#include "gui/framework/CBottomBar.h"
#include "gui/framework/CToolBox.h"
#include "gui/framework/CTopBar.h"

class CStatic;

class CDemoTopBar : public CTopBar {
public:
    static constexpr int ID_CLOSE = 501;
    CDemoTopBar() : CTopBar("top bar") {}
    int getTextBarWidth() override { return 400; }
    int createTools() override;
    // Shows the top page's text.
    int resetContent(int id) override;

private:
    CStatic* m_text = nullptr;
};

class CDemoBottomBar : public CBottomBar {
public:
    static constexpr int ID_NOTICE = 502;
    CDemoBottomBar() : CBottomBar("bottom bar") {}
    int getTextBarWidth() override { return 500; }
    int createTools() override;
    // Shows how many pages are open.
    int resetContent(int id) override;

private:
    CStatic* m_text = nullptr;
};

// Start and Stop flash the first LED of the LED menu or stop it; Back closes
// the page. The commands go to the page.
class CDemoToolBox : public CToolBox {
public:
    enum : int { ID_START = 601, ID_STOP, ID_BACK };
    explicit CDemoToolBox(CWnd* page) : CToolBox("tool box", page) {}
    int createTools() override;
};
