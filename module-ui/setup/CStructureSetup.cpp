/*
 * Builds the list form of the structure settings and holds the name tables that the diagram and
 * the summary box share. rows expands the shared row list into one widget per row, picking the
 * single or paired maker by the row's kind. The caption takes slot 0 and the rows follow. The
 * single-direction sheet and the coupled one differ in the makers and conditions they use, and
 * both hand the slots to the grid last.
 */
#include "module-ui/setup/CStructureSetup.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/setup/SetupRows.h"
#include "module-ui/setup/SignalReads.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"

namespace structuresetup {
const char* const AuString[2] = {"AU-3", "AU-4"};
// The list position is the parameter's value, so the order is fixed. The SDH and SONET lists must
// stay equal in length and meaning, entry by entry.
const char* const VcStringSdh[7] = {"TU11/VC11", "TU12/VC11", "VC12", "VC3", "VC4", "VC4-4C", "VC4-16C"};
const char* const VcStringSonet[7] = {"VT1.5", "VT1.5", "VT-2", "STS1", "STS3c", "STS12c", "STS48c"};
// For the summary line: the first two entries drop the TU part and so read the same.
const char* const VcShortStringSdh[7] = {"VC11", "VC11", "VC12", "VC3", "VC4", "VC4-4C", "VC4-16C"};
const char* const PdhHiRateString[6] = {"2M", "34M", "140M", "1.5M", "45M", "8M"};
const char* const DsnHiRateString[6] = {"E1/2M", "E3/34M", "E4/140M", "DS1/1.5M", "DS3/45M", "E2/8M"};
}  // namespace structuresetup

namespace {

using namespace structuresetup;

const char* const kOnOff[2] = {CGuiBoolParameter::m_pStaticText[0], CGuiBoolParameter::m_pStaticText[1]};
const char* const kNoNames[1] = {nullptr};
// An array of nulls, because the row macro indexes a condition by port; a row without a condition
// still needs something to index.
CBoolParameter* const kNone[2] = {nullptr, nullptr};

// An enumerated object with a value beyond the names gets no row.
CGuiObject* makeEnum(CEnumParameter* p, const char* title, const char* const* names, int count,
                     CBoolParameter* condition)
{
    // With the six rate names, an object of six values gets a row and one of seven gets null, so a
    // name is not looked up past the end of the list.
    return p && p->getNumberOfEnums() <= count ? new CGuiEnumParameter(p, title, names, condition) : nullptr;
}

// The unused count, here and in the other makers, keeps one argument list per form, so the macro
// can paste the kind into the name.
CGuiObject* makeBool(CBoolParameter* p, const char* title, const char* const* names, int, CBoolParameter* condition)
{
    return p ? new CGuiBoolParameter(p, title, names, condition) : nullptr;
}

CGuiObject* makeUint8(CUint8Parameter* p, const char* title, const char* const*, int, CBoolParameter* condition)
{
    return p ? new CGuiUint8Parameter(p, title, condition) : nullptr;
}

CGuiObject* makeDualEnum(CEnumParameter* rx, CEnumParameter* tx, const char* title, const char* const* names, int count,
                         CBoolParameter* condition)
{
    // Both directions share one list of names, so it must cover the two objects.
    return rx && tx && rx->getNumberOfEnums() <= count && tx->getNumberOfEnums() <= count
               ? new CGuiDualEnumParameter(rx, tx, title, names, condition)
               : nullptr;
}

CGuiObject* makeDualBool(CBoolParameter* rx, CBoolParameter* tx, const char* title, const char* const* names, int,
                         CBoolParameter* condition)
{
    return rx && tx ? new CGuiDualBoolParameter(rx, tx, title, names, condition) : nullptr;
}

// The paired 8-bit widget is built without names or a condition, so those arguments are dropped.
CGuiObject* makeDualUint8(CUint8Parameter* rx, CUint8Parameter* tx, const char* title, const char* const*, int,
                          CBoolParameter*)
{
    return rx && tx ? new CGuiDualUint8Parameter(rx, tx, title) : nullptr;
}

// Takes the length from the array type: 7 for the VC names, 6 for the rates. It would not compile
// for a plain pointer, which is what a choice between lists of different lengths would yield.
template <int N>
constexpr int countOf(const char* const (&)[N])
{
    return N;
}

// The rows after the caption; `coupled` makes the paired forms.
void rows(int p, bool rx, bool coupled, CGuiObject** slots)
{
    const bool sonet = signalsetup::flag(ppParamSonetMode, p);
    // Slot 0 belongs to the caption, which the callers set.
    int slot = 1;
// Both lists of a pair have the same length, so the choice keeps the array type.
#define VC_NAMES (sonet ? VcStringSonet : VcStringSdh)
#define RATE_NAMES (sonet ? DsnHiRateString : PdhHiRateString)
// A row uses up its slot even if the maker returns null, so the rows after it keep their places.
// On single sheets the transmit condition applies to transmit rows, while receive rows get none.
#define STRUCT_ROW(Sdh, Sonet, Kind, Rx, Tx, Names, TxCondition, CoupledCondition)                              \
    slots[slot++] =                                                                                             \
        coupled ? makeDual##Kind(Rx[p], Tx[p], sonet ? Sonet : Sdh, Names, countOf(Names), CoupledCondition[p]) \
                : make##Kind(rx ? Rx[p] : Tx[p], sonet ? Sonet : Sdh, Names, countOf(Names),                    \
                             rx ? nullptr : TxCondition[p]);
#define STRUCT_LABEL(Title, TxCondition, CoupledCondition) \
    slots[slot++] = new CGuiLabel(Title, coupled ? CoupledCondition[p] : nullptr);
#include "module-ui/setup/StructureRows.def"
#undef STRUCT_ROW
#undef STRUCT_LABEL
#undef VC_NAMES
#undef RATE_NAMES
}

// The sheet keeps this pointer and does not copy the text, so it needs static storage.
const char kNavigation[] = ">Home>Setup>Structure";

}  // namespace

CStructureSetup::CStructureSetup(int port, bool rx)
    : CSignalSheet(rx ? "Structure [Rx]" : "Structure [Tx]", kNavigation)
{
    const int p = port == 1 ? 1 : 0;
    // The base constructor has already set the title and filled the slots with placeholders.
    // showRows comes after the slots are filled, as it passes them to the grid.
    m_pRows[0] = new CGuiLabel(m_pTitle, nullptr);
    rows(p, rx, false, m_pRows);
    showRows();
}

CCoupledStructureSetup::CCoupledStructureSetup(int port) : CSignalSheet("Structure", kNavigation)
{
    populate(port, m_pRows);
    showRows();
}

// Fills an array of SLOTS entries given by the caller. It sets the placeholders itself, so the
// array may be uninitialised; widgets already in it would be overwritten, not deleted.
void CCoupledStructureSetup::populate(int port, CGuiObject** slots)
{
    const int p = port == 1 ? 1 : 0;
    signalsetup::fillPlaceholders(slots, SLOTS);
    // The caption depends on the receive direction's flag, though the rows set both directions.
    slots[0] = new CGuiLabel("Structure", ppParamRxSdhContains[p]);
    rows(p, true, true, slots);
}
