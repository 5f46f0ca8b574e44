// CKestaWSA: the WiFi spectrum analyser page (31203). The outside engine
// sends one record a sweep; the page takes them once a second into its store
// (held inside the page, so the page is made with new) and shows them in the
// planar, topographic and spectral views. Its tool box selects the views;
// the side panel holds the inspector's readouts and the band radios.
#pragma once

#include "gui/framework/CMainPage.h"
#include "gui/framework/CToolBox.h"
#include "platform-ui/wsa/KestaWSAStore.h"
#include "platform-ui/wsa/KestaWSAViews.h"

#include <memory>
#include <string>

class CKestaWSA : public CMainPage, private CWsaBinSink {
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

    // The views (KestaWSAViews.h) on the page's context.
    void drawGrid(CDC* dc, const RECT& rc, int hstep, int vstep) { m_views.drawGrid(dc, rc, hstep, vstep); }
    void onPaint_PlanarView(CDC* dc) { m_views.paintPlanar(dc); }
    void onPaint_TopoView(CDC* dc) { m_views.paintTopo(dc); }
    void onPaint_SpectralView(CDC* dc) { m_views.paintSpectral(dc); }
    int draw_waterfall(CDC* dc, bool forced) { return m_views.drawWaterfall(dc, forced); }
    int draw_5G_1min_waterfall(CDC* dc, int limit, bool forced)
    {
        return m_views.drawMinuteWaterfall(dc, limit, forced);
    }
    void onMaintain_SpectralView(CDC* dc, int hours, int minutes, int seconds, int bins);
    CWsaViews& views() { return m_views; }

    CKestaWSAStore& store() { return m_store; }
    bool withEngine() const { return m_bEngine; }
    bool planar() const { return m_view.planar; }
    bool topographic() const { return m_view.topo; }
    bool spectral() const { return m_view.spectral; }
    bool inspector() const { return m_bInspector; }
    int vstep() const { return m_view.vstep; }
    int hstep() const { return m_view.hstep; }
    const wsa::SViewState& viewState() const { return m_view; }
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
    void onBin(int i, const wsa::SRecord& rec, int32_t cell, bool raised) override;
    void recolourLegends();
    void showInfo(const char* title, const char* text, int timeout, CWnd* owner);
    // The readout of a touch at (x, y); false when no view holds it.
    bool readout(int x, int y);

    CKestaWSAStore m_store;
    wsa::SViewState m_view;
    CWsaViews m_views{m_store, m_view};
    // The context of one receive step's drawing, made at its first bin.
    std::unique_ptr<CDC> m_pass;
    bool m_bEngine = false;
    bool m_legendOn[3] = {true, true, true};  // Current, Average, Max as last coloured
    bool m_bInspector = true;
    bool m_bBandPanel = true;
    int m_iStartMHz = 2400;
    int m_iStopMHz = 2490;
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
