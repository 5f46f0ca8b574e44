/*
 * Builds one page of a port's skyline from a table that is expanded twice, once into column rows
 * and once into bar rows holding that port's engine pointers. The constructor walks the column
 * rows in order, keeps those whose flag reads true and that have a bar to show, and makes objects
 * for the ones whose running count falls on the page. Each column is handed its row of the bar
 * array, and the base sheet gets the column array with its length. The destructor closes the
 * windows before it deletes the columns.
 */
#include "module-ui/results/skyline/CSDHSkyline.h"

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/results/layers/LayerRows.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdint>

namespace {

using layers::always;

struct SColumn {
    int column;
    bool pattern;
    // Read once, in the constructor, to decide whether the column exists; validity is handed to
    // the column object, which reads it again later.
    CBoolParameter* counted;
    const char* sdh;
    const char* sonet;
    CBoolParameter* validity;
};

struct SBar {
    int column;
    int position;
    const char* sdh;
    const char* sonet;
    CBoolResult* current;
    // One of seconds and count is null. SKY_COUNT_alarm and SKY_COUNT_error each expand to two
    // initialisers, so these two fields must stay adjacent and in this order.
    CUint32Result* seconds;  // alarm
    CUint64Result* count;    // error
    layers::SCondition validity;
    uint16_t target;
};

#define SKY_KIND_layer false
#define SKY_KIND_pattern true
#define SKY_COUNT_alarm(Count) Count[port], nullptr
#define SKY_COUNT_error(Count) nullptr, Count[port]

bool Reads(CBoolParameter* parameter)
{
    return parameter && parameter->Read(CGuiObject::getGroup());
}

// A bar whose engine objects are all there.
bool Makeable(const SBar& bar)
{
    return bar.current && (bar.seconds || bar.count) && !bar.validity.missing;
}

CSkylineBox* MakeBar(const SBar& bar, int port, CWnd* owner)
{
    const char* label = layers::Label(port, bar.sdh, bar.sonet);
    CSkylineBox* box = nullptr;
    if (bar.seconds)
        box = new CSkylineAlarmBox(label, bar.current, bar.seconds, owner, bar.target, bar.validity.parameter);
    else
        box = new CSkylineErrorBox(label, bar.current, bar.count, owner, bar.target, bar.validity.parameter);
    box->setPort(port);
    return box;
}

}  // namespace

CSDHSkyline::CSDHSkyline(int port, CWnd* owner, unsigned char page, bool alwaysPattern)
{
    // Places without a bar must be null, since getBar returns them as they are and a column's box
    // array may have gaps.
    for (int c = 0; c < COLUMNS; ++c) {
        m_ppCols[c] = nullptr;
        for (CSkylineBox*& bar : m_ppBars[c])
            bar = nullptr;
    }
    port = layers::Port(port);
    const SColumn columns[] = {
#define SKY_COLUMN(Column, Kind, Counted, Sdh, Sonet, Validity) \
    {Column, SKY_KIND_##Kind, Counted[port], Sdh, Sonet, Validity[port]},
#define SKY_BAR(...)
#include "module-ui/results/skyline/SkylineColumns.def"
#undef SKY_COLUMN
#undef SKY_BAR
    };
    const SBar bars[] = {
#define SKY_COLUMN(...)
#define SKY_BAR(Column, Position, Sdh, Sonet, Kind, Current, Count, Validity, Target) \
    {Column, Position, Sdh, Sonet, Current[port], SKY_COUNT_##Kind(Count), layers::Condition(Validity, port), Target},
#include "module-ui/results/skyline/SkylineColumns.def"
#undef SKY_COLUMN
#undef SKY_BAR
    };

    // n: the columns counted over all pages so far; k: those built here.
    int n = 0, k = 0;
    for (const SColumn& column : columns) {
        const bool forced = column.pattern && alwaysPattern;
        if (!forced && !Reads(column.counted))
            continue;
        int made = 0, slots = 0;
        for (const SBar& bar : bars)
            if (bar.column == column.column) {
                // Rows that cannot be made count too, because a bar keeps its table position: with
                // 7 rows and positions 1, 2 and 6 not makeable, made is 4, but SetBoxes needs 7 to
                // reach position 5.
                ++slots;
                made += Makeable(bar) ? 1 : 0;
            }
        // A column without a bar would be an empty place on the page.
        if (made == 0)
            continue;
        // Integer division picks the page: n = 9 is the last column of page 0, n = 10 the first of
        // page 1.
        if (n / COLUMNS == page) {
            for (const SBar& bar : bars)
                if (bar.column == column.column && Makeable(bar) && bar.position < BARS)
                    m_ppBars[k][bar.position] = MakeBar(bar, port, owner);
            m_ppCols[k] =
                new CSkylineCol(layers::Label(port, column.sdh, column.sonet), forced ? nullptr : column.validity);
            m_ppCols[k]->SetBoxes(m_ppBars[k], slots < BARS ? slots : BARS);
            ++k;
        }
        // Counted even when the column belongs to another page, so that the pages agree on its
        // number.
        ++n;
    }
    SetCols(m_ppCols, k);
}

CSDHSkyline::~CSDHSkyline()
{
    // The windows first; then each column, which deletes its bars.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // Done before the deletes, so that the base sheet no longer counts columns that are going.
    SetCols(m_ppCols, 0);
    for (CSkylineCol*& column : m_ppCols) {
        delete column;
        column = nullptr;
    }
}

CSkylineCol* CSDHSkyline::getColumn(int slot) const
{
    return slot >= 0 && slot < GetCols() ? m_ppCols[slot] : nullptr;
}

CSkylineBox* CSDHSkyline::getBar(int slot, int position) const
{
    return slot >= 0 && slot < GetCols() && position >= 0 && position < BARS ? m_ppBars[slot][position] : nullptr;
}
