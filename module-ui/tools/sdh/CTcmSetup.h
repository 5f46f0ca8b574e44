// The TCM Tasks page (41208) of one port: tandem connection monitoring of
// the received high-order path (tab "HP") and, when the signal has a
// low-order path when the page opens, of that one (tab "LP"). The current
// tab's sheet holds the enable switch over the TCM results; at most one
// sheet exists. The sheet still shown when the page's window goes is deleted
// with the page's children.
#pragma once

#include "module-ui/tools/sdh/CTcmGrids.h"
#include "module-ui/widgets/CConfigPage.h"
#include "module-ui/widgets/CGridPairSheet.h"

class CTcmSheet : public CGridPairSheet<CTcmSetupGrid, CTcmResultsGrid> {
public:
    CTcmSheet(int port, bool hp) : CGridPairSheet("CTcmSheet", port, hp) {}
};

class CTcmSetup : public CConfigPage {
public:
    static constexpr int PAGE_ID = 41208;
    static constexpr int TAB_HP = 201;
    static constexpr int TAB_LP = 202;
    static constexpr int STRIP_HEIGHT = 30;

    explicit CTcmSetup(int port);

    int onCreateChild() override;
    // Forgets the sheet the base is about to delete with its window.
    int onDeleteChild(int deleteAll) override;
    int onTabChangeNotify(int newTab, int index) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int getTopNavigationText(char* buffer, size_t size) override;
    int isWithToolBox() override { return 1; }

    // ---- the page's own operations, in slot order; each returns 0 ----
    virtual int createHp();
    virtual int createLp();
    virtual int deleteHp();
    virtual int deleteLp();

    CTcmSheet* getHpSheet() const { return m_pHp; }
    CTcmSheet* getLpSheet() const { return m_pLp; }
    int getPort() const { return m_nPort; }

private:
    int create(CTcmSheet*& field, bool hp, int id);
    static int drop(CTcmSheet*& field);

    CTcmSheet* m_pLp = nullptr;
    CTcmSheet* m_pHp = nullptr;
    int m_nPort;
};
