// COpticalHistogram: the received optical power over the measurement time
// from the port's optical power event store: 450 bins of one pixel column,
// each with the highest and the lowest whole-dBm power reported in it (a
// loss of signal marks the lowest as the smallest value), drawn as two
// curves coloured by a high and a low threshold. "<" and ">" move the
// window by its width (">" not past the present), "+" and "-" halve and
// double the time per bin (5 s to 10240 s); each rebuilds the bins from
// the store's first event. New events are taken in from where the last
// tick stopped.
#pragma once

#include "module-ui/widgets/CGuiTabSheet.h"

#include <cstdint>
#include <vector>

class CDC;
class CEventStore;
class CUint32Result;

class COpticalHistogram : public CGuiTabSheet {
public:
    enum { ID_BACK = 101, ID_ZOOM_IN = 102, ID_ZOOM_OUT = 103, ID_FORWARD = 104 };
    enum { POWER_EVENT = 104, LOSS_EVENT = 105 };
    static constexpr int BINS = 450;
    static constexpr int TIMER_ID = 1033;
    static constexpr int PERIOD = 50;
    static constexpr int32_t MIN_WIDTH = 50, MAX_WIDTH = 72000;
    static constexpr int32_t EMPTY_HIGH = INT32_MIN, EMPTY_LOW = INT32_MAX, LOSS = INT32_MIN;

    COpticalHistogram(const char* title, CEventStore* store, CUint32Result* elapsed, float high, float low);
    ~COpticalHistogram() override;

    void clearData();
    void zoomIn();
    void zoomOut();
    // Clamped to the window starts that exist (0 to the largest tick).
    void setStart(int64_t start);

    int onCreateChild() override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;
    bool CanFocus() override { return false; }
    void updateData() override {}
    // ---- the sheet's own operation ----
    virtual void updateResult();

    // A label of the time axis: its pixel from the plot's left edge and the
    // whole minutes or hours it reads.
    struct STimeLabel {
        int x;
        int64_t value;
    };
    // The axis's unit ("min" below 300 ticks a bin, else "hr") and labels.
    const char* timeUnit() const { return m_nBinWidth < 300 ? "min" : "hr"; }
    std::vector<STimeLabel> timeLabels() const;

    int32_t getHighest(int bin) const { return bin >= 0 && bin < BINS ? m_high[bin] : EMPTY_HIGH; }
    int32_t getLowest(int bin) const { return bin >= 0 && bin < BINS ? m_low[bin] : EMPTY_LOW; }
    bool holdsData(int bin) const { return getHighest(bin) >= getLowest(bin); }
    int32_t getBinWidth() const { return m_nBinWidth; }
    uint32_t getStart() const { return m_nStart; }
    int32_t getCurrentBin() const { return m_nCurrentBin; }

private:
    // The present in event ticks (tenths of a second).
    int64_t present();
    // The window's width in ticks.
    int64_t span() const { return static_cast<int64_t>(BINS) * m_nBinWidth; }
    // A new view: the bins are read again at once and all is repainted.
    void rebuild();
    // A bin's empty extremes take the current ones; true when one was empty.
    bool fillEmpty(int bin);
    gal_pixel penOf(int32_t value) const;
    void drawCurve(CDC* dc, const int32_t* values, int top, int height);

    int32_t m_high[BINS];
    int32_t m_low[BINS];
    int32_t m_nCurrentBin = 0;
    int32_t m_nCurrentHigh = EMPTY_HIGH;
    int32_t m_nCurrentLow = EMPTY_LOW;
    const char* m_pTitle;
    uint32_t m_nEventPos = 0;
    // Whether an event was taken in since the last clear: the position
    // then counts one event taken.
    bool m_bTaken = false;
    CEventStore* m_pStore;
    CUint32Result* m_pElapsed;
    int32_t m_nBinWidth = MIN_WIDTH;
    uint32_t m_nStart = 0;
    float m_fHigh;
    float m_fLow;
};
