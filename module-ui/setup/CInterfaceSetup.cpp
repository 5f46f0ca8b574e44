/*
 * Builds the rows of the receive, transmit and coupled interface sheets from three row lists.
 * Macros turn each list line into a call of a make function, which returns a widget, or null when
 * the engine object is missing or does not fit its names. A sheet's constructor first fills its
 * array through fill() and then calls adopt(), which gives the rows to the grid and records how
 * many the destructor must delete. The fill functions and populate() also serve callers that bring
 * their own slots.
 */
#include "module-ui/setup/CInterfaceSetup.h"

#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/values/ValueNames.h"
#include "module-ui/engine/PendingArrays.h"
#include "module-ui/setup/CGeneralSetup.h"
#include "module-ui/setup/InterfaceRows.h"
#include "module-ui/setup/SetupRows.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"

#include <cstdio>

namespace interfacesetup {
const char* const kTestPort[2] = {"Electrical", "Optical"};
const char* const kClockSource[5] = {"Internal", "External", "RX", "Offset", "System 1pps"};
const char* const kE1Term[3] = {"Terminated", "Monitor", "Bridge"};
const char* const kDs3Term[4] = {"High", "DSX", "Monitor", "Low"};
}  // namespace interfacesetup

namespace {

using interfacesetup::kClockSource;
using interfacesetup::kDs3Term;
using interfacesetup::kE1Term;
using interfacesetup::kTestPort;

const char* const kClockPort[2] = {generalsetup::kClockPort[0], generalsetup::kClockPort[1]};
const char* const kClockExternal[4] = {"1.5MHz", "2MHz", "1.5Mbit/s", "2Mbit/s"};
const char* const kAuxLineCode[] = {
#include "engine/values/LineCodesAux.def"
};
const char* const kTerm[2] = {"Terminated", "Monitor"};
const char* const kTxLineLevel[2] = {"High", "DSX"};
const char* const kDs3TxLineLevel[4] = {"High", "DSX", "DSX 450'", "DSX 900'"};
const char* const kE1LineCode[] = {
#include "engine/values/LineCodesHdb3.def"
};
const char* const kE4LineCode[1] = {"CMI"};
const char* const kDs1LineCode[] = {
#include "engine/values/LineCodesB8zs.def"
};
const char* const kDs3LineCode[] = {
#include "engine/values/LineCodesB3zs.def"
};
const char* const kOnOff[2] = {CGuiBoolParameter::m_pStaticText[0], CGuiBoolParameter::m_pStaticText[1]};
// Every make function takes a name array, so a row without names still needs one to pass;
// makeFloat() never looks at it.
const char* const kNoNames[1] = {nullptr};

// An enumerated object with a value beyond its name list gets no row:
// the list would be read past its end.
template <int N>
bool namesCover(CEnumParameter* p, const char* const (&)[N])
{
    return p && p->getNumberOfEnums() <= N;
}

// The array is taken by reference so that N is its real length. With the four names of kDs3Term,
// an object of four values gets a row and one of five gets null.
template <int N>
CGuiObject* makeEnum(CEnumParameter* p, const char* title, const char* const (&names)[N])
{
    return namesCover(p, names) ? new CGuiEnumParameter(p, title, names, nullptr) : nullptr;
}

// A bool has just two values, so there is no count to compare and only the object is tested.
template <int N>
CGuiObject* makeBool(CBoolParameter* p, const char* title, const char* const (&names)[N])
{
    return p ? new CGuiBoolParameter(p, title, names, nullptr) : nullptr;
}

template <int N>
CGuiObject* makeFloat(CFloatParameter* p, const char* title, const char* const (&)[N])
{
    return p ? new CGuiFloatParameter(p, title) : nullptr;
}

// A coupled row drives both directions with one list, so both objects must exist and both must fit
// the names; one failing side drops the whole row.
template <int N>
CGuiObject* makeDualEnum(CEnumParameter* rx, CEnumParameter* tx, const char* title, const char* const (&names)[N])
{
    return namesCover(rx, names) && namesCover(tx, names) ? new CGuiDualEnumParameter(rx, tx, title, names, nullptr)
                                                          : nullptr;
}

template <int N>
CGuiObject* makeDualBool(CBoolParameter* rx, CBoolParameter* tx, const char* title, const char* const (&names)[N])
{
    return rx && tx ? new CGuiDualBoolParameter(rx, tx, title, names, nullptr) : nullptr;
}

// The placeholders must go in before the rows, or they would overwrite them. The result is the
// number of slots the row list used, whether their rows were made or came out null.
int fill(int port, CGuiObject** slots, int count, void (*rows)(int, CGuiObject**, int&))
{
    signalsetup::fillPlaceholders(slots, count);
    int slot = 0;
    rows(port == 1 ? 1 : 0, slots, slot);
    return slot;
}

// These macros rely on the names p, slots and slot of the functions below. Kind is pasted onto
// "make", so Enum calls makeEnum(). A null result still uses up its slot, which keeps the later
// rows at fixed positions.
#define IFACE_LABEL(Title) slots[slot++] = new CGuiLabel(Title, nullptr);
#define IFACE_ROW(Title, Kind, Array, Names) slots[slot++] = make##Kind(Array[p], Title, Names);
#define IFACE_PAIR(Title, Kind, Rx, Tx, Names) slots[slot++] = make##Kind(Rx[p], Tx[p], Title, Names);

// The slot index has no bound here, so a row list must not grow past the ROWS of its sheet; change
// both together.
void rxRows(int p, CGuiObject** slots, int& slot)
{
#include "module-ui/setup/InterfaceRxRows.def"
}

void txRows(int p, CGuiObject** slots, int& slot)
{
#include "module-ui/setup/InterfaceTxRows.def"
}

void coupledRows(int p, CGuiObject** slots, int& slot)
{
#include "module-ui/setup/InterfaceCoupledRows.def"
}

#undef IFACE_LABEL
#undef IFACE_ROW
#undef IFACE_PAIR

}  // namespace

namespace interfacesetup {

// The array must have room for all 18 slots, since fill() writes to the full count.
void fillRx(int port, CGuiObject** slots)
{
    fill(port, slots, CInterfaceRxSetup::ROWS, rxRows);
}

void fillTx(int port, CGuiObject** slots)
{
    fill(port, slots, CInterfaceTxSetup::ROWS, txRows);
}

}  // namespace interfacesetup

// The whole array is cleared because a subclass may fill only part of it: the receive sheet uses
// 18 of the 69 slots.
CInterfaceSheet::CInterfaceSheet(const char* title) : CConfigGridPage(title)
{
    for (CGuiObject*& row : m_ppRows)
        row = nullptr;
}

CInterfaceSheet::~CInterfaceSheet()
{
    // The rows' windows go first: a widget never outlives its window's object.
    destroyWindow(0);
    // Only adopted rows are deleted, so a subclass that filled slots without calling adopt() would
    // leak them.
    signalsetup::deleteRows(m_ppRows, m_nRows);
}

// The count also bounds getRow(), so it has to match what the subclass filled.
void CInterfaceSheet::adopt(int count)
{
    m_nRows = count;
    m_grid.SetParameters(m_ppRows, count, 1);
}

int CInterfaceSheet::getTopNavigationText(char* out, size_t size)
{
    std::snprintf(out, size, "%s", ">Home>Setup>Interface");
    return 1;
}

CInterfaceRxSetup::CInterfaceRxSetup(int port) : CInterfaceSheet("Interface [Rx]")
{
    interfacesetup::fillRx(port, m_ppRows);
    adopt(ROWS);
}

CInterfaceTxSetup::CInterfaceTxSetup(int port) : CInterfaceSheet("Interface [Tx]")
{
    interfacesetup::fillTx(port, m_ppRows);
    adopt(ROWS);
}

CInterfaceCoupledSetup::CInterfaceCoupledSetup(int port) : CInterfaceSheet("Interface")
{
    populate(port, m_ppRows);
    adopt(ROWS);
}

// Being static, this needs no sheet: another page can build the same rows into its own array of 69
// slots.
void CInterfaceCoupledSetup::populate(int port, CGuiObject** slots)
{
    fill(port, slots, ROWS, coupledRows);
}
