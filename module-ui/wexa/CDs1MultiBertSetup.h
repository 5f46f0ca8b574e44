// The DS1 multi-BERT setup page (41415): the eight pattern slots with
// pattern, time and enable switch, the continuous switch and the round
// count. Entering the page puts the port into the multi-BERT mode and
// leaving it takes the port out (behind the please-wait box, not at
// shutdown); the engine's start of the multi-BERT opens its results page.
// Its tool box starts the multi-BERT (not without a pattern slot enabled)
// and offers the injections.
#pragma once

#include "gui/framework/CToolBox.h"
#include "module-ui/widgets/CConfigGridPage.h"

class CGuiBoolExecutable;
class CGuiObject;

class CDs1MultiBertSetup : public CConfigGridPage {
public:
    static constexpr int SLOTS = 8;
    static constexpr int WIDGETS = 11;
    static constexpr int ROW_MEMBERS = 3;
    static constexpr unsigned int ID_RUNNING = 45000;
    static constexpr int PAGE_RESULTS = 41416;

    explicit CDs1MultiBertSetup(int port);
    ~CDs1MultiBertSetup() override;

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onClose() override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;

    int getPort() const { return m_iPort; }
    CGuiObject* getWidget(int row) const { return row >= 0 && row < WIDGETS ? m_pWidgets[row] : nullptr; }

private:
    // Shows the please-wait box over the port's setup thread, entering or leaving.
    void configure(bool on);

    CGuiObject* m_pWidgets[WIDGETS] = {};
    // Each slot's pattern, time and switch, the rows' arrays.
    CGuiObject* m_pRowMembers[SLOTS][ROW_MEMBERS] = {};
    CGuiBoolExecutable* m_pRunning = nullptr;
    int m_iPort;
};

class CDs1MultiBertToolbox : public CToolBox {
public:
    static constexpr int ID_START = 40444;
    static constexpr int ID_STOP = 40445;
    static constexpr int ID_ERROR = 40316;
    static constexpr int ID_ALARM = 40317;
    static constexpr int ID_INJECTION = 40318;

    CDs1MultiBertToolbox(int port, const char* name, CWnd* target);
    ~CDs1MultiBertToolbox() override;

    int resetContent(int id) override;
    int createTools() override;

    // "Start" of either page: the port's multi-BERT started, or refused
    // with a box over `owner` that says why (no pattern slot enabled, the
    // module link lost). True when it was started.
    static bool startMultiBert(int port, CWnd* owner);
    static constexpr const char* NO_SLOT_TEXT = "Please enable at least one pattern first";

private:
    int m_iPort;
};
