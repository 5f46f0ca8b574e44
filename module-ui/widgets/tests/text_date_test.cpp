// The text, byte-array and date widgets on a manager without USB area: cut
// texts, single- and multi-line edits, the engine's text shown again after
// a refusal, bit fields inside one byte (too wide refused), byte arrays
// padded with zeros, and the date fields' limits, normalisation and range.
#include "engine/core/ErrorLogger.h"
#include "engine/core/Rule.h"
#include "module-ui/widgets/CGuiDateParameter.h"
#include "module-ui/widgets/CGuiTextParameters.h"
#include "module-ui/widgets/CGuiUint8ArrayParameter.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using namespace widgetstest;

namespace {

// Refuses one text.
class CTextRule : public CRule {
public:
    // Registering is what makes the parameter's transactions ask this rule. The parameter must
    // already be constructed, which is why the fixture declares m_name ahead of m_rule.
    explicit CTextRule(CStringParameter* p) : CRule("Name refused"), m_p(p) { p->Register(this); }
    // ReadNew gives the text proposed in the running transaction; Read would give the one still
    // held, and "bad" would pass. Wrapping it in a string compares characters, not pointers.
    bool Vote(uint8_t group) override { return std::string(m_p->ReadNew(group)) != "bad"; }

private:
    CStringParameter* m_p;
};

// Local time as the widget reads it, in a fixed zone for the test.
uint32_t LocalSeconds(int year, int month, int day, int hour, int minute, int second)
{
    struct tm t {};
    // The tm structure counts years from 1900 and months from 0, so 2009 becomes 109 and January
    // 0.
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // A negative value leaves it to mktime to find out whether daylight saving time applies.
    t.tm_isdst = -1;
    return static_cast<uint32_t>(mktime(&t));
}

class TextDateTest : public PageFixture {
protected:
    void SetUp() override
    {
        // The zone must be set before any local time is worked out; tzset() then makes the C
        // library take it up.
        setenv("TZ", "UTC", 1);
        tzset();
        PageFixture::SetUp();
    }
    // The texts need the whole width of the page.
    void Show(CGuiObject* w, int index = 2) { PageFixture::Show(w, index, 400); }
    // Calls the widget's handler directly, so the edit has been dealt with on return. A command
    // the widget posts to the frame still needs pump() before taken() can show it.
    static void Type(CWnd* edit, CGuiObject* w, const char* text)
    {
        edit->setCaption(text);
        w->onCommand(static_cast<unsigned>(edit->getID()), EDITN_CHANGED, nullptr);
    }
    // Covers the full length of the array, zeros included, so the padding can be compared as well.
    std::string Bytes() const
    {
        std::string out;
        for (uint32_t i = 0; i < m_array.getLen(); ++i)
            out.push_back(static_cast<char>(m_array.Read(i, 0)));
        return out;
    }

    // The manager is given the logger's address, so the logger comes first and outlives it; the
    // parameters below need the manager in the same way.
    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    CStringParameter m_name{&m_manager, "NAME", nullptr, "wander1"};
    CTextRule m_rule{&m_name};
    CUint8ArrayParameter m_array{&m_manager, "TRACE", nullptr, 16};
    CUint8ArrayParameter m_bytes{&m_manager, "BYTES", nullptr, 4};
    CUint32Parameter m_time{&m_manager, "START", nullptr, 0, 0xFFFFFFFFu, 0};
};

TEST_F(TextDateTest, StringEditsCutTheirTextAndShowTheEngineTextAfterARefusal)
{
    const std::string fifty(50, 'x');
    // Written past the widgets, the engine's text may be longer than either limit; the edit shows
    // only the part that fits.
    ASSERT_TRUE(Commit(&m_name, fifty.c_str()));
    CGuiStringParameter wide(&m_name, "Name", 40, nullptr);
    CGuiStringParameter narrow(&m_name, "Name", 32, nullptr);
    Show(&wide, 1);
    Show(&narrow, 2);
    EXPECT_EQ(std::string(40, 'x'), Caption(wide.getEdit()));
    // Reads the keyboard mode from the edit control's own data, to tell the multi-line edit of the
    // 40-character widget from the single-line one of the 32-character widget.
    auto mode = [](CEdit* e) {
        return reinterpret_cast<const QUOREDIT_DWADDDATA*>(GetWindowAdditionalData(e->getHwnd()))->mode;
    };
    EXPECT_EQ(KBD_MODE_MLTEXT, mode(wide.getEdit()));
    EXPECT_EQ(KBD_MODE_SLTEXT, mode(narrow.getEdit()));
    Type(wide.getEdit(), &wide, std::string(45, 'y').c_str());
    EXPECT_EQ(std::string(40, 'y'), m_name.Read(0)) << "cut at the maximum";
    pump();
    EXPECT_EQ((std::vector<SCommand>{{4001, 0x2001}}), taken());
    Type(wide.getEdit(), &wide, "bad");
    EXPECT_EQ(std::string(40, 'y'), Caption(wide.getEdit())) << "the engine's text again";
    Type(wide.getEdit(), &wide, std::string(40, 'y').c_str());
    // Nothing was dispatched since the refused text, so the empty list covers both edits: neither
    // the refusal nor the unchanged text sent a command.
    pump();
    EXPECT_TRUE(taken().empty()) << "the text held writes nothing";
    testing::internal::CaptureStdout();
    narrow.onPrint();
    EXPECT_EQ("Name\t" + std::string(32, 'y'), testing::internal::GetCapturedStdout());
}

TEST_F(TextDateTest, BitFieldsOfOneByte)
{
    // Commit() writes a parameter by value alone, while an array element also needs its index, so
    // the transaction is spelled out here.
    m_manager.StartWrite(0);
    m_bytes.Write(0, 0xA5, 0);
    ASSERT_TRUE(m_manager.Vote(0));
    m_manager.Execute(0);
    // Byte 0, shift 1, mask 7 covers bits 1 to 3: 0xA5 >> 1 is 0x52, and 0x52 & 7 is 2, the
    // caption expected below.
    CGuiUint8ArrayParameter field(&m_bytes, "C2", 0, 1, 7);
    CGuiUint8ArrayParameter whole(&m_bytes, "Byte", 2, 0, 0xFF);
    Show(&field, 1);
    Show(&whole, 2);
    EXPECT_EQ(CGuiUint8ArrayParameter::CONTROL_ID, field.getEdit()->getID());
    EXPECT_EQ("2", Caption(field.getEdit()));
    Type(field.getEdit(), &field, "5");
    // Bits 1 to 3 of 0xA5 are cleared, giving 0xA1, and 5 << 1 = 0x0A is put in, giving 0xAB. The
    // bits around the field keep their values.
    EXPECT_EQ(0xAB, m_bytes.Read(0, 0));
    EXPECT_EQ(0, m_bytes.Read(1, 0));
    Type(field.getEdit(), &field, "9");
    EXPECT_EQ(0xAB, m_bytes.Read(0, 0)) << "9 does not fit 3 bits";
    EXPECT_EQ("5", Caption(field.getEdit()));
    Type(whole.getEdit(), &whole, "200");
    EXPECT_EQ(200, m_bytes.Read(2, 0));
    EXPECT_EQ(0xAB, m_bytes.Read(0, 0));
}

// A typed value that sets a bit outside the field is refused, whether the
// mask is one run of bits or not; a refusal shows the engine's field again.
TEST_F(TextDateTest, TypedBitsOutsideTheFieldAreRefused)
{
    // The mask applies after the shift, so shift 2 with mask 0x09 means bits 2 and 5 of the byte.
    // Typing 9 sets both, 0x24; typing 2 would set bit 3, outside the field, and is refused.
    const struct SCase {
        int shift;
        uint8_t mask;
        uint8_t before;
        const char* typed;
        uint8_t after;
        const char* caption;
    } cases[] = {
        {1, 0x07, 0xA5, "5", 0xAB, "5"}, {1, 0x07, 0xA5, "9", 0xA5, "2"}, {0, 0x05, 0xA4, "1", 0xA1, "1"},
        {0, 0x05, 0xA4, "3", 0xA4, "4"},  // below the mask as a number, bit 1 outside it
        {2, 0x09, 0x00, "8", 0x20, "8"}, {2, 0x09, 0x00, "2", 0x00, "0"}, {2, 0x09, 0x00, "9", 0x24, "9"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string("mask ") + std::to_string(c.mask) + " typed " + c.typed);
        m_manager.StartWrite(0);
        m_bytes.Write(0, c.before, 0);
        ASSERT_TRUE(m_manager.Vote(0));
        m_manager.Execute(0);
        CGuiUint8ArrayParameter field(&m_bytes, "Field", 0, c.shift, c.mask);
        Show(&field, 1);
        Type(field.getEdit(), &field, c.typed);
        EXPECT_EQ(c.after, m_bytes.Read(0, 0));
        EXPECT_EQ(c.caption, Caption(field.getEdit()));
        // The next round puts its widget in the same slot with the same id, so this window has to
        // go first.
        field.destroyWindow(0);
    }
}

TEST_F(TextDateTest, ByteArrayTextsArePaddedWithZeros)
{
    // The 4 limits the text that is printed, not what is written: twenty typed characters fill all
    // 16 bytes, yet only "0123" is printed.
    CGuiUint8ArrayStringParameter w(&m_array, "Trace", 4, nullptr);
    Show(&w);
    Type(w.getEdit(), &w, "ABC");
    EXPECT_EQ(std::string("ABC") + std::string(13, '\0'), Bytes());
    pump();
    EXPECT_EQ(1u, taken().size());
    Type(w.getEdit(), &w, "ABC");
    pump();
    EXPECT_TRUE(taken().empty()) << "the same content writes nothing";
    Type(w.getEdit(), &w, "0123456789ABCDEFGHIJ");
    EXPECT_EQ("0123456789ABCDEF", Bytes()) << "cut to the array";
    testing::internal::CaptureStdout();
    w.onPrint();
    EXPECT_EQ("Trace\t0123", testing::internal::GetCapturedStdout());
}

TEST_F(TextDateTest, DateFieldsShowTheEngineTimeAndNormalise)
{
    ASSERT_TRUE(Commit(&m_time, LocalSeconds(2009, 1, 31, 10, 0, 0)));
    CGuiDateParameter w(&m_time, "Start Time");
    Show(&w);
    EXPECT_EQ("2009", Caption(w.getEdit(CGuiDateParameter::YEAR)));
    EXPECT_EQ("01", Caption(w.getEdit(CGuiDateParameter::MONTH)));
    EXPECT_EQ("31", Caption(w.getEdit(CGuiDateParameter::DAY)));
    EXPECT_EQ(54, w.getEdit(CGuiDateParameter::YEAR)->getID());
    RECT year{}, month{};
    w.getEdit(CGuiDateParameter::YEAR)->getWindowRect(&year);
    w.getEdit(CGuiDateParameter::MONTH)->getWindowRect(&month);
    EXPECT_EQ(400 - 240, year.left);
    EXPECT_EQ(year.right, month.left) << "year and month touch";
    Type(w.getEdit(CGuiDateParameter::MONTH), &w, "2");
    // Only the month is replaced, which gives 31 February. February 2009 has 28 days, so the
    // surplus of 3 runs on into March.
    EXPECT_EQ(LocalSeconds(2009, 3, 3, 10, 0, 0), m_time.Read(0)) << "31 February is 3 March";
    // The fields are checked after a refresh, which brings both month and day in line with the
    // normalised time.
    w.updateData();
    EXPECT_EQ("03", Caption(w.getEdit(CGuiDateParameter::MONTH)));
    EXPECT_EQ("03", Caption(w.getEdit(CGuiDateParameter::DAY)));
}

TEST_F(TextDateTest, DateYearsOutsideTheFieldAreRefused)
{
    const uint32_t start = LocalSeconds(2020, 6, 15, 12, 0, 0);
    ASSERT_TRUE(Commit(&m_time, start));
    CGuiDateParameter w(&m_time, "Start Time");
    Show(&w);
    // June 2106 lies past the last second an unsigned 32-bit count can hold, in February of that
    // year. June 2038 is past the signed limit but still fits. The empty text and "20x0" are not
    // numbers at all.
    const struct {
        const char* year;
        bool taken;
    } cases[] = {{"1969", false}, {"2106", false}, {"2038", true}, {"", false}, {"20x0", false}, {"1970", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        // Puts 2020 back, so that an accepted year does not become the start of the next case.
        ASSERT_TRUE(Commit(&m_time, start));
        w.updateData();
        Type(w.getEdit(CGuiDateParameter::YEAR), &w, c.year);
        if (c.taken) {
            EXPECT_EQ(LocalSeconds(std::atoi(c.year), 6, 15, 12, 0, 0), m_time.Read(0));
        } else {
            EXPECT_EQ(start, m_time.Read(0));
            EXPECT_EQ("2020", Caption(w.getEdit(CGuiDateParameter::YEAR))) << "the engine's time again";
        }
    }
    // A month of 13 or a day of 0 is refused with -1 instead of being carried over, unlike a day
    // that is merely too large for its month.
    EXPECT_EQ(-1, w.timeFor(CGuiDateParameter::MONTH, "13"));
    EXPECT_EQ(-1, w.timeFor(CGuiDateParameter::DAY, "0"));
}

TEST_F(TextDateTest, TheYearFieldStartsAtAValidYear)
{
    CGuiDateParameter w(&m_time, "Start Time");
    // The edits exist only once the widget has its window.
    EXPECT_EQ(nullptr, w.getEdit(CGuiDateParameter::YEAR));
    Show(&w);
    // No time was written, so the parameter's initial 0 is shown. In UTC that is 1 January 1970; a
    // zone west of it would show 1969, which the field refuses.
    EXPECT_EQ("1970", Caption(w.getEdit(CGuiDateParameter::YEAR)));
}

}  // namespace
