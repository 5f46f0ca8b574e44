/*
 * Builds the payload sheets from one table of rows, PayloadRows.def, which rows() expands into a
 * call of a make function per row. SBuild carries the port, the direction, the coupled mode and
 * the naming of the rate, and each make function picks the parameters and the widget from it. The
 * single sheets and the coupled one therefore share the same slot order. The constructors put the
 * heading in slot 0, fill the rows and call showRows() last.
 */
#include "module-ui/setup/CPayloadSetup.h"

#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/setup/SetupRows.h"
#include "module-ui/setup/SignalReads.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiTimeslotParameter.h"

namespace payloadsetup {
// The index into each of these lists is the value of its parameter, so entries must not be
// reordered; the order on the screen is set by nPdhOrder.
const char* const PdhLoRateString[8] = {"Nx56", "Nx64", "2M", "34M", "140M", "1.5M", "45M", "8M"};
const char* const DsnLoRateString[8] = {"Nx56", "Nx64", "E1/2M", "E3/34M", "E4/140M", "DS1/1.5M", "DS3/45M", "E2/8M"};
const char* const E4FramingString[2] = {"Unframed", "G751"};
const char* const E3FramingString[2] = {"Unframed", "G751"};
const char* const E2FramingString[2] = {"Unframed", "G742"};
const char* const E1FramingString[5] = {"Unframed", "PCM31", "PCM31C", "PCM30", "PCM30C"};
const char* const Ds3FramingString[3] = {"Unframed", "M13", "C-BIT"};
const char* const Ds1FramingString[3] = {"Unframed", "SF", "ESF"};
const char* const Idle64kString[2] = {"AIS", "Idle"};
// Lists value 7 after value 2, so the choice reads Nx56, Nx64, 2M, 8M, 34M, 140M, 1.5M, 45M.
const int32_t nPdhOrder[8] = {0, 1, 2, 7, 3, 4, 5, 6};
}  // namespace payloadsetup

namespace {

using namespace payloadsetup;
using signalsetup::makeIf;
using signalsetup::namesCover;

// A real array of one entry, because the make functions deduce N from the array they are given,
// even where they ignore the names.
const char* const kNoNames[1] = {nullptr};
// One null for each port, so that indexing by port stays valid and yields no object.
CEnumParameter* const kNoEnum[2] = {nullptr, nullptr};
CBoolParameter* const kNoCondition = nullptr;

// The coupled sheet sets `rx` as well as `coupled`, so own() then picks the receiver. A make
// function that treats coupling differently must test `coupled` first.
struct SBuild {
    int p;
    bool rx, coupled, sonet;
};

template <class T>
T* own(const SBuild& b, T* const* rx, T* const* tx)
{
    return b.rx ? rx[b.p] : tx[b.p];
}

// The names argument is ignored, since the list depends on the mode. The coupled row also ignores
// `title` and uses the PDH names even in SONET mode.
template <int N>
CGuiObject* makeRate(const SBuild& b, const char* title, CEnumParameter* const* rx, CEnumParameter* const* tx,
                     const char* const (&)[N])
{
    if (b.coupled)
        return makeIf<CGuiDualReorderEnumParameter>(namesCover(rx[b.p], PdhLoRateString) &&
                                                        namesCover(tx[b.p], PdhLoRateString),
                                                    rx[b.p], tx[b.p], "Rate", PdhLoRateString, nPdhOrder, kNoCondition);
    CEnumParameter* p = own(b, rx, tx);
    // The check uses the PDH list although the SONET names may be shown; both lists have eight
    // entries for the same values.
    return makeIf<CGuiReorderEnumParameter>(namesCover(p, PdhLoRateString), p, title,
                                            b.sonet ? DsnLoRateString : PdhLoRateString, nPdhOrder, kNoCondition);
}

// The coupled row is one widget on both parameters and is built only if the names cover both; one
// missing direction leaves the whole row out.
template <int N>
CGuiObject* makeEnum(const SBuild& b, const char* title, CEnumParameter* const* rx, CEnumParameter* const* tx,
                     const char* const (&names)[N])
{
    if (b.coupled)
        return makeIf<CGuiDualEnumParameter>(namesCover(rx[b.p], names) && namesCover(tx[b.p], names), rx[b.p], tx[b.p],
                                             title, names, kNoCondition);
    CEnumParameter* p = own(b, rx, tx);
    return makeIf<CGuiEnumParameter>(namesCover(p, names), p, title, names, kNoCondition);
}

// A transmitter row: an empty slot on the receive sheet.
template <int N>
CGuiObject* makeTxEnum(const SBuild& b, const char* title, CEnumParameter* const*, CEnumParameter* const* tx,
                       const char* const (&names)[N])
{
    // The coupled sheet has `rx` set too, so testing `rx` alone would drop the transmitter's rows
    // there.
    if (b.rx && !b.coupled)
        return nullptr;
    return makeIf<CGuiEnumParameter>(namesCover(tx[b.p], names), tx[b.p], title, names, kNoCondition);
}

template <int N>
CGuiObject* makeUint8(const SBuild& b, const char* title, CUint8Parameter* const* rx, CUint8Parameter* const* tx,
                      const char* const (&)[N])
{
    if (b.coupled)
        return makeIf<CGuiDualUint8Parameter>(rx[b.p] && tx[b.p], rx[b.p], tx[b.p], title);
    CUint8Parameter* p = own(b, rx, tx);
    return makeIf<CGuiUint8Parameter>(p != nullptr, p, title, kNoCondition);
}

// The coupled labels follow the receiver.
template <int N>
CGuiObject* makeLabel(const SBuild& b, const char* title, CBoolParameter* const* rx, CBoolParameter* const* tx,
                      const char* const (&)[N])
{
    // Unlike the other rows, a label is created even when its condition parameter is null.
    return new CGuiLabel(title, b.coupled ? rx[b.p] : own(b, rx, tx));
}

template <int N>
CGuiObject* makeE1Slots(const SBuild& b, const char*, CUint32Parameter* const* rx, CUint32Parameter* const* tx,
                        const char* const (&)[N])
{
    // One widget edits both masks, with the receiver's framing alone given to it.
    if (b.coupled)
        return makeIf<CGuiTimeslotParameter>(rx[b.p] && tx[b.p], rx[b.p], ppParamRx2MFraming[b.p], tx[b.p]);
    CUint32Parameter* mask = own(b, rx, tx);
    CEnumParameter* framing = b.rx ? ppParamRx2MFraming[b.p] : ppParamTx2MFraming[b.p];
    return makeIf<CGuiTimeslotParameter>(mask != nullptr, mask, framing, static_cast<CUint32Parameter*>(nullptr));
}

// The DS1 widget takes no framing parameter, unlike the E1 one; the rest follows the same pattern.
template <int N>
CGuiObject* makeDs1Slots(const SBuild& b, const char*, CUint32Parameter* const* rx, CUint32Parameter* const* tx,
                         const char* const (&)[N])
{
    if (b.coupled)
        return makeIf<CGuiTimeslotParameterDs1>(rx[b.p] && tx[b.p], rx[b.p], tx[b.p]);
    CUint32Parameter* mask = own(b, rx, tx);
    return makeIf<CGuiTimeslotParameterDs1>(mask != nullptr, mask, static_cast<CUint32Parameter*>(nullptr));
}

// A row's Kind is pasted onto "make", so Rate calls makeRate(). A new Kind needs a function with
// the same five parameters, including those it does not use.
void rows(const SBuild& b, CGuiObject** slots)
{
    // Slot 0 belongs to the heading, which leaves 19 of the 20 slots for the table.
    int slot = 1;
#define PAYLOAD_ROW(Kind, Title, Rx, Tx, Names) slots[slot++] = make##Kind(b, Title, Rx, Tx, Names);
#include "module-ui/setup/PayloadRows.def"
#undef PAYLOAD_ROW
}

const char kNavigation[] = ">Home>Setup>Payload";

}  // namespace

CPayloadSetup::CPayloadSetup(int port, bool rx) : CSignalSheet(rx ? "Payload [Rx]" : "Payload [Tx]", kNavigation)
{
    const int p = port == 1 ? 1 : 0;
    m_pRows[0] = new CGuiLabel(m_pTitle, nullptr);
    rows(SBuild{p, rx, false, signalsetup::flag(ppParamSonetMode, p)}, m_pRows);
    showRows();
}

CCoupledPayloadSetup::CCoupledPayloadSetup(int port) : CSignalSheet("Payload", kNavigation)
{
    populate(port, m_pRows);
    showRows();
}

void CCoupledPayloadSetup::populate(int port, CGuiObject** slots)
{
    const int p = port == 1 ? 1 : 0;
    signalsetup::fillPlaceholders(slots, SLOTS);
    // The coupled heading depends on the receiver containing a PDH signal; the heading of a single
    // sheet has no condition.
    slots[0] = new CGuiLabel("Payload", ppParamRxContainsPdh[p]);
    rows(SBuild{p, true, true, signalsetup::flag(ppParamSonetMode, p)}, slots);
}
