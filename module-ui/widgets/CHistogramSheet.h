// CHistogramSheet: how often one error occurred over a measurement: 30
// bins of 30 min (1 h or 2 h zoomed out), each bar the sum of the event's
// counts in its bin, drawn on a logarithmic scale from 1 to 10^12 (a larger
// sum stands at the top line). "<" and ">" page by 30 bins. It registers
// with the port's store and starts again on the store's "cleared" notice
// and whenever it gets a window (a notice finds no sheet without one), so a
// store emptied and refilled between two reads never mixes bins.
#pragma once

#include "module-ui/widgets/CGuiTabSheet.h"

#include <cstdint>

class CEventStore;
class CUint32Result;

class CHistogramSheet : public CGuiTabSheet {
public:
    enum { ID_BACK = 101, ID_ZOOM_IN = 102, ID_ZOOM_OUT = 103, ID_FORWARD = 104 };
    static constexpr int BINS = 30;
    static constexpr int TIMER_ID = 1033;
    static constexpr uint32_t MIN_WIDTH = 18000, MAX_WIDTH = 72000;

    CHistogramSheet(const char* title, CEventStore* store, CUint32Result* first, CUint32Result* second, int eventId);
    ~CHistogramSheet() override;

    void clearData();
    uint64_t getBin(int bin) const { return bin >= 0 && bin < BINS ? m_bins[bin] : 0; }
    uint32_t getBinWidth() const { return m_nBinWidth; }
    uint32_t getStart() const { return m_nStart; }
    // The bar's height in pixels above the line of 10^0, plus one; 0 for an empty bin.
    static int barHeight(uint64_t sum);

    int onCreateChild() override;
    int onLeftButtonDown(unsigned int keyFlags, int x, int y) override;
    int onPaint(CDC* dc) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;
    bool CanFocus() override { return false; }
    void updateData() override {}
    // ---- the sheet's own operation ----
    virtual void updateResult();

private:
    // A new view: the bins are read again at once and all is repainted.
    void setView(uint32_t start, uint32_t width);

    int m_nEventId;
    const char* m_pTitle;
    CEventStore* m_pStore;
    uint32_t m_nLastIndex = 0;
    uint64_t m_bins[BINS] = {};
    uint32_t m_nBinWidth = MIN_WIDTH;
    uint32_t m_nStart = 0;
    // The two counted results the sheet is made for; the event store draws them.
    [[maybe_unused]] CUint32Result* m_pFirst;
    [[maybe_unused]] CUint32Result* m_pSecond;
};
