// The jitter transfer ("Home>JTF": 41214, 41314, 41414) and tolerance
// ("Home>MTJ": 41213, 41313, 41413) pages of a port: a tool box that starts
// and stops the engine's scan, a "Table" tab (status, the mask's name, one
// row per scan point, progress) and a "Graph" tab with the points over the
// line's mask. Entry and close switch the port's jitter mode; leaving while
// the scan runs is refused. The transfer page prompts for the calibration
// loop and the device under test while the scan waits for them.
#pragma once

#include "module-ui/tools/jitter/CScanToolBox.h"
#include "module-ui/tools/jitter/ModeSetupPages.h"
#include "module-ui/widgets/CConfigTabPage.h"
#include "module-ui/widgets/CGuiResultGrid.h"
#include "module-ui/widgets/CTabSheetTabCtrl.h"

class CBoolParameter;
class CGuiBoolExecutable;
class CGuiObject;
class CScanGraph;

namespace scanpage {
constexpr int POPUP_MESSAGE = 40003;
constexpr int POPUP_CALIBRATE = 40007;
constexpr int POPUP_DUT = 40008;
constexpr int MTJ_START = 40421;
constexpr int MTJ_STOP = 40422;
constexpr int JTF_START = 40431;
constexpr int JTF_STOP = 40432;
constexpr int MTJ_MEASURE_CHANGED = 41618;
constexpr int JTF_MEASURE_CHANGED = 41619;
constexpr int JTF_CALIBRATE_CHANGED = 41620;
constexpr int JTF_DUT_CHANGED = 41621;
}  // namespace scanpage

// Status, mask name, headers, eight point rows and progress; empty entries
// are skipped. Owns its entries.
class CScanMeasSheet : public CGuiResultGrid {
public:
    static constexpr int ENTRIES = 13;
    static constexpr int FIRST_ROW = 4;
    static constexpr int ROWS = 8;

    ~CScanMeasSheet() override;
    CGuiObject* getEntry(int i) const { return i >= 0 && i < ENTRIES ? m_pEntries[i] : nullptr; }

protected:
    CScanMeasSheet() = default;
    void take();

    CGuiObject* m_pEntries[ENTRIES] = {};
};

class CJtfMeasSheet : public CScanMeasSheet {
public:
    explicit CJtfMeasSheet(int port);
};

class CMtjMeasSheet : public CScanMeasSheet {
public:
    explicit CMtjMeasSheet(int port);
};

// "Table" and "Graph"; owns both sheets through their entries.
class CScanTab : public CTabSheetTabCtrl {
public:
    static constexpr int SHEET_ID = 3000;
    static constexpr int TABS = 2;

    ~CScanTab() override;
    bool CanFocus() override { return false; }
    CTabParameter* getEntry(int i) const { return i >= 0 && i < TABS ? m_pEntries[i] : nullptr; }
    CScanMeasSheet* getSheet() const { return m_pSheet; }
    CScanGraph* getGraph() const { return m_pGraph; }

protected:
    CScanTab(CScanMeasSheet* sheet, CScanGraph* graph);

private:
    CTabParameter* m_pEntries[TABS] = {};
    CScanMeasSheet* m_pSheet;
    CScanGraph* m_pGraph;
};

class CCJtfTab : public CScanTab {
public:
    explicit CCJtfTab(int port);
};

class CCMtjTab : public CScanTab {
public:
    explicit CCMtjTab(int port);
};

class CJtfToolBox : public CScanToolBox {
public:
    CJtfToolBox(int port, const char* name, CWnd* target);
};

class CMtjToolBox : public CScanToolBox {
public:
    CMtjToolBox(int port, const char* name, CWnd* target);
};

class CScanPage : public CConfigTabPage {
public:
    ~CScanPage() override;

    int onCreateChild() override;
    int onClose() override;
    int isAbleClose(int force) override;
    int isWithToolBox() override { return 1; }
    int getTopNavigationText(char* buf, size_t size) override;

    int getPort() const { return m_nPort; }
    CScanTab* getTabs() const { return m_pScanTab; }

protected:
    CScanPage(const char* title, int port, CScanTab* tabs, modesetup::EPageUnit unit, CBoolParameter* measure,
              const char* stopFirst);
    // The scan's end message when the switch went off; false for none.
    virtual const char* endText() = 0;
    // A popup over nothing else: false while another one is open.
    bool popup(int id, const char* title, const char* text, CWnd* owner);

    int m_nPort;
    CBoolParameter* m_pMeasure;

private:
    const char* m_pTitle;
    CScanTab* m_pScanTab;
    modesetup::EPageUnit m_eUnit;
    const char* m_pStopFirst;
};

class CJtfPage : public CScanPage {
public:
    explicit CJtfPage(int port);
    ~CJtfPage() override;

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onPopupClosed(int id, int result) override;
    int onTimer(int id) override;
    CToolBox* allocToolBox() override;

protected:
    const char* endText() override;

private:
    // A prompt whose flag is set, shown when no popup is open.
    void prompt();

    CGuiBoolExecutable* m_pWatch[3] = {};
};

class CMtjPage : public CScanPage {
public:
    explicit CMtjPage(int port);
    ~CMtjPage() override;

    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    CToolBox* allocToolBox() override;

protected:
    const char* endText() override;

private:
    CGuiBoolExecutable* m_pWatch = nullptr;
};
