// The trace byte box on traces of the test's own: the one-byte J0 in
// hexadecimal, blanks for the bytes that do not print, the descriptions of
// both namings, the generator's text accessors named by the length in use,
// a missing trace, texts fixed when the box is built, the six cells from y 50
// and the title band's colours.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CDC.h"
#include "kit/testing.h"
#include "module-ui/tools/overhead/CTraceMsgBox.h"
#include "module-ui/tools/overhead/CUint8ArrayAccess.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class CBytesTrace : public CTraceAccess {
public:
    explicit CBytesTrace(std::vector<unsigned char> bytes) : m_bytes(std::move(bytes)) {}
    unsigned char Read(unsigned index) override { return index < m_bytes.size() ? m_bytes[index] : 0; }
    unsigned getLength() override { return static_cast<unsigned>(m_bytes.size()); }
    std::vector<unsigned char> m_bytes;
};

// An accessor that offers only its trace (none until one is set).
class CTraceOnly : public CUint8ArrayAccess {
public:
    CTraceOnly() : CUint8ArrayAccess(nullptr) {}
    unsigned getSize() override { return 0; }
    unsigned char Read(unsigned, unsigned, unsigned) override { return 0; }
    void Write(unsigned, unsigned, unsigned, unsigned char) override {}
};

class TraceBox : public widgetstest::FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        m_savedSonet = ppParamSonetMode[0];
        ppParamSonetMode[0] = &sonet;
    }
    void TearDown() override
    {
        Close();
        ppParamSonetMode[0] = m_savedSonet;
        kit_test_set_manual_clock(FALSE);
        FrameFixture::TearDown();
    }
    void SetSonet(bool on)
    {
        manager.StartWrite(0);
        sonet.Write(on, 0);
        ASSERT_TRUE(manager.Vote(0));
        manager.Execute(0);
    }
    CTraceMsgBox* Show(CTraceAccess* trace, const char* name, bool editable = false)
    {
        Close();
        m_access = std::make_unique<CTraceOnly>();
        m_access->setTrace(trace, 0);
        m_box = std::make_unique<CTraceMsgBox>(0, editable ? "Byte Generator" : "Byte Decoder", name, m_access.get(), 0,
                                               0, 0, editable);
        EXPECT_EQ(1, m_box->createWindow(0, 0, 400, 300, CTraceMsgBox::PAGE_ID, m_frame, WS_VISIBLE, 0));
        pump();
        return m_box.get();
    }
    void Close()
    {
        if (m_box)
            m_box->destroyWindow(0);
        m_box.reset();
    }
    std::string Caption(int id)
    {
        char text[80] = "";
        if (m_box->getChildCaption(id, text, sizeof text) != 0)
            return "(no child)";
        return text;
    }

    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    CBoolParameter sonet{&manager, "TEST:SONET", nullptr, false};
    std::unique_ptr<CTraceOnly> m_access;
    std::unique_ptr<CTraceMsgBox> m_box;

private:
    CBoolParameter* m_savedSonet = nullptr;
};

TEST_F(TraceBox, TextsByTraceAndLength)
{
    // A received 16-byte J1: the frame-start byte 0x80, then "NODE" with a 0
    // and an 0x80 inside and the rest 0x7F (not printable either).
    std::vector<unsigned char> j1 = {0x80, 'N', 'O', 0x00, 'D', 'E', 0x80, '~', ' '};
    j1.resize(16, 0x7F);
    std::string j1Text = " NO DE ~ ";
    j1Text.resize(16, ' ');
    std::vector<unsigned char> j2(64, 'a');
    j2[62] = 13;
    j2[63] = 10;
    const struct {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* byte;
        std::string byteText, length, trace;
    } cases[] = {
        {"J0 of one byte", {0x41}, "J0", "J0 [RS Path trace]", "1 Byte", "0x41"},
        {"J0 of one byte 0x0F", {0x0F}, "J0", "J0 [RS Path trace]", "1 Byte", "0xF"},
        {"J1 of 16 bytes", j1, "J1", "J1 [HP Path trace]", "16 Bytes", j1Text},
        {"J2 of 64 bytes", j2, "J2", "J2 [LP Path trace]", "64 Bytes", std::string(62, 'a') + "  "},
        {"another length", {'A', 'B', 'C'}, "J1", "J1 [HP Path trace]", "3 Bytes", "ABC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CBytesTrace trace(c.bytes);
        CTraceMsgBox* box = Show(&trace, c.byte);
        EXPECT_EQ(box->getByteText(), c.byteText);
        EXPECT_EQ(box->getLengthText(), c.length);
        EXPECT_EQ(box->getTraceText(), c.trace);
        EXPECT_EQ(Caption(CTraceMsgBox::ID_TRACE), c.trace);
        EXPECT_EQ(std::string(box->getTraceText()).size(), c.bytes.size() == 1 ? c.trace.size() : c.bytes.size())
            << "the text as long as the trace";
    }
}

TEST_F(TraceBox, DescriptionsOfBothNamings)
{
    const struct {
        const char* byte;
        const char* sdh;
        const char* sonet;
    } cases[] = {
        {"J0", "J0 [RS Path trace]", "J0 [Section Path trace]"},
        {"J1", "J1 [HP Path trace]", "J1 [STS Path trace]"},
        {"J2", "J2 [LP Path trace]", "J2 [VT Path trace]"},
        {"K1", "K1", "K1"},
    };
    CBytesTrace trace({'X'});
    for (bool on : {false, true}) {
        SetSonet(on);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.byte) + (on ? " SONET" : " SDH"));
            EXPECT_EQ(Show(&trace, c.byte)->getByteText(), std::string(on ? c.sonet : c.sdh));
        }
    }
}

TEST_F(TraceBox, TheGeneratorsTextsAreNamedByTheLengthInUse)
{
    const uint8_t def[62] = {'L', 'A', 'B', ' ', '1'};
    CUint8ArrayParameter j0{&manager, "TEST:J0", nullptr, 15, def};
    CUint8ArrayParameter j1{&manager, "TEST:J1", nullptr, 62, def};
    const struct {
        CUint8ArrayParameter* p;
        unsigned length;
        const char* text;
    } cases[] = {{&j0, 15, "16 Bytes"}, {&j1, 62, "64 Bytes"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CTxStringTraceAccess trace(c.p, c.length);
        CTraceMsgBox* box = Show(&trace, "J0", true);
        EXPECT_STREQ(box->getLengthText(), c.text);
        std::string expected = "LAB 1";
        expected.resize(c.length, ' ');
        EXPECT_EQ(box->getTraceText(), expected) << "its characters, zeros as blanks";
    }
}

TEST_F(TraceBox, AMissingTraceShowsAStar)
{
    CTraceMsgBox* box = Show(nullptr, "J1");
    EXPECT_STREQ(box->getLengthText(), "*");
    EXPECT_STREQ(box->getTraceText(), "*");
    EXPECT_EQ(Caption(CTraceMsgBox::ID_TRACE), "*");
}

TEST_F(TraceBox, TextsAreFixedWhenTheBoxIsBuilt)
{
    kit_test_set_manual_clock(TRUE);
    CBytesTrace trace({'A', 'B'});
    CTraceMsgBox* box = Show(&trace, "J1");
    trace.m_bytes = {'C', 'D', 'E'};
    kit_test_advance_ticks(200);
    pump();
    EXPECT_EQ(Caption(CTraceMsgBox::ID_TRACE), "AB");
    EXPECT_STREQ(box->getLengthText(), "2 Bytes");
    Show(&trace, "J1");
    EXPECT_EQ(Caption(CTraceMsgBox::ID_TRACE), "CDE") << "reopened: the current trace";
}

TEST_F(TraceBox, SixCellsFromFiftyInTwoHalves)
{
    CBytesTrace trace({0x41});
    CTraceMsgBox* box = Show(&trace, "J0");
    RECT client{0, 0, 0, 0};
    box->getClientRect(&client);
    const int w = client.right - client.left;
    const auto table = box->controlTable(w);
    ASSERT_EQ(table.size(), 6u);
    const char* labels[] = {"Byte", "Length", "Trace"};
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(i);
        const bool right = i % 2 == 1;
        EXPECT_STREQ(table[i].szClassName, "quorstatic");
        EXPECT_EQ(table[i].dwStyle, static_cast<uint32_t>(WS_VISIBLE | WS_BORDER));
        EXPECT_EQ(table[i].y, 50 + 30 * static_cast<int>(i / 2));
        EXPECT_EQ(table[i].h, 30);
        EXPECT_EQ(table[i].x, right ? w / 2 : 0);
        EXPECT_EQ(table[i].w, right ? w - w / 2 : w / 2);
        EXPECT_EQ(table[i].id, i == 5 ? 52 : 0);
        if (!right) {
            EXPECT_STREQ(table[i].szCaption, labels[i / 2]);
        }
    }
}

TEST_F(TraceBox, TheTitleBandIsTheFramesBand)
{
    CBytesTrace trace({0x41});
    CTraceMsgBox* box = Show(&trace, "J0");
    RECT client{0, 0, 0, 0};
    box->getClientRect(&client);
    const int w = client.right - client.left;
    CDC dc(nullptr, w, 60);
    dc.setBrushColor(PIXEL_black);
    dc.fillBox(0, 0, w, 60);
    box->onPaint(&dc);
    HDC hdc = dc.getClientDC();
    int blue = 0, white = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < w; ++x) {
            const gal_pixel p = GetPixel(hdc, x, y);
            p == PIXEL_darkblue ? ++blue : p == PIXEL_lightwhite ? ++white : 0;
        }
    EXPECT_GT(white, 30) << "\"Byte Decoder\"";
    EXPECT_GT(blue, w * 30);
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(GetPixel(hdc, x, 20), PIXEL_darkblue) << x;
}

}  // namespace
