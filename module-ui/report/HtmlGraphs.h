// The graphs of the report images, drawn into an off-screen context: the
// jitter transfer and tolerance points over their line's mask, and the
// positive or negative pulse inside its template. A graph lives for one
// image on the report writer's thread and keeps no shared state.
#pragma once

#include "module-ui/widgets/GraphAxis.h"

#include <cstdint>

class CGraphicDC;
class CLineList;
struct JtfScanTuple;

// A log or linear x/y plot: black area with a blue frame and grid, black
// labels on the white margin.
class CHtmlLogGraph {
public:
    explicit CHtmlLogGraph(const char* name);
    virtual ~CHtmlLogGraph() = default;
    CHtmlLogGraph(const CHtmlLogGraph&) = delete;
    CHtmlLogGraph& operator=(const CHtmlLogGraph&) = delete;

    virtual void onPaint(CGraphicDC* dc);
    virtual bool CanFocus() { return false; }
    // The subclasses' points.
    virtual void onDraw(CGraphicDC* dc);

    void setXAxis(float min, float max, bool logarithmic, const char* title);
    void setYAxis(float min, float max, bool logarithmic, const char* title);
    int getXPos(CGraphicDC* dc, float value);
    int getYPos(CGraphicDC* dc, float value);
    // Into `size` bytes (kGraphLabelSize hold any).
    static void getLabelText(char* buffer, float value, size_t size);

protected:
    SGraphAxis m_x{0.0001f, 100000.0f, true};
    SGraphAxis m_y{0.09f, 90.0f, true};
    const char* m_pXTitle = nullptr;
    const char* m_pYTitle = nullptr;
};

// The plot with a limit curve drawn over the points in light white.
class CMaskHtmlLogGraph : public CHtmlLogGraph {
public:
    explicit CMaskHtmlLogGraph(const char* name);
    ~CMaskHtmlLogGraph() override = default;
    void onPaint(CGraphicDC* dc) override;

protected:
    // Draws the mask's name at the bottom left.
    void drawMaskName(CGraphicDC* dc);

    const CLineList* m_pMask = nullptr;
};

// The transfer scan's gains in dB against the line's transfer mask.
class CJtfHtmlGraph : public CMaskHtmlLogGraph {
public:
    explicit CJtfHtmlGraph(int port);
    ~CJtfHtmlGraph() override = default;
    void onDraw(CGraphicDC* dc) override;

private:
    const JtfScanTuple* m_pScan = nullptr;
    int32_t m_nPoints = 0;
    int m_nPort;
};

// The tolerance scan's amplitudes in UI against the line's tolerance mask; a
// tolerance beyond the generator is a yellow arrowhead at its limit.
class CMtjHtmlGraph : public CMaskHtmlLogGraph {
public:
    explicit CMtjHtmlGraph(int port);
    ~CMtjHtmlGraph() override = default;
    void onDraw(CGraphicDC* dc) override;

private:
    const uint32_t* m_pScan = nullptr;
    float (*m_pMaxJitter)(uint32_t) = nullptr;
    int m_nPort;
};

// One captured pulse (positive or negative) inside the template of the
// receiver's high rate.
class CPulseHtmlGraph final {
public:
    CPulseHtmlGraph(int port, bool positive) : m_nPort(port), m_bPositive(positive) {}
    virtual void onPaint(CGraphicDC* dc);

private:
    int m_nPort;
    bool m_bPositive;
};
