// The DS1 multi-BERT results page (41416): the receiver's settings, one row
// per pattern slot with the slot under test highlighted, the total row, and
// frequency, level and CRC errors, refreshed every 0.5 s. It has the setup
// page's tool box and refuses to close while the multi-BERT runs.
#pragma once

#include "module-ui/widgets/CConfigPage.h"
#include "module-ui/widgets/CGuiResultGrid.h"

class CGuiBoolExecutable;
class CGuiObject;

class CDs1MultiBertResultGrid : public CGuiResultGrid {
public:
    static constexpr int WIDGETS = 14;
    static constexpr int ROW_MEMBERS = 9;
    static constexpr int FIRST_SLOT_ROW = 4;  // index of slot 0's row
    static constexpr int TOTAL_ROW = 12;

    explicit CDs1MultiBertResultGrid(int port);
    ~CDs1MultiBertResultGrid() override;

    CGuiObject* getWidget(int i) const { return i >= 0 && i < WIDGETS ? m_pWidgets[i] : nullptr; }

private:
    CGuiObject* m_pWidgets[WIDGETS] = {};
    // Three rows of two and one of three, the rows' arrays.
    CGuiObject* m_pRowMembers[ROW_MEMBERS] = {};
};

class CDs1MultiBertResults : public CConfigPage {
public:
    static constexpr int PAGE_ID = 41416;
    static constexpr int GRID_ID = 391;
    static constexpr unsigned int ID_RUNNING = 45000;
    static constexpr int WARNING_DIALOG_ID = 43000;

    explicit CDs1MultiBertResults(int port);
    ~CDs1MultiBertResults() override;

    int destroyWindow(int erase) override;
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int isAbleClose(int force) override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;

    int getPort() const { return m_iPort; }
    CDs1MultiBertResultGrid& getGrid() { return m_grid; }

private:
    bool running() const;

    CDs1MultiBertResultGrid m_grid;
    CGuiBoolExecutable* m_pRunning = nullptr;
    int m_iPort;
};
