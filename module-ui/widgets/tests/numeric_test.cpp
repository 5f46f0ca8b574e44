// The numeric widgets on a manager without USB area: the typed-number check
// as a table, the binary texts, what each edit widget shows, writes and
// refuses (engine value shown again, nothing posted), limits that follow
// another setting, and the hexadecimal keyboard's '-' and length handling
// inside its modal loop.
#include "engine/core/ErrorLogger.h"
#include "gui/kit-ext/tests/support/KeyboardSupport.h"
#include "module-ui/widgets/CGuiHexParameters.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/NumberText.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

using namespace widgetstest;

namespace {

// The widest field is the largest value accepted, not a number of digits. The value field is
// compared only where the result is 0.
struct SParseCase {
    const char* text;
    int base;
    uint32_t widest;
    int result;
    uint32_t value;
};

TEST(NumberText, TypedNumbersAreCheckedBeforeTheyAreWritten)
{
    // The bound is checked on the number: "1000" in base 2 is 8 and fails against 7. "4294967296"
    // is one past 32 bits, and twenty F digits overflow 64 bits as well. The blank in " 5" and the
    // sign in "-1" are refused, though strtoul would take both and wrap the negative number round.
    const SParseCase cases[] = {
        {"1-F", 16, 0xFFFFFFFFu, -1, 0},
        {"1F", 16, 0xFFu, 0, 0x1F},
        {"300", 10, 0xFFu, -1, 0},
        {"255", 10, 0xFFu, 0, 255},
        {"", 10, 0xFFu, -1, 0},
        {"abc", 10, 0xFFFFFFFFu, -1, 0},
        {"abc", 16, 0xFFFFFFFFu, 0, 0xABC},
        {"12x", 10, 0xFFu, -1, 0},
        {"FFFFFFFFFFFFFFFFFFFF", 16, 0xFFFFFFFFu, -1, 0},
        {"FFFFFFFF", 16, 0xFFFFFFFFu, 0, 0xFFFFFFFFu},
        {"0011", 2, 0xFFu, 0, 3},
        {"0012", 2, 0xFFu, -1, 0},
        {"1000", 2, 7, -1, 0},
        {" 5", 10, 0xFFu, -1, 0},
        {"-1", 10, 0xFFFFFFFFu, -1, 0},
        {"4294967296", 10, 0xFFFFFFFFu, -1, 0},
    };
    for (const SParseCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " base " + std::to_string(c.base));
        uint32_t value = 0;
        EXPECT_EQ(c.result, parseUnsignedText(c.text, c.base, c.widest, &value));
        // For a refused text just the return code is checked; what the output then holds is left
        // open.
        if (c.result == 0) {
            EXPECT_EQ(c.value, value);
        }
    }
    // A null text is refused as well, here together with a null output pointer.
    EXPECT_EQ(-1, parseUnsignedText(nullptr, 10, 0xFFu, nullptr));
}

TEST(NumberText, FloatTextMustBeOneFiniteNumber)
{
    // strtof would read "nan", "inf" and the leading blank of " 1", and it stops quietly before
    // the x of "1.5x". The parser has to refuse these itself, along with 1e999, which is beyond
    // the range of a float.
    const struct {
        const char* text;
        int result;
        float value;
    } cases[] = {{"3.5", 0, 3.5f}, {"-2", 0, -2.0f}, {"nan", -1, 0}, {"1e999", -1, 0},
                 {"", -1, 0},      {"1.5x", -1, 0},  {"inf", -1, 0}, {" 1", -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        float value = 0;
        EXPECT_EQ(c.result, parseFloatText(c.text, &value));
        if (c.result == 0) {
            // Exact comparison works because 3.5 and -2 have exact binary forms.
            EXPECT_EQ(c.value, value);
        }
    }
}

TEST(NumberText, BinaryDigitsOfTheLowestBits)
{
    char out[40];
    // The lowest four bits of 5, highest first. A width of 0, as in the next check, gives an empty
    // but terminated text.
    EXPECT_STREQ("0101", uint8ToBstr(out, 5, 4, sizeof out));
    EXPECT_STREQ("", uint8ToBstr(out, 5, 0, sizeof out));
    // 0xA5 is 10100101, so ten digits put two zeros in front.
    EXPECT_STREQ("0010100101", uint8ToBstr(out, 0xA5, 10, sizeof out)) << "positions above bit 7 read 0";
    EXPECT_STREQ("10000000000000000000000000000001", uint32ToBstr(out, 0x80000001u, 32, sizeof out));
}

TEST(NumberText, BinaryDigitsCutToTheBufferStayTerminated)
{
    // Five bytes hold the first four of eight digits and the zero; the byte
    // after them is never written.
    char out[6];
    std::memset(out, 'x', sizeof out);
    // A text that is cut keeps its leading digits: 10100101 becomes 1010, not the low half 0101.
    EXPECT_STREQ("1010", uint8ToBstr(out, 0xA5, 8, sizeof out - 1));
    EXPECT_EQ('x', out[5]);
    std::memset(out, 'x', sizeof out);
    EXPECT_STREQ("1000", uint32ToBstr(out, 0x80000001u, 32, sizeof out - 1));
    EXPECT_EQ('x', out[5]);
    // With a size of 0 there is not even room for the terminator, so the buffer keeps the "1000"
    // of the call before, which the check of out[0] relies on.
    EXPECT_EQ(out, uint8ToBstr(out, 0xA5, 8, 0)) << "no room: nothing written";
    EXPECT_EQ('1', out[0]);
}

TEST(HexKeyboard, DashesAreRemovedInPlace)
{
    char text[] = "1-F--";
    // Returns how many dashes were taken out, not the new length: three of the five characters go
    // and "1F" remains.
    EXPECT_EQ(3, CHexSoftKBDDialog::stripDashes(text));
    EXPECT_STREQ("1F", text);
    char none[] = "ABC";
    EXPECT_EQ(0, CHexSoftKBDDialog::stripDashes(none));
}

class NumericTest : public PageFixture {
protected:
    // Types a text into the edit as the keyboard's apply leaves it.
    static void Type(CGuiEditParameter* w, const char* text)
    {
        // Setting the caption changes the shown text alone. The widget reads and writes it when
        // the EDITN_CHANGED command arrives, so both steps are needed, in this order.
        w->getEdit()->setCaption(text);
        w->onCommand(static_cast<unsigned>(w->getControlId()), EDITN_CHANGED, nullptr);
    }

    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    // Starts at 20 and serves as the upper limit of m_count below, which takes its address. Its
    // own range is 1 to 200, so a test can raise the limit by writing it.
    CUint8Parameter m_limit{&m_manager, "LIMIT", nullptr, 20, 200, 1};
    CUint8LimitedParameter m_count{&m_manager, "COUNT", nullptr, 7, &m_limit, 1};
    CUint8Parameter m_second{&m_manager, "COUNT2", nullptr, 7, 255, 0};
    CUint8Parameter m_byte{&m_manager, "BYTE", nullptr, 0xA5, 255, 0};
    CUint16Parameter m_word{&m_manager, "WORD", nullptr, 0x1234, 0xFFFF, 0};
    CUint32Parameter m_long{&m_manager, "LONG", nullptr, 10, 0xFFFFFFFFu, 0};
    CUint32Parameter m_long2{&m_manager, "LONG2", nullptr, 10, 0xFFFFFFFFu, 0};
    // Upper limit of m_alloc: 1000 at first, so 2000 is refused until a test commits 3000 here.
    CFloatParameter m_fmax{&m_manager, "FMAX", nullptr, 1000.0f, 5000.0f, 0.0f};
    CFloatLimitedParameter m_alloc{&m_manager, "ALLOC", nullptr, 3.14159f, &m_fmax, nullptr};
};

TEST_F(NumericTest, Uint8ShowsWritesAndRefuses)
{
    CGuiUint8Parameter w(&m_count, "Count", nullptr);
    Show(&w);
    ASSERT_NE(nullptr, w.getEdit());
    EXPECT_EQ(CGuiUint8Parameter::CONTROL_ID, w.getEdit()->getID());
    EXPECT_EQ("7", Caption(w.getEdit()));
    EXPECT_EQ(1u, w.getMinimum());
    EXPECT_EQ(20u, w.getMaximum());

    Type(&w, "12");
    EXPECT_EQ(12, m_count.Read(0));
    // The comma expression pumps first and then takes the commands, so the post has arrived by the
    // time they are compared.
    EXPECT_EQ((std::vector<SCommand>{{4002, 0x2001}}), (pump(), taken()));

    // Three kinds of refusal: 21 and 0 are readable numbers outside 1 to 20, 300 does not fit in 8
    // bits, and the others are no decimal numbers.
    const char* refused[] = {"21", "300", "", "abc", "12x", "0"};
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        Type(&w, text);
        EXPECT_EQ(12, m_count.Read(0));
        EXPECT_EQ("12", Caption(w.getEdit())) << "the engine's value again";
        pump();
        EXPECT_TRUE(taken().empty());
    }
    Type(&w, "12");
    pump();
    EXPECT_TRUE(taken().empty()) << "the value held writes nothing";
}

TEST_F(NumericTest, Uint8LimitsFollowAnotherSetting)
{
    CGuiUint8Parameter w(&m_count, "Count", nullptr);
    Show(&w);
    CEdit* first = w.getEdit();
    // Readable and within 8 bits, but above the 20 held by m_limit, so COUNT stays at 7.
    Type(&w, "50");
    EXPECT_EQ(7, m_count.Read(0)) << "above the other setting";
    ASSERT_TRUE(Commit(&m_limit, uint8_t(60)));
    // COUNT itself did not change, so the widget must also watch the limit. updateData then takes
    // over the new maximum of 60 and clears the report.
    EXPECT_TRUE(w.HasDataChanged());
    w.updateData();
    EXPECT_FALSE(w.HasDataChanged());
    EXPECT_EQ(60u, w.getMaximum());
    EXPECT_NE(HWND_INVALID, w.getEdit()->getHwnd());
    (void)first;
    // The same text as before now passes, which shows that the limit alone decided.
    Type(&w, "50");
    EXPECT_EQ(50, m_count.Read(0));
}

TEST_F(NumericTest, DualUint8WritesBoth)
{
    CGuiDualUint8Parameter w(&m_count, &m_second, "Both");
    Show(&w);
    // The 9 lies within the ranges of both parameters, 1 to 20 and 0 to 255, so the one text is
    // valid for the two of them.
    Type(&w, "9");
    EXPECT_EQ(9, m_count.Read(0));
    EXPECT_EQ(9, m_second.Read(0));
}

TEST_F(NumericTest, Uint32KeepsItsFirstLimitsAndPrintsUnsigned)
{
    CGuiUint32Parameter w(&m_long, "Long");
    Show(&w);
    // The largest 32-bit value; shown through a signed format it would read -1.
    Type(&w, "4294967295");
    EXPECT_EQ(0xFFFFFFFFu, m_long.Read(0));
    EXPECT_EQ("4294967295", Caption(w.getEdit()));
    Type(&w, "4294967296");
    EXPECT_EQ(0xFFFFFFFFu, m_long.Read(0));
    testing::internal::CaptureStdout();
    w.onPrint();
    EXPECT_EQ("Long\t4294967295", testing::internal::GetCapturedStdout());
}

TEST_F(NumericTest, BinaryWidgetsShowAndTakeTheirBits)
{
    CGuiBinaryUint8Parameter w(&m_byte, "Bits", 4, nullptr);
    Show(&w);
    // The byte is 0xA5, and the widget shows its low four bits, 0101.
    EXPECT_EQ("0101", Caption(w.getEdit()));
    Type(&w, "0011");
    // The write replaces the whole byte: the result is 0x03, not 0xA3, so the upper bits that the
    // widget does not show are cleared.
    EXPECT_EQ(3, m_byte.Read(0));
    // Binary 10000 is 16, one above the 15 that four bits hold.
    Type(&w, "10000");
    EXPECT_EQ(3, m_byte.Read(0)) << "wider than the 4 bits";
    EXPECT_EQ("0011", Caption(w.getEdit()));
    testing::internal::CaptureStdout();
    w.onPrint();
    EXPECT_EQ("Bits\t0b0011", testing::internal::GetCapturedStdout());

    ASSERT_TRUE(Commit(&m_long, 10u));
    CGuiBinaryUint32Parameter l(&m_long, "Long");
    Show(&l, 3);
    // 10 is 1010, and 28 zeros fill it up to the 32 digits.
    EXPECT_EQ(std::string(28, '0') + "1010", Caption(l.getEdit()));
}

TEST_F(NumericTest, FloatShowsTwoDecimalsAndRefusesWhatIsNoNumber)
{
    CGuiFloatParameter w(&m_alloc, "Alloc");
    Show(&w);
    EXPECT_EQ("3.14", Caption(w.getEdit()));
    Type(&w, "0.5");
    EXPECT_EQ(0.5f, m_alloc.Read(0));
    w.updateData();  // the refresh the accepted write posted
    EXPECT_EQ("0.50", Caption(w.getEdit()));
    // The first four texts fail as numbers. 2000 is well formed and fails against the limit of
    // 1000.
    for (const char* text : {"nan", "1e999", "", "2x", "2000"}) {
        SCOPED_TRACE(text);
        Type(&w, text);
        EXPECT_EQ(0.5f, m_alloc.Read(0));
        EXPECT_EQ("0.50", Caption(w.getEdit()));
    }
    // Raising the limit lets the 2000 refused above through. The maximum follows after updateData
    // has run.
    ASSERT_TRUE(Commit(&m_fmax, 3000.0f));
    w.updateData();
    EXPECT_EQ(3000.0f, w.getMaximum()) << "limits that follow another setting";
    Type(&w, "2000");
    EXPECT_EQ(2000.0f, m_alloc.Read(0));
}

TEST_F(NumericTest, HexWidgetsTakeDigitsOfTheirWidthOnly)
{
    CGuiHexUint8Parameter b(&m_byte, "Byte", nullptr);
    CGuiHexUint16Parameter h(&m_word, "Word");
    CGuiDualHexUint32Parameter d(&m_long, &m_long2, "Both");
    Show(&b, 1);
    Show(&h, 2);
    Show(&d, 3);
    EXPECT_EQ("A5", Caption(b.getStatic()));
    EXPECT_EQ("1234", Caption(h.getStatic()));
    EXPECT_EQ(40513, b.getStatic()->getID());
    // Goes straight to the step that takes the finished text, without opening the keyboard. 1FF is
    // 511, above the 255 of a byte.
    b.applyText("1FF");
    EXPECT_EQ(0xA5, m_byte.Read(0)) << "wider than 8 bits";
    EXPECT_EQ("A5", Caption(b.getStatic()));
    // Lower-case digits are accepted as well.
    b.applyText("1f");
    EXPECT_EQ(0x1F, m_byte.Read(0));
    h.applyText("G1");
    EXPECT_EQ(0x1234, m_word.Read(0));
    d.applyText("DEADBEEF");
    EXPECT_EQ(0xDEADBEEFu, m_long.Read(0));
    EXPECT_EQ(0xDEADBEEFu, m_long2.Read(0));
    testing::internal::CaptureStdout();
    d.onPrint();
    EXPECT_EQ("Both\t0xDEADBEEF", testing::internal::GetCapturedStdout());
}

TEST_F(NumericTest, HexKeyboardRemovesDashesThenAppliesIntoTheSmallBuffer)
{
    CGuiHexUint32Parameter w(&m_long, "Hex");
    Show(&w);
    int step = 0, steps = 0;
    std::string shown;
    bool stayedOpen = false;
    // The onCommand call further down does not return until the dialog closes, so the typing has
    // to happen from this hook, which runs inside the modal loop.
    m_frame->ipc = [&](int) {
        auto* dialog = dynamic_cast<CHexSoftKBDDialog*>(CWnd::getModalDialog());
        // Ends the dialog after 2000 rounds, so that a keyboard that will not close makes the
        // checks fail instead of hanging the test.
        if (++steps > 2000 && dialog)
            dialog->endDialog(0, 0);
        if (!dialog)
            return;
        HWND kbd = dialog->getKBDControl();
        if (step == 0) {
            // Set before the first message is sent, so that a later or nested run of the hook does
            // not type again.
            step = 1;
            SendMessage(kbd, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>("1-F"));
            // The first apply takes out the dash and leaves the dialog open with "1F", which the
            // two variables below record. A text without dashes is needed to close it.
            dialog->onKBDApply();
            stayedOpen = CWnd::getModalDialog() == dialog;
            shown = guitest::keyboardText(kbd);
            // 21 digits, far more than the 8 of a 32-bit value. This apply must not deliver a
            // value: the result expected below is the 1F typed after it.
            SendMessage(kbd, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>("0123456789ABCDEF01234"));
            dialog->onKBDApply();
            SendMessage(kbd, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>("1F"));
            dialog->onKBDApply();
        }
    };
    // Swallows what is printed while the dialog runs; the captured text is dropped.
    testing::internal::CaptureStdout();
    w.onCommand(40511, CGuiHexParameter::CODE_CLICKED, nullptr);
    testing::internal::GetCapturedStdout();
    // The hook refers to local variables of this test, so it must be removed before they go out of
    // scope; the pump below could already call it.
    m_frame->ipc = nullptr;
    pump();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ("1F", shown);
    EXPECT_EQ(0x1Fu, m_long.Read(0));
    w.updateData();
    EXPECT_EQ("1F", Caption(w.getStatic()));
}

}  // namespace
