/*
 * Builds and runs the structure diagram from two tables, one of boxes and one of lines, that are
 * included several times with different macros. The constructor makes the boxes, then the
 * connectors between them, then the channel and bulk rows for the two grids. A change reported by
 * a child comes to onCommand, which calls refresh; that updates the boxes and grids and
 * invalidates the areas of lines whose state changed, and onPaint draws the lines. The page owns
 * the boxes, connectors and rows, and takes their windows down before deleting them.
 */
#include "module-ui/setup/CStructureBoxSetup.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/setup/CStructureSetup.h"
#include "module-ui/setup/SetupRows.h"
#include "module-ui/setup/SignalReads.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiParameterBox.h"
#include "module-ui/widgets/DeleteSlots.h"

#include <cstdio>

namespace {

using namespace structuresetup;

constexpr const char* kAbsent = nullptr;
constexpr int kRowHeight = 24;

// An enumerator is the index of its box in kPlaces and m_pBoxes, because the same table generates
// them in the same order. NONE marks a line end without a box and must be tested before it is used
// as an index.
enum EBox {
#define BOX(Name, X, Y, Sdh, Sonet, Kind, Rx, Tx, Value) Name,
#include "module-ui/setup/StructureDiagramRows.def"
#undef BOX
    NONE = -1
};

struct SPlace {
    int x, y;
};
const SPlace kPlaces[] = {
#define BOX(Name, X, Y, Sdh, Sonet, Kind, Rx, Tx, Value) {X, Y},
#include "module-ui/setup/StructureDiagramRows.def"
#undef BOX
};
// This also bounds makeBoxes, which writes one slot per table row into m_pBoxes without a check of
// its own.
static_assert(sizeof(kPlaces) / sizeof(kPlaces[0]) == CStructureDiagramPage::BOXES, "one place per box");

// A box stands for one value of an enumerated parameter. The coupled form needs both directions'
// objects; if one is null there is no box, and the lines that end on it are left out too.
CGuiParameterBox* makeChoice(CEnumParameter* rx, CEnumParameter* tx, const char* title, int value, bool coupled)
{
    if (coupled)
        return rx && tx ? new CGuiDualEnumParameterBox(rx, tx, title, value, nullptr) : nullptr;
    return rx ? new CGuiEnumParameterBox(rx, title, value, nullptr) : nullptr;
}

// Label boxes of the coupled diagram mirror the receiver.
CGuiParameterBox* makeLabel(CBoolParameter* rx, CBoolParameter*, const char* title, int, bool)
{
    // Despite its name, rx is the transmit object on a transmit page, since makeBoxes passes the
    // shown direction first. The unused parameters keep the signature equal to makeChoice's, as
    // the macro calls either one with the same arguments.
    return rx ? new CGuiLabelParameterBox(rx, title, nullptr) : nullptr;
}

void makeBoxes(int p, bool rx, bool coupled, bool sonet, CGuiParameterBox** boxes)
{
    int i = 0;
// A null title for the current naming leaves a null slot, but i still advances, so the later boxes
// keep the indexes that EBox gives them. The receive object comes first on receive and coupled
// pages, the transmit object on transmit pages.
#define BOX(Name, X, Y, Sdh, Sonet, Kind, Rx, Tx, Value)                                                               \
    {                                                                                                                  \
        const char* title = sonet ? Sonet : Sdh;                                                                       \
        boxes[i++] = title                                                                                             \
                         ? make##Kind(coupled || rx ? Rx[p] : Tx[p], coupled ? Tx[p] : nullptr, title, Value, coupled) \
                         : nullptr;                                                                                    \
    }
#include "module-ui/setup/StructureDiagramRows.def"
#undef BOX
}

struct SLine {
    int from;
    eBoxPos fromSide;
    int to;
    eBoxPos toSide;
};
// One line index has an SDH and a SONET form, so the two namings can join different boxes under
// the same number.
struct SLineRow {
    SLine sdh, sonet;
};
const SLineRow kLines[] = {
#define LINE(F, FS, T, TS, SF, SFS, ST, STS) {{F, BOX_##FS, T, BOX_##TS}, {SF, BOX_##SFS, ST, BOX_##STS}},
#include "module-ui/setup/StructureDiagramLines.def"
#undef LINE
};
// The constructor reads one row for each index below LINES, so the table and the array must have
// the same length.
static_assert(sizeof(kLines) / sizeof(kLines[0]) == CStructureDiagramPage::LINES, "one row per line");

// The channel numbers of the structure sheet (its 8-bit rows), in its order.
void makeChannels(int p, bool rx, bool coupled, bool sonet, CGuiObject** slots)
{
    int i = 0;
    slots[i++] = new CGuiLabel("Channel Selection", nullptr);
// The row list is shared with the structure sheet. Labels and the Enum and Bool kinds expand to
// nothing here, so just the 8-bit rows take a slot. With the caption in slot 0, they must fit the
// nine slots that CHANNELS leaves.
#define STRUCT_LABEL(Title, TxCondition, CoupledCondition)
#define STRUCT_ROW(Sdh, Sonet, Kind, Rx, Tx, Names, TxCondition, CoupledCondition) \
    STRUCT_##Kind(sonet ? Sonet : Sdh, Rx[p], Tx[p])
#define STRUCT_Enum(Title, RxObject, TxObject)
#define STRUCT_Bool(Title, RxObject, TxObject)
#define STRUCT_Uint8(Title, RxObject, TxObject)                                                                        \
    slots[i++] =                                                                                                       \
        coupled                                                                                                        \
            ? signalsetup::makeIf<CGuiDualUint8Parameter>(RxObject && TxObject, RxObject, TxObject, Title)             \
            : signalsetup::makeIf<CGuiUint8Parameter>((rx ? RxObject : TxObject) != nullptr, rx ? RxObject : TxObject, \
                                                      Title, static_cast<CBoolParameter*>(nullptr));
#include "module-ui/setup/StructureRows.def"
#undef STRUCT_Uint8
#undef STRUCT_Bool
#undef STRUCT_Enum
#undef STRUCT_ROW
#undef STRUCT_LABEL
}

void makeBulk(int p, bool rx, bool coupled, bool sonet, CGuiObject** slots)
{
    // Static, so that the array outlives this call and the widgets that are handed its address.
    static const char* const kOnOff[2] = {"OFF", "ON"};
    CEnumParameter* rxRate = ppParamRxPdhHiRate[p];
    CEnumParameter* txRate = ppParamTxPdhHiRate[p];
    const char* const* names = sonet ? DsnHiRateString : PdhHiRateString;
    // The check against the PDH names holds for the SONET naming as well, because both lists have
    // six entries. A rate object that the names do not cover gets no tributary row.
    const bool rxNames = signalsetup::namesCover(rxRate, PdhHiRateString);
    const bool txNames = signalsetup::namesCover(txRate, PdhHiRateString);
    if (coupled) {
        slots[0] = signalsetup::makeIf<CGuiDualBoolParameter>(ppParamRxSdhBulk[p] && ppParamTxSdhBulk[p],
                                                              ppParamRxSdhBulk[p], ppParamTxSdhBulk[p], "Bulk", kOnOff,
                                                              static_cast<CBoolParameter*>(nullptr));
        slots[1] = signalsetup::makeIf<CGuiDualEnumParameter>(rxNames && txNames, rxRate, txRate, "Tributary", names,
                                                              static_cast<CBoolParameter*>(nullptr));
        return;
    }
    CBoolParameter* bulk = rx ? ppParamRxSdhBulk[p] : ppParamTxSdhBulk[p];
    slots[0] = signalsetup::makeIf<CGuiBoolParameter>(bulk != nullptr, bulk, "Bulk", kOnOff,
                                                      static_cast<CBoolParameter*>(nullptr));
    slots[1] = signalsetup::makeIf<CGuiEnumParameter>(rx ? rxNames : txNames, rx ? rxRate : txRate, "Tributary", names,
                                                      static_cast<CBoolParameter*>(nullptr));
}

// The pixels a line may draw on the page: its bounding box, less the first
// column or row of a box whose left or top edge it ends on (the box covers
// them), so that a box whose state stayed is not painted again.
RECT lineArea(const CGuiParameterBoxConnector& line)
{
    const POINT a = CGuiParameterBoxConnector::edgePoint(line.getFirst(), line.getFirstEdge());
    const POINT b = CGuiParameterBoxConnector::edgePoint(line.getSecond(), line.getSecondEdge());
    // The right and bottom edges of a RECT are exclusive, hence the + 1. A line from (80,100) to
    // (120,160) gives {80,100,121,161}; if it ends on a left edge at x 120, trim lowers right to
    // 120 and the last column is 119.
    RECT rc{a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, (a.x > b.x ? a.x : b.x) + 1, (a.y > b.y ? a.y : b.y) + 1};
    auto trim = [&rc](POINT end, eBoxPos edge) {
        // The width test keeps a vertical line, one pixel wide, from ending up with an empty area;
        // the height test below does the same for a horizontal one.
        if (edge == BOX_LEFT && end.x == rc.right - 1 && rc.right - rc.left > 1)
            --rc.right;
        if (edge == BOX_TOP && end.y == rc.bottom - 1 && rc.bottom - rc.top > 1)
            --rc.bottom;
    };
    trim(a, line.getFirstEdge());
    trim(b, line.getSecondEdge());
    return rc;
}

// Gives the rows their common height before the slots go to the grid in one column. Null slots are
// passed over.
void prepareGrid(CGuiObjectGrid* grid, CGuiObject** slots, int count)
{
    grid->setVMargin(0);
    grid->setHMargin(1);
    for (int i = 0; i < count; ++i)
        if (slots[i])
            slots[i]->setHeight(kRowHeight);
    grid->SetParameters(slots, count, 1);
}

}  // namespace

CStructureDiagramPage::CStructureDiagramPage(const char* title, int port, bool rx, bool coupled)
    : CConfigPage(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
    const int p = port == 1 ? 1 : 0;
    const bool sonet = signalsetup::flag(ppParamSonetMode, p);
    // Boxes come before lines, because a connector is built from pointers to its two boxes.
    makeBoxes(p, rx, coupled, sonet, m_pBoxes);
    for (int i = 0; i < LINES; ++i) {
        const SLine& l = sonet ? kLines[i].sonet : kLines[i].sdh;
        CGuiParameterBox* from = l.from == NONE ? nullptr : m_pBoxes[l.from];
        CGuiParameterBox* to = l.to == NONE ? nullptr : m_pBoxes[l.to];
        // A line exists only if both its boxes do, so a box left out by the naming or for want of
        // a parameter takes its lines with it.
        m_pLines[i] = from && to ? new CGuiParameterBoxConnector(from, l.fromSide, to, l.toSide) : nullptr;
    }
    signalsetup::fillPlaceholders(m_pChannels, CHANNELS);
    makeChannels(p, rx, coupled, signalsetup::flag(ppParamSonetMode, p), m_pChannels);
    prepareGrid(&m_channelGrid, m_pChannels, CHANNELS);
    signalsetup::fillPlaceholders(m_pBulk, BULK);
    makeBulk(p, rx, coupled, signalsetup::flag(ppParamSonetMode, p), m_pBulk);
    prepareGrid(&m_bulkGrid, m_pBulk, BULK);
}

CStructureDiagramPage::~CStructureDiagramPage()
{
    // In a destructor this call reaches this class's own destroyWindow, so the box and grid
    // windows go before the page's, and the objects behind them are deleted afterwards.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // Connectors refer to boxes, so they are deleted first.
    deleteSlots(m_pLines);
    deleteSlots(m_pBoxes);
    signalsetup::deleteRows(m_pChannels, CHANNELS);
    signalsetup::deleteRows(m_pBulk, BULK);
}

int CStructureDiagramPage::destroyWindow(int erase)
{
    // The members' windows first: they are the page's to delete, not the kit's.
    for (CGuiParameterBox* box : m_pBoxes)
        if (box && box->getHwnd() != HWND_INVALID)
            box->destroyWindow(0);
    m_channelGrid.destroyWindow(0);
    m_bulkGrid.destroyWindow(0);
    return CConfigPage::destroyWindow(erase);
}

int CStructureDiagramPage::onCreateChild()
{
    // The window id follows the box index: box 0 has id 101 and box 13 has 114. Empty slots leave
    // their id unused.
    for (int i = 0; i < BOXES; ++i)
        if (m_pBoxes[i])
            m_pBoxes[i]->createWindow(kPlaces[i].x, kPlaces[i].y, BOX_WIDTH, BOX_HEIGHT, FIRST_BOX_ID + i, this,
                                      WS_VISIBLE, 0);
    m_channelGrid.createWindow(5, 5, 250, 120, CHANNEL_GRID_ID, this, WS_VISIBLE, 0);
    m_bulkGrid.createWindow(5, 340, 250, 120, BULK_GRID_ID, this, WS_VISIBLE, 0);
    return CConfigPage::onCreateChild();
}

int CStructureDiagramPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    // One choice can change the state of other boxes and lines, so the whole diagram is refreshed,
    // not just the sender.
    if (code == UICODE_CHANGED) {
        refresh();
        return 0;
    }
    return CConfigPage::onCommand(id, code, sender);
}

void CStructureDiagramPage::refresh()
{
    // The line states must be taken before the boxes update, or there would be nothing to compare
    // with. The -1 of an absent line is not used, since the loop below skips null lines first.
    int before[LINES];
    for (int i = 0; i < LINES; ++i)
        before[i] = m_pLines[i] ? m_pLines[i]->getState() : -1;
    // One trial per choice box; a box repaints itself only when its state changed.
    for (CGuiParameterBox* box : m_pBoxes)
        if (box)
            box->updateData();
    m_channelGrid.updateData();
    m_bulkGrid.updateData();
    // Without a window there is nothing to invalidate; the boxes and grids have been updated, and
    // the redraw counter stays as it was.
    if (getHwnd() == HWND_INVALID)
        return;
    // Only the lines whose colour changed are drawn again.
    for (int i = 0; i < LINES; ++i) {
        if (!m_pLines[i] || m_pLines[i]->getState() == before[i])
            continue;
        const RECT rc = lineArea(*m_pLines[i]);
        invalidateRect(&rc, 0, 0);
        ++m_nLinesRedrawn;
    }
}

// Connectors get no window of their own, unlike the boxes and grids, so the page draws them.
int CStructureDiagramPage::onPaint(CDC* dc)
{
    for (CGuiParameterBoxConnector* line : m_pLines)
        if (line)
            line->onPaint(dc);
    return 0;
}

int CStructureDiagramPage::getTopNavigationText(char* out, size_t size)
{
    std::snprintf(out, size, "%s", ">Home>Setup>Structure");
    return 1;
}

CStructureBoxSetup::CStructureBoxSetup(int port, bool rx)
    : CStructureDiagramPage(rx ? "Structure [Rx]" : "Structure [Tx]", port, rx, false)
{
}

// With coupled set, the rx argument has no effect: the box, channel and bulk builders all test
// coupled first.
CCoupledStructureBoxSetup::CCoupledStructureBoxSetup(int port) : CStructureDiagramPage("Structure", port, true, true) {}
