// The signal sheets on the real engine (every block, the USB server
// stand-in) with an optical STM-1 receiver: the SFP identity the stand-in
// holds reaches the SFP rows as the results hold it, its power monitor the
// level sheet, power changes the histogram through the frame's optical
// power store, and with the loop cable a transmit offset of +20 ppm the
// SDH offset row.
#include "module-ui/results/CSignalResultTab.h"
#include "module-ui/results/signal/CFreqResults.h"
#include "module-ui/results/signal/CGuiSfpTransceiverResult.h"
#include "module-ui/results/signal/CLevelSheet.h"
#include "module-ui/results/signal/COpticalHistogram.h"
#include "module-ui/results/signal/CSfpResults.h"
#include "module-ui/results/signal/tests/support/SignalTest.h"

#include "engine/blocks/BlockList.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "module-ui/widgets/BrennEventStores.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CGuiResult.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace signaltest;
using widgetstest::pixelOf;

namespace {

constexpr uint32_t kSfpImage = 0xE00;  // 71 bytes in the stand-in's read plane

// The frame's stores as the module frame keeps them, for port 0.
class CStoreFrame : public widgetstest::CRecordingFrame, public IBrennEventStores {
public:
    void updateEventStores(int port) override
    {
        if (port == 0)
            store.updateData();
    }
    CEventStore* getOpticalPowerStore(int port) const override
    {
        return port == 0 ? const_cast<CEventStore*>(&store) : nullptr;
    }
    CEventStore store{5000, ppTrigger1[0], ppOpticalPowerEventLog[0]};
};

std::string Hex(uint32_t v)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", v);
    return text;
}

// An SFP image: the monitor (0.1 uW, big-endian) under coefficients that
// read it as it is, vendor, part number, revision, 1310 nm, 2.5 GBd and the
// transceiver codes.
std::vector<uint8_t> SfpImage(uint16_t monitor, const std::vector<uint8_t>& codes)
{
    std::vector<uint8_t> image(71, 0);
    image[0] = static_cast<uint8_t>(monitor >> 8);
    image[1] = static_cast<uint8_t>(monitor);
    const float one = 1.0f;
    uint32_t bits;
    std::memcpy(&bits, &one, 4);
    for (int b = 0; b < 4; ++b)
        image[4 + 4 * 3 + b] = static_cast<uint8_t>(bits >> (24 - 8 * b));
    const std::string vendor = "ACME OPTICS     ", part = "SFP-2G5-LR      ";
    std::memcpy(image.data() + 24, vendor.data(), 16);
    std::memcpy(image.data() + 40, part.data(), 16);
    std::memcpy(image.data() + 56, "A1  ", 4);
    image[60] = 0x05;
    image[61] = 0x1E;
    image[62] = 25;
    for (size_t i = 0; i < codes.size() && i < 8; ++i)
        image[63 + i] = codes[i];
    return image;
}

// 10 log10 of the monitor in mW (0.1 uW a count).
uint16_t MonitorOf(double dbm)
{
    return static_cast<uint16_t>(std::lround(10000.0 * std::pow(10.0, dbm / 10.0)));
}

std::string Text(CUint8ArrayResult* r)
{
    std::string s;
    for (uint32_t i = 0; i < r->getSize(0); ++i) {
        const char c = static_cast<char>(r->Read(i, 0));
        if (c == 0)
            break;
        s += c;
    }
    return s;
}

class SignalOnTheEngine : public SignalFixture {
protected:
    void SetUp() override
    {
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        fwtest::FrameworkTest::SetUp();
        m_stores = new CStoreFrame;
        m_frame = static_cast<widgetstest::CRecordingFrame*>(fwtest::openFrame(m_dir.Path(), m_stores));
        kit_test_set_manual_clock(TRUE);
        ASSERT_TRUE(Line(":RX:LINE SDH;:RX:SDH:RATE STM1;:RX:PORT:TYPE OPT;"));
    }
    void TearDown() override
    {
        SignalFixture::TearDown();
        m_engine.reset();
    }
    bool Line(const std::string& line)
    {
        CRcmdCaptureWriter writer;
        std::fflush(stdout);
        testing::internal::CaptureStdout();
        const bool ok = pRemoteProcessor->processLine(line.c_str(), &writer);
        testing::internal::GetCapturedStdout();
        return ok && std::find(writer.replies.begin(), writer.replies.end(), "FAIL") == writer.replies.end();
    }
    void Seat(uint16_t monitor, const std::vector<uint8_t>& codes)
    {
        std::string poke = "poke " + Hex(kSfpImage);
        for (uint8_t b : SfpImage(monitor, codes))
            poke += " " + Hex(b);
        ASSERT_EQ("ok", m_engine->Server().Control(poke).substr(0, 2));
        m_engine->Pass(2);
    }

    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    CStoreFrame* m_stores = nullptr;
};

TEST_F(SignalOnTheEngine, TheSfpRowsShowWhatTheResultsHoldOfTheSeatedModule)
{
    Seat(MonitorOf(-10.0), {0, 0x02 | (2 << 3), 0, 0x02, 0, 0, 0, 0});
    ASSERT_TRUE(ppParamRxOptical[0]->Read(0));
    ASSERT_TRUE(ppResultSdhSfpVendor[0]->IsValid(0));
    CSfpResults sheet(0);
    show(&sheet, 400, 400);
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6}), Shown(&sheet, CSfpResults::ROWS));
    const std::string vendor = Text(ppResultSdhSfpVendor[0]), part = Text(ppResultSdhSfpPN[0]);
    EXPECT_EQ(0u, vendor.rfind("ACME OPTICS", 0)) << vendor;
    EXPECT_EQ(0u, part.rfind("SFP-2G5-LR", 0)) << part;
    EXPECT_EQ(vendor, static_cast<CGuiResult*>(sheet.getRow(1))->getText());
    EXPECT_EQ(part, static_cast<CGuiResult*>(sheet.getRow(2))->getText());
    EXPECT_STREQ("1310", static_cast<CGuiResult*>(sheet.getRow(4))->getText());
    EXPECT_STREQ("2500 Mbps", static_cast<CGuiResult*>(sheet.getRow(5))->getText());
    auto* codes = dynamic_cast<CGuiSfpTransceiverResult*>(sheet.getRow(6));
    ASSERT_NE(nullptr, codes);
    EXPECT_STREQ("SONET/SDH - OC-48 Intermediate reach; SONET IR-1 Compliant\nGigabit Ethernet -  1000BASE-LX; "
                 "\nFibre Channel - ",
                 codes->getCodesText());
    sheet.destroyWindow(0);
}

TEST_F(SignalOnTheEngine, TheLevelSheetShowsThePowerTheMonitorReads)
{
    Seat(MonitorOf(-7.0), {});
    ASSERT_TRUE(ppResultSdhLevel[0]->IsValid(0));
    CLevelSheet sheet(ppResultSdhLevel[0]);
    show(&sheet, 400, 240);
    EXPECT_STREQ("-7.00", sheet.getText());
    const int h = (240 - 11) - 31;
    const int green = static_cast<int>(h - h * (3.0 - ppResultSdhLevel[0]->Read(0)) / 33.0);
    int rows = 0;
    for (int y = 31; y < 240 - 11; ++y)
        rows += pixelOf(&sheet, 200 + 60, y) == PIXEL_green;
    EXPECT_EQ(green, rows);

    Seat(MonitorOf(-20.0), {});
    EXPECT_EQ(1, paintsOver(&sheet, 1));
    EXPECT_STREQ("-20.00", sheet.getText());
    sheet.destroyWindow(0);
}

TEST_F(SignalOnTheEngine, PowerChangesReachTheHistogramThroughTheFramesStore)
{
    Seat(MonitorOf(-10.0), {});
    CSignalResultTab tab(0, true);
    auto* histogram = dynamic_cast<COpticalHistogram*>(tab.getSlot(3)->getTabSheet());
    ASSERT_NE(nullptr, histogram);
    ppStatusTrigStart[0]->FireEvent();
    m_engine->RunEvents();
    // Reported in whole dBm, cut toward zero.
    for (double dbm : {-10.5, -14.5, -6.5}) {
        Seat(MonitorOf(dbm), {});
        m_engine->Pass(10);
    }
    m_stores->updateEventStores(0);
    ASSERT_GT(m_stores->store.getNumberEvents(), 1u);
    histogram->updateResult();
    int32_t highest = INT32_MIN, lowest = INT32_MAX;
    for (int i = 0; i < COpticalHistogram::BINS; ++i)
        if (histogram->holdsData(i)) {
            highest = std::max(highest, histogram->getHighest(i));
            lowest = std::min(lowest, histogram->getLowest(i));
        }
    EXPECT_EQ(-6, highest);
    EXPECT_EQ(-14, lowest);
    ppStatusTrigStop[0]->FireEvent();
    m_engine->RunEvents();
}

TEST_F(SignalOnTheEngine, ALoopedTransmitOffsetShowsAsTheSdhOffsetRow)
{
    ASSERT_TRUE(Line(":TX:LINE SDH;:TX:SDH:RATE STM1;:TX:PORT:TYPE OPT;:TX:LASER TRUE;"));
    ASSERT_TRUE(Line(":TX:SDH:CLK:SRC OFF;:TX:SDH:CLK:OFF 20.0;"));
    ASSERT_EQ("ok on\n", m_engine->Server().Control("loop on"));
    m_engine->Pass(30);
    ASSERT_TRUE(ppResultSdhOffsetFreq[0]->IsValid(0));
    CFreqResults sheet(0, true);
    show(&sheet, 400, 1000);
    const std::vector<int> shown = Shown(&sheet, CFreqResults::ROWS);
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ((std::vector<int>{0, 5, 6, 7, 8}), std::vector<int>(shown.begin(), shown.begin() + 5));
    EXPECT_EQ(shown.end(), std::find(shown.begin(), shown.end(), 22)) << "no 2M line rows";
    const char* text = static_cast<CGuiResult*>(sheet.getRow(6))->getText();
    char expected[16];
    std::snprintf(expected, sizeof expected, "%.1f", static_cast<double>(ppResultSdhOffsetFreq[0]->Read(0)));
    EXPECT_STREQ(expected, text) << "the row shows what the result holds";
    // A count is 0.05 ppm of 19.44 million; the generator steps by about 0.12 ppm.
    EXPECT_NEAR(20.0, std::strtod(text, nullptr), 1e6 / 19440000 + 0.12 + 0.05);
    sheet.destroyWindow(0);
}

}  // namespace
