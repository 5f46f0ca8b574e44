// The OTN Trace Identifier page (42004) of a port: a TX and an RX tab, each
// offered while its side's OTN line is set, each over a tab strip of the
// OTU, ODU and TCM1 to TCM6 traces. Every trace sheet holds the layer's
// setup grid over its result grid; the page keeps no state of its own.
#pragma once

#include "module-ui/tools/otn/COtnTraceGrids.h"
#include "module-ui/widgets/CConfigTabPage.h"
#include "module-ui/widgets/CGuiTabSheet.h"
#include "module-ui/widgets/COwnedTabs.h"

class COtnTraceSheet : public CGuiTabSheet {
public:
    static constexpr int SETUP_ID = 3101;
    static constexpr int RESULTS_ID = 3102;
    static constexpr int SETUP_HEIGHT = 140;
    static constexpr int RESULTS_HEIGHT = 160;

    ~COtnTraceSheet() override;

    int onCreateChild() override;
    int destroyWindow(int flag) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    bool CanFocus() override { return true; }
    void updateData() override;

    COtnTraceGrid& getSetupGrid() { return m_setup; }
    COtnTraceResultGrid& getResultGrid() { return m_results; }

protected:
    COtnTraceSheet(const char* name, otntrace::eTraceLayer layer, int port, bool receive, int level);

private:
    COtnTraceGrid m_setup;
    COtnTraceResultGrid m_results;
};

class COtuTraceSheet : public COtnTraceSheet {
public:
    COtuTraceSheet(int port, bool receive) : COtnTraceSheet("COtuTraceSheet", otntrace::kOtuTrace, port, receive, 0) {}
};

class COduTraceSheet : public COtnTraceSheet {
public:
    COduTraceSheet(int port, bool receive) : COtnTraceSheet("COduTraceSheet", otntrace::kOduTrace, port, receive, 0) {}
};

class COtuTcmTraceSheet : public COtnTraceSheet {
public:
    // `level` 0 to 5 is TCM1 to TCM6.
    COtuTcmTraceSheet(int port, bool receive, int level)
        : COtnTraceSheet("COtuTcmTraceSheet", otntrace::kTcmTrace, port, receive, level)
    {
    }
};

// The eight layer tabs of one side.
class COtnTraceByteTab : public COwnedTabs<8> {
public:
    COtnTraceByteTab(int port, bool receive);
};

// "TX" and "RX".
class COtnTraceTab : public COwnedTabs<2> {
public:
    explicit COtnTraceTab(int port);
};

class COtnTraceSetup : public CConfigTabPage {
public:
    static constexpr int PAGE_ID = 42004;

    explicit COtnTraceSetup(int port);
    ~COtnTraceSetup() override;

    COtnTraceTab* getTab() const { return m_pTraceTab; }

private:
    COtnTraceTab* m_pTraceTab;
};
