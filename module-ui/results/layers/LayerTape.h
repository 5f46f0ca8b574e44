// CLayerTape: a ticker tape of one port's layer over the port's event store,
// N rows built from its table. A table row is
//
//   TAPE_ROW(SDH label, SONET label, kind, event id, engine event, condition)
//
// kind       startStop: an alarm's start and stop (CEventStartStop)
//            count:     an error second with its count (CUint32Event)
// event id   the id of the events the row shows
// condition  the boolean array the row is shown while, or always
// A row whose engine event or condition the engine does not have is a null
// slot. The title and labels are taken, and the naming chosen, when the tape
// is built.
#pragma once

#include "module-ui/results/layers/LayerRows.h"
#include "module-ui/widgets/CTickerTapeSheet.h"

#include <cstddef>

class CEventStartStop;
class CUint32Event;

namespace layers {

// One table row with the port's elements.
struct STapeRow {
    const char* sdh;
    const char* sonet;
    int eventId;
    bool present;  // the engine has the row's event
    SCondition condition;
};

// The kind column: the engine event is of that kind and exists.
inline bool startStop(const CEventStartStop* event)
{
    return event != nullptr;
}
inline bool count(const CUint32Event* event)
{
    return event != nullptr;
}

CTickerTapeRow* MakeTapeRow(const STapeRow& row, int port, CEventStore* store);

}  // namespace layers

// Inside a constructor whose `port` is already 0 or 1.
#define LAYER_TAPE_ROW(Sdh, Sonet, Kind, Id, Event, When) \
    {Sdh, Sonet, Id, layers::Kind(Event[port]), layers::Condition(When, port)},

template <int N>
class CLayerTape : public CTickerTapeSheet {
public:
    enum { ROWS = N };

    // Null for a row that is not there.
    CTickerTapeRow* getRow(int index) const { return index >= 0 && index < N ? m_ppRows[index] : nullptr; }

protected:
    CLayerTape(const char* title, CEventStore* store, CUint32Result* startTime, CUint32Result* elapsedTime)
        : CTickerTapeSheet(title, store, startTime, elapsedTime)
    {
        for (CTickerTapeRow*& row : m_ppRows)
            row = &g_EvilRow;
    }
    ~CLayerTape() override
    {
        // The rows' windows go with the sheet's, before the rows.
        if (getHwnd() != HWND_INVALID)
            destroyWindow(0);
        for (CTickerTapeRow*& row : m_ppRows) {
            if (row != &g_EvilRow)
                delete row;
            row = nullptr;
        }
    }
    // The rows in table order, then the list to the sheet.
    template <size_t M>
    void build(int port, CEventStore* store, const layers::STapeRow (&rows)[M])
    {
        static_assert(M == N, "the table has a row for every slot");
        for (int i = 0; i < N; ++i)
            m_ppRows[i] = layers::MakeTapeRow(rows[i], port, store);
        SetRows(m_ppRows, N);
    }

private:
    CTickerTapeRow* m_ppRows[N];
};
