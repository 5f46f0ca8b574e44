// COpticalPowerGraph: a list of power readings as a sweeping bar graph: one
// column a reading from x 51, the newest in light white, the older of the
// previous sweep still shown to its right; bars coloured by a high and a
// low threshold over a scale of -40 to +10 dBm. The 0.5 s timer repaints
// only the newest column while the port measures. Abstract: a page that
// shows it gives updateData.
#pragma once

#include "module-ui/widgets/CGuiTabSheet.h"

#include <cstdint>

class CDC;
class CFloatListResult;

class COpticalPowerGraph : public CGuiTabSheet {
public:
    static constexpr int TIMER_ID = 1033;
    static constexpr int PERIOD = 50;

    COpticalPowerGraph(int port, CFloatListResult* powers, float high, float low);
    ~COpticalPowerGraph() override;

    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    int onTimer(int timerId) override;
    bool CanFocus() override { return false; }
    void updateData() override = 0;
    void onPrint() override {}
    // ---- the sheet's own operations, in slot order ----
    virtual void SetAndShowFocus() {}
    virtual void onDraw(CDC* dc);
    virtual void updateResult();

    int32_t getPlotWidth() const { return m_nPlotWidth; }
    int32_t getPlotHeight() const { return m_nPlotHeight; }
    uint32_t getDrawnCount() const { return m_nDrawnCount; }

private:
    // The plot's size from the client area: W - 52 wide, H - 40 high.
    void layout();
    gal_pixel penOf(float value) const;

    bool m_bLastValid = false;
    uint32_t m_nDrawnCount = 0;
    int32_t m_nPlotWidth = 0;
    int32_t m_nPlotHeight = 0;
    CFloatListResult* m_pPowers;
    float m_fHigh;
    float m_fLow;
    int m_nPort;
};
