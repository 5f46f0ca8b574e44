// The FEAC Tasks page (41403) of one port: the far-end alarm and control
// channel of a C-bit DS3. The TX tab (while the transmitted DS3 is C-bit)
// sets the FEAC message or loop command sent; the RX tab (while the received
// one is) shows the received alarm messages as six LEDs on its first page
// and as seconds counts on its second. The tool box's DS3 loop-up and
// loop-down run behind a progress box; while measuring they show the
// "Error" box instead.
#pragma once

#include "module-ui/widgets/CConfigTabPage.h"
#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/CGuiResultGrid.h"
#include "module-ui/widgets/CTabSheetPageCtrl.h"
#include "module-ui/widgets/CTabSheetTabCtrl.h"

class CLedArea;
class CLedBox;

class CTxFeacGrid : public CGuiObjectGrid {
public:
    static constexpr int ROWS = 2;

    explicit CTxFeacGrid(int port);
    ~CTxFeacGrid() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }
    // The display names of row `slot` and their count; null outside the rows.
    static const char* const* names(int slot, int* count);

private:
    CGuiObject* m_pRows[ROWS];
};

// The received messages' counts, red while not 0.
class CFeacResults : public CGuiResultGrid {
public:
    static constexpr int ROWS = 6;
    static constexpr int LABEL_WIDTH = 130;

    explicit CFeacResults(int port);
    ~CFeacResults() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[ROWS];
};

// The received messages' LEDs, two a line at 100 pixels each on an area
// 250 wide. The panel owns the area and the boxes: the area's window takes
// the boxes' windows down first, so no window teardown deletes a box.
class CFeacLeds : public CGuiTabSheet {
public:
    static constexpr int BOXES = 6;
    static constexpr int TIMER_ID = 1033;
    static constexpr int PERIOD = 50;  // kit ticks: 0.5 s
    static constexpr int AREA_ID = 1034;
    static constexpr int LED_WIDTH = 100;

    explicit CFeacLeds(int port);
    ~CFeacLeds() override;

    int destroyWindow(int flag) override;
    int onCreateChild() override;
    int onTimer(int timerId) override;
    bool CanFocus() override { return false; }
    void updateData() override {}
    void onPrint() override {}
    void updateResult();

    CLedArea* getArea() const { return m_pArea; }
    CLedBox* getBox(int i) const { return i >= 0 && i < BOXES ? m_pBoxes[i] : nullptr; }

private:
    CLedArea* m_pArea;
    CLedBox* m_pBoxes[BOXES];
};

class CRxFeacTab : public CTabSheetPageCtrl {
public:
    static constexpr int PAGE_ID_BASE = 3000;

    explicit CRxFeacTab(int port);
    ~CRxFeacTab() override;

    void updateData() override {}
    CPageParameter* getEntry(int i) const { return i >= 0 && i < 2 ? m_pEntries[i] : nullptr; }

private:
    CPageParameter* m_pEntries[2];
};

class CFeacTab : public CTabSheetTabCtrl {
public:
    static constexpr int SHEET_ID = 3000;

    explicit CFeacTab(int port);
    ~CFeacTab() override;

    CTabParameter* getEntry(int i) const { return i >= 0 && i < 2 ? m_pEntries[i] : nullptr; }

private:
    CTabParameter* m_pEntries[2];
};

class CFeacSetup : public CConfigTabPage {
public:
    static constexpr int PAGE_ID = 41403;
    static constexpr int LOOP_UP_ID = 40451;
    static constexpr int LOOP_DOWN_ID = 40452;
    static constexpr int LOOP_UP_DIALOG_ID = 43011;
    static constexpr int LOOP_DOWN_DIALOG_ID = 43010;

    explicit CFeacSetup(int port);
    ~CFeacSetup() override;

    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;

    CFeacTab* getTabs() const { return m_pFeacTab; }
    int getPort() const { return m_iPort; }

private:
    CFeacTab* m_pFeacTab;
    int m_iPort;
};
