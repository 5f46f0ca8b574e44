// The DS1 loop sequences on a rig of their own: the check word and the loop
// word of every CSU/NIU and HDSL short-loop mode in each direction on both
// pattern pairs, the data-link command bool, the user word reversed in its
// length, the writes of each transaction in order with the saved values
// back, and a refused step that restores and ends.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/sequence/Ds1LoopInbandSendSequence.h"
#include "engine/blocks/sequence/Ds1LoopInbandSequence.h"
#include "engine/blocks/sequence/tests/support/Ds1LoopRig.h"
#include "engine/core/Rules.h"

namespace {

using seqtest::CDs1LoopRig;

// Builds one loop or send sequence on a fresh rig, starts it, steps it tick by tick and compares
// the parameters and the log of writes with fixed values. Make and MakeSend wire a sequence to the
// rig's parameters, Pairs reads back the words on the wire, and Preconfiguration and Saved hold
// the expected logs. The far end is played through the rig's loss parameter, which must be set
// before the tick that is to see it. The modes and user settings are written before Start. A rig
// is declared before its sequence, so the sequence is destroyed first.
enum EVariant { NIU_CSU, HDSL, FDL };

// The variants differ in what selects the command: NIU_CSU reads modeIn, HDSL reads modeHdsl, and
// FDL has no mode but gets the one command bool of its direction. The remaining parameters are
// shared, which lets one test body run them all.
std::unique_ptr<CDs1LoopInbandSequence> Make(CDs1LoopRig& r, EVariant variant, bool up)
{
    std::unique_ptr<CDs1LoopInbandSequence> s;
    switch (variant) {
    case NIU_CSU:
        s = std::make_unique<CDs1LoopNiuCsuSequence>(
            &r.sequences, &r.endEvent, &r.run, up, &r.modeIn, &r.txRate, &r.txPatt, &r.txDword, &r.txBits, &r.txInvert,
            &r.rxRate, &r.rxPatt, &r.rxDword, &r.rxBits, &r.rxInvert, &r.rxOos, &r.quick, &r.loss, &r.state, &r.enable);
        break;
    case HDSL:
        s = std::make_unique<CDs1LoopHdslSequence>(&r.sequences, &r.endEvent, &r.run, up, &r.modeHdsl, &r.txRate,
                                                   &r.txPatt, &r.txDword, &r.txBits, &r.txInvert, &r.rxRate, &r.rxPatt,
                                                   &r.rxDword, &r.rxBits, &r.rxInvert, &r.rxOos, &r.quick, &r.loss,
                                                   &r.state, &r.enable);
        break;
    case FDL:
        s = std::make_unique<CDs1LoopFdlSequence>(&r.sequences, &r.endEvent, &r.run, up, &r.txRate, &r.txPatt,
                                                  &r.txDword, &r.txBits, &r.txInvert, &r.rxRate, &r.rxPatt, &r.rxDword,
                                                  &r.rxBits, &r.rxInvert, &r.rxOos, &r.quick,
                                                  up ? &r.fdlUp : &r.fdlDown, &r.loss, &r.state, &r.enable);
        break;
    }
    // The rig gets only a raw pointer. The caller owns the sequence and has to keep it alive for
    // as long as it ticks the rig.
    r.Use(s.get());
    return s;
}

// A send has no receive parameters and no loss result, so it can neither check for a loop nor
// watch for one. It runs for the user time instead.
std::unique_ptr<CDs1LoopInbandSendSequence> MakeSend(CDs1LoopRig& r)
{
    auto s = std::make_unique<CDs1LoopInbandSendSequence>(&r.sequences, &r.endEvent, &r.run, &r.userWord, &r.userBits,
                                                          &r.userTime, &r.txRate, &r.txPatt, &r.txDword, &r.txBits,
                                                          &r.txInvert, &r.quick, &r.state, nullptr, &r.longLoop);
    r.Use(s.get());
    return s;
}

// The word and length on both pattern pairs.
struct SPairs {
    uint32_t tx;
    int txBits;
    uint32_t rx;
    int rxBits;
    // EXPECT_EQ needs this to compare both pairs in one go, so a word on the wrong side or with
    // the wrong length fails as a whole.
    bool operator==(const SPairs& o) const
    {
        return tx == o.tx && txBits == o.txBits && rx == o.rx && rxBits == o.rxBits;
    }
};

// gtest prints a failed comparison through this. The base is switched before each number because
// std::hex sticks to the stream: words show in hex, lengths in decimal, and the stream is left in
// decimal.
std::ostream& operator<<(std::ostream& os, const SPairs& p)
{
    return os << std::hex << "tx 0x" << p.tx << "/" << std::dec << p.txBits << " rx 0x" << std::hex << p.rx << "/"
              << std::dec << p.rxBits;
}

SPairs Pairs(const CDs1LoopRig& r)
{
    return {r.txDword.Read(0), r.txBits.Read(0), r.rxDword.Read(0), r.rxBits.Read(0)};
}

// Ticks to the end of the configuring transaction: a loop-up checks for 12
// ticks after its pre-configuration, a loop-down has no check.
int ToConfigured(bool up)
{
    // For a loop-up that is one tick for the pre-configuration, one for its outcome and 12 for the
    // check, 1 + 1 + 12 = 14. A loop-down goes on at the outcome, 1 + 1 = 2.
    return up ? 14 : 2;
}

// Walks the table with a new rig per row, so no setting carries over. The check word must stand on
// both pairs from the first tick and give way to the loop word exactly on the tick ToConfigured
// names, neither earlier nor later.
TEST(Ds1LoopWords, EveryModeSendsAndExpectsItsWordAfterTheCheckWord)
{
    // In-band CSU and NIU (T1.403) and HDSL short-loop codes, first bit highest.
    const struct {
        EVariant variant;
        int32_t mode;
        bool up;
        uint32_t word;
        int bits;
    } cases[] = {
        {NIU_CSU, 0, true, 0b10000, 5}, {NIU_CSU, 0, false, 0b100, 3},  {NIU_CSU, 1, true, 0b1100, 4},
        {NIU_CSU, 1, false, 0b1110, 4}, {NIU_CSU, 2, true, 0b11000, 5}, {NIU_CSU, 2, false, 0b11100, 5},
        {HDSL, 0, true, 0b1111000, 7},  {HDSL, 1, true, 0b110000, 6},   {HDSL, 2, true, 0b111000, 6},
        {HDSL, 3, true, 0b1110000, 7},  {HDSL, 4, true, 0b1111110, 7},  {HDSL, 5, true, 0b111100, 6},
        {HDSL, 6, true, 0b111110, 6},   {HDSL, 7, true, 0b1111100, 7},  {HDSL, 0, false, 0b11100, 5},
        {HDSL, 3, false, 0b11100, 5},   {HDSL, 7, false, 0b11100, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variant == HDSL ? "HDSL" : "NIU/CSU") + " mode " + std::to_string(c.mode) +
                     (c.up ? " up" : " down"));
        CDs1LoopRig r;
        auto s = Make(r, c.variant, c.up);
        ASSERT_TRUE(r.Write([&] { (c.variant == HDSL ? r.modeHdsl : r.modeIn).Write(c.mode, 0); }));
        r.loss.Write(true, 0);  // no loop yet
        r.Start();
        r.Tick();
        EXPECT_EQ(Pairs(r), (SPairs{0x1D5, 9, 0x1D5, 9}));
        EXPECT_EQ(r.txRate.Read(0), 5);
        EXPECT_EQ(r.rxRate.Read(0), 5);
        EXPECT_EQ(r.txPatt.Read(0), 14);
        EXPECT_EQ(r.rxPatt.Read(0), 14);
        EXPECT_FALSE(r.txInvert.Read(0));
        EXPECT_FALSE(r.rxInvert.Read(0));
        EXPECT_TRUE(r.rxOos.Read(0));
        EXPECT_FALSE(r.quick.Read(0));
        EXPECT_EQ(r.state.Read(0), c.up ? 1 : 2);
        // One tick is already spent and the last is kept for the change of word, hence the minus
        // 2. A loop-up steps 12 ticks here, a loop-down 0, so for it the next line only repeats
        // the comparison above.
        r.Tick(ToConfigured(c.up) - 2);
        EXPECT_EQ(Pairs(r), (SPairs{0x1D5, 9, 0x1D5, 9})) << "still the check word";
        r.Tick();
        EXPECT_EQ(Pairs(r), (SPairs{c.word, c.bits, c.word, c.bits}));
        EXPECT_EQ(r.state.Read(0), 2);
    }
}

// This variant signals through a bool, not through a pattern, so the check word stays on both
// pairs throughout. Only the bool of the chosen direction may move.
TEST(Ds1LoopWords, TheDataLinkCommandIsOnWhileTheCheckWordRunsAndOffWithTheRestore)
{
    for (bool up : {true, false}) {
        SCOPED_TRACE(up ? "up" : "down");
        CDs1LoopRig r;
        auto s = Make(r, FDL, up);
        CBoolParameter& command = up ? r.fdlUp : r.fdlDown;
        CBoolParameter& other = up ? r.fdlDown : r.fdlUp;
        r.loss.Write(true, 0);
        r.Start();
        r.Tick(ToConfigured(up) - 1);
        EXPECT_FALSE(command.Read(0));
        // Empties the log, so that the comparison after the next tick proves the command is the
        // sole write of its transaction.
        r.TakeWrites();
        r.Tick();
        EXPECT_EQ(r.TakeWrites(), std::vector<std::string>{std::string(command.getName()) + "=1"});
        EXPECT_TRUE(command.Read(0));
        EXPECT_FALSE(other.Read(0));
        EXPECT_EQ(Pairs(r), (SPairs{0x1D5, 9, 0x1D5, 9}));
        // The far end answers on the first tick of the watching: the word
        // comes back up, is lost down.
        r.loss.Write(!up, 0);
        r.Tick(2);
        EXPECT_EQ(r.state.Read(0), 3);
        EXPECT_FALSE(command.Read(0));
        const std::vector<std::string> restore = r.TakeWrites();
        // back() on an empty vector is undefined, so the test has to stop here if nothing was
        // restored.
        ASSERT_FALSE(restore.empty());
        EXPECT_EQ(restore.back(), std::string(command.getName()) + "=0") << "after the saved settings";
    }
}

// Only the lowest bits of the word count, and they are mirrored within the length. For 0x12345 in
// 16 bits, 0x2345 is 0010 0011 0100 0101, which reversed is 1010 0010 1100 0100, or 0xA2C4. The
// row 0b11111000 in 3 bits keeps 000 and sends 0.
TEST(Ds1LoopWords, TheUserWordGoesOutReversedInItsLength)
{
    const struct {
        uint32_t word;
        uint8_t bits;
        uint32_t sent;
    } cases[] = {
        {1, 16, 0x8000},     {0xFFFF0001, 16, 0x8000}, {0b001, 3, 0b100},    {0b011, 3, 0b110},
        {0b1011, 4, 0b1101}, {0x12345, 16, 0xA2C4},    {0xFFFF, 16, 0xFFFF}, {0b11111000, 3, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.word) + " of " + std::to_string(c.bits));
        // The function is tested alone first, then through a running sequence, so a failure tells
        // a wrong reversal from a wrong use of it.
        EXPECT_EQ(CDs1LoopInbandSendSequence::Reversed(c.word, c.bits), c.sent);
        CDs1LoopRig r;
        auto s = MakeSend(r);
        ASSERT_TRUE(r.Write([&] {
            r.userWord.Write(c.word, 0);
            r.userBits.Write(c.bits, 0);
        }));
        r.Start();
        r.Tick();
        EXPECT_EQ(r.txDword.Read(0), c.sent);
        EXPECT_EQ(r.txBits.Read(0), c.bits);
        EXPECT_EQ(r.txRate.Read(0), 5);
        EXPECT_EQ(r.txPatt.Read(0), 14);
        EXPECT_FALSE(r.txInvert.Read(0));
        EXPECT_FALSE(r.quick.Read(0));
        // The receiver is not touched.
        EXPECT_EQ(Pairs(r).rx, 0x5Au);
        EXPECT_EQ(r.rxRate.Read(0), 2);
        EXPECT_EQ(r.state.Read(0), 2);
    }
}

// What a transaction writes, in order, as the rig logs it.
std::vector<std::string> Preconfiguration()
{
    // The words are logged in decimal: 469 is 0x1D5. A setting that already has its value leaves
    // no entry, so the full list appears only because the rig starts with different values in all
    // twelve.
    return {"TX:RATE:LO=5",         "TX:PRBS:PATT=14",  "TX:PRBS:DWORD=469", "TX:PRBS:DWORD:BITS=9",
            "TX:PRBS:INVERT=0",     "RX:RATE:LO=5",     "RX:PRBS:PATT=14",   "RX:PRBS:DWORD=469",
            "RX:PRBS:DWORD:BITS=9", "RX:PRBS:INVERT=0", "RX:PRBS:OOS=1",     "QUICK=0"};
}

std::vector<std::string> Saved()
{
    // These are the rig's starting values in restore order, the same order as Preconfiguration;
    // 165 is 0xA5 and 90 is 0x5A.
    return {"TX:RATE:LO=2",          "TX:PRBS:PATT=5",   "TX:PRBS:DWORD=165", "TX:PRBS:DWORD:BITS=12",
            "TX:PRBS:INVERT=1",      "RX:RATE:LO=2",     "RX:PRBS:PATT=5",    "RX:PRBS:DWORD=90",
            "RX:PRBS:DWORD:BITS=11", "RX:PRBS:INVERT=1", "RX:PRBS:OOS=0",     "QUICK=1"};
}

// A loop-down is used because it has no check, so the two transactions fall on consecutive ticks
// and can be compared one by one. Mode 1 down is 0b1110, logged as 14 with 4 bits.
TEST(Ds1LoopWords, EachTransactionWritesInThePartsOrderAndTheRestorePutsTheStartsValuesBack)
{
    CDs1LoopRig r;
    auto s = Make(r, NIU_CSU, false);
    ASSERT_TRUE(r.Write([&] { r.modeIn.Write(1, 0); }));
    r.TakeWrites();
    r.Start();
    r.Tick();
    EXPECT_EQ(r.TakeWrites(), Preconfiguration());
    r.Tick();
    // Just four entries, since rate, pattern, inversion and the rest still stand from the
    // pre-configuration.
    EXPECT_EQ(r.TakeWrites(), (std::vector<std::string>{"TX:PRBS:DWORD=14", "TX:PRBS:DWORD:BITS=4", "RX:PRBS:DWORD=14",
                                                        "RX:PRBS:DWORD:BITS=4"}));
    // Someone else changes a saved setting while the sequence runs: the
    // restore brings back the value of the start.
    ASSERT_TRUE(r.Write([&] { r.txInvert.Write(true, 0); }));
    r.TakeWrites();
    // For a loop-down the lost word is the success, which starts the restore.
    r.loss.Write(true, 0);
    r.Tick(2);
    EXPECT_EQ(r.state.Read(0), 3);
    std::vector<std::string> expected = Saved();
    expected.erase(expected.begin() + 4);  // already what it was at the start
    EXPECT_EQ(r.TakeWrites(), expected);
    EXPECT_TRUE(r.txInvert.Read(0));
    EXPECT_EQ(r.txDword.Read(0), 0xA5u);
    r.Tick(2);
    EXPECT_FALSE(s->IsRunning());
    EXPECT_EQ(r.EndEvents(), 1);

    // The send: its six settings, the transmit rate first and the quick test last.
    CDs1LoopRig t;
    auto send = MakeSend(t);
    ASSERT_TRUE(t.Write([&] { t.userTime.Write(1, 0); }));
    t.Start();
    t.Tick();
    EXPECT_EQ(t.TakeWrites(), (std::vector<std::string>{"TX:RATE:LO=5", "TX:PRBS:PATT=14", "TX:PRBS:DWORD=0",
                                                        "TX:PRBS:DWORD:BITS=3", "TX:PRBS:INVERT=0", "QUICK=0"}));
    // One tick for the outcome and ten for a user time of 1, after which the state and the restore
    // are both visible.
    t.Tick(11);
    EXPECT_EQ(t.state.Read(0), 3);
    EXPECT_EQ(t.TakeWrites(), (std::vector<std::string>{"TX:RATE:LO=2", "TX:PRBS:PATT=5", "TX:PRBS:DWORD=165",
                                                        "TX:PRBS:DWORD:BITS=12", "TX:PRBS:INVERT=1", "QUICK=1"}));
}

// Refuses the first transaction in one case and the second in the others. Wherever it fails, the
// starting values must be back, the error state shown and one end event fired.
TEST(Ds1LoopWords, ARefusedStepShowsTheErrorRestoresAndEnds)
{
    const int32_t dword[] = {14, -1};
    const struct {
        const char* name;
        bool up;
        bool refusePattern;  // else a mode without a word, whose length 0 is refused
    } cases[] = {
        {"pre-configuration", true, true}, {"configuring up", true, false}, {"configuring down", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDs1LoopRig r;
        // Starts at 3, while the words tested above belong to modes 0 to 2. It is declared before
        // the sequence that points to it, so it outlives it.
        CEnumParameter wide{&r.params, 4, "MODE", nullptr, nullptr, 3};
        CDs1LoopNiuCsuSequence s(&r.sequences, &r.endEvent, &r.run, c.up, &wide, &r.txRate, &r.txPatt, &r.txDword,
                                 &r.txBits, &r.txInvert, &r.rxRate, &r.rxPatt, &r.rxDword, &r.rxBits, &r.rxInvert,
                                 &r.rxOos, &r.quick, &r.loss, &r.state, &r.enable);
        r.Use(&s);
        std::unique_ptr<CInvalidEnumRule> pattern;
        if (c.refusePattern)
            pattern = std::make_unique<CInvalidEnumRule>("no DWORD", &r.txPatt, dword);
        // The loop-up case must get through its check to reach the transaction that is refused.
        r.loss.Write(true, 0);
        r.Start();
        // Waits for the run request to fall as well, since the test never clears it: the sequence
        // has to end its own request.
        const int ticks = r.TickUntil([&] { return !s.IsRunning() && !r.run.Read(0); });
        ASSERT_GE(ticks, 0);
        EXPECT_EQ(r.state.Read(0), 4);
        EXPECT_EQ(r.EndEvents(), 1);
        EXPECT_EQ(Pairs(r), (SPairs{0xA5, 12, 0x5A, 11}));
        EXPECT_EQ(r.txPatt.Read(0), 5);
        EXPECT_FALSE(r.rxOos.Read(0));
        EXPECT_TRUE(r.quick.Read(0));
        EXPECT_NE(r.logger.GetErrorCount(), 0u) << "the refusal is logged";
    }
}

}  // namespace
