// The edition's DS1, DS3 and SONET tools pages (41162, 41172, 41182): menus
// of skin buttons, each opening one of the module's tool pages once the
// port's configuration allows it; otherwise an "Error" box gives the reason,
// or a question box offers to stop the measurement or switch the jitter mode
// off (the tool then opens on a further press), or the press does nothing.
#pragma once

#include "gui/framework/CMainPage.h"
#include "kit/types.h"

#include <cstddef>
#include <cstdint>

class CBoolParameter;

namespace wexa {

enum EToolsPage { kDs1Tools, kDs3Tools, kSonetTools };
enum EToolOutcome { kOpen, kError, kStop, kJitter, kIgnore };

struct SToolButton {
    EToolsPage page;
    int id;  // also the page it opens
    const char* caption;
    int column, row;
    uint32_t style;
    int image;  // entry of the module's image-name table
    uint16_t accent;
};

struct SToolVerdict {
    EToolOutcome outcome;
    const char* text;  // the error box's, else null
};

constexpr int TOOLS_POPUP = 43000;
constexpr int TOOLS_QUESTION_FLAGS = 0x3020;
extern const char* const kJitterText;

// The page's buttons in creation order.
const SToolButton* toolButtons(EToolsPage page, size_t* count);
// The page's rows of the grid.
int toolRows(EToolsPage page);
// What a press of the button does on the port now: the first check that
// holds, or kOpen. Reads current values only; the VF trial recovers.
SToolVerdict toolVerdict(EToolsPage page, int id, int port);
// The family's jitter mode, which the jitter box switches off.
CBoolParameter* toolsJitterMode(EToolsPage page, int port);

}  // namespace wexa

class CWexaToolsPage : public CMainPage {
public:
    CWexaToolsPage(const char* name, int port, wexa::EToolsPage page);

    int onCreateChild() override;
    // A press (code 0): its checks, then the box or the page. 0.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isWithToolBox() override { return 1; }

    int getPort() const { return m_iPort; }

private:
    int m_iPort;
    wexa::EToolsPage m_ePage;
};

class CBrennWexaDs1Tools : public CWexaToolsPage {
public:
    CBrennWexaDs1Tools(const char* name, int port) : CWexaToolsPage(name, port, wexa::kDs1Tools) {}
};

class CBrennWexaDs3Tools : public CWexaToolsPage {
public:
    CBrennWexaDs3Tools(const char* name, int port) : CWexaToolsPage(name, port, wexa::kDs3Tools) {}
};

class CBrennWexaSonetTools : public CWexaToolsPage {
public:
    CBrennWexaSonetTools(const char* name, int port) : CWexaToolsPage(name, port, wexa::kSonetTools) {}
};
