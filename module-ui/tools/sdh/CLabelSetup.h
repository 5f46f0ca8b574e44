// The Payload Label page (41205) of one port: the path signal labels the
// transmitter sends and the receiver expects, with the payload-mismatch
// alarm switches, as a TX and an RX tab, each with up to three tabs (C2 of
// the high-order path, C2 of a VC-3 in a TU-3, V5). The whole tree is built
// with the page; SDH or SONET naming is fixed then.
#pragma once

#include "module-ui/tools/sdh/SdhToolRows.h"
#include "module-ui/widgets/CConfigTabPage.h"

// The label tabs of one direction (`rx`: the expected labels).
class CLabelByteTab : public sdhtools::CSdhTabs<3> {
public:
    CLabelByteTab(int port, bool rx);
};

// TX and RX.
class CLabelTab : public sdhtools::CSdhTabs<2> {
public:
    explicit CLabelTab(int port);
};

class CLabelSetup : public CConfigTabPage {
public:
    static constexpr int PAGE_ID = 41205;

    explicit CLabelSetup(int port);
    ~CLabelSetup() override;

    CLabelTab* getTabs() const { return m_pLabelTab; }

private:
    CLabelTab* m_pLabelTab;
};
