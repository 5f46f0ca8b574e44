// The Pointer Tasks page (41203) of one port: the received AU/TU (SONET
// STS/VT) pointers and the transmitter's pointer generator, as three tabs
// (Analysis, Generator, G.783), each with an AU and a TU tab over one grid.
// The whole tree is built with the page; SDH or SONET naming is fixed then.
#pragma once

#include "module-ui/tools/sdh/SdhToolRows.h"
#include "module-ui/widgets/CConfigTabPage.h"

// The kind of grid a CPointerXXXTab holds.
enum ePointer { POINTER_ANALYSIS = 0, POINTER_GENERATOR = 1, POINTER_G783 = 2 };

// The AU and TU tabs of one kind of grid.
class CPointerXXXTab : public sdhtools::CSdhTabs<2> {
public:
    CPointerXXXTab(int port, ePointer kind);
};

// Analysis, Generator and G.783.
class CPointerTab : public sdhtools::CSdhTabs<3> {
public:
    explicit CPointerTab(int port);
};

class CPointerSetup : public CConfigTabPage {
public:
    static constexpr int PAGE_ID = 41203;

    explicit CPointerSetup(int port);
    ~CPointerSetup() override;

    CPointerTab* getTabs() const { return m_pPointerTab; }

private:
    CPointerTab* m_pPointerTab;
};
