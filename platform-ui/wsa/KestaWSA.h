// CKestaWSA: the WiFi spectrum analyser page (31203). The outside engine
// sends one record a sweep; the page takes them once a second into its store
// (held inside the page, so the page is made with new) and shows them in the
// planar, topographic and spectral views. Its tool box selects the views;
// the side panel holds the inspector's readouts and the band radios.
#pragma once

#include "gui/framework/CMainPage.h"
#include "gui/framework/CToolBox.h"
#include "platform-ui/wsa/KestaWSAStore.h"

#include <string>

class CKestaWSA : public CMainPage {
public:
    static constexpr int PAGE_ID = 31203;
    static constexpr int IDD_INFO = 30072;
    enum {
        IDC_CURRENT_BTN = 50,
        IDC_CURRENT = 51,
        IDC_AVERAGE_BTN = 52,
        IDC_AVERAGE = 53,
        IDC_MAX_BTN = 54,
        IDC_MAX = 55,
        IDC_SELECT = 56,
        IDC_BAND24 = 57,
        IDC_BAND5 = 58,
    };
    static constexpr int INSPECTOR_LINES = 4;
    static constexpr int INSPECTOR_CHARS = 81;

    CKestaWSA();
    ~CKestaWSA() override;

    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int code) override;
    int onPopupClosed(int id, int result) override;
    int onLeftButtonDown(unsigned int keyFlags, int x, int y) override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isWithMenuEntry() override { return 0; }
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;
    virtual int onMouseMove(unsigned int, int, int) { return 0; }

    // Stops the engine, resets the data and starts it again for s_band; 0.
    int RestartAppEngines();
    void initData();
    void resizeGrid();
    int procViewAll();
    int procPlanar();
    int procTopographic();
    int procSpectral();
    int procSignatures();
    int procInspector();
    int procFrequency();

    CKestaWSAStore& store() { return m_store; }
    bool withEngine() const { return m_bEngine; }
    bool planar() const { return m_bPlanar; }
    bool topographic() const { return m_bTopo; }
    bool spectral() const { return m_bSpectral; }
    bool inspector() const { return m_bInspector; }
    int vstep() const { return m_iVStep; }
    int hstep() const { return m_iHStep; }
    const RECT& viewRect(int which) const;  // 0 main, 1 upper, 2 middle, 3 lower, 4 side panel
    // The inspector's last readout (empty lines when none).
    const char* inspectorLine(int i) const { return m_szInspector[i]; }
    // The frequency labels of the last paint.
    const std::string& frequencyLabels() const { return m_frequencyLabels; }

private:
    int closeSelf();
    int toggleCurrent();
    int toggleAverage();
    int toggleMax();
    int procBand24();
    int procBand5();
    int changeBand(int band, int other);
    void startEngine();
    void showView(bool planar, bool topo, bool spectral, int vstep);
    void recolourLegend(int id, bool on, gal_pixel onColour);
    void drawInspectorHint(CDC* dc);
    void paintViewFrame(CDC* dc, const RECT& rc);
    void showInfo(const char* title, const char* text, int timeout, CWnd* owner);
    // The readout of a touch at (x, y); false when no view holds it.
    bool readout(int x, int y);

    CKestaWSAStore m_store;
    bool m_bEngine = false;
    bool m_bPlanar = true;
    bool m_bTopo = true;
    bool m_bSpectral = false;
    bool m_bCurrent = true;
    bool m_bAverage = true;
    bool m_bMax = true;
    bool m_bInspector = true;
    bool m_bBandPanel = true;
    bool m_bPlanarRefresh = false;
    int m_iHStep = 47;
    int m_iVStep = 10;
    int m_iStartMHz = 2400;
    int m_iStopMHz = 2490;
    RECT m_rcMain{}, m_rcUpper{}, m_rcMiddle{}, m_rcLower{}, m_rcPanel{};
    char m_szInspector[INSPECTOR_LINES][INSPECTOR_CHARS] = {};
    std::string m_frequencyLabels;
};

// The tool box: the view selectors and the side-panel modes (WsaTools.def).
class CKestaWSA_ToolBox : public CToolBox {
public:
    explicit CKestaWSA_ToolBox(CWnd* target) : CToolBox("WSA toolbox", target) {}
    int createTools() override;
    int resetContent(int id) override;
};

// Shows or hides a child whether or not its parent is on the screen yet.
void wsaShowChild(CWnd* parent, int id, bool show);
