// What the pattern settings write into the analysers and generators,
// against the stand-in's register log: the registers' taps (exponents less
// one of O.150's polynomials), the byte analyser's codes, the polarity flip
// of the inverted sequences on DS1, DS3 and SDH bulk, fixed and user words
// as command bytes and as the byte memory, both built here from the word,
// the 55-octet patterns, the frame alignment of the transmitter and the DS1
// loop emulation's AIS.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/blocks/bert/BertAisAlarm.h"
#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/bert/tests/support/BertTestSupport.h"
#include "engine/blocks/bert/tests/support/PatternWords.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/tcarrier/Ds1EmulEval.h"
#include "engine/blocks/tcarrier/Ds1RxEvaluations.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"

namespace {

using namespace berttest;
using blocktest::values::HI_1M5;
using blocktest::values::HI_2M;
using blocktest::values::HI_45M;
using blocktest::values::LO_1M5;
using blocktest::values::LO_2M;
using blocktest::values::LO_45M;

// O.150's generators x^degree + x^term + 1, and which tap register takes
// which exponent (less one).
struct SRegister {
    int32_t pattern;
    int degree;
    int term;
    // This flag comes before inverted, the reverse of SPolynomial in bert_patterns_test.cpp.
    bool degreeFirst;
    bool inverted;  // sent inverted by O.150
    int code;       // the byte analyser's generator
};
const SRegister kRegisters[] = {
    {PATT_PRBS31, 31, 28, true, true, 4},   {PATT_PRBS23, 23, 18, true, true, 3},
    {PATT_PRBS20, 20, 17, false, false, 2}, {PATT_PRBS15, 15, 14, false, true, 1},
    {PATT_PRBS11, 11, 9, false, false, 0},  {PATT_PRBS9, 9, 5, false, false, 5},
    {PATT_PRBS7, 7, 6, true, false, 6},
};

// The receive structures: which of them flip the inverted sequences.
struct SStructure {
    const char* name;
    // When set, Structure selects a VC-4 bulk signal and does not read the two rates, which are 0
    // in that row.
    bool sdhBulk;
    int32_t high;
    int32_t low;
    bool flips;
};
const SStructure kStructures[] = {
    {"E1", false, HI_2M, LO_2M, false},
    {"DS1", false, HI_1M5, LO_1M5, true},
    {"DS3", false, HI_45M, LO_45M, true},
    {"SDH bulk", true, 0, 0, true},
};

// Puts the receiver on the given structure and returns whether the engine accepted it. Callers
// assert on the result, since the checks that follow depend on the structure's polarity.
bool Structure(CBertEngine& engine, const SStructure& s)
{
    return s.sdhBulk ? engine.ReceiveSdh(VC_VC4, true) : engine.ReceivePdh(s.high, s.low);
}

// Takes a register value from Last, which gives -1 when the register was not written after the
// mark. Passing the -1 on makes a missing write fail against an expected 0 as well as an expected
// 1.
int Bit(int byte, int bit)
{
    return byte < 0 ? -1 : (byte >> bit) & 1;
}

TEST(BertProgramming, RegistersWriteTheirTapsCodesAndThePolarityFlip)
{
    CBertEngine engine;
    ASSERT_TRUE(engine.IsReady());
    for (const SStructure& s : kStructures) {
        ASSERT_TRUE(Structure(engine, s)) << s.name << ": " << engine.Generic().Refusal();
        for (const SRegister& r : kRegisters) {
            for (bool invert : {false, true}) {
                SCOPED_TRACE(std::string(s.name) + " PRBS" + std::to_string(r.degree) + (invert ? " inverted" : ""));
                // A fresh mark for each combination means that the taps and both control registers
                // must be written again even when just the inversion has changed since the
                // previous round.
                const uint64_t mark = engine.Mark();
                ASSERT_TRUE(engine.Write([&] {
                    ppParamRxPrbsPatt[0]->Write(r.pattern, 0);
                    ppParamRxPrbsInvert[0]->Write(invert, 0);
                }));
                const int first = (r.degreeFirst ? r.degree : r.term) - 1;
                const int second = (r.degreeFirst ? r.term : r.degree) - 1;
                EXPECT_EQ(engine.Last(mark, kRxTap1), first);
                EXPECT_EQ(engine.Last(mark, kRxTap2), second);
                // The user's inversion and the sequence's own flip cancel each other. PRBS31 on a
                // DS1 gives 1 with the inversion off and 0 with it on; on an E1, which does not
                // flip, the bit follows the setting.
                const int hardware = invert != (r.inverted && s.flips);
                const int control = engine.Last(mark, kRxControl);
                EXPECT_EQ(Bit(control, 0), hardware);
                EXPECT_EQ(Bit(control, 1), 0) << "word switch";
                EXPECT_EQ(Bit(control, 2), 0) << "QRSS";
                EXPECT_EQ(Bit(control, 3), 0) << "DALY";
                const int byteControl = engine.Last(mark, kRxByteControl);
                // The low three bits hold the generator code, bit 3 the inversion and bit 5 the
                // word switch. Masking leaves the other bits of the register out of the check.
                EXPECT_EQ(byteControl & 7, r.code);
                EXPECT_EQ(Bit(byteControl, 3), hardware);
                EXPECT_EQ(Bit(byteControl, 5), 0) << "byte word switch";
            }
        }
    }
}

// The command bytes of the word register for a word: bit i on or off.
std::vector<int> WordCommands(uint32_t word, int bits)
{
    // One command per bit, in ascending order: the low bits carry the position and 0x80 says that
    // the bit is on. WordOf("0011") with 4 bits gives 0x00, 0x01, 0x82, 0x83. Positions end at 31,
    // so they cannot reach the 0x80 flag.
    std::vector<int> commands;
    for (int i = 0; i < bits; ++i)
        commands.push_back((word >> i & 1) ? 0x80 | i : i);
    return commands;
}

// The byte memory of a word: 2 x length bytes, position 8 i + k of the
// repeated word in bit k of byte i.
std::vector<int> MemoryBytes(uint32_t word, int bits)
{
    std::vector<int> bytes;
    // Twice the length in bytes is 16 periods whatever the length, so the memory ends on a period
    // boundary and can be run through repeatedly. A 3-bit word takes 6 bytes, a 24-bit word 48 and
    // a 32-bit word 64.
    for (int i = 0; i < 2 * bits; ++i) {
        int byte = 0;
        // The position is taken modulo the length, so a period may run across byte boundaries. The
        // word 0b101 of 3 bits gives 0x6D, 0xDB, 0xB6 and then the same three again.
        for (int k = 0; k < 8; ++k)
            byte |= static_cast<int>(word >> ((8 * i + k) % bits) & 1) << k;
        bytes.push_back(byte);
    }
    return bytes;
}

TEST(BertProgramming, WordsAsCommandBytesAndAsTheByteMemory)
{
    struct {
        const char* name;
        int32_t pattern;
        uint32_t dword;  // DWORD, or stored word 10
        // Written for the PATT_DWORD cases alone; the 3 in the other rows has no effect.
        int dwordBits;
        uint32_t word;  // the main analyser's word and length
        int bits;
        // The byte analyser gets fixed words stretched to 24 bits, while the main analyser takes
        // them at their own period. User words go to both at the length set.
        uint32_t byteWord;
        int byteBits;
    } cases[] = {
        {"FIX1010", PATT_FIX1010, 0, 3, WordOf("0101"), 4, WordOf("010101010101010101010101"), 24},
        {"FIX1111", PATT_FIX1111, 0, 3, WordOf("1111"), 4, 0xFFFFFF, 24},
        {"FIX0000", PATT_FIX0000, 0, 3, 0, 4, 0, 24},
        {"FIX1100", PATT_FIX1100, 0, 3, WordOf("0011"), 4, WordOf("001100110011001100110011"), 24},
        {"3IN24", PATT_3IN24, 0, 3, WordOf("010001000000000000000100"), 24, WordOf("010001000000000000000100"), 24},
        {"1IN8", PATT_1IN8, 0, 3, WordOf("01000000"), 8, WordOf("010000000100000001000000"), 24},
        {"2IN8", PATT_2IN8, 0, 3, WordOf("01000010"), 8, WordOf("010000100100001001000010"), 24},
        {"DWORD of 3 bits", PATT_DWORD, 0b101, 3, 0b101, 3, 0b101, 3},
        {"DWORD of 32 bits", PATT_DWORD, 0x89ABCDEF, 32, 0x89ABCDEF, 32, 0x89ABCDEF, 32},
        {"DWORD32_10", PATT_DWORD32_10, 0xDEADBEEF, 32, 0xDEADBEEF, 32, 0xDEADBEEF, 32},
    };
    CBertEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t mark = engine.Mark();
        ASSERT_TRUE(engine.Write([&] {
            ppParamRxPrbsPatt[0]->Write(c.pattern, 0);
            // The DWORD settings stay as they are for the other patterns. When DWORD32_10 runs,
            // they still hold 0x89ABCDEF from the case before, so taking the word from the wrong
            // parameter would show.
            if (c.pattern == PATT_DWORD) {
                ppParamRxPrbsDword[0]->Write(c.dword, 0);
                ppParamRxPrbsDwordBits[0]->Write(static_cast<uint8_t>(c.dwordBits), 0);
            }
            // Index 9 is stored word 10. In the other cases it holds an unrelated value, so that a
            // pattern which picked up the stored word by mistake would fail.
            ppParamRxPrbsDword32[9]->Write(c.pattern == PATT_DWORD32_10 ? c.dword : 0x12345678, 0);
        })) << engine.Generic().Refusal();
        // Compares the complete sequence of commands, so order and number count as well as the
        // values.
        EXPECT_EQ(engine.Bytes(mark, kRxWord), WordCommands(c.word, c.bits));
        // The length registers hold the length less one: 3 for a 4-bit word, 31 for a 32-bit one.
        // The byte analyser's length below works the same way.
        EXPECT_EQ(engine.Last(mark, kRxWordBits), c.bits - 1);
        const int control = engine.Last(mark, kRxControl);
        EXPECT_EQ(Bit(control, 1), 1) << "word switch";
        EXPECT_EQ(Bit(control, 0), 0) << "inversion";
        EXPECT_EQ(engine.Bytes(mark, kRxByteData), MemoryBytes(c.byteWord, c.byteBits));
        EXPECT_EQ(engine.Last(mark, kRxByteLen), c.byteBits - 1);
        EXPECT_EQ(Bit(engine.Last(mark, kRxByteControl), 5), 1) << "byte word switch";
    }
}

TEST(BertProgramming, EachStoredWordPatternProgramsItsOwnWord)
{
    CBertEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M));
    // Gives each stored word a different value, so a selection that is off by one is noticed: word
    // 1 is 0x81010101, word 2 is 0x82020202.
    auto word = [](int n) { return 0x01010101u * static_cast<uint32_t>(n) ^ 0x80000000u; };
    // All words are stored before any of them is selected. In the loop below just the pattern
    // changes, and the word programmed must come from what was stored earlier.
    ASSERT_TRUE(engine.Write([&] {
        for (int n = 1; n <= kBertWords; ++n)
            ppParamRxPrbsDword32[n - 1]->Write(word(n), 0);
    }));
    for (int n = 1; n <= kBertWords; ++n) {
        SCOPED_TRACE(n);
        const uint64_t mark = engine.Mark();
        // Relies on the stored-word patterns having consecutive values from PATT_DWORD32_1 on.
        ASSERT_TRUE(engine.Write([n] { ppParamRxPrbsPatt[0]->Write(PATT_DWORD32_1 + n - 1, 0); }));
        EXPECT_EQ(engine.Bytes(mark, kRxWord), WordCommands(word(n), 32));
        EXPECT_EQ(engine.Last(mark, kRxWordBits), 31);
        EXPECT_EQ(engine.Bytes(mark, kRxByteData), MemoryBytes(word(n), 32));
    }
}

// The inversion goes off and reaches the analyser before the register is
// changed: the batch ends between that write and the taps.
TEST(BertProgramming, TheInversionIsSentOffBeforeTheTapsChange)
{
    CBertEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M));
    // The starting state has both the word switch and the inversion on, so that the change to
    // PRBS20 has an inversion to take off first.
    ASSERT_TRUE(engine.Write([] {
        ppParamRxPrbsPatt[0]->Write(PATT_FIX1010, 0);
        ppParamRxPrbsInvert[0]->Write(true, 0);
    }));
    const uint64_t mark = engine.Mark();
    ASSERT_TRUE(engine.Write([] { ppParamRxPrbsPatt[0]->Write(PATT_PRBS20, 0); }));
    const std::vector<std::string> traffic = engine.Generic().Traffic(mark);
    char tap[16];
    // Log entries for a write begin with W, the address in four hex digits and a space. The
    // trailing space keeps the match to the address field.
    std::snprintf(tap, sizeof tap, "W %04X ", kRxTap1);
    // The size of the log stands for not found. It also ends the search below at the first tap
    // write, because the loop runs only while the value is unchanged.
    size_t taps = traffic.size();
    for (size_t k = 0; k < traffic.size() && taps == traffic.size(); ++k)
        if (traffic[k].rfind(tap, 0) == 0)
            taps = k;
    ASSERT_LT(taps, traffic.size());
    char control[16];
    std::snprintf(control, sizeof control, "W %04X ", kRxControl);
    // Looks for the first control write, since a later one may already carry other bits. The
    // search stops at the taps, so reaching them means that there was none before.
    size_t first = 0;
    while (first < taps && traffic[first].rfind(control, 0) != 0)
        ++first;
    ASSERT_LT(first, taps) << "no control write before the taps";
    // The value starts after the seven characters of the prefix. 0x02 is the word switch alone:
    // the inversion must go off by itself, while the old word is still being analysed.
    EXPECT_EQ(std::strtoul(traffic[first].c_str() + 7, nullptr, 16), 0x02u) << "the inversion off, the word still on";
    const auto from = traffic.begin() + static_cast<std::ptrdiff_t>(first);
    const auto to = traffic.begin() + static_cast<std::ptrdiff_t>(taps);
    // An "end" entry closes a batch. Finding one between the two writes shows that the inversion
    // has been sent by itself; the right order within a single batch would not be enough.
    EXPECT_NE(std::find(from, to, "end"), to) << "sent before the taps";
    EXPECT_EQ(Bit(engine.Last(mark, kRxControl), 0), 1) << "inverted as set at the end";
}

// DALY as the analyser is programmed with it; NET55 and OCT55 differ in bytes 2 and 6.
std::vector<int> Daly()
{
    // Written out here and not taken from DalyPattern, so a mistake in the table cannot confirm
    // itself.
    return {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x80, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x03,
            0x01, 0x01, 0x01, 0x01, 0x07, 0x01, 0x01, 0x01, 0x01, 0x55, 0x55, 0x55, 0x55, 0xAA,
            0xAA, 0xAA, 0xAA, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
            0xFF, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01};
}

TEST(BertProgramming, OctetPatternsFillThePatternMemory)
{
    std::vector<int> net55 = Daly();
    // NET55 changes both bytes. OCT55 below needs byte 6 alone, because DALY already has 0x01 in
    // byte 2.
    net55[2] = 0x03;
    net55[6] = 0x00;
    std::vector<int> oct55 = Daly();
    oct55[6] = 0x00;
    const struct {
        int32_t pattern;
        std::vector<int> bytes;
    } cases[] = {{PATT_DALY, Daly()}, {PATT_NET55, net55}, {PATT_OCT55, oct55}};
    CBertEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.ReceivePdh(HI_2M, LO_2M));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        ASSERT_EQ(c.bytes.size(), 55u);
        const uint64_t mark = engine.Mark();
        ASSERT_TRUE(engine.Write([&] { ppParamRxPrbsPatt[0]->Write(c.pattern, 0); }));
        // The data must arrive in order, and the address list below must run from 0 to 54 with no
        // gap or repeat; together they place each byte.
        EXPECT_EQ(engine.Bytes(mark, kRxMemData), c.bytes);
        std::vector<int> addresses;
        for (int i = 0; i < 55; ++i)
            addresses.push_back(i);
        EXPECT_EQ(engine.Bytes(mark, kRxMemAddr), addresses);
        EXPECT_EQ(engine.Last(mark, kRxMemLen), 54);
        const int control = engine.Last(mark, kRxControl);
        EXPECT_EQ(Bit(control, 3), 1) << "DALY";
        EXPECT_EQ(Bit(control, 2), 0) << "QRSS";
        EXPECT_EQ(Bit(control, 1), 0) << "word switch";
        // The taps must be written as 0 and not merely left alone, since Last would give -1
        // without a write.
        EXPECT_EQ(engine.Last(mark, kRxTap1), 0);
        // The mask 0x27 covers the generator code in bits 0 to 2 and the word switch in bit 5. The
        // inversion in bit 3 is not looked at.
        EXPECT_EQ(engine.Last(mark, kRxTap2), 0);
        // The byte analyser has no such pattern.
        EXPECT_EQ(engine.Last(mark, kRxByteControl) & 0x27, 0);
        EXPECT_TRUE(engine.Bytes(mark, kRxByteData).empty());
    }
    // Back to a register: the DALY bit goes.
    const uint64_t mark = engine.Mark();
    ASSERT_TRUE(engine.Write([] { ppParamRxPrbsPatt[0]->Write(PATT_PRBS31, 0); }));
    EXPECT_EQ(Bit(engine.Last(mark, kRxControl), 3), 0);
}

TEST(BertProgramming, QrssIsThePrbs20RegisterWithItsBit)
{
    CBertEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.ReceivePdh(HI_1M5, LO_1M5));
    const uint64_t mark = engine.Mark();
    ASSERT_TRUE(engine.Write([] { ppParamRxPrbsPatt[0]->Write(PATT_QRSS, 0); })) << engine.Generic().Refusal();
    // The exponents 17 and 20, each less one, in the same order as for PRBS20.
    EXPECT_EQ(engine.Last(mark, kRxTap1), 16);
    EXPECT_EQ(engine.Last(mark, kRxTap2), 19);
    EXPECT_EQ(Bit(engine.Last(mark, kRxControl), 2), 1);
    // The byte analyser does not follow the main one here: it is given code 0, whereas PRBS20
    // itself has code 2.
    EXPECT_EQ(engine.Last(mark, kRxByteControl) & 0x27, 0) << "code 0, word off";
}

// The generators take the same programming at their own registers: the
// main one's QRSS and DALY bits one place up, the byte one's word switch
// at bit 6.
TEST(BertProgramming, TheGeneratorsTakeTheProgrammingAtTheirRegisters)
{
    constexpr uint16_t kTxMemAddr = 0xD05, kTxMemLen = 0xD08, kTxByteLen = 0xC04;
    CBertEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.TransmitPdh(HI_2M, LO_2M));
    uint64_t mark = engine.Mark();
    ASSERT_TRUE(engine.Write([] {
        ppParamTxPrbsPatt[0]->Write(PATT_PRBS31, 0);
        ppParamTxPrbsInvert[0]->Write(true, 0);
    }));
    EXPECT_EQ(engine.Last(mark, kTxTap1), 30);
    EXPECT_EQ(engine.Last(mark, kTxTap2), 27);
    // Written takes no mark, so this checks the value the register holds and does not ask for a
    // new write in this step.
    EXPECT_EQ(Bit(engine.Written(kTxControl), 0), 1) << "inverted, no flip on an E1";
    // 0x4F takes in the code, the inversion in bit 3 and the word switch in bit 6. Inverted PRBS31
    // gives 0x08 | 4 = 0x0C.
    EXPECT_EQ(engine.Written(kTxByteControl) & 0x4F, 0x08 | 4) << "code 4, inverted, word off";

    mark = engine.Mark();
    ASSERT_TRUE(engine.Write([] {
        ppParamTxPrbsPatt[0]->Write(PATT_FIX1100, 0);
        ppParamTxPrbsInvert[0]->Write(false, 0);
    }));
    EXPECT_EQ(engine.Bytes(mark, kTxWord), WordCommands(WordOf("0011"), 4));
    EXPECT_EQ(engine.Last(mark, kTxWordBits), 3);
    EXPECT_EQ(Bit(engine.Written(kTxControl), 1), 1) << "word switch";
    // The 24-bit repetition of "0011" fills 2 * 24 = 48 bytes. Each byte has positions 2, 3, 6 and
    // 7 set, which is 0xCC.
    EXPECT_EQ(engine.Bytes(mark, kTxByteData), std::vector<int>(48, 0xCC));
    EXPECT_EQ(engine.Last(mark, kTxByteLen), 23);
    EXPECT_EQ(engine.Written(kTxByteControl) & 0x4F, 0x40) << "byte word switch, code 0, not inverted";

    mark = engine.Mark();
    ASSERT_TRUE(engine.Write([] { ppParamTxPrbsPatt[0]->Write(PATT_DALY, 0); }));
    EXPECT_EQ(engine.Bytes(mark, kTxMemData), Daly());
    EXPECT_EQ(engine.Bytes(mark, kTxMemAddr).size(), 55u);
    EXPECT_EQ(engine.Last(mark, kTxMemLen), 54);
    // The mask 0x1B covers bits 0, 1, 3 and 4: inversion, word switch, QRSS and DALY. Just bit 4
    // may remain, so the word switch left on by FIX1100 has to be cleared.
    EXPECT_EQ(engine.Written(kTxControl) & 0x1B, 0x10) << "DALY, no QRSS, word off, not inverted";

    mark = engine.Mark();
    ASSERT_TRUE(engine.Write([] { ppParamTxPrbsPatt[0]->Write(PATT_QRSS, 0); }));
    EXPECT_EQ(engine.Last(mark, kTxTap1), 16);
    EXPECT_EQ(engine.Last(mark, kTxTap2), 19);
    // 0x1A leaves the inversion out. The expected 0x08 also shows that the DALY bit of the step
    // before is gone.
    EXPECT_EQ(engine.Written(kTxControl) & 0x1A, 0x08) << "QRSS, no DALY, word off";
}

TEST(BertProgramming, TheTransmitterAlignsOctetPatternsToAFramedSignal)
{
    struct {
        const char* name;
        bool ds1;
        // Which parameter takes this value depends on ds1. For the 2M signal 0 is the unframed
        // case, and DALY is not aligned there.
        int32_t framing;  // 2M or DS1 framing value
        int32_t pattern;
        // Written in every case but decisive for DWORD: 12 bits are one and a half octets and are
        // not aligned, 16 bits are two octets and are. The 3 in the 3IN24 rows does not prevent
        // their alignment.
        uint8_t bits;
        int align;
        // Set in a single case, 3IN24 on a framed DS1. The same pattern on a framed 2M aligns the
        // main generator and not the byte one.
        int byteAlign;
    } cases[] = {
        {"DALY on a framed 2M", false, 3, PATT_DALY, 3, 1, 0},
        {"DALY on an unframed 2M", false, 0, PATT_DALY, 3, 0, 0},
        {"DWORD of 12 bits", true, 2, PATT_DWORD, 12, 0, 0},
        {"DWORD of 16 bits on a framed DS1", true, 2, PATT_DWORD, 16, 1, 0},
        {"3IN24 on a framed DS1", true, 1, PATT_3IN24, 3, 1, 1},
        {"3IN24 on a framed 2M", false, 1, PATT_3IN24, 3, 1, 0},
        {"QRSS on a framed DS1", true, 2, PATT_QRSS, 3, 0, 0},
        {"PRBS15 on a framed 2M", false, 3, PATT_PRBS15, 3, 0, 0},
        {"DWORD32_1 on a framed 2M", false, 1, PATT_DWORD32_1, 3, 1, 0},
    };
    CBertEngine engine;
    ASSERT_TRUE(engine.IsReady());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The signal is selected before the framing is written, and anew for each case, because
        // the cases switch between 2M and DS1.
        ASSERT_TRUE(c.ds1 ? engine.TransmitPdh(HI_1M5, LO_1M5) : engine.TransmitPdh(HI_2M, LO_2M));
        const uint64_t mark = engine.Mark();
        ASSERT_TRUE(engine.Write([&] {
            (c.ds1 ? ppParamTx1M5Framing : ppParamTx2MFraming)[0]->Write(c.framing, 0);
            ppParamTxPrbsPatt[0]->Write(c.pattern, 0);
            ppParamTxPrbsDwordBits[0]->Write(c.bits, 0);
        })) << engine.Generic().Refusal();
        // Bit 5 aligns the main generator and bit 6 the byte generator. The register is read
        // without a mark, so a case whose alignment equals that of the previous one passes without
        // a new write.
        const int control = engine.Written(kTxControl);
        EXPECT_EQ(Bit(control, 5), c.align);
        EXPECT_EQ(Bit(control, 6), c.byteAlign);
        (void)mark;
    }
}

TEST(BertProgramming, TheLoopEmulationsAisSendsOnesAtOnceAndThenThePatternAgain)
{
    CBertEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.TransmitPdh(HI_1M5, LO_1M5));
    ASSERT_TRUE(engine.Write([] {
        ppParamTxPrbsPatt[0]->Write(PATT_PRBS20, 0);
        ppParamTxPrbsInvert[0]->Write(true, 0);
    }));
    uint64_t mark = engine.Mark();
    BertTxInjectAis(0, true);
    // Sent without a transaction, in a batch of its own.
    std::vector<std::string> traffic = engine.Generic().Traffic(mark);
    ASSERT_FALSE(traffic.empty());
    // Walks back from the end to the entry after the last write. That entry must be the end of the
    // batch, otherwise the writes would still be waiting to be sent.
    size_t last = traffic.size();
    while (last > 0 && traffic[last - 1][0] != 'W')
        --last;
    ASSERT_LT(last, traffic.size());
    EXPECT_EQ(traffic[last], "end");
    EXPECT_EQ(Bit(engine.Written(kTxControl), 1), 1);
    std::vector<int> ones;
    // Every bit of the 32-bit word is switched on. With the word all ones, the output is ones at
    // whatever length is in use, so the length register needs no write.
    for (int bit = 0; bit < 32; ++bit)
        ones.push_back(0x80 | bit);
    EXPECT_EQ(engine.Bytes(mark, kTxWord), ones);
    // The control register may be written more than once, so the last value counts. The pattern
    // was set inverted, and with the inversion left on the ones would go out as zeros.
    const std::vector<int> control = engine.Bytes(mark, kTxControl);
    ASSERT_FALSE(control.empty());
    EXPECT_EQ(Bit(control.back(), 0), 0) << "inversion off";
    // Word switch on, 32 ones, inversion off, nothing else.
    EXPECT_TRUE(engine.Bytes(mark, kTxWordBits).empty());
    EXPECT_TRUE(engine.Bytes(mark, kTxTap1).empty());
    EXPECT_TRUE(engine.Bytes(mark, kTxTap2).empty());
    EXPECT_TRUE(engine.Bytes(mark, kTxByteControl).empty());
    size_t writes = 0;
    // Counts the write entries in the whole log. The sum below leaves room for the 32 word
    // commands and the control writes, so a write to any other register fails.
    for (const std::string& t : traffic)
        writes += t[0] == 'W';
    EXPECT_EQ(writes, 32u + control.size());

    mark = engine.Mark();
    BertTxInjectAis(0, false);
    EXPECT_EQ(Bit(engine.Written(kTxControl), 1), 0) << "the register pattern again";
    // Taking the AIS away programs the pattern from its parameters again, taps included, although
    // switching the AIS on had not touched the taps.
    EXPECT_EQ(engine.Last(mark, kTxTap1), 16);
    EXPECT_EQ(engine.Last(mark, kTxTap2), 19);
    EXPECT_EQ(Bit(engine.Last(mark, kTxControl), 0), 1) << "inverted as set";
    // An instance without the block built: nothing happens.
    BertTxInjectAis(1, true);
}

TEST(BertProgramming, TheDs1EmulationSwitchesTheGeneratorsAisWithItsOwn)
{
    CBertEngine engine;
    ASSERT_TRUE(engine.IsReady());
    ASSERT_NE(ppEval1M5Emul[0], nullptr);
    ASSERT_TRUE(engine.TransmitPdh(HI_1M5, LO_1M5));
    ASSERT_TRUE(engine.Write([] { ppParamTxPrbsPatt[0]->Write(PATT_PRBS20, 0); }));
    uint64_t mark = engine.Mark();
    // Goes through the DS1 emulation and not through BertTxInjectAis, to show that the two are
    // connected. The word commands expected are the same as in the direct call.
    ppEval1M5Emul[0]->InjectAis(true);
    std::vector<int> ones;
    for (int bit = 0; bit < 32; ++bit)
        ones.push_back(0x80 | bit);
    EXPECT_EQ(engine.Bytes(mark, kTxWord), ones);
    EXPECT_EQ(Bit(engine.Written(kTxControl), 1), 1);
    mark = engine.Mark();
    // Switching the emulation's AIS off must bring back PRBS20 with its taps 16 and 19.
    ppEval1M5Emul[0]->InjectAis(false);
    EXPECT_EQ(Bit(engine.Written(kTxControl), 1), 0) << "the register pattern again";
    EXPECT_EQ(engine.Last(mark, kTxTap1), 16);
    EXPECT_EQ(engine.Last(mark, kTxTap2), 19);
}

// Instance 1's areas: transmit at 0x8000, receive at 0xC000.
TEST(BertProgramming, InstanceOneProgramsItsOwnAnalyserAndGenerator)
{
    constexpr uint16_t kTx1 = 0x8000, kRx1 = 0xC000;
    CBertEngine engine(2);
    ASSERT_TRUE(engine.IsReady());
    uint64_t mark = engine.Mark();
    {
        // The transaction is opened on instance 1's parameter manager, so both patterns are
        // committed together for that instance.
        CWriteTransaction transaction(ppParameterManager[1], 0);
        ppParamRxPrbsPatt[1]->Write(PATT_PRBS7, 0);
        ppParamTxPrbsPatt[1]->Write(PATT_PRBS9, 0);
        ASSERT_TRUE(transaction.Commit());
    }
    // PRBS7 takes its degree first, giving 6 and 5. The transmitter's PRBS9 below takes the term
    // first, giving 4 and 8; different patterns would expose a mix-up of the two directions.
    EXPECT_EQ(engine.Last(mark, kRx1 + 0xD00), 6);
    EXPECT_EQ(engine.Last(mark, kRx1 + 0xD01), 5);
    EXPECT_EQ(engine.Last(mark, kTx1 + kTxTap1), 4);
    EXPECT_EQ(engine.Last(mark, kTx1 + kTxTap2), 8);
    // -1 means that no write to the register was logged since the mark.
    EXPECT_EQ(engine.Last(mark, kRxTap1), -1) << "instance 0 untouched";
    EXPECT_EQ(engine.Last(mark, kTxTap1), -1);
    // The loop emulation's AIS of instance 1 reaches its own generator.
    mark = engine.Mark();
    BertTxInjectAis(1, true);
    // One command for each of the 32 bits at instance 1's address, and none at instance 0's below.
    EXPECT_EQ(engine.Bytes(mark, kTx1 + kTxWord).size(), 32u);
    EXPECT_TRUE(engine.Bytes(mark, kTxWord).empty());
    BertTxInjectAis(1, false);
}
}  // namespace
