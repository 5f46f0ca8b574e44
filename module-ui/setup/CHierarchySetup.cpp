/*
 * Builds the nine rows of the hierarchy sheets, for one direction or for receiver and transmitter
 * coupled. The port's engine objects are gathered into SSide records, the SDH or SONET name tables
 * are picked once, and makeIf gets a test for each row together with the widget's arguments. Both
 * constructors call showRows only after the slots are filled. The coupled rows come from a static
 * populate, which the list table of CConfigureSetup uses as well.
 */
#include "module-ui/setup/CHierarchySetup.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "module-ui/setup/C140mParameters.h"
#include "module-ui/setup/HierarchyNames.h"
#include "module-ui/setup/SetupRows.h"
#include "module-ui/setup/SignalReads.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CProgressParameters.h"

using signalsetup::makeIf;
using signalsetup::namesCover;
using namespace hierarchy;

namespace {

const char* const* const kOnOff = CGuiBoolParameter::m_pStaticText;
const char kNavigation[] = ">Home>Setup>Hierarchy";

// The tables that differ between SDH and SONET naming, chosen together so that the rows of one
// sheet cannot mix the two.
struct SNames {
    const char* const* network;
    const char* const* mapping;
    const char* const* sdhRate;
    const char* const* hiRate;
};

// The mode is read while the rows are being made, so a later change of ppParamSonetMode does not
// alter the tables already handed out.
SNames namesFor(int port)
{
    if (signalsetup::flag(ppParamSonetMode, port))
        return {kNetworkSonet, kOtnMappingSonet, kSdhRateSonet, kHiRateSonet};
    return {kNetworkSdh, kOtnMappingSdh, kSdhRateSdh, kHiRateSdh};
}

// One direction's objects, and the other direction's line and high rate.
struct SSide {
    CEnumParameter* line;
    CEnumParameter* hiRate;
    CEnumParameter* otnRate;
    CEnumParameter* otnMapping;
    CBoolParameter* otu1;
    CBoolParameter* scramble;
    CBoolParameter* fec;
    CEnumParameter* sdhRate;
    CBoolParameter* pdhLine;
};

SSide rxSide(int p)
{
    // The values follow the member order of SSide. Neighbours share a type, so swapping the line
    // and the high rate, for instance, would still compile. txSide keeps the same order.
    return {ppParamRxLine[p],       ppParamRxPdhHiRate[p], ppParamRxOtnRate[p],
            ppParamRxOtnMapping[p], ppParamRxOtnOtu1[p],   ppParamRxOtnScramble[p],
            ppParamRxOtnFec[p],     ppParamRxSdhRate[p],   ppParamRxPdhLine[p]};
}

SSide txSide(int p)
{
    return {ppParamTxLine[p],       ppParamTxPdhHiRate[p], ppParamTxOtnRate[p],
            ppParamTxOtnMapping[p], ppParamTxOtnOtu1[p],   ppParamTxOtnScramble[p],
            ppParamTxOtnFec[p],     ppParamTxSdhRate[p],   ppParamTxPdhLine[p]};
}

}  // namespace

CHierarchySetup::CHierarchySetup(int port, bool receive)
    : CSignalSheet(receive ? "Hierarchy [Rx]" : "Hierarchy [Tx]", kNavigation)
{
    const int p = port == 1 ? 1 : 0;
    const SNames names = namesFor(p);
    const SSide own = receive ? rxSide(p) : txSide(p);
    // The opposite direction is needed too, because the network type, OTN test rate and high rate
    // rows take objects of both.
    const SSide other = receive ? txSide(p) : rxSide(p);
    // The sheet's own rate comes first: the Rx sheet passes receiver then transmitter, the Tx
    // sheet the reverse.
    CEnumParameter* otnFirst = own.otnRate;
    CEnumParameter* otnSecond = other.otnRate;
    m_pRows[0] = new CGuiLabel(m_pTitle, nullptr);
    // The operating mode is a transmit parameter, so the Rx sheet leaves this slot null.
    m_pRows[1] =
        receive ? nullptr
                : makeIf<CProgressEnumParameter>(namesCover(ppParamTxThroughMode[p], kOperatingMode),
                                                 ppParamTxThroughMode[p], "Operating Mode", kOperatingMode, nullptr);
    // The test uses the SDH table even when SONET names are shown, so each SONET table must cover
    // the same values as its SDH partner. This holds for the mapping and rate rows too.
    m_pRows[2] =
        makeIf<C140mSdhParameter>(namesCover(own.line, kNetworkSdh), own.line, "Network Type", own.hiRate, other.line,
                                  other.hiRate, names.network, receive ? nullptr : ppParamTxNormalMode[p]);
    m_pRows[3] = makeIf<CDualProgressEnumParameter>(namesCover(otnFirst, kOtnRate) && namesCover(otnSecond, kOtnRate),
                                                    otnFirst, otnSecond, "Test Rate", kOtnRate, nullptr);
    m_pRows[4] = makeIf<CGuiEnumParameter>(namesCover(own.otnMapping, kOtnMappingSdh), own.otnMapping, "OTN Mapping",
                                           names.mapping, own.otu1);
    // Arguments are evaluated before makeIf looks at its test, so they may only be plain pointers;
    // reading through own.scramble here would fail for a missing object.
    m_pRows[5] = makeIf<CGuiBoolParameter>(own.scramble != nullptr, own.scramble, "Scrambler", kOnOff, nullptr);
    m_pRows[6] = makeIf<CGuiBoolParameter>(own.fec != nullptr, own.fec, "FEC", kOnOff, nullptr);
    // Shares its title with row 3, which carries the OTN rate; this one carries the SDH rate and
    // takes a separate order table beside the names. Its last argument is the SDH line flag for Rx
    // and the SDH normal mode flag for Tx.
    m_pRows[7] = makeIf<CProgressReorderEnumParameter>(namesCover(own.sdhRate, kSdhRateSdh), own.sdhRate, "Test Rate",
                                                       names.sdhRate, kSdhRateOrder,
                                                       receive ? ppParamRxSdhLine[p] : ppParamTxSdhNormalMode[p]);
    m_pRows[8] = makeIf<C140mHiRateParameter>(namesCover(own.hiRate, kHiRateSdh), own.hiRate, "High Rate", names.hiRate,
                                              other.line, other.hiRate, kHiRateOrder, own.pdhLine);
    showRows();
}

// Uses the same populate as the paged configure page, so a row changed there changes in both
// places.
CCoupledHierarchySetup::CCoupledHierarchySetup(int port) : CSignalSheet("Hierarchy", kNavigation)
{
    populate(port, m_pRows);
    showRows();
}

// Touches no sheet, only the array, which must have room for SLOTS pointers. The rows made here
// belong to the caller, which has to delete them, as CConfigureSetup does.
void CCoupledHierarchySetup::populate(int port, CGuiObject** slots)
{
    const int p = port == 1 ? 1 : 0;
    // Done first because the array may arrive uninitialised, as the members of CConfigureSetup do.
    signalsetup::fillPlaceholders(slots, SLOTS);
    const SNames names = namesFor(p);
    const SSide rx = rxSide(p);
    const SSide tx = txSide(p);
    slots[0] = new CGuiLabel("Hierarchy", nullptr);
    slots[1] = makeIf<CProgressEnumParameter>(namesCover(ppParamTxThroughMode[p], kOperatingMode),
                                              ppParamTxThroughMode[p], "Operating Mode", kOperatingMode, nullptr);
    // Coupled rows take the receiver's object first and the transmitter's second, and both must
    // pass the test: if only one direction has its object, the condition is false for the pair.
    slots[2] = makeIf<CDualProgressEnumParameter>(namesCover(rx.line, kNetworkSdh) && namesCover(tx.line, kNetworkSdh),
                                                  rx.line, tx.line, "Network Type", names.network, nullptr);
    slots[3] = makeIf<CDualProgressEnumParameter>(namesCover(rx.otnRate, kOtnRate) && namesCover(tx.otnRate, kOtnRate),
                                                  rx.otnRate, tx.otnRate, "Test Rate", kOtnRate, nullptr);
    // The pair is tied to the receiver's OTU1 flag alone; the SDH and high rate rows below
    // likewise take only the receiver's line flags.
    slots[4] = makeIf<CGuiDualEnumParameter>(namesCover(rx.otnMapping, kOtnMappingSdh) &&
                                                 namesCover(tx.otnMapping, kOtnMappingSdh),
                                             rx.otnMapping, tx.otnMapping, "OTN Mapping", names.mapping, rx.otu1);
    // On/off rows need no check of a name table, just that both objects exist.
    slots[5] = makeIf<CGuiDualBoolParameter>(rx.scramble && tx.scramble, rx.scramble, tx.scramble, "Scrambler", kOnOff,
                                             nullptr);
    slots[6] = makeIf<CGuiDualBoolParameter>(rx.fec && tx.fec, rx.fec, tx.fec, "FEC", kOnOff, nullptr);
    slots[7] = makeIf<CDualProgressReorderEnumParameter>(
        namesCover(rx.sdhRate, kSdhRateSdh) && namesCover(tx.sdhRate, kSdhRateSdh), rx.sdhRate, tx.sdhRate, "Test Rate",
        names.sdhRate, kSdhRateOrder, ppParamRxSdhLine[p]);
    // Unlike the one-direction sheet, which uses C140mHiRateParameter and passes it the other
    // side's line, this row is given just the two high rates.
    slots[8] = makeIf<CGuiDualReorderEnumParameter>(
        namesCover(rx.hiRate, kHiRateSdh) && namesCover(tx.hiRate, kHiRateSdh), rx.hiRate, tx.hiRate, "High Rate",
        names.hiRate, kHiRateOrder, ppParamRxPdhLine[p]);
}
