// The Measurements and General sheets of the edition's manual setup pages.
// The measurement sheet holds the timing, the performance analysis and, in
// the jitter test mode, the current mode's jitter switch; its level names
// follow the port's SDH/SONET naming as it was when the sheet was built.
#pragma once

#include "module-ui/widgets/CConfigGridPage.h"

class CWexaMeasurementSetup : public CConfigGridPage {
public:
    static constexpr int ROWS = 24;
    // The first of the jitter rows, which only the jitter test mode makes.
    static constexpr int JITTER_ROW = 20;

    explicit CWexaMeasurementSetup(int port);
    ~CWexaMeasurementSetup() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }
    // True while a row's worker runs: the sheet stays until it has ended.
    bool isBusy() { return m_grid.isBusy(); }

private:
    CGuiObject* m_pRows[ROWS];
};

// The three switches of the port: audible alarm, results on start, auto save.
class CWexaGeneralSetup : public CConfigGridPage {
public:
    static constexpr int ROWS = 3;

    ~CWexaGeneralSetup() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }

protected:
    CWexaGeneralSetup(const char* title, int port);

private:
    CGuiObject* m_pRows[ROWS];
};

class CWexaDs1GeneralSetup : public CWexaGeneralSetup {
public:
    explicit CWexaDs1GeneralSetup(int port) : CWexaGeneralSetup("WexaDs1General", port) {}
};

class CWexaDs3GeneralSetup : public CWexaGeneralSetup {
public:
    explicit CWexaDs3GeneralSetup(int port) : CWexaGeneralSetup("WexaDs3General", port) {}
};

class CWexaSonetGeneralSetup : public CWexaGeneralSetup {
public:
    explicit CWexaSonetGeneralSetup(int port) : CWexaGeneralSetup("WexaSonetGeneral", port) {}
};
