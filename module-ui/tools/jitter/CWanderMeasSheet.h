// The "Wander Measurement" page of a port (41212, 41312, 41412): the setup
// of the external reference clock, the manual or timed mode and the TIE
// record saving of the active line rate over the elapsed time and TIE
// results. Entry and close switch the port's engine into and out of its
// wander mode; the tool box starts and stops the measurement and follows
// the engine's measurement switch.
#pragma once

#include "module-ui/tools/jitter/CScanToolBox.h"
#include "module-ui/widgets/CConfigPage.h"
#include "module-ui/widgets/CGuiObjectGrid.h"

class CGuiBoolExecutable;
class CGuiObject;

namespace wander {
constexpr int ID_MEASURE_CHANGED = 2341;
constexpr int ID_START = 40434;
constexpr int ID_STOP = 40435;
constexpr int POPUP_ERROR = 43000;
constexpr int POPUP_WARNING = 40005;
constexpr int TIMER_ID = 1033;
constexpr int TIMER_TICKS = 100;
constexpr int SETUP_GRID_ID = 92;
constexpr int RESULT_GRID_ID = 90;
constexpr int RESULT_HEIGHT = 130;
constexpr int FILENAME_LENGTH = 40;

// Fills the value-name tables' texts from their string-table slots.
void fillNameTables();
// The name both reference terminations offer for an engine value; "?"
// outside the table.
const char* terminationName(int value);
// A record file name: one plain name of 1 to 40 characters, no "/", no
// leading "." and no control characters.
bool isPlainFileName(const char* name);
}  // namespace wander

class CWanderMeasSheet : public CConfigPage {
public:
    static constexpr int SETUP_ENTRIES = 24;
    static constexpr int RESULT_ENTRIES = 5;
    static constexpr int DURATION_MEMBERS = 2;

    explicit CWanderMeasSheet(int port);
    ~CWanderMeasSheet() override;

    int destroyWindow(int flag) override;
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int id) override;
    int onClose() override;
    int isAbleClose(int force) override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;
    void updateData() override;

    int getPort() const { return m_nPort; }
    CGuiObjectGrid& setupGrid() { return m_setup; }
    CGuiObjectGrid& resultGrid() { return m_results; }
    CGuiObject* getSetupEntry(int i) const { return i >= 0 && i < SETUP_ENTRIES ? m_pSetup[i] : nullptr; }
    CGuiObject* getResultEntry(int i) const { return i >= 0 && i < RESULT_ENTRIES ? m_pResults[i] : nullptr; }

private:
    // Popup 43000 over whatever else is open.
    void showError(const char* text);
    // The end state's text when a measurement that saved records ended.
    void reportEnd();

    CGuiObjectGrid m_setup;
    CGuiObjectGrid m_results;
    CGuiObject* m_pSetup[SETUP_ENTRIES] = {};
    CGuiObject* m_pResults[RESULT_ENTRIES] = {};
    CGuiObject* m_pDuration[DURATION_MEMBERS] = {};
    CGuiBoolExecutable* m_pMeasure = nullptr;
    int m_nPort;
};

class CWanderToolBox : public CScanToolBox {
public:
    CWanderToolBox(int port, const char* name, CWnd* target);
};
