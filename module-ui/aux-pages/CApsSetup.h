// CApsSetup: the E1 APS page (41302) of one port, its APS timing sheet over
// the whole page. It does not close while the APS measurement or the byte
// capture runs, unless the close is forced.
#pragma once

#include "module-ui/widgets/CConfigPage.h"

class CApsTimingSheet;

class CApsSetup : public CConfigPage {
public:
    static constexpr int PAGE_ID = 41302;
    static constexpr int SHEET_ID = 3103;
    static constexpr int WARNING_ID = 40006;
    static constexpr int WARNING_FLAGS = 32;

    explicit CApsSetup(int port);
    ~CApsSetup() override;

    int destroyWindow(int erase) override;
    int onCreateChild() override;
    // 1 when forced or neither measurement runs; else 0, with the warning
    // when no popup is open.
    int isAbleClose(int force) override;

    // The close answer of any page over the port's APS measurement (this
    // page's and the SDH/SONET APS Tasks page's), shown over `page`.
    static int apsPageAbleClose(CWnd* page, int port, int force);

    CApsTimingSheet* getSheet() const { return m_pSheet; }
    int getPort() const { return m_nPort; }

private:
    int m_nPort;
    CApsTimingSheet* m_pSheet;
};
