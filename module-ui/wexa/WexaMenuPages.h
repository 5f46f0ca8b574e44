// The edition's home page (DS1, DS3, SONET, "Advanced Mode") and the three
// family pages: menus of skin buttons on a two-by-four grid, each button
// opening a page by id, changing the operating mode first (behind the
// please-wait box), or offering to stop a running measurement.
#pragma once

#include "gui/framework/CMainPage.h"
#include "kit/types.h"

namespace wexa {
// The shipped scheme's main-page button.
constexpr int MAIN_BUTTON_WIDTH = 240;
constexpr int MAIN_BUTTON_HEIGHT = 80;
constexpr int POPUP_ERROR = 43000;
// The cell (column 0 or 1, row 0 to rows - 1) of a client area, buttons w x h.
RECT buttonCell(const RECT& client, int w, int h, int column, int row, int rows = 4);
// The texts of the error boxes.
extern const char* const kMeasuringText;
extern const char* const kInvalidText;
extern const char* const kStopText;
}  // namespace wexa

class CWexaMenuPage : public CMainPage {
public:
    enum EMenu { kHome, kDs1, kDs3, kSonet };

    CWexaMenuPage(const char* name, int port, EMenu menu);

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isWithToolBox() override { return 1; }

    int getPort() const { return m_iPort; }

private:
    int m_iPort;
    EMenu m_eMenu;
};

class CBrennWexaHomePage : public CWexaMenuPage {
public:
    CBrennWexaHomePage(const char* name, int port) : CWexaMenuPage(name, port, kHome) {}
    int onInitChild() override;
};

class CBrennWexaDs1 : public CWexaMenuPage {
public:
    CBrennWexaDs1(const char* name, int port) : CWexaMenuPage(name, port, kDs1) {}
};

class CBrennWexaDs3 : public CWexaMenuPage {
public:
    CBrennWexaDs3(const char* name, int port) : CWexaMenuPage(name, port, kDs3) {}
};

class CBrennWexaSonet : public CWexaMenuPage {
public:
    CBrennWexaSonet(const char* name, int port) : CWexaMenuPage(name, port, kSonet) {}
};
