// The CSU/NIU emulation page (41164) of one port: while it is open the
// port's DS1 receiver answers loop codes as a CSU or an NIU would. Entering
// switches the emulation configuration on and starts the measurement and
// the emulation's evaluation; leaving stops both and switches it off (not
// at shutdown: the configuration is then left as it is). Both switches run
// on the port's emulation thread behind the please-wait box. The page shows
// the received remote command, the loopback state and its time, and the DS1
// counters, frequency and level; its tool box loops the payload or the line,
// releases the loop and restarts the counts.
#pragma once

#include "gui/framework/CToolBox.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/widgets/CConfigPage.h"
#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/CGuiResult.h"
#include "module-ui/widgets/CGuiResultGrid.h"

class CEnumResult;

namespace wexa {
extern const char* const sEmulMode[2];
extern const char* const sEmulRemoteCommand[4];
extern const char* const sEmulStatus[5];
}  // namespace wexa

// The loopback status: green with "ACTIVE" while a loop is active, else
// white; the state's name on the right, "*" while not valid.
class CGuiWexaEmulationStatusResult : public CGuiResult {
public:
    CGuiWexaEmulationStatusResult(CBoolParameter* condition, const char* title, CEnumResult* status);
    void onPrint() override {}
    void onDraw(CDC* dc) override;

private:
    CEnumResult* m_pStatus;
};

// One port's switch into the emulation configuration (on) or out of it; one
// object per port, made on first use and kept.
class CDs1WexaEmulationThread : public CWexaWorker {
public:
    explicit CDs1WexaEmulationThread(int port) : CWexaWorker(port) {}
    void setOn(bool on) { m_bOn = on; }
    bool getOn() const { return m_bOn; }
    static CDs1WexaEmulationThread* of(int port);

protected:
    bool Transact() override;

private:
    std::atomic<bool> m_bOn{false};
};

extern CDs1WexaEmulationThread* pDs1WexaEmulationThread[2];

class CWexaDs1EmulationSetupGrid : public CGuiObjectGrid {
public:
    explicit CWexaDs1EmulationSetupGrid(int port);
    ~CWexaDs1EmulationSetupGrid() override;
    CGuiObject* getWidget(int i) const { return i == 0 ? m_pWidgets[0] : nullptr; }

private:
    CGuiObject* m_pWidgets[1] = {};
};

class CWexaDs1EmulationResultsGrid : public CGuiResultGrid {
public:
    static constexpr int ROWS = 12;
    explicit CWexaDs1EmulationResultsGrid(int port);
    ~CWexaDs1EmulationResultsGrid() override;
    CGuiObject* getWidget(int i) const { return i >= 0 && i < ROWS ? m_pWidgets[i] : nullptr; }

private:
    CGuiObject* m_pWidgets[ROWS] = {};
};

class CWexaDs1Emulation : public CConfigPage {
public:
    static constexpr int PAGE_ID = 41164;
    static constexpr int SETUP_GRID_ID = 3101;
    static constexpr int RESULTS_GRID_ID = 3102;
    static constexpr unsigned int ID_PAYLOAD_LOOP = 40411;
    static constexpr unsigned int ID_LINE_LOOP = 40412;
    static constexpr unsigned int ID_LOOP_DOWN = 40413;
    static constexpr unsigned int ID_CLEAR_COUNT = 40414;

    explicit CWexaDs1Emulation(int port);
    ~CWexaDs1Emulation() override;

    // The grids' windows first: the grids are members, not the kit's to delete.
    int destroyWindow(int erase) override;
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onClose() override;
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;
    void updateData() override;

    int getPort() const { return m_iPort; }
    CWexaDs1EmulationSetupGrid* getSetupGrid() { return &m_setup; }
    CWexaDs1EmulationResultsGrid* getResultsGrid() { return &m_results; }

private:
    // Shows the please-wait box over the port's thread, entering or leaving.
    void configure(bool on);

    CWexaDs1EmulationSetupGrid m_setup;
    CWexaDs1EmulationResultsGrid m_results;
    int m_iPort;
};

class CWexaDs1EmulationToolbox : public CToolBox {
public:
    CWexaDs1EmulationToolbox(const char* name, CWnd* target);
    ~CWexaDs1EmulationToolbox() override;

    int resetContent(int id) override;
    int createTools() override;
};
