// The loop cable to a receiver set to another structure than the one the
// transmitter sends, as a real line shows it: a path whose detectors lock
// onto bytes that are not its own errs every B3, looks in vain for the TU
// multiframe or pointer it expects, and shows no overhead of the path that
// is sent; a label the receiver does not expect is a mismatch; a mapped
// signal arrives only in the container it travels in; a line reaches only
// the input of its kind; a C-bit DS3 receiver reads an M13 line's stuffing
// bits as parity errors; a tributary the transmitter does not fill is
// unequipped.

#include "platform/usb-server/LoopModel.h"
#include "platform/usb-server/ModuleModel.h"
#include "platform/usb-server/ModuleRegisters.h"
#include "platform/usb-server/tests/support/LoopCodes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using usbsim::receiveAddress;
using usbsim::transmitAddress;
using namespace usbsim::test::loop;

// A path whose BIP-8 is computed over bytes that are not its own errs in
// every frame, half its eight bits on average: per tick of 100 ms.
constexpr uint32_t kFramesPerTick = 8000 / 10;
constexpr uint32_t kAstrayBitsPerTick = kFramesPerTick * 8 / 2;

class UsbLoopStructure : public ::testing::Test {
protected:
    // A module with the cable plugged, each set's output to its own input.
    void Fresh()
    {
        module.reset(new usbsim::CModuleModel);
        usbsim::CLoopMode on;
        ASSERT_TRUE(usbsim::parseLoopMode({"on"}, &on));
        module->SetLoop(on);
    }
    void Tick(uint32_t ticks) { module->Tick(ticks); }
    void Write(uint16_t address, uint8_t value) { module->Write(address, value, nullptr); }
    uint8_t Rx(uint16_t offset) { return module->Read(receiveAddress(0, offset)); }
    // A little-endian counter of the receive area.
    uint32_t Counter(uint16_t offset, int bytes = 2)
    {
        uint32_t value = 0;
        for (int b = 0; b < bytes; ++b)
            value |= static_cast<uint32_t>(Rx(static_cast<uint16_t>(offset + b))) << (8 * b);
        return value;
    }
    // What a 16-bit counter counted since it read `before`.
    uint32_t Since(uint16_t offset, uint32_t before) { return (Counter(offset) - before) & 0xFFFF; }
    // Set 0 sends an SDH line (laser or electrical output on unless told
    // otherwise) and takes one, each end with its structure.
    void Sdh(uint8_t sent, uint8_t taken, uint8_t sentStructure, uint8_t takenStructure, bool on = true)
    {
        Write(transmitAddress(0, 0x101), static_cast<uint8_t>(sent << 4));
        Write(transmitAddress(0, 0x002), on ? 0x00 : 0x08);
        Write(transmitAddress(0, 0x001), on ? 0x40 : 0x00);
        Write(receiveAddress(0, 0x001), static_cast<uint8_t>(taken << 4));
        Write(transmitAddress(0, 0x100), sentStructure);
        Write(receiveAddress(0, 0x000), takenStructure);
    }

    std::unique_ptr<usbsim::CModuleModel> module;
};

// The B3 counters (errors, errored blocks) of the VC-4 and of the VC-3 (an
// AU-3's, or a TU-3's, whose LP-BIP they count), TU-LOM and the TU pointers'
// LOP bits.
TEST_F(UsbLoopStructure, APathLookedForWhereAnotherIsSentLosesItsParityMultiframeOrPointer)
{
    const uint32_t errs = kAstrayBitsPerTick, blocks = kFramesPerTick;
    const struct {
        const char* what;
        uint8_t sent, taken;
        uint8_t sentStructure, takenStructure;
        bool on;
        uint32_t vc4B3, vc4Blocks, vc3B3, vc3Blocks;  // a tick's counts
        bool tuLom, tu3Lop, tu12Lop, tu11Lop;
    } cases[] = {
        {"AU-4 sent, AU-3 taken", Stm1o, Stm1o, Au4Vc12, Au3Vc12, true, 0, 0, errs, blocks, true, false, true, false},
        {"AU-3 sent, AU-4 taken", Stm1o, Stm1o, Au3Vc12, Au4Vc12, true, errs, blocks, 0, 0, true, false, true, false},
        {"AU-4 sent, AU-3 taken over STM-4", Stm4, Stm4, Au4Vc4, Au3Vc11, true, 0, 0, errs, blocks, true, false, false,
         true},
        {"VC-12 in an AU-4 both ends", Stm1o, Stm1o, Au4Vc12, Au4Vc12, true, 0, 0, 0, 0, false, false, false, false},
        {"VC-11 in an AU-3 both ends", Stm1e, Stm1e, Au3Vc11, Au3Vc11, true, 0, 0, 0, 0, false, false, false, false},
        {"a TU-3 both ends", Stm1o, Stm1o, Au4Tu3, Au4Tu3, true, 0, 0, 0, 0, false, false, false, false},
        {"a TU-3 sent, TU-12s taken", Stm1o, Stm1o, Au4Tu3, Au4Vc12, true, 0, 0, 0, 0, true, false, true, false},
        {"TU-12s sent, a TU-3 taken", Stm1o, Stm1o, Au4Vc12, Au4Tu3, true, 0, 0, errs, blocks, false, true, false,
         false},
        {"a C-4 sent, TU-12s taken", Stm1o, Stm1o, Au4Vc4, Au4Vc12, true, 0, 0, 0, 0, true, false, true, false},
        {"the VC-4 bulk sent, TU-12s taken", Stm1o, Stm1o, Au4Bulk, Au4Vc12, true, 0, 0, 0, 0, true, false, true,
         false},
        {"TU-12s sent, TU-11s taken", Stm1o, Stm1o, Au3Vc12, Au3Vc11, true, 0, 0, 0, 0, false, false, false, true},
        {"TU-11s sent, TU-12s taken", Stm1o, Stm1o, Au3Vc11, Au3Vc12, true, 0, 0, 0, 0, false, false, true, false},
        {"a C-3 sent, TU-11s taken", Stm1o, Stm1o, Au3Vc3, Au3Vc11, true, 0, 0, 0, 0, true, false, false, true},
        {"AU-4 sent, AU-3 taken, laser off", Stm1o, Stm1o, Au4Vc12, Au3Vc12, false, 0, 0, 0, 0, false, false, false,
         false},
        {"AU-4 sent, AU-3 taken, another rate", Stm4, Stm1o, Au4Vc12, Au3Vc12, true, 0, 0, 0, 0, false, false, false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Sdh(c.sent, c.taken, c.sentStructure, c.takenStructure, c.on);
        Tick(1);
        const uint32_t before[] = {Counter(0x650), Counter(0x658), Counter(0x852), Counter(0x860)};
        Tick(1);
        EXPECT_EQ(Since(0x650, before[0]), c.vc4B3);
        EXPECT_EQ(Since(0x658, before[1]), c.vc4Blocks);
        EXPECT_EQ(Since(0x852, before[2]), c.vc3B3);
        EXPECT_EQ(Since(0x860, before[3]), c.vc3Blocks);
        EXPECT_EQ(Rx(0x656) & 0x40, c.tuLom ? 0x40 : 0);
        EXPECT_EQ(Rx(0x700) & 0x02, c.tu3Lop ? 0x02 : 0);
        EXPECT_EQ(Rx(0x950) & 0x02, c.tu12Lop ? 0x02 : 0);
        EXPECT_EQ(Rx(0xA50) & 0x02, c.tu11Lop ? 0x02 : 0);
        // The receiver set to what is sent: the counters stand, the bits go.
        if (c.on && c.sent == c.taken) {
            Write(receiveAddress(0, 0x000), c.sentStructure);
            Tick(1);
            const uint32_t settled[] = {Counter(0x650), Counter(0x852)};
            Tick(1);
            EXPECT_EQ(Counter(0x650), settled[0]);
            EXPECT_EQ(Counter(0x852), settled[1]);
            EXPECT_EQ(Rx(0x656) & 0x40, 0);
            EXPECT_EQ(Rx(0x700) & 0x02, 0);
            EXPECT_EQ(Rx(0x950) & 0x02, 0);
            EXPECT_EQ(Rx(0xA50) & 0x02, 0);
        }
    }
}

// The overhead of a path reaches only a receiver that takes that path: the
// VC-3 label an AU-4 transmitter never wrote is no unequipped AU-3.
TEST_F(UsbLoopStructure, APathsOverheadReachesOnlyAReceiverThatTakesThatPath)
{
    const struct {
        const char* what;
        uint8_t sentStructure, takenStructure;
        uint16_t tx;  // the byte sent
        uint8_t value;
        uint16_t rx;  // where the receiver shows it, and the bits looked at
        uint8_t bits;
        uint8_t shown;
    } cases[] = {
        {"the VC-3 label of an AU-4, an AU-3 taken", Au4Vc12, Au3Vc12, 0x906, 0x00, 0x850, 0x20, 0x00},
        {"an unequipped AU-3", Au3Vc12, Au3Vc12, 0x906, 0x00, 0x850, 0x20, 0x20},
        {"an unequipped TU-3", Au4Tu3, Au4Tu3, 0x906, 0x00, 0x850, 0x20, 0x20},
        {"the VC-3 label of TU-12s, a TU-3 taken", Au4Vc12, Au4Tu3, 0x906, 0x00, 0x850, 0x20, 0x00},
        {"the VC-4 label of an AU-3, an AU-4 taken", Au3Vc3, Au4Vc4, 0x702, 0x00, 0x656, 0x02, 0x00},
        {"an unequipped VC-4", Au4Vc4, Au4Vc4, 0x702, 0x00, 0x656, 0x02, 0x02},
        {"the V5 label of TU-11s, TU-12s taken", Au3Vc11, Au3Vc12, 0xA06, 0x00, 0x950, 0x04, 0x00},
        {"an unequipped VC-12", Au3Vc12, Au3Vc12, 0xA06, 0x00, 0x950, 0x04, 0x04},
        {"the V5 label of TU-12s, TU-11s taken", Au3Vc12, Au3Vc11, 0xB06, 0x00, 0xA50, 0x04, 0x00},
        {"VC-3 RDI of an AU-4, an AU-3 taken", Au4Vc12, Au3Vc12, 0x905, 0x08, 0x850, 0x80, 0x00},
        {"VC-3 RDI of a TU-3", Au4Tu3, Au4Tu3, 0x905, 0x08, 0x850, 0x80, 0x80},
        {"VC-4 C2 capture, an AU-3 taken", Au4Vc4, Au3Vc3, 0x702, 0x12, 0x642, 0xFF, 0x00},
        {"VC-4 C2 capture", Au4Vc4, Au4Vc4, 0x702, 0x12, 0x642, 0xFF, 0x12},
        {"VC-12 V5 capture, TU-11s taken", Au3Vc12, Au3Vc11, 0xA06, 0x04, 0x940, 0xFF, 0x00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Sdh(Stm1o, Stm1o, c.sentStructure, c.takenStructure);
        Write(transmitAddress(0, c.tx), c.value);
        Tick(1);
        EXPECT_EQ(Rx(c.rx) & c.bits, c.shown);
    }
}

// The payload labels (C2 of the VC-4 and VC-3, the V5 label of the VC-12 and
// VC-11) against the ones the receiver expects: a mismatch where both are
// equipped, neither is "equipped non-specific" (1), and they differ.
TEST_F(UsbLoopStructure, ALabelTheReceiverDoesNotExpectIsAMismatch)
{
    const struct {
        const char* what;
        uint8_t structure;
        uint8_t sentOn;  // the line sent: the receiver takes STM-1 optical
        uint16_t tx;     // the label's byte, and its value
        uint8_t label;
        uint16_t expectedAt;  // the receiver's expected label
        uint8_t expected;
        uint16_t rx;  // the mismatch bit
        uint8_t bit;
        bool plm;
    } cases[] = {
        {"a C-4's label, TUG-2s expected", Au4Vc12, Stm1o, 0x702, 0x12, 0x601, 0x02, 0x656, 0x04, true},
        {"TUG-2s sent and expected", Au4Vc12, Stm1o, 0x702, 0x02, 0x601, 0x02, 0x656, 0x04, false},
        {"equipped non-specific sent", Au4Vc4, Stm1o, 0x702, 0x01, 0x601, 0x12, 0x656, 0x04, false},
        {"equipped non-specific expected", Au4Bulk, Stm1o, 0x702, 0xFE, 0x601, 0x01, 0x656, 0x04, false},
        {"unequipped: no mismatch", Au4Vc12, Stm1o, 0x702, 0x00, 0x601, 0x02, 0x656, 0x04, false},
        {"a C-3's label, TUG-2s expected", Au3Vc3, Stm1o, 0x906, 0x04, 0x801, 0x02, 0x850, 0x40, true},
        {"a TU-3's label as expected", Au4Tu3, Stm1o, 0x906, 0x04, 0x801, 0x04, 0x850, 0x40, false},
        {"the VC-3 label of an AU-4", Au4Vc12, Stm1o, 0x906, 0x04, 0x801, 0x02, 0x850, 0x40, false},
        {"a VC-12 test signal, asynchronous expected", Au4Vc12, Stm1o, 0xA06, 0x0C, 0x900, 0x02, 0x950, 0x08, true},
        {"a VC-12 asynchronous as expected", Au4Vc12, Stm1o, 0xA06, 0x05, 0x900, 0x02, 0x950, 0x08, false},
        {"a VC-11 asynchronous, a test signal expected", Au3Vc11, Stm1o, 0xB06, 0x04, 0xA00, 0x06, 0xA50, 0x08, true},
        {"a C-4's label over another rate", Au4Vc12, Stm4, 0x702, 0x12, 0x601, 0x02, 0x656, 0x04, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Sdh(c.sentOn, Stm1o, c.structure, c.structure);
        Write(transmitAddress(0, c.tx), c.label);
        Write(receiveAddress(0, c.expectedAt), c.expected);
        Tick(1);
        EXPECT_EQ(Rx(c.rx) & c.bit, c.plm ? c.bit : 0);
        // The receiver expects what is sent: no mismatch.
        Write(receiveAddress(0, c.expectedAt), c.tx == 0xA06 || c.tx == 0xB06 ? (c.label >> 1 & 7) : c.label);
        Tick(1);
        EXPECT_EQ(Rx(c.rx) & c.bit, 0);
    }
}

// A mapped signal arrives only in the container it travels in: the E1
// framer and the byte-wide pattern analyser (its pattern set as the
// generator's) of a receiver that takes the same line.
TEST_F(UsbLoopStructure, AMappedSignalArrivesOnlyInTheContainerItTravelsIn)
{
    const struct {
        const char* what;
        uint8_t sentStructure, takenStructure;
        uint16_t at;  // the receiver's bit that tells: 2M LOF, or the byte analyser's LSS
        uint8_t bit;
        bool lost;
    } cases[] = {
        {"E1s in an AU-4 both ends", Au4Vc12, Au4Vc12, 0xC30, 0x08, false},
        {"E1s in an AU-4 sent, in an AU-3 taken", Au4Vc12, Au3Vc12, 0xC30, 0x08, true},
        {"E1s in an AU-3 sent, DS1s taken", Au3Vc12, Au3Vc11, 0xC30, 0x08, true},
        {"the VC-4 bulk both ends", Au4Bulk, Au4Bulk, 0xB00, 0x02, false},
        {"the VC-4 bulk sent, an E4 taken", Au4Bulk, Au4Vc4, 0xB00, 0x02, true},
        {"an E4 sent, the VC-4 bulk taken", Au4Vc4, Au4Bulk, 0xB00, 0x02, true},
        {"an E4 both ends", Au4Vc4, Au4Vc4, 0xB00, 0x02, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Sdh(Stm1o, Stm1o, c.sentStructure, c.takenStructure);
        Write(transmitAddress(0, 0xC00), 0x01);  // the same code both ends
        Write(receiveAddress(0, 0xB00), 0x01);
        Tick(1);
        EXPECT_EQ(Rx(c.at) & c.bit, c.lost ? c.bit : 0);
    }
}

// A PDH line leaves the unbalanced or the balanced output (transmit 0x001
// bits 6 and 5) and reaches the input of its kind only: the PDH receiver's
// balanced one (bit 0 of the receiving board's 0x001) or its unbalanced one,
// which the electrical SDH receivers share. Elsewhere it is a loss of signal:
// no level, no frame, and the frequency counter stands.
TEST_F(UsbLoopStructure, ALineReachesOnlyTheInputOfItsKind)
{
    const struct {
        const char* what;
        uint8_t board;      // transmit 0x001 of the set: the outputs on and the input taken
        uint8_t takenLine;  // an SDH rate code, or 0 for the PDH receiver
        bool arrives;
    } cases[] = {
        {"unbalanced out, unbalanced in", 0x40, 0, true},
        {"balanced out, unbalanced in", 0x20, 0, false},
        {"balanced out, balanced in", 0x21, 0, true},
        {"unbalanced out, balanced in", 0x41, 0, false},
        {"both out, balanced in", 0x61, 0, true},
        {"unbalanced out, STM-1 electrical in", 0x40, Stm1e, true},
        {"balanced out, STM-1 electrical in", 0x20, Stm1e, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Write(transmitAddress(0, 0x101), 0x00);
        Write(transmitAddress(0, 0x100), 0x70 | E1);
        Write(transmitAddress(0, 0x001), c.board);
        Write(receiveAddress(0, 0x001), static_cast<uint8_t>(c.takenLine << 4));
        Write(receiveAddress(0, 0x000), c.takenLine == 0 ? 0x70 | E1 : 0x00);
        Tick(1);
        const uint32_t counted = Counter(0xC3C, 3);
        Tick(1);
        if (c.takenLine == 0) {
            EXPECT_EQ(Counter(0x018) != 0, c.arrives) << "a level at the input";
            EXPECT_EQ(Rx(0xC30) & 0x08, c.arrives ? 0 : 0x08) << "2M LOF";
            EXPECT_EQ(Counter(0xC3C, 3) - counted, c.arrives ? 2048000u / 10 : 0u) << "a tick of the 2M clock";
        } else {
            EXPECT_EQ(Rx(0x404) & 0x07, c.arrives ? 0x06 : 0x07) << "STM-1 LOS, LOF, OOF";
        }
    }
}

// The DS3 receiver's CP-parity counter (receive 0xD4A) while it takes C-bit
// framing (receive 0xD40 bit 0) and the line sends M13 (transmit 0xDB1 bit
// 0 clear): the stuffing control bits of subframe 3 err the parity of about
// every other M-frame.
TEST_F(UsbLoopStructure, ACBitReceiverReadsAnM13LinesStuffingBitsAsParityErrors)
{
    // A DS3 second of 44736000 bits holds M-frames of 4760 bits; about half err.
    const double mFrames = 44736000.0 / 4760;
    const struct {
        const char* what;
        uint8_t sentFraming, takenFraming;  // bit 0 C-bit
        double perSecond;
    } cases[] = {
        {"M13 sent, C-bit taken", 0x00, 0x01, mFrames / 2},
        {"C-bit sent and taken", 0x01, 0x01, 0},
        {"C-bit sent, M13 taken", 0x01, 0x00, 0},
        {"M13 sent and taken", 0x00, 0x00, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh();
        Write(transmitAddress(0, 0x101), 0x00);
        Write(transmitAddress(0, 0x100), 0x70 | Ds3);
        Write(transmitAddress(0, 0x001), 0x40);
        Write(receiveAddress(0, 0x001), 0x00);
        Write(receiveAddress(0, 0x000), 0x70 | Ds3);
        Write(transmitAddress(0, 0xDB1), c.sentFraming);
        Write(receiveAddress(0, 0xD40), c.takenFraming);
        Tick(1);
        const uint32_t before = Counter(0xD4A);
        Tick(10);
        EXPECT_NEAR(static_cast<double>(Since(0xD4A, before)), c.perSecond, 1.0);
        EXPECT_EQ(Rx(0xD46) & 0x10, 0) << "the frame found either way";
    }
}

// Only the tributary the transmitter fills carries its container; any
// other of the same structure is unequipped (G.707): a valid TU pointer, a
// V5 (or a TU-3's C2) of 0 that reads as unequipped, no overhead and no
// payload. The channel registers: the TU-12 of a VC-4 (transmit 0x709, the
// receiver's number at 0x600 seven on), the TU-12 or TU-11 of a VC-3
// (bits 3-7 of transmit 0x90A, receive 0x802) and the TU-3 (bits 0-1 of
// transmit 0x70D, receive 0x600).
TEST_F(UsbLoopStructure, OnlyTheTributaryTheTransmitterFillsCarriesItsContainer)
{
    struct SChannels {
        uint16_t tx;
        uint8_t sent;
        uint16_t rx;
        uint8_t same, other;
    };
    const SChannels vc4Tu12{0x709, 7 + 1 + 3 * 2, 0x600, 1 + 3 * 2, 2 + 3 * 2};   // 2.3.1 sent; 3.3.1 taken
    const SChannels vc3Tu{0x90A, (2 + 7 * 1) << 3, 0x802, 2 + 7 * 1, 3 + 7 * 1};  // .3.2 sent; .4.2 taken
    const SChannels tu3{0x70D, 0x02, 0x600, 2, 0};                                // the third TUG-3 sent
    const struct {
        const char* what;
        uint8_t structure;
        SChannels channels;
        uint16_t label;  // the label byte sent (V5 or C2) and its capture
        uint16_t capture;
        uint16_t alarms;  // UNEQ and the pointer's AIS and LOP bits
        uint8_t uneq;
        uint16_t pointer;  // the pointer alarms the transmitter sets (AIS)
        uint8_t aisSent;
        uint16_t lost;  // a bit that says the payload is lost
        uint8_t lostBit;
    } cases[] = {
        {"E1s in TU-12s of an AU-4", Au4Vc12, vc4Tu12, 0xA06, 0x940, 0x950, 0x04, 0xA09, 0x04, 0xC30, 0x08},
        {"a bulk VC-12 in an AU-4", Au4Bulk12, vc4Tu12, 0xA06, 0x940, 0x950, 0x04, 0xA09, 0x04, 0xB00, 0x02},
        {"E1s in TU-12s of an AU-3", Au3Vc12, vc3Tu, 0xA06, 0x940, 0x950, 0x04, 0xA09, 0x04, 0xC30, 0x08},
        {"DS1s in TU-11s of an AU-3", Au3Vc11, vc3Tu, 0xB06, 0xA40, 0xA50, 0x04, 0xB09, 0x04, 0xC26, 0x00},
        {"an E3 in a TU-3", Au4Tu3, tu3, 0x906, 0x842, 0x850, 0x20, 0x805, 0x80, 0x000, 0x00},
    };
    for (const auto& c : cases) {
        for (const bool same : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.what << (same ? ", the tributary sent" : ", another one"));
            Fresh();
            Sdh(Stm1o, Stm1o, c.structure, c.structure);
            Write(transmitAddress(0, 0xC00), 0x01);  // the same byte pattern both ends
            Write(receiveAddress(0, 0xB00), 0x01);
            Write(transmitAddress(0, c.channels.tx), c.channels.sent);
            Write(receiveAddress(0, c.channels.rx), same ? c.channels.same : c.channels.other);
            Write(transmitAddress(0, c.label), 0x04);  // an equipped label, asynchronous
            Tick(1);
            EXPECT_EQ(Rx(c.capture), same ? 0x04 : 0x00) << "the label's capture";
            EXPECT_EQ(Rx(c.alarms) & c.uneq, same ? 0 : c.uneq) << "unequipped";
            if (c.lostBit != 0) {
                EXPECT_EQ(Rx(c.lost) & c.lostBit, same ? 0 : c.lostBit) << "the payload";
            }
            // The transmitter's pointer alarm stays in its own tributary; the
            // unused one's pointer stays valid.
            Write(transmitAddress(0, c.pointer), c.aisSent);
            Tick(1);
            const uint8_t pointer = c.alarms == 0x850 ? Rx(0x700) : Rx(c.alarms);
            EXPECT_EQ(pointer & 0x01, same ? 0x01 : 0) << "AIS";
            EXPECT_EQ(pointer & 0x02, 0) << "LOP";
        }
    }
}

}  // namespace
