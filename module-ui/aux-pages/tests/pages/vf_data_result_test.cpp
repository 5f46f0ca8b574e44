// The VF page's data row: the byte of the chosen timeslot (E1, index = the
// setting) or channel (DS1, index = channel - 1) as eight binary digits,
// "*" without a byte to show, and the same byte in the text dump.
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "module-ui/aux-pages/CGuiVfDataResult.h"
#include "module-ui/aux-pages/tests/pages/support/AuxPagesTest.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <bitset>
#include <string>

using namespace auxpagestest;

namespace {

// Holds one channel setting and three byte arrays of 32, 24 and 20 elements, so that a test can
// pair the setting with an array that is long enough or too short for it.
class VfDataResult : public PagesFrame {
protected:
    void Select(uint8_t channel)
    {
        // The setting is written inside a transaction and counts only once Commit succeeds. A
        // failed assertion leaves this helper alone, not the calling test.
        CWriteTransaction t(&m_manager, 0);
        m_channel.Write(channel, 0);
        ASSERT_TRUE(t.Commit());
    }
    // Fills the array with distinct bytes, their index times 7 plus 3.
    static uint8_t ByteAt(uint32_t i) { return static_cast<uint8_t>(i * 7 + 3); }
    void Fill(CUint8ArrayResult& data)
    {
        // The factor 7 keeps the bytes distinct, and the highest index, 31, gives 220, so nothing
        // wraps at 256.
        for (uint32_t i = 0; i < data.getSize(0); ++i)
            data.Write(i, ByteAt(i), 0);
        data.Validate(0);
    }

    // The managers are declared ahead of the objects built on them, so they are constructed first
    // and destroyed last.
    CResultManager m_results;
    CParamManager m_manager{nullptr, nullptr};
    CUint8Parameter m_channel{&m_manager, "CH", nullptr, 1, 255, 0};
    CUint8ArrayResult m_e1{&m_results, "E1", 32, false};
    CUint8ArrayResult m_ds1{&m_results, "DS1", 24, false};
    CUint8ArrayResult m_short{&m_results, "SHORT", 20, false};
};

std::string Binary(uint8_t byte)
{
    // bitset writes the highest bit first and keeps leading zeros: 38 becomes "00100110".
    return std::bitset<8>(byte).to_string();
}

TEST_F(VfDataResult, ShowsTheChosenByteInBinaryOrAStar)
{
    Fill(m_e1);
    Fill(m_ds1);
    Fill(m_short);
    struct SCase {
        const char* what;
        CUint8ArrayResult* data;
        int offset;
        uint8_t channel;
        int element;  // -1: "*"
    };
    // The element is channel plus offset: DS1 channel 24 with offset -1 reads element 23, byte
    // 164. Channel 0 gives -1, below the array, and timeslot 20 of 20 bytes is the first index
    // past its end; both must show the star.
    const SCase cases[] = {
        {"E1 timeslot 1", &m_e1, 0, 1, 1},
        {"E1 timeslot 5", &m_e1, 0, 5, 5},
        {"E1 timeslot 31", &m_e1, 0, 31, 31},
        {"DS1 channel 1", &m_ds1, -1, 1, 0},
        {"DS1 channel 24", &m_ds1, -1, 24, 23},
        {"DS1 channel 0 has no byte", &m_ds1, -1, 0, -1},
        {"timeslot 25 of 20 bytes", &m_short, 0, 25, -1},
        {"timeslot 20 of 20 bytes", &m_short, 0, 20, -1},
        {"timeslot 19 of 20 bytes", &m_short, 0, 19, 19},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Select(c.channel);
        CGuiVfDataResult w(nullptr, "Data", c.data, &m_channel, c.offset);
        const widgetstest::SRender r = widgetstest::render(&w, m_frame);
        EXPECT_EQ(r.text, c.element < 0 ? std::string("*") : Binary(ByteAt(static_cast<uint32_t>(c.element))));
    }
}

TEST_F(VfDataResult, EightDigitsWithLeadingZeros)
{
    // A small value tells the two outputs apart: the screen pads it to eight digits, the dump
    // prints a plain 5.
    m_e1.Write(5, 0x05, 0);
    m_e1.Validate(0);
    Select(5);
    CGuiVfDataResult w(nullptr, "Data", &m_e1, &m_channel, 0);
    EXPECT_EQ(widgetstest::render(&w, m_frame).text, "00000101");
    testing::internal::CaptureStdout();
    w.onPrint();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Data\t5");
}

TEST_F(VfDataResult, AnInvalidResultShowsAndPrintsAStar)
{
    Fill(m_e1);
    // Element 5 is in range and was filled, so only the lost validity can bring the star.
    m_e1.Invalidate(0);
    Select(5);
    CGuiVfDataResult w(nullptr, "Data", &m_e1, &m_channel, 0);
    EXPECT_EQ(widgetstest::render(&w, m_frame).text, "*");
    testing::internal::CaptureStdout();
    w.onPrint();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Data\t*");
}

TEST_F(VfDataResult, TheDumpPrintsTheShownByteInDecimal)
{
    Fill(m_ds1);
    Select(24);
    CGuiVfDataResult w(nullptr, "Data", &m_ds1, &m_channel, -1);
    testing::internal::CaptureStdout();
    w.onPrint();
    // Channel 24 is element 23, so the dump reads 164, with a tab after the label and no line end.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Data\t" + std::to_string(ByteAt(23)));
}

}  // namespace
