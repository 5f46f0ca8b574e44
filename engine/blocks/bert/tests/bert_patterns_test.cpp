// The pattern table against O.150: each pseudo-random register's polynomial
// is checked primitive over GF(2) here, and the taps, codes, words and
// memories are built from the standard's description, not from the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/bert/PattByteExecutable.h"
#include "engine/blocks/bert/tests/support/PatternWords.h"
#include "engine/blocks/generic/GenRxValues.h"

namespace {

using berttest::WordOf;

// x^degree + x^term + 1, as O.150 gives the generators.
struct SPolynomial {
    // The key into the table through BertPattern, and not a position in this list.
    int32_t pattern;
    int degree;
    int term;
    bool inverted;     // O.150 sends this sequence inverted
    // Decides which exponent is expected in tap1. PRBS31 has it set and expects 30 then 27; PRBS15
    // has it clear and expects 13 then 14.
    bool degreeFirst;  // the first tap register takes degree - 1
    uint8_t code;      // the byte analyser's generator
};

// Braces fill the fields in declaration order, so the first flag is the inversion and the second
// the tap order. SRegister in bert_programming_test.cpp holds the two flags the other way round;
// rows cannot be copied between the tables as they are.
const SPolynomial kPolynomials[] = {
    {PATT_PRBS31, 31, 28, true, true, 4},   {PATT_PRBS23, 23, 18, true, true, 3},
    {PATT_PRBS20, 20, 17, false, false, 2}, {PATT_PRBS15, 15, 14, true, false, 1},
    {PATT_PRBS11, 11, 9, false, false, 0},  {PATT_PRBS9, 9, 5, false, false, 5},
    {PATT_PRBS7, 7, 6, false, true, 6},
};

// a * b mod p over GF(2), p of the given degree.
uint64_t MulMod(uint64_t a, uint64_t b, uint64_t p, int degree)
{
    // Shift-and-add multiplication with XOR as the addition. Bit i of a value is the coefficient
    // of x^i, and both factors must already be below 2^degree.
    uint64_t r = 0;
    while (b) {
        if (b & 1)
            r ^= a;
        b >>= 1;
        a <<= 1;
        // Reducing after each shift keeps a below 2^degree. With x^7 + x^6 + 1 (0xC1), 0x40 shifts
        // to 0x80, bit 7 is set, and the XOR leaves 0x41, that is x^7 = x^6 + 1.
        if (a >> degree & 1)
            a ^= p;
    }
    return r;
}

uint64_t PowMod(uint64_t base, uint64_t e, uint64_t p, int degree)
{
    // Square and multiply: base runs through the powers 1, 2, 4, ... and those whose bit is set in
    // e are multiplied in. For e = 5 these are base and base^4. An exponent of 0 gives 1.
    uint64_t r = 1;
    while (e) {
        if (e & 1)
            r = MulMod(r, base, p, degree);
        base = MulMod(base, base, p, degree);
        e >>= 1;
    }
    return r;
}

// Returns the distinct primes in ascending order by trial division. A repeated prime is listed
// once: 2^20 - 1 = 3 * 5^2 * 11 * 31 * 41 gives five entries.
std::vector<uint64_t> PrimeFactors(uint64_t n)
{
    std::vector<uint64_t> factors;
    // The bound shrinks as n is divided down. The longest run is for 2^31 - 1, which is itself
    // prime, and ends after q = 46340.
    for (uint64_t q = 2; q * q <= n; ++q)
        if (n % q == 0) {
            factors.push_back(q);
            while (n % q == 0)
                n /= q;
        }
    // What remains above 1 is a single prime larger than the factors already found.
    if (n > 1)
        factors.push_back(n);
    return factors;
}

// x has order 2^degree - 1 modulo p: the register runs through every state.
bool IsPrimitive(int degree, int term)
{
    const uint64_t p = (1ull << degree) | (1ull << term) | 1ull;
    // If x has this order, its powers are all the nonzero residues, so each of them has an inverse
    // and p is irreducible as well. No separate test for that is needed.
    const uint64_t order = (1ull << degree) - 1;
    // The base 2 is the polynomial x. A result of 1 shows that the order of x divides 2^degree -
    // 1, not yet that it equals it.
    if (PowMod(2, order, p, degree) != 1)
        return false;
    // A smaller order would divide order / q for some prime q, so these exponents are enough. For
    // degree 9, 511 = 7 * 73 and the exponents tried are 73 and 7.
    for (uint64_t q : PrimeFactors(order))
        if (PowMod(2, order / q, p, degree) == 1)
            return false;
    return true;
}

TEST(BertPatterns, EachRegisterIsAPrimitivePolynomialWithItsTapsAndCode)
{
    // Counting over the whole table catches a register row that kPolynomials does not list, which
    // the loop below would not visit.
    int registers = 0;
    for (int32_t v = 0; v < kBertPatterns; ++v)
        registers += BertPattern(v)->kind == EPattKind::Prbs;
    EXPECT_EQ(registers, 7);
    for (const SPolynomial& poly : kPolynomials) {
        SCOPED_TRACE(poly.degree);
        EXPECT_TRUE(IsPrimitive(poly.degree, poly.term));
        const SBertPattern* row = BertPattern(poly.pattern);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->kind, EPattKind::Prbs);
        EXPECT_EQ(std::string(row->name), "PRBS" + std::to_string(poly.degree));
        // Taps are stored as exponent less one, and their order matters here: the same two values
        // swapped would fail.
        const int first = poly.degreeFirst ? poly.degree - 1 : poly.term - 1;
        const int second = poly.degreeFirst ? poly.term - 1 : poly.degree - 1;
        EXPECT_EQ(row->tap1, first);
        EXPECT_EQ(row->tap2, second);
        EXPECT_EQ(row->byteCode, poly.code);
        // The polarity flip applies to exactly the sequences O.150 inverts.
        EXPECT_EQ(row->flip, poly.inverted);
    }
    // QRSS is the 2^20 - 1 register.
    const SBertPattern* qrss = BertPattern(PATT_QRSS);
    // QRSS has a kind of its own, so it is not among the seven registers counted above although it
    // shares the taps of PRBS20.
    EXPECT_EQ(qrss->kind, EPattKind::Qrss);
    EXPECT_EQ(qrss->tap1, BertPattern(PATT_PRBS20)->tap1);
    EXPECT_EQ(qrss->tap2, BertPattern(PATT_PRBS20)->tap2);
}

TEST(BertPatterns, NamesAreTheRemoteKeywordsAndOutOfRangeHasNoRow)
{
    // The position in this list is the pattern's value, so the order is part of what is checked.
    const char* const names[] = {"PRBS31",  "PRBS23",  "PRBS20",  "PRBS15",  "PRBS11", "PRBS9", "PRBS7",
                                 "FIX1010", "FIX1111", "FIX0000", "FIX1100", "3IN24",  "QRSS",  "DALY",
                                 "DWORD",   "1IN8",    "2IN8",    "NET55",   "OCT55"};
    for (int32_t v = 0; v < 19; ++v)
        EXPECT_STREQ(ecBertPatt.getValueString(v), names[v]) << v;
    // The stored words follow directly after the 19 names: DWORD32_1 has value 19.
    for (int n = 1; n <= kBertWords; ++n)
        EXPECT_EQ(ecBertPatt.getValueString(18 + n), "DWORD32_" + std::to_string(n));
    const char* const channels[] = {"OFF", "RS:DCC", "MS:DCC", "E1", "E2", "N1", "N2", "F2"};
    for (int32_t c = 0; c < kBertChannels; ++c)
        EXPECT_STREQ(ecBertOver.getValueString(c), channels[c]);
    // Both ends are tried: one below the first row and one past the last.
    EXPECT_EQ(BertPattern(-1), nullptr);
    EXPECT_EQ(BertPattern(kBertPatterns), nullptr);
}

// A fixed word as the main analyser takes it and as the byte analyser's
// 24-bit repetition of it.
struct SFixedWord {
    int32_t pattern;
    const char* bits;  // pattern positions 0, 1, ... of one period
};

TEST(BertPatterns, FixedWordsRepeatTheirPeriodForBothAnalysers)
{
    const SFixedWord words[] = {
        {PATT_FIX1010, "0101"},
        {PATT_FIX1111, "1111"},
        {PATT_FIX0000, "0000"},
        {PATT_FIX1100, "0011"},
        {PATT_1IN8, "01000000"},
        {PATT_2IN8, "01000010"},
        {PATT_3IN24, "010001000000000000000100"},
    };
    for (const SFixedWord& w : words) {
        SCOPED_TRACE(w.pattern);
        const SBertPattern* row = BertPattern(w.pattern);
        ASSERT_EQ(row->kind, EPattKind::Word);
        const size_t period = std::strlen(w.bits);
        EXPECT_EQ(row->bits, period);
        EXPECT_EQ(row->word, WordOf(w.bits));
        std::string repeated;
        // The periods are 4, 8 or 24 positions long, so 24 holds a whole number of them and the
        // repetition has no seam: "0101" fits six times, "01000000" three times.
        while (repeated.size() < 24)
            repeated += w.bits;
        EXPECT_EQ(row->byteBits, 24);
        EXPECT_EQ(row->byteWord, WordOf(repeated.substr(0, 24).c_str()));
    }
}

TEST(BertPatterns, TheThreeOctetPatternsDifferOnlyInBytesTwoAndSix)
{
    // These compare addresses: the row has to point at the named array itself, not at one with
    // equal contents.
    EXPECT_EQ(BertPattern(PATT_DALY)->memory, DalyPattern);
    EXPECT_EQ(BertPattern(PATT_NET55)->memory, Net55Pattern);
    EXPECT_EQ(BertPattern(PATT_OCT55)->memory, Oct55Pattern);
    for (int i = 0; i < kBertMemoryBytes; ++i) {
        if (i == 2 || i == 6)
            continue;
        EXPECT_EQ(DalyPattern[i], Net55Pattern[i]) << i;
        EXPECT_EQ(DalyPattern[i], Oct55Pattern[i]) << i;
    }
    EXPECT_EQ(DalyPattern[2], 0x01);
    EXPECT_EQ(DalyPattern[6], 0x80);
    EXPECT_EQ(Net55Pattern[2], 0x03);
    EXPECT_EQ(Net55Pattern[6], 0x00);
    EXPECT_EQ(Oct55Pattern[2], 0x01);
    EXPECT_EQ(Oct55Pattern[6], 0x00);
    // The last seven of the 55 bytes, positions 48 to 54.
    const uint8_t tail[] = {0x01, 0x80, 0x01, 0x80, 0x01, 0x80, 0x01};
    EXPECT_EQ(std::memcmp(DalyPattern + 48, tail, sizeof tail), 0);
}

TEST(BertPatterns, PolarityFlipsOffPdhAndOnTheTCarrierRates)
{
    // The last case repeats the HI_2M rate with inPdh off and expects the opposite answer from the
    // first, so the rate alone does not decide.
    struct {
        bool inPdh;
        int32_t hiRate;
        bool flip;
    } cases[] = {{true, ::HI_2M, false}, {true, ::HI_34M, false}, {true, ::HI_140M, false}, {true, ::HI_8M, false},
                 {true, ::HI_1M5, true}, {true, ::HI_45M, true},  {false, ::HI_2M, true}};
    for (const auto& c : cases)
        EXPECT_EQ(BertPolarityFlip(c.inPdh, c.hiRate), c.flip) << c.inPdh << ' ' << c.hiRate;
}

TEST(BertPatterns, WordMemoryBytesRepeatTheWordFromBitSevenDown)
{
    // The word's period laid out position by position, byte i holding
    // positions 8 i to 8 i + 7 with the first in bit 0.
    struct {
        const char* period;
        // Twice the period's length, so 16 whole periods: "101" fills 6 bytes, or 48 positions.
        uint32_t bytes;
    } words[] = {{"101", 6}, {"0011", 8}, {"10000000000000000000000000000001", 64}};
    for (const auto& w : words) {
        SCOPED_TRACE(w.period);
        const size_t length = std::strlen(w.period);
        std::string line;
        while (line.size() < 8 * w.bytes)
            line += w.period;
        for (uint32_t i = 0; i < w.bytes; ++i) {
            uint8_t expected = 0;
            // For "101" byte 0 covers positions 1,0,1,1,0,1,1,0 and, with the first in bit 0,
            // becomes 0x6D.
            for (int k = 0; k < 8; ++k)
                expected = static_cast<uint8_t>(expected | (line[8 * i + k] == '1') << k);
            EXPECT_EQ(PattMemoryByte(WordOf(w.period), static_cast<uint8_t>(length), i), expected) << i;
        }
    }
    EXPECT_EQ(PattMemoryByte(0xCCCCCC, 24, 0), 0xCC);
}

}  // namespace
