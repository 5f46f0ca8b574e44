// The round-trip delay page of a port (41305 from the PDH tools, 41405 from
// the DS1/3 tools, 41209 from the SDH/SONET tools): the repeat switch, the
// last, largest, smallest and average delay with the measurement's state,
// and a tool box that starts and stops the measurement, switches the
// optical laser and opens the calibration box.
#pragma once

#include "gui/framework/CToolBox.h"
#include "module-ui/widgets/CConfigPage.h"
#include "module-ui/widgets/CGuiResultGrid.h"

class CGuiBoolExecutable;

enum eRtdPagePosition : int { kRtdPdhTools = 0, kRtdDs13Tools = 1, kRtdSdhTools = 2 };

class CRtdTimingSetupGrid : public CGuiObjectGrid {
public:
    static constexpr int ROWS = 2;

    explicit CRtdTimingSetupGrid(int port);
    ~CRtdTimingSetupGrid() override;

    CGuiObject* getRow(int i) const { return i >= 0 && i < ROWS ? m_pRows[i] : nullptr; }

private:
    CGuiObject* m_pRows[ROWS] = {};
};

class CRtdTimingResultsGrid : public CGuiResultGrid {
public:
    static constexpr int ROWS = 6;

    // The number format follows the port's signal as it is now.
    explicit CRtdTimingResultsGrid(int port);
    ~CRtdTimingResultsGrid() override;

    const char* getFormat() const { return m_pFormat; }
    CGuiObject* getRow(int i) const { return i >= 0 && i < ROWS ? m_pRows[i] : nullptr; }

private:
    CGuiObject* m_pRows[ROWS] = {};
    const char* m_pFormat;
};

class CRtdPage : public CConfigPage {
public:
    static constexpr int ID_MEASURE_CHANGED = 2341;
    static constexpr int ID_START = 40481;
    static constexpr int ID_STOP = 40482;
    static constexpr int ID_CALIBRATE = 40483;
    static constexpr int ID_LASER_ON = 40351;
    static constexpr int ID_LASER_OFF = 40352;
    static constexpr int SETUP_GRID_ID = 3101;
    static constexpr int RESULTS_GRID_ID = 3102;
    static constexpr int SETUP_HEIGHT = 140;
    static constexpr int RESULTS_HEIGHT = 200;
    static constexpr int POPUP_WARNING = 40006;

    CRtdPage(int port, eRtdPagePosition position);
    ~CRtdPage() override;

    int destroyWindow(int flag) override;
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int isAbleClose(int force) override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;
    void updateData() override;

    int getPort() const { return m_nPort; }
    eRtdPagePosition getPosition() const { return m_ePosition; }
    CRtdTimingSetupGrid& setupGrid() { return m_setup; }
    CRtdTimingResultsGrid& resultsGrid() { return m_results; }

private:
    void start();
    void switchLaser(bool on);

    int m_nPort;
    eRtdPagePosition m_ePosition;
    CRtdTimingResultsGrid m_results;
    CRtdTimingSetupGrid m_setup;
    CGuiBoolExecutable* m_pMeasure = nullptr;
};

class CRtdToolBox : public CToolBox {
public:
    CRtdToolBox(int port, const char* name, CWnd* target);
    ~CRtdToolBox() override;

    int resetContent(int id) override;
    int createTools() override;

private:
    int m_nPort;
};
