// The CRC-7 of 16-byte trace frames against the tests' bit-serial division
// by x^7 + x^3 + 1, and the received trace evaluations' alignment
// of 16- and 64-byte captures.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/blocks/section/Crc7.h"
#include "engine/blocks/section/TraceEval.h"
#include "engine/blocks/section/tests/support/TraceFrames.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "engine/measure/Sample.h"
#include "engine/measure/SampleManager.h"

namespace {

std::vector<uint8_t> Frame(const std::string& text)
{
    std::vector<uint8_t> frame(16, 0);
    frame[0] = 0x80;
    std::memcpy(frame.data() + 1, text.data(), text.size() < 15 ? text.size() : 15);
    return frame;
}

TEST(SohCrc7, FrameStartByteCarriesTheMarkerAndTheDivisionRemainder)
{
    const char* const texts[] = {"               ", "ABCDEFGHIJKLMNO", "QUOR RS        ", "", "~~~~~~~~~~~~~~~"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        std::vector<uint8_t> frame = Frame(text);
        frame[0] = 0xFF;  // stale CRC bits are ignored
        const std::vector<uint8_t> before = frame;
        CCrc7Calc::insertCrc(frame.data());
        EXPECT_EQ(frame[0], 0x80 | tracetest::Crc7(before));
        EXPECT_TRUE(std::equal(frame.begin() + 1, frame.end(), before.begin() + 1));
    }
    // The worked values of the trace format: blanks, zeros, the alphabet.
    const struct {
        std::vector<uint8_t> frame;
        uint8_t expected;
    } known[] = {{Frame("               "), 0xC8}, {Frame(""), 0x89}, {Frame("ABCDEFGHIJKLMNO"), 0x98}};
    for (const auto& k : known) {
        std::vector<uint8_t> frame = k.frame;
        CCrc7Calc::insertCrc(frame.data());
        EXPECT_EQ(frame[0], k.expected);
    }
}

// A capture the test fills.
class CCapture : public CAbstractUint8ArraySample {
public:
    CCapture(CSampleManager* manager, uint32_t size) : CAbstractUint8ArraySample(manager, size) {}
    void Sample() override {}
    void Set(const std::vector<uint8_t>& bytes) { std::memcpy(m_pBuffer.get(), bytes.data(), bytes.size()); }
};

class SohTraceEval : public ::testing::Test {
protected:
    CSampleManager samples{nullptr, nullptr};
    CEvaluationManager evaluations;
    CResultManager results;
    CAlarmManager alarms;
    CAlarmResult lof{&alarms, nullptr};
    CAlarmResult* inhibit[2] = {&lof, nullptr};
    CUint8ArrayResult result{&results, "TRACE", 64, false};
    CErrorLogger logger;
    CParamManager parameters{nullptr, &logger};
    CBoolParameter lengthFlag{&parameters, nullptr, nullptr, true};

    // Capture bytes counting up from 1, with the given bytes replaced.
    static std::vector<uint8_t> Counting(size_t size, std::vector<std::pair<size_t, uint8_t>> marks)
    {
        std::vector<uint8_t> bytes(size);
        for (size_t k = 0; k < size; ++k)
            bytes[k] = static_cast<uint8_t>(k + 1);
        for (const auto& m : marks)
            bytes[m.first] = m.second;
        return bytes;
    }
    std::vector<uint8_t> Result(size_t count) const
    {
        std::vector<uint8_t> bytes;
        for (size_t k = 0; k < count; ++k)
            bytes.push_back(result.Read(static_cast<uint32_t>(k), 0));
        return bytes;
    }
};

TEST_F(SohTraceEval, SixteenByteCaptureStartsAfterItsFrameStartByte)
{
    const struct {
        const char* name;
        std::vector<std::pair<size_t, uint8_t>> marks;
        size_t start;  // capture index of result byte 0
    } cases[] = {
        {"frame start at 5", {{5, 0xA5}}, 6},
        {"frame start at 15", {{15, 0x80}}, 0},
        {"frame start at 0", {{0, 0xFF}}, 1},
        {"no byte above 127", {}, 0},
        {"the first of two", {{3, 0x81}, {9, 0x82}}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCapture capture(&samples, 16);
        const std::vector<uint8_t> bytes = Counting(16, c.marks);
        capture.Set(bytes);
        CContTrace16Eval eval(&evaluations, inhibit, &result, &capture, 16, nullptr, nullptr);
        result.Write(15, 0xEE, 0);
        eval.Evaluate();
        const std::vector<uint8_t> got = Result(16);
        for (size_t j = 0; j < 15; ++j)
            EXPECT_EQ(got[j], bytes[(c.start + j) % 16]) << j;
        EXPECT_EQ(got[15], 0xEE);  // never written
    }
}

TEST_F(SohTraceEval, SixtyFourByteCaptureEndsWithItsCarriageReturnAndLineFeed)
{
    const struct {
        const char* name;
        std::vector<std::pair<size_t, uint8_t>> marks;
        size_t start;
    } cases[] = {
        {"CR LF at 10 and 11", {{10, 13}, {11, 10}}, 12},
        {"CR LF at 62 and 63", {{62, 13}, {63, 10}}, 0},
        {"no pair", {}, 63},
        {"CR at 63, LF at 0: not a pair", {{63, 13}, {0, 10}}, 63},
        {"a lone CR before the pair", {{4, 13}, {20, 13}, {21, 10}}, 22},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCapture capture(&samples, 64);
        const std::vector<uint8_t> bytes = Counting(64, c.marks);
        capture.Set(bytes);
        CContTrace64Eval eval(&evaluations, inhibit, &result, &capture, 64, nullptr, &lengthFlag);
        eval.Evaluate();
        const std::vector<uint8_t> got = Result(64);
        for (size_t j = 0; j < 64; ++j)
            EXPECT_EQ(got[j], bytes[(c.start + j) % 64]) << j;
    }
}

TEST_F(SohTraceEval, ActiveSuppressingAlarmInvalidatesTheTraceAndCopiesNothing)
{
    CCapture capture(&samples, 16);
    capture.Set(Counting(16, {{2, 0x80}}));
    CContTrace16Eval eval(&evaluations, inhibit, &result, &capture, 16, nullptr, nullptr);
    eval.Evaluate();
    ASSERT_TRUE(result.IsValid(0));
    const uint8_t first = result.Read(0, 0);

    lof.Register();  // enabled, and on for this tick
    lof.Write(true);
    capture.Set(Counting(16, {{7, 0x80}}));
    eval.Evaluate();
    EXPECT_FALSE(result.IsValid(0));
    EXPECT_EQ(result.Read(0, 0), first);
    lof.Unregister();
}

}  // namespace
