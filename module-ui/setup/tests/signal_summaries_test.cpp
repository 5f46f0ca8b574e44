// The summary lines of the Signal tab's boxes, from values the test puts in
// the second port's slots: hierarchy by line, mode and naming; interface by
// port type and connector; structure by mapping and valid channels; parts
// whose objects are missing left out.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "module-ui/setup/CHierarchyBox.h"
#include "module-ui/setup/CInterfaceBox.h"
#include "module-ui/setup/CStructureBox.h"
#include "module-ui/setup/tests/support/SignalTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using signaltest::CSlotObjects;
using signaltest::kPort;

using namespace blocktest::values;

// The buffer is exactly SUMMARY_SIZE long, and the returned count is checked on the way: it must
// equal the text's length without the terminator, so "OTU-1" has to return 5.
std::string Hierarchy(bool receive)
{
    char text[CHierarchyBox::SUMMARY_SIZE];
    const int n = CHierarchyBox::getSummaryString(text, kPort, receive, sizeof text);
    EXPECT_EQ(static_cast<int>(std::string(text).size()), n);
    return text;
}

std::string Coupled()
{
    char text[CHierarchyBox::SUMMARY_SIZE];
    CCoupledHierarchyBox::getCoupledSummaryString(text, kPort, sizeof text);
    return text;
}

// One row fills the slots once and states all three texts for that state. A slot that `set` leaves
// alone has no object: a row without a transmitter line expects an empty `tx`, unless a
// transmitter mode supplies the text.
struct SHierarchyCase {
    const char* name;
    std::function<void(CSlotObjects&)> set;
    std::string rx, tx, coupled;
};

TEST(SignalSummaries, HierarchyByLineModeAndNaming)
{
    const SHierarchyCase cases[] = {
        {"SDH STM-16",
         [](CSlotObjects& s) {
             s.Enum(ppParamRxLine, 3, SDH);
             s.Enum(ppParamRxSdhRate, 4, STM16);
             s.Enum(ppParamTxLine, 3, SDH);
             // A rate unlike the receiver's tells the two sides apart: the coupled text has to be
             // the receiver's 2.5G, not this 51M.
             s.Enum(ppParamTxSdhRate, 4, STM0);
         },
         "STM-16 - 2.5G", "STM-0 - 51M", "STM-16 - 2.5G"},
        {"SONET naming",
         [](CSlotObjects& s) {
             // The flag renames an SDH rate, so STM1 reads "OC-3", but leaves the PDH rate as
             // "E2/8M".
             s.Bool(ppParamSonetMode, true);
             s.Enum(ppParamRxLine, 3, SDH);
             s.Enum(ppParamRxSdhRate, 4, STM1);
             s.Enum(ppParamTxLine, 3, PDH);
             s.Enum(ppParamTxPdhHiRate, 6, HI_8M);
         },
         "OC-3 - 155M", "E2/8M", "OC-3 - 155M"},
        {"OTN in bulk",
         [](CSlotObjects& s) {
             s.Enum(ppParamRxLine, 3, OTN);
             s.Enum(ppParamRxOtnRate, 1, 0);
             s.Bool(ppParamRxOtnBulk, true);
             // Set although it must not show: it proves that the bulk flag, and not a missing
             // object, drops the second part.
             s.Enum(ppParamRxSdhRate, 4, STM16);
         },
         "OTU-1", "", "OTU-1"},
        {"OTN carrying STM-16",
         [](CSlotObjects& s) {
             s.Enum(ppParamRxLine, 3, OTN);
             s.Enum(ppParamRxOtnRate, 1, 0);
             s.Bool(ppParamRxOtnBulk, false);
             s.Enum(ppParamRxSdhRate, 4, STM16);
         },
         "OTU-1, STM-16 - 2.5G", "", "OTU-1, STM-16 - 2.5G"},
        {"monitor whatever the line",
         [](CSlotObjects& s) {
             // Monitoring wins over the SDH line set below. Its text is not put before the coupled
             // one, unlike "Through " and "Drop/Insert ".
             s.Bool(ppParamTxMonitor, true);
             s.Bool(ppParamTxNotNormalMode, true);
             s.Enum(ppParamTxLine, 3, SDH);
             s.Enum(ppParamRxLine, 3, PDH);
             s.Enum(ppParamRxPdhHiRate, 6, HI_140M);
         },
         "140M", "Monitor only ", "140M"},
        {"through on SDH",
         [](CSlotObjects& s) {
             s.Bool(ppParamTxNotNormalMode, true);
             // Mode 1 is through; 3, in the next row, is drop/insert. The coupled text is the
             // mode's text, whose trailing space does the joining, followed by the receiver's
             // "STM-4 - 622M".
             s.Enum(ppParamTxThroughMode, 4, 1);
             s.Enum(ppParamRxLine, 3, SDH);
             s.Enum(ppParamRxSdhRate, 4, STM4);
         },
         "STM-4 - 622M", "Through ", "Through STM-4 - 622M"},
        {"drop/insert on SDH",
         [](CSlotObjects& s) {
             s.Bool(ppParamTxNotNormalMode, true);
             s.Enum(ppParamTxThroughMode, 4, 3);
             s.Enum(ppParamRxLine, 3, SDH);
             s.Enum(ppParamRxSdhRate, 4, STM1);
         },
         "STM-1 - 155M", "Drop/Insert ", "Drop/Insert STM-1 - 155M"},
        {"no objects at all", [](CSlotObjects&) {}, "", "", ""},
        {"a rate beyond the names shows its number",
         [](CSlotObjects& s) {
             s.Enum(ppParamRxLine, 3, PDH);
             s.Enum(ppParamRxPdhHiRate, 9, 7);
         },
         "7", "", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so that no object reaches the next one; the row without objects
        // depends on that.
        CSlotObjects slots;
        c.set(slots);
        EXPECT_EQ(c.rx, Hierarchy(true));
        EXPECT_EQ(c.tx, Hierarchy(false));
        EXPECT_EQ(c.coupled, Coupled());
    }
}

TEST(SignalSummaries, TheLongestHierarchySummaryFits)
{
    CSlotObjects s;
    s.Bool(ppParamSonetMode, true);
    s.Enum(ppParamRxLine, 3, OTN);
    s.Enum(ppParamRxOtnRate, 1, 0);
    // No bulk object is set, and the rate still follows the OTU name. The text has 19 characters,
    // one under the limit below.
    s.Enum(ppParamRxSdhRate, 4, STM16);
    EXPECT_EQ("OTU-1, OC-48 - 2.5G", Hierarchy(true));
    EXPECT_LE(Hierarchy(true).size(), 20u);
}

TEST(SignalSummaries, InterfaceByPortAndConnector)
{
    // Port 0 reads electrical and 1 optical. The connector is named just for electrical PDH: the
    // SDH row sets the balanced flags and still expects plain "Electrical".
    struct {
        const char* name;
        int rxPort, txPort;
        bool rxPdh, txPdh, rxBalanced, txBalanced;
        const char *rx, *tx, *coupled;
    } cases[] = {
        {"electrical PDH, BNC", 0, 0, true, true, false, false, "Electrical,BNC", "Electrical,BNC", "Electrical,BNC"},
        {"electrical PDH, balanced", 0, 0, true, true, true, true, "Electrical,Balanced", "Electrical,Balanced",
         "Electrical,Balanced"},
        {"electrical SDH", 0, 0, false, false, true, true, "Electrical", "Electrical", "Electrical"},
        {"optical", 1, 1, true, true, true, true, "Optical", "Optical", "Optical"},
        // The coupled box: the transmitter's port and connector, the receiver's PDH flag.
        {"coupled mixes", 1, 0, true, false, false, true, "Optical", "Electrical", "Electrical,Balanced"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CSlotObjects s;
        s.Enum(ppParamRxPortType, 2, c.rxPort);
        s.Enum(ppParamTxPortType, 2, c.txPort);
        s.Bool(ppParamRxPdhLine, c.rxPdh);
        s.Bool(ppParamTxPdhLine, c.txPdh);
        s.Bool(ppParamRxPdhBalanced, c.rxBalanced);
        s.Bool(ppParamTxPdhBalanced, c.txBalanced);
        char text[CInterfaceRxBox::SUMMARY_SIZE];
        CInterfaceRxBox::getSummaryString(text, kPort, sizeof text);
        EXPECT_STREQ(c.rx, text);
        CInterfaceTxBox::getSummaryString(text, kPort, sizeof text);
        EXPECT_STREQ(c.tx, text);
        // In "coupled mixes", transmitter port 0 gives "Electrical", the receiver's PDH flag lets
        // the connector in, and the transmitter's balanced flag makes it "Balanced".
        CInterfaceCoupledBox::getSummaryString(text, kPort, sizeof text);
        EXPECT_STREQ(c.coupled, text);
    }
    // The last row's slots are gone by now. Without objects the call must still terminate this
    // uninitialised buffer and return 0.
    char text[CInterfaceRxBox::SUMMARY_SIZE];
    EXPECT_EQ(0, CInterfaceRxBox::getSummaryString(text, kPort, sizeof text));
    EXPECT_STREQ("", text);
}

std::string Structure(bool rx)
{
    char text[CStructureBox::SUMMARY_SIZE];
    CStructureBox::getSummaryString(text, kPort, rx, sizeof text);
    return text;
}

TEST(SignalSummaries, StructureByMappingAndValidChannels)
{
    // These go into the slots as plain numbers, so the order counts: AU4 is 1, and VC4_16C is 6,
    // the last of seven.
    enum { AU3 = 0, AU4 = 1 };
    enum { TU11_VC11 = 0, TU12_VC11, VC12, VC3, VC4, VC4_4C, VC4_16C };
    {
        SCOPED_TRACE("AU-4 VC-12 down to TU-12 channel 3");
        CSlotObjects s;
        CBoolParameter* on = s.Bool(ppParamRxSdhContains, true);
        CBoolParameter* off = s.Bool(ppParamTxSdhContains, false);
        s.Enum(ppParamRxSdhAuType, 2, AU4);
        s.Enum(ppParamRxSdhVcType, 7, VC12);
        s.Uint8(ppParamRxStsChan, 5, off);
        s.Uint8(ppParamRxStm4Chan, 2, on);
        s.Uint8(ppParamRxTug3ChanLp, 1, on);
        s.Uint8(ppParamRxTug2Chan, 7, on);
        s.Uint8(ppParamRxTu12Chan, 3, on);
        s.Uint8(ppParamRxTu11Chan, 4, off);
        EXPECT_EQ("AU-4 VC12, 2.1.7.3", Structure(true));
    }
    const struct {
        const char* name;
        bool sonet;
        int au, vc;
        const char* expected;
    } mappings[] = {
        {"no channel: the mapping alone", false, AU4, VC4_16C, "AU-4 VC4-16C"},
        {"SONET: the container alone", true, AU4, VC4_16C, "STS48c"},
        {"VC-11 in a TU-12, SDH", false, AU4, TU12_VC11, "AU-4 VC11"},
        {"VC-11 in a TU-12, SONET", true, AU3, TU12_VC11, "VT1.5"},
        {"AU-3 VC-3", false, AU3, VC3, "AU-3 VC3"},
    };
    // These rows fill the transmitter's slots and no channel slot, so nothing follows the
    // container. SONET also drops the AU prefix: VC4_16C reads "STS48c".
    for (const auto& m : mappings) {
        SCOPED_TRACE(m.name);
        CSlotObjects s;
        s.Bool(ppParamSonetMode, m.sonet);
        s.Enum(ppParamTxSdhAuType, 2, m.au);
        s.Enum(ppParamTxSdhVcType, 7, m.vc);
        EXPECT_EQ(m.expected, Structure(false));
    }
    CSlotObjects none;
    EXPECT_EQ("", Structure(true));
}

}  // namespace
