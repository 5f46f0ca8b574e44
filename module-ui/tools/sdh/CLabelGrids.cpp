/*
 * Builds the rows of the signal label grids and the value-name tables behind them.
 * LabelKnownValues.def is included four times, with its macros redefined so that each pass keeps
 * one kind of line and one naming. A grid's constructor settles the port and the naming, picks its
 * tables with choose(), then includes a row list whose macros store widgets in m_pRows slot by
 * slot, and finish() hands the slots to the grid. The base constructor has run fillPlaceholders
 * over the slots before that.
 */
#include "module-ui/tools/sdh/CLabelGrids.h"

#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiLabelParameter.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiUint8ArrayParameter.h"
#include "store/strtable/QuorStrTable.h"

#include <iterator>

using namespace sdhtools;

// Blank during both V5 passes, so the C2 lines of the .def leave nothing in these arrays. The V5
// tables stay outside the unnamed namespace because the header declares them extern.
#define C2_SDH(Value, Text)
#define C2_SONET(Value, Text)
#define V5(Value, Sdh, Sonet) {Value, Sdh},
const tKnownValues sV5KnownStringsSdh[] = {
#include "module-ui/tools/sdh/LabelKnownValues.def"
};
#undef V5
#define V5(Value, Sdh, Sonet) {Value, Sonet},
const tKnownValues sV5KnownStringsSonet[] = {
#include "module-ui/tools/sdh/LabelKnownValues.def"
};
#undef V5
#undef C2_SDH
#undef C2_SONET

namespace {

// From here V5 is blank instead, and stays so through both C2 passes; it is undefined after the
// second.
#define C2_SDH(Value, Text) {Value, Text},
#define C2_SONET(Value, Text)
#define V5(Value, Sdh, Sonet)
const tKnownValues sC2KnownStringsSdh[] = {
#include "module-ui/tools/sdh/LabelKnownValues.def"
};
#undef C2_SDH
#undef C2_SONET
#define C2_SDH(Value, Text)
#define C2_SONET(Value, Text) {Value, Text},
const tKnownValues sC2KnownStringsSonet[] = {
#include "module-ui/tools/sdh/LabelKnownValues.def"
};
#undef C2_SDH
#undef C2_SONET
#undef V5

// A line added to or dropped from the .def stops the build here, so these counts change together
// with it.
static_assert(std::size(sC2KnownStringsSdh) == 20, "20 SDH C2 values");
static_assert(std::size(sC2KnownStringsSonet) == 50, "50 SONET C2 values");
static_assert(std::size(sV5KnownStringsSdh) == 8 && std::size(sV5KnownStringsSonet) == 8, "8 V5 labels");

// One table of the port's naming with its size.
struct STable {
    // Points at one of the file's constant tables; not owned, so an STable can be copied freely.
    const tKnownValues* values;
    int count;
};

// Taking the arrays by reference keeps their length in the type, so the count always belongs to
// the table returned: for C2, 20 entries in SDH and 50 in SONET.
template <size_t NSdh, size_t NSonet>
STable choose(bool s, const tKnownValues (&sdh)[NSdh], const tKnownValues (&sonet)[NSonet])
{
    return s ? STable{sonet, static_cast<int>(NSonet)} : STable{sdh, static_cast<int>(NSdh)};
}

// The widgets of the rows' forms; null where an object is missing.
CGuiObject* number(const char* title, CUint8Parameter* p)
{
    return makeIf<CGuiUint8Parameter>(p != nullptr, p, title, nullptr);
}

CGuiObject* numberField(const char* title, CUint8ArrayParameter* p, uint8_t byte, int shift, uint8_t mask)
{
    return makeIf<CGuiUint8ArrayParameter>(p != nullptr, p, title, byte, shift, mask);
}

CGuiObject* known(const char* title, CUint8Parameter* p, STable t, CBoolParameter* const* conditions, int port)
{
    // Three cases: without a condition array the row is made unconditional; with an entry for this
    // port it is tied to that entry; with an array whose entry is null no row is made.
    CBoolParameter* condition = element<CBoolParameter>(conditions, port);
    return makeIf<CGuiLabelParameter>(p && (condition || !conditions), p, title, t.values, t.count, condition);
}

CGuiObject* knownField(const char* title, CUint8ArrayParameter* p, uint8_t byte, int shift, uint8_t mask, STable t,
                       CBoolParameter* const* conditions, int port)
{
    CBoolParameter* condition = element<CBoolParameter>(conditions, port);
    // The label widget takes shift and mask before the byte index, while the number widget in
    // numberField takes the byte first. Swapped small integers would still compile.
    return makeIf<CGuiLabelParameter>(p && (condition || !conditions), p, shift, mask, byte, title, t.values, t.count,
                                      condition);
}

CGuiObject* toggle(const char* title, CBoolParameter* p)
{
    return makeIf<CGuiBoolParameter>(p != nullptr, p, title, CGuiBoolParameter::m_pStaticText, nullptr);
}

// The widget of the side the grid is for; the other side's is never made.
#define ROW(Rx, Tx) m_pRows[slot++] = rx ? (Rx) : (Tx);
// These macros expand to the constructor's own locals p, s, rx and slot, so those names must exist
// wherever a row list is included.
#define TITLE(Sdh, Sonet) (s ? (Sonet) : (Sdh))
#define NUMBER(Sdh, Sonet, Param) number(TITLE(Sdh, Sonet), element<CUint8Parameter>(Param, p))
#define NUMBER_FIELD(Sdh, Sonet, Param, Byte, Shift, Mask) \
    numberField(TITLE(Sdh, Sonet), element<CUint8ArrayParameter>(Param, p), Byte, Shift, Mask)
#define KNOWN(Sdh, Sonet, Param, Table, Condition) \
    known(TITLE(Sdh, Sonet), element<CUint8Parameter>(Param, p), Table, Condition, p)
#define KNOWN_FIELD(Sdh, Sonet, Param, Byte, Shift, Mask, Table, Condition) \
    knownField(TITLE(Sdh, Sonet), element<CUint8ArrayParameter>(Param, p), Byte, Shift, Mask, Table, Condition, p)
#define SWITCH(Title, Param) toggle(Title, element<CBoolParameter>(Param, p))
#define NONE() nullptr
// The flag is read once, while the row is being built, and just the chosen argument is evaluated.
#define CHOICE(Condition, First, Second) (reads(element<CBoolParameter>(Condition, p)) ? (First) : (Second))

}  // namespace

template <int N>
CLabelGrid<N>::CLabelGrid()
{
    fillPlaceholders(m_pRows, N);
}

template <int N>
CLabelGrid<N>::~CLabelGrid()
{
    // The widgets' windows go before the widgets.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteRows(m_pRows, N);
}

template <int N>
void CLabelGrid<N>::finish()
{
    setVMargin(0);
    setHMargin(1);
    // Passes the full N rather than the number of rows stored, so it has to follow the row list.
    SetParameters(m_pRows, N, 1);
}

// The template's members are defined in this .cpp, so a grid with another row count needs its own
// line here to link.
template class CLabelGrid<3>;
template class CLabelGrid<4>;

CHpLabelGrid::CHpLabelGrid(int port, bool rx)
{
    const int p = portOf(port);
    const bool s = sonet(p);
    const STable C2 = choose(s, sC2KnownStringsSdh, sC2KnownStringsSonet);
    int slot = 0;
#include "module-ui/tools/sdh/HpLabelRows.def"
    finish();
}

CLpLabelGrid::CLpLabelGrid(int port, bool rx)
{
    const int p = portOf(port);
    const bool s = sonet(p);
    const STable C2 = choose(s, sC2KnownStringsSdh, sC2KnownStringsSonet);
    const STable V5 = choose(s, sV5KnownStringsSdh, sV5KnownStringsSonet);
    int slot = 0;
#include "module-ui/tools/sdh/LpLabelRows.def"
    finish();
}
