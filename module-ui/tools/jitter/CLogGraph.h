// CLogGraph: the scan graphs' plot: a black area in a blue frame, each axis
// logarithmic (a grid line and a label per decade) or linear (one per step
// of a power of ten), the axis titles, and a refresh on timer 1033 every
// 0.5 s. The scale rules are those of the report images (GraphAxis.h).
// CMaskLogGraph draws a limit mask over it. Subclasses draw their points in
// onDraw and narrow what updateResult invalidates.
#pragma once

#include "module-ui/widgets/CGuiTabSheet.h"
#include "module-ui/widgets/GraphAxis.h"

class CLineList;

class CLogGraph : public CGuiTabSheet {
public:
    static constexpr int TIMER_ID = 1033;
    static constexpr int PERIOD = 50;
    // The plot inside the client rectangle: room for the y labels on the
    // left, the x labels and title at the bottom.
    static constexpr int LEFT_MARGIN = 100;
    static constexpr int RIGHT_MARGIN = 25;
    static constexpr int TOP_MARGIN = 10;
    static constexpr int BOTTOM_MARGIN = 45;

    explicit CLogGraph(const char* name);
    ~CLogGraph() override = default;

    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    int onTimer(int id) override;
    bool CanFocus() override { return false; }
    void updateData() override {}
    // The drawing hook, inside the paint after the grid.
    virtual void onDraw(CDC*) {}
    // Invalidates the plot with its top and right margins.
    virtual void updateResult();

    // Store an axis; nothing is redrawn. The title is not owned.
    void setXAxis(float min, float max, bool logarithmic, const char* title);
    void setYAxis(float min, float max, bool logarithmic, const char* title);

    // Pixel positions of a value, held on the plot.
    int getXPos(float value);
    int getYPos(float value);
    static void getLabelText(char* buffer, float value, size_t size) { graphLabelText(buffer, value, size); }

    const SGraphAxis& xAxis() const { return m_x; }
    const SGraphAxis& yAxis() const { return m_y; }
    // The plot's rectangle for the current client rectangle.
    RECT plotRect();
    // The plot without its label margins: x from L + 100 to R, y from T to B - 45.
    RECT refreshRect();
    // Both axes can be drawn: only then are there grid, labels and points.
    bool drawable() const { return graphAxisDrawable(m_x) && graphAxisDrawable(m_y); }

private:
    SGraphAxis m_x{0.0001f, 100000.0f, true};
    SGraphAxis m_y{0.09f, 90.0f, true};
    const char* m_pXTitle = nullptr;
    const char* m_pYTitle = nullptr;
};

class CMaskLogGraph : public CLogGraph {
public:
    explicit CMaskLogGraph(const char* name) : CLogGraph(name) {}
    ~CMaskLogGraph() override = default;

    // The plot, then the mask as a light white polyline.
    int onPaint(CDC* dc) override;

    // Not owned: the masks are the engine's.
    void setMask(CLineList* mask) { m_pMask = mask; }
    CLineList* getMask() const { return m_pMask; }

private:
    CLineList* m_pMask = nullptr;
};
