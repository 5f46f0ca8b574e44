// The VF Tasks page of one port (41309 the E1 form, 41409 the DS1 form):
// the transmitted timeslot or channel as talk or a tone with its companding,
// frequency, level and signalling bits, and what the chosen received
// timeslot holds. While the page is open the port's engine is in the VF
// mode: entry switches it on and leaving off, each run on the port's
// CVfSetupThread behind the please-wait box.
#pragma once

#include "module-ui/widgets/CConfigPage.h"
#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/CGuiResultGrid.h"

class CGuiEnumExecutable;

class CVfSetupGrid : public CGuiObjectGrid {
public:
    static constexpr int ROWS = 11;
    // Posted by either DS1 signalling type when it is written (in both
    // forms): the rows are checked again.
    static constexpr unsigned int ID_SIGNALLING_CHANGED = 43000;

    CVfSetupGrid(int port, bool e1);
    ~CVfSetupGrid() override;

    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }
    // The display names of enumerated row `slot` in this form and their
    // count; null for any other row.
    static const char* const* names(bool e1, int slot, int* count);

private:
    CGuiObject* m_pRows[ROWS];
    CGuiEnumExecutable* m_pWatches[2];
};

class CVfMeasurementGrid : public CGuiResultGrid {
public:
    static constexpr int ROWS = 6;

    CVfMeasurementGrid(int port, bool e1);
    ~CVfMeasurementGrid() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[ROWS];
};

class CVfSetup : public CConfigPage {
public:
    static constexpr int E1_PAGE_ID = 41309;
    static constexpr int DS1_PAGE_ID = 41409;
    static constexpr int SETUP_ID = 390;
    static constexpr int RESULTS_ID = 391;
    static constexpr int SETUP_HEIGHT = 250;

    CVfSetup(int port, bool e1);
    ~CVfSetup() override;

    // The grids' windows first: the page's window would delete its
    // children, and the grids are members.
    int destroyWindow(int flag) override;
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onClose() override;

    int getPort() const { return m_nPort; }
    bool isE1() const { return m_bE1; }
    CVfSetupGrid& getSetupGrid() { return m_setup; }
    CVfMeasurementGrid& getResultGrid() { return m_results; }

private:
    int m_nPort;
    bool m_bE1;
    CVfSetupGrid m_setup;
    CVfMeasurementGrid m_results;
};
