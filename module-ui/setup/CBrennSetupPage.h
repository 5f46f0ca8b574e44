// CBrennSetupPage: the module's setup page (41111) with its four tabs,
// Signal, Measurements, General and Auto-config. Only the selected tab's
// sheet exists: it is made when its tab is entered and deleted when the tab
// is left. Auto-config is refused on an OTN or 140M line; while the shown
// sheet's own worker runs, the tab stays and the page does not close.
#pragma once

#include "gui/framework/CMainPage.h"

class CGeneralSetup;
class CGuiTabSheet;
class CMeasurementSetup;

class CBrennSetupPage : public CMainPage {
public:
    enum ETab { TAB_SIGNAL = 201, TAB_MEASUREMENT = 202, TAB_GENERAL = 203, TAB_AUTOCONFIG = 204 };
    static constexpr int INFO_DIALOG_ID = 43000;

    CBrennSetupPage(const char* name, int port);
    ~CBrennSetupPage() override;

    // The sheet goes before the page's window.
    int destroyWindow(int erase) override;
    int onCreateChild() override;
    int onMaintain(int code) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTabChangeNotify(int tabId, int tabIndex) override;
    int getTopNavigationText(char* out, size_t size) override;
    int isWithToolBox() override { return 1; }
    // 0 while the shown sheet's worker runs (the close is abandoned then).
    int isAbleClose(int force) override;

    // ---- the page's own operations, in slot order; each returns 0 ----
    virtual int createSignalSetupUI();
    virtual int deleteSignalSetupUI();
    virtual int createMeasurementSetupUI();
    virtual int deleteMeasurementSetupUI();
    virtual int createGeneralSetupUI();
    virtual int deleteGeneralSetupUI();
    virtual int createAutoConfigUI();
    virtual int deleteAutoConfigUI();

    int getPort() const { return m_nPort; }
    CGuiTabSheet* getSignalSetup() const { return m_pSignalSetup; }
    CMeasurementSetup* getMeasurementSetup() const { return m_pMeasurementSetup; }
    CGeneralSetup* getGeneralSetup() const { return m_pGeneralSetup; }
    CGuiTabSheet* getAutoConfig() const { return m_pAutoConfig; }

protected:
    // Gives a made sheet its window over the page's client area.
    void placeSheet(CWnd* sheet, int tabId);
    // True while the shown sheet says its own worker runs.
    bool sheetBusy();

    int m_nPort;
    CGuiTabSheet* m_pSignalSetup = nullptr;
    CMeasurementSetup* m_pMeasurementSetup = nullptr;
    CGeneralSetup* m_pGeneralSetup = nullptr;
    CGuiTabSheet* m_pAutoConfig = nullptr;

private:
    bool m_bCloseRefused = false;
};
