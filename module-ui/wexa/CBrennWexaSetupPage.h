// The edition's manual setup pages (DS1, DS3, SONET) with their three tabs,
// Interface, Measurements and General. Only the shown tab's sheet exists:
// it is built from the engine when its tab is entered and deleted when the
// tab is left. While the shown sheet's worker runs, the tab stays.
#pragma once

#include "gui/framework/CMainPage.h"

class CConfigGridPage;
class CConfigMultiPageGridPage;

class CBrennWexaSetupPage : public CMainPage {
public:
    enum ETab { TAB_INTERFACE = 201, TAB_MEASUREMENT = 202, TAB_GENERAL = 203 };

    ~CBrennWexaSetupPage() override;

    // The sheet goes before the page's window.
    int destroyWindow(int erase) override;
    int onCreateChild() override;
    // Refreshes the Interface sheet only.
    int onMaintain(int code) override;
    // UICODE_CHANGED refreshes every sheet there is.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTabChangeNotify(int tabId, int tabIndex) override;
    int getTopNavigationText(char* out, size_t size) override;
    int isWithToolBox() override { return 1; }

    // ---- the page's own operations, in slot order; each returns 0 ----
    virtual int createSignalSetupUI();
    virtual int deleteSignalSetupUI();
    virtual int createMeasurementSetupUI();
    virtual int deleteMeasurementSetupUI();
    virtual int createGeneralSetupUI();
    virtual int deleteGeneralSetupUI();

    int getPort() const { return m_nPort; }
    CConfigMultiPageGridPage* getSignalSetup() const { return m_pSignalSetup; }
    CConfigGridPage* getMeasurementSetup() const { return m_pMeasurementSetup; }
    CConfigGridPage* getGeneralSetup() const { return m_pGeneralSetup; }

protected:
    CBrennWexaSetupPage(const char* name, int port, const char* navigation);
    // The family's Interface and General sheets.
    virtual CConfigMultiPageGridPage* makeSignalSheet() = 0;
    virtual CConfigGridPage* makeGeneralSheet() = 0;

    CConfigMultiPageGridPage* m_pSignalSetup = nullptr;
    CConfigGridPage* m_pMeasurementSetup = nullptr;
    CConfigGridPage* m_pGeneralSetup = nullptr;
    int m_nPort;

private:
    void placeSheet(CWnd* sheet, int tabId);
    bool sheetBusy();

    const char* m_szNavigation;
};

class CBrennWexaDs1SetupPage : public CBrennWexaSetupPage {
public:
    CBrennWexaDs1SetupPage(const char* name, int port);

protected:
    CConfigMultiPageGridPage* makeSignalSheet() override;
    CConfigGridPage* makeGeneralSheet() override;
};

class CBrennWexaDs3SetupPage : public CBrennWexaSetupPage {
public:
    CBrennWexaDs3SetupPage(const char* name, int port);

protected:
    CConfigMultiPageGridPage* makeSignalSheet() override;
    CConfigGridPage* makeGeneralSheet() override;
};

class CBrennWexaSonetSetupPage : public CBrennWexaSetupPage {
public:
    CBrennWexaSonetSetupPage(const char* name, int port);

protected:
    CConfigMultiPageGridPage* makeSignalSheet() override;
    CConfigGridPage* makeGeneralSheet() override;
};
