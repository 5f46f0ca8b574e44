// Typed result rows: the text and colours of the value box for each member
// and value, the label column, and the result grid's timer.
#include "module-ui/widgets/CGuiResultGrid.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "module-ui/widgets/tests/support/ResultRender.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include "engine/core/Parameter.h"
#include "engine/measure/ResultManager.h"
#include "kit/testing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

using namespace widgetstest;

namespace {

// One result or setting of each type, shared by the widgets a test builds. Widgets keep pointers
// to these members, so they must not outlive the fixture; the tests hold them as locals or in a
// unique_ptr.
class TypedResultsTest : public FrameFixture {
protected:
    CResultManager m_results;
    CParamManager m_manager{nullptr, nullptr};
    CBoolParameter m_condition{&m_manager, "C", nullptr, true};
    CUint32Result m_u32{&m_results, "U32", false};
    CUint64Result m_u64{&m_results, "U64", false};
    CUint16Result m_u16{&m_results, "U16", false};
    CUint8Result m_u8{&m_results, "U8", false};
    CInt32Result m_i32{&m_results, "I32", false};
    CInt8Result m_i8{&m_results, "I8", false};
    CFloatResult m_f{&m_results, "F", false};
    CFloatResult m_g{&m_results, "G", false};
    CBoolResult m_b{&m_results, "B", false};
    CEnumResult m_e{&m_results, "E", nullptr, false};
    // Four elements, so index 3 is the last one and index 4 is the first beyond the array.
    CUint8ArrayResult m_a{&m_results, "A", 4, false};
    // Eight values are allowed but kStateNames has three names, so 3 to 7 can be committed and
    // still have no name.
    CEnumParameter m_ep{&m_manager, 8, "EP", nullptr, nullptr, 0};
    CUint8Parameter m_u8p{&m_manager, "U8P", nullptr, 0, 255, 0};
    CBoolParameter m_bp{&m_manager, "BP", nullptr, false};
};

// Names and colours are parallel tables indexed by the value: 1 is "On" in red. Without the colour
// table the text stays black, and a value outside the names, negative included, shows "?" in
// black.
const char* const kStateNames[] = {"Off", "On", "Auto"};
const gal_pixel kColours[] = {PIXEL_black, PIXEL_red, PIXEL_green};

TEST_F(TypedResultsTest, EachMemberShowsItsValueInItsColours)
{
    // make builds the widget and set brings the result into the wanted state. box is the ground of
    // the value box and ink the colour of its text. The widgets differ in where they show a state:
    // the error flag colours the box, pass and enum colour the ink.
    struct SCase {
        const char* what;
        std::function<CGuiResult*()> make;
        std::function<void()> set;
        const char* text;
        gal_pixel box;
        gal_pixel ink;
    };
    // The last constructor argument of the number rows is the error flag. It turns the box red for
    // a valid value other than 0, so 5 and -7 are red, while 0 and an invalid value stay light
    // white. The float cases with the flag stay light white even for 12.36.
    const SCase cases[] = {
        {"uint32 0 with the flag", [&] { return new CGuiUint32Result(nullptr, "C", &m_u32, true); },
         [&] { m_u32.Write(0, 0); }, "0", PIXEL_lightwhite, PIXEL_black},
        {"uint32 5 with the flag", [&] { return new CGuiUint32Result(nullptr, "C", &m_u32, true); },
         [&] { m_u32.Write(5, 0); }, "5", PIXEL_red, PIXEL_black},
        {"uint32 invalid with the flag", [&] { return new CGuiUint32Result(nullptr, "C", &m_u32, true); },
         [&] { m_u32.Invalidate(0); }, "*", PIXEL_lightwhite, PIXEL_black},
        {"uint32 5 without the flag", [&] { return new CGuiUint32Result(nullptr, "C", &m_u32, false); },
         [&] { m_u32.Write(5, 0); }, "5", PIXEL_lightwhite, PIXEL_black},
        {"uint32 largest", [&] { return new CGuiUint32Result(nullptr, "C", &m_u32, false); },
         [&] { m_u32.Write(4294967295u, 0); }, "4294967295", PIXEL_lightwhite, PIXEL_black},
        {"uint32 with a suffix",
         [&] {
             // The suffix is given without a space; the widget puts one between number and suffix.
             auto* w = new CGuiUint32Result(nullptr, "C", &m_u32, false);
             w->setSuffix("ms");
             return w;
         },
         [&] { m_u32.Write(12, 0); }, "12 ms", PIXEL_lightwhite, PIXEL_black},
        {"uint64 largest", [&] { return new CGuiUint64Result(nullptr, "C", &m_u64, true); },
         [&] { m_u64.Write(UINT64_MAX, 0); }, "18446744073709551615", PIXEL_red, PIXEL_black},
        {"uint16", [&] { return new CGuiUint16Result(nullptr, "C", &m_u16, false); }, [&] { m_u16.Write(65535, 0); },
         "65535", PIXEL_lightwhite, PIXEL_black},
        {"int32 negative", [&] { return new CGuiInt32Result(nullptr, "C", &m_i32, true); }, [&] { m_i32.Write(-7, 0); },
         "-7", PIXEL_red, PIXEL_black},
        {"int8 negative", [&] { return new CGuiInt8Result(nullptr, "C", &m_i8, false); }, [&] { m_i8.Write(-128, 0); },
         "-128", PIXEL_lightwhite, PIXEL_black},
        {"uint8 hexadecimal",
         [&] {
             // 171 is 0xAB: the prefix stays lower case and the digits are upper case.
             auto* w = new CGuiUint8Result(nullptr, "C", &m_u8, false);
             w->setBase(RESULT_BASE_HEX);
             return w;
         },
         [&] { m_u8.Write(171, 0); }, "0xAB", PIXEL_lightwhite, PIXEL_black},
        {"uint8 four binary digits",
         [&] {
             // The second argument is the number of binary digits, padded with zeros on the left:
             // 5 becomes 0101. Left out, as in the next case, it gives all eight.
             auto* w = new CGuiUint8Result(nullptr, "C", &m_u8, false);
             w->setBase(RESULT_BASE_BIN, 4);
             return w;
         },
         [&] { m_u8.Write(5, 0); }, "0101", PIXEL_lightwhite, PIXEL_black},
        {"uint8 eight binary digits",
         [&] {
             auto* w = new CGuiUint8Result(nullptr, "C", &m_u8, false);
             w->setBase(RESULT_BASE_BIN);
             return w;
         },
         [&] { m_u8.Write(5, 0); }, "00000101", PIXEL_lightwhite, PIXEL_black},
        {"float through its format",
         [&] {
             auto* w = new CGuiFloatResult(nullptr, "C", &m_f, true);
             // printf reads .01 as a precision of 1, so 12.36 is rounded to 12.4 just as with
             // %.1f.
             w->setFormat("%.01f");
             return w;
         },
         [&] { m_f.Write(12.36f, 0); }, "12.4", PIXEL_lightwhite, PIXEL_black},
        {"float with one decimal",
         [&] {
             auto* w = new CGuiFloatResult(nullptr, "C", &m_f, false);
             // Rounding carries into the whole part, and the last zero is kept: -41.96 becomes
             // -42.0.
             w->setFormat("%.1f");
             return w;
         },
         [&] { m_f.Write(-41.96f, 0); }, "-42.0", PIXEL_lightwhite, PIXEL_black},
        {"float default format", [&] { return new CGuiFloatResult(nullptr, "C", &m_f, true); },
         [&] { m_f.Write(0.000001f, 0); }, "1.00E-06", PIXEL_lightwhite, PIXEL_black},
        {"float not a number", [&] { return new CGuiFloatResult(nullptr, "C", &m_f, true); },
         [&] {
             // A proper number is written first, so NA can come only from WriteNaN() and not from
             // a value that was never set.
             m_f.Write(1.0f, 0);
             m_f.WriteNaN(0);
         },
         "NA", PIXEL_lightwhite, PIXEL_black},
        {"float invalid before not a number", [&] { return new CGuiFloatResult(nullptr, "C", &m_f, true); },
         [&] {
             // Both states are set at once here: invalid wins over not a number, so * is shown and
             // not NA. The percent case that follows also shows that a later Write() clears both.
             m_f.WriteNaN(0);
             m_f.Invalidate(0);
         },
         "*", PIXEL_lightwhite, PIXEL_black},
        {"percent", [&] { return new CGuiPercentResult(nullptr, "C", &m_f, false); }, [&] { m_f.Write(0.5f, 0); },
         "50.00", PIXEL_lightwhite, PIXEL_black},
        {"level, second half not a number",
         [&] {
             // The widget joins two results, each half with its own unit and both through the one
             // format. A half without a number shows its mark in place, and the other is not
             // affected.
             auto* w = new CGuiLevelDbResult(nullptr, "C", &m_f, &m_g, false);
             w->setFormat("%.01f");
             return w;
         },
         [&] {
             m_f.Write(-3.2f, 0);
             m_g.Write(0.0f, 0);
             m_g.WriteNaN(0);
         },
         "-3.2dB/NAdBm", PIXEL_lightwhite, PIXEL_black},
        {"level, a huge format is cut",
         [&] {
             auto* w = new CGuiLevelDbResult(nullptr, "C", &m_f, &m_g, false);
             w->setFormat("%.30f");
             return w;
         },
         [&] {
             m_f.Write(1.0f, 0);
             // The second half is invalid, so its * goes in without passing through the number
             // format.
             m_g.Invalidate(0);
         },
         "1.000000000000000000000000000000dB/*dBm", PIXEL_lightwhite, PIXEL_black},
        {"pass", [&] { return new CGuiPassResult(nullptr, "C", &m_b, false); }, [&] { m_b.Write(true, 0); }, "Pass",
         PIXEL_lightwhite, PIXEL_green},
        {"fail", [&] { return new CGuiPassResult(nullptr, "C", &m_b, false); }, [&] { m_b.Write(false, 0); }, "Fail",
         PIXEL_lightwhite, PIXEL_red},
        {"pass invalid", [&] { return new CGuiPassResult(nullptr, "C", &m_b, false); }, [&] { m_b.Invalidate(0); }, "*",
         PIXEL_lightwhite, PIXEL_black},
        {"enum in its colour", [&] { return new CGuiEnumResult(nullptr, "C", &m_e, kStateNames, kColours); },
         [&] { m_e.Write(1, 0); }, "On", PIXEL_lightwhite, PIXEL_red},
        {"enum without colours", [&] { return new CGuiEnumResult(nullptr, "C", &m_e, kStateNames); },
         [&] { m_e.Write(2, 0); }, "Auto", PIXEL_lightwhite, PIXEL_black},
        {"enum beyond its table", [&] { return new CGuiEnumResult(nullptr, "C", &m_e, kStateNames, kColours); },
         [&] { m_e.Write(3, 0); }, "?", PIXEL_lightwhite, PIXEL_black},
        {"enum negative", [&] { return new CGuiEnumResult(nullptr, "C", &m_e, kStateNames, kColours); },
         [&] { m_e.Write(-1, 0); }, "?", PIXEL_lightwhite, PIXEL_black},
        {"byte in an array, hexadecimal",
         [&] {
             // The index picks one element, and the error flag looks at that element's value: 0x1F
             // is not 0, so the box is red.
             auto* w = new CGuiUint8InArrayResult(nullptr, "C", &m_a, 2, true);
             w->setBase(RESULT_BASE_HEX);
             return w;
         },
         [&] {
             // Write() takes an element index but Validate() does not: validity belongs to the
             // array as a whole and is set once the element is written.
             m_a.Write(2, 0x1F, 0);
             m_a.Validate(0);
         },
         "0x1F", PIXEL_red, PIXEL_black},
        {"byte beyond the array shows *", [&] { return new CGuiUint8InArrayResult(nullptr, "C", &m_a, 4, true); },
         [&] { m_a.Validate(0); }, "*", PIXEL_lightwhite, PIXEL_black},
        {"last byte of the array, decimal", [&] { return new CGuiUint8InArrayResult(nullptr, "C", &m_a, 3, false); },
         [&] {
             m_a.Write(3, 200, 0);
             m_a.Validate(0);
         },
         "200", PIXEL_lightwhite, PIXEL_black},
        {"byte in an array, hexadecimal upper case",
         [&] {
             auto* w = new CGuiUint8InArrayResult(nullptr, "C", &m_a, 1, false);
             w->setBase(RESULT_BASE_HEX);
             return w;
         },
         [&] {
             m_a.Write(1, 0xab, 0);
             m_a.Validate(0);
         },
         "0xAB", PIXEL_lightwhite, PIXEL_black},
        {"enum setting beyond its table", [&] { return new CGuiEnumParameterResult(nullptr, "C", &m_ep, kStateNames); },
         [&] { ASSERT_TRUE(Commit(&m_ep, 5)); }, "?", PIXEL_lightwhite, PIXEL_black},
        {"enum setting", [&] { return new CGuiEnumParameterResult(nullptr, "C", &m_ep, kStateNames); },
         [&] { ASSERT_TRUE(Commit(&m_ep, 2)); }, "Auto", PIXEL_lightwhite, PIXEL_black},
        {"uint8 setting", [&] { return new CGuiUint8ParameterResult(nullptr, "C", &m_u8p); },
         [&] { ASSERT_TRUE(Commit(&m_u8p, uint8_t{200})); }, "200", PIXEL_lightwhite, PIXEL_black},
    };
    // The cases share the fixture's results and run in order, so set must establish the whole
    // state its case needs instead of counting on a fresh result.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The widget is owned per case and is gone before the next one is built on the same
        // result.
        std::unique_ptr<CGuiResult> w(c.make());
        // The value is set after the widget is built, so the row must show the current value and
        // not one remembered from construction.
        c.set();
        const SRender r = render(w.get(), m_frame);
        EXPECT_STREQ(c.text, r.text.c_str());
        EXPECT_EQ(c.box, r.box);
        EXPECT_EQ(c.ink, r.ink);
    }
}

TEST_F(TypedResultsTest, SettingRowsShowWhileTheSettingIsValidAndTheirCondition)
{
    // false takes the first name and true the second.
    const char* const names[2] = {"No", "Yes"};
    CGuiBoolParameterResult shown(&m_condition, "C", &m_bp, names);
    // m_bp plays two parts in this test: it is the value that shown displays and the condition
    // that onlyIf depends on. One commit therefore changes the text of the first row and the
    // validity of the second.
    CGuiEnumParameterResult onlyIf(&m_bp, "C", &m_ep, kStateNames);
    ASSERT_TRUE(Commit(&m_bp, true));
    EXPECT_TRUE(shown.IsValid());
    EXPECT_STREQ("Yes", render(&shown, m_frame).text.c_str());
    EXPECT_TRUE(onlyIf.IsValid());
    ASSERT_TRUE(Commit(&m_bp, false));
    EXPECT_FALSE(onlyIf.IsValid()) << "its condition reads false";
    EXPECT_STREQ("No", render(&shown, m_frame).text.c_str());
    // Now the condition of shown itself turns false; m_bp is untouched, so the row becomes invalid
    // through the condition alone.
    ASSERT_TRUE(Commit(&m_condition, false));
    EXPECT_FALSE(shown.IsValid());
}

TEST_F(TypedResultsTest, TheValueFrameStartsAtFourOrAThirdOfTheWidth)
{
    // No title and an empty title are different cases. nullptr leaves a margin of 4, an empty
    // string still gets the default column of a third, 300 / 3 = 100, and setLabelWidth()
    // overrides the third with 150.
    CGuiUint32Result untitled(nullptr, nullptr, &m_u32, false);
    CGuiUint32Result empty(nullptr, "", &m_u32, false);
    CGuiUint32Result fixed(nullptr, "Count", &m_u32, false);
    fixed.setLabelWidth(150);
    ASSERT_EQ(1, untitled.createWindow(0, 0, 300, 27, 1, m_frame));
    ASSERT_EQ(1, empty.createWindow(0, 30, 300, 27, 2, m_frame));
    ASSERT_EQ(1, fixed.createWindow(0, 60, 300, 27, 3, m_frame));
    EXPECT_EQ(4, untitled.getLabelWidth());
    EXPECT_EQ(100, empty.getLabelWidth());
    EXPECT_EQ(150, fixed.getLabelWidth());
    pump();
    // The frame's left line stands exactly at x = label width, and the light ground of the box
    // begins one pixel further on.
    EXPECT_EQ(PIXEL_black, pixelOf(&untitled, 4, 10)) << "the frame";
    EXPECT_EQ(PIXEL_black, pixelOf(&empty, 100, 10));
    EXPECT_EQ(PIXEL_lightwhite, pixelOf(&empty, 101, 10));
    untitled.destroyWindow(0);
    empty.destroyWindow(0);
    fixed.destroyWindow(0);
}

TEST_F(TypedResultsTest, TheTextDumpWritesTitleAndValue)
{
    CGuiUint8Result hex(nullptr, "Byte", &m_u8, false);
    // The base affects the value box but not the dump, which writes 171 in decimal.
    hex.setBase(RESULT_BASE_HEX);
    CGuiEnumResult named(nullptr, "Mode", &m_e, kStateNames);
    CGuiPercentResult percent(nullptr, "Ratio", &m_f, false);
    CGuiPassResult pass(nullptr, "Verdict", &m_b, false);
    m_u8.Write(171, 0);
    // 7 has no name in the table, so the dump holds "?" for this row and its title does not
    // appear.
    m_e.Write(7, 0);
    m_f.Write(0.25f, 0);
    m_b.Write(true, 0);
    // No window is created in this test: onPrint() takes title and value from the widget and its
    // result. The capture has to start before the first call.
    testing::internal::CaptureStdout();
    hex.onPrint();
    named.onPrint();
    percent.onPrint();
    pass.onPrint();
    // The same widget is printed twice, with a valid and then an invalid result, to show that the
    // dump reads the current state.
    m_b.Invalidate(0);
    pass.onPrint();
    // No line breaks separate the rows, so the texts run together. The verdict is PASS in capitals
    // here, while the value box shows Pass.
    EXPECT_EQ("Byte\t171\t?Ratio\t25.00Verdict\tPASSVerdict\t*", testing::internal::GetCapturedStdout());
}

// Counts its redraw requests; says whether it had a window then.
class CCountingResult : public CGuiUint32Result {
public:
    using CGuiUint32Result::CGuiUint32Result;
    // Counts first and then hands on to the base class, so the row behaves as usual while it is
    // observed. withWindow can stay at 0 while calls grows, which is the case of a hidden row.
    void updateResult() override
    {
        ++calls;
        if (getHwnd() != HWND_INVALID)
            ++withWindow;
        CGuiUint32Result::updateResult();
    }
    int onPaint(CDC* dc) override
    {
        ++paints;
        return CGuiUint32Result::onPaint(dc);
    }
    int calls = 0, withWindow = 0, paints = 0;
};

TEST_F(TypedResultsTest, TheGridsTimerReachesHiddenWidgetsWhichDrawNothing)
{
    // This condition stays false throughout, so the grid gives unseen no window. It is declared
    // before the row that points to it and so outlives it.
    CBoolParameter hidden{&m_manager, "H", nullptr, false};
    CCountingResult shown(nullptr, "A", &m_u32, false);
    CCountingResult unseen(&hidden, "B", &m_u32, false);
    // The list ends with nullptr, and the size 3 passed to the grid includes that entry.
    CGuiObject* widgets[] = {&shown, &unseen, nullptr};
    CGuiResultGrid grid(widgets, 3, 1, true);
    // Time moves only through kit_test_advance_ticks() from here on. The switch comes before the
    // grid is created, so real time cannot add a timer call between creation and the first check.
    kit_test_set_manual_clock(TRUE);
    ASSERT_EQ(1, grid.createWindow(0, 0, 300, 200, 5, m_frame, WS_VISIBLE, 0));
    pump();
    // Creating the grid already paints the row, so the later check compares with this count and
    // not with 0.
    const int painted = shown.paints;
    // The period is 50 ticks, 0.5 s. At 49 nothing may have been called; one more tick gives the
    // first call, and another 50 the second.
    kit_test_advance_ticks(49);
    pump();
    EXPECT_EQ(0, shown.calls) << "not before 0.5 s";
    kit_test_advance_ticks(1);
    pump();
    EXPECT_EQ(1, shown.calls);
    // The timer goes through the grid's list of widgets and not its windows, so the hidden row is
    // called as well, without a window and without painting.
    EXPECT_EQ(1, unseen.calls);
    EXPECT_EQ(0, unseen.withWindow);
    EXPECT_EQ(0, unseen.paints);
    EXPECT_GT(shown.paints, painted) << "the value box is drawn again";
    kit_test_advance_ticks(50);
    pump();
    EXPECT_EQ(2, unseen.calls);
    // The clock is shared by the whole process, so it is set running again for the tests that
    // follow.
    kit_test_set_manual_clock(FALSE);
    grid.destroyWindow(0);
}

}  // namespace
