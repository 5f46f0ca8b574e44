// CJitterGraph: the jitter of every second as a sweep over a fixed 0 to
// 10 UI scale, and the maximum as a red bar left of it. The curve wraps at
// the right edge: new values overwrite the oldest columns from the left and
// the newest column is red. Each refresh invalidates only the columns that
// changed (and the bar when the maximum grew); a change of the list's
// validity repaints the whole graph.
#pragma once

#include "module-ui/widgets/CGuiTabSheet.h"

class CFloatListResult;
class CFloatResult;

class CJitterGraph : public CGuiTabSheet {
public:
    // Plot origin and the margins of the plot inside the client area.
    static constexpr int ORIGIN_X = 50;
    static constexpr int MARGIN_W = 52;
    static constexpr int MARGIN_H = 40;

    CJitterGraph(CFloatListResult* list, CFloatResult* maximum);
    ~CJitterGraph() override = default;

    int onPaint(CDC* dc) override;
    bool CanFocus() override { return false; }
    void updateData() override {}
    void onPrint() override {}
    virtual void SetAndShowFocus(bool) {}
    virtual void onDraw(CDC* dc);
    // Invalidates what changed since the last paint.
    virtual void updateResult();

    // The height in pixels of a value on a plot `height` pixels high.
    static int JitterValueToYPixel(float value, int height);

    bool isPlotted() const { return m_bPlotted; }
    unsigned getCount() const { return m_nCount; }
    int getPlotWidth() const { return m_nWidth; }
    int getPlotHeight() const { return m_nHeight; }

private:
    bool m_bPlotted = false;
    unsigned m_nCount = 0;
    int m_nWidth = 0;
    float m_fLastMax = 0.0f;
    int m_nHeight = 0;
    CFloatListResult* m_pList;
    CFloatResult* m_pMaximum;
};
