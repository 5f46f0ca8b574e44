// The event log on the real engine (every block, the USB server stand-in):
// a measurement started over the remote port with the 2 Mbit/s line's level
// gone for two seconds lists the start and the loss of signal with its
// start time from the store's event and the start-time result, and its
// duration; in SONET mode the section's OOF reads "SEF".
#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/Trigger.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "module-ui/results/events/CEventSheet.h"
#include "module-ui/results/events/tests/support/EventsTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace eventstest;

class EventsOnTheEngine : public fwtest::FrameTest {
protected:
    void SetUp() override
    {
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        fwtest::FrameTest::SetUp();
        m_store.reset(new CEventStore(5000, ppTrigger1[0], ppEventLog[0]));
    }
    void TearDown() override
    {
        delete m_sheet;
        m_store.reset();
        fwtest::FrameTest::TearDown();
        m_engine.reset();
    }
    // Whether the remote line was taken.
    static bool Line(const char* line)
    {
        CRcmdCaptureWriter writer;
        std::fflush(stdout);
        testing::internal::CaptureStdout();
        const bool ok = pRemoteProcessor->processLine(line, &writer);
        testing::internal::GetCapturedStdout();
        return ok && std::find(writer.replies.begin(), writer.replies.end(), "FAIL") == writer.replies.end();
    }
    // The 2 Mbit/s input's level detector: a real line's level, or none.
    void Level(bool present)
    {
        ASSERT_EQ("ok\n", m_engine->Server().Control(present ? "poke 0x4018 0xE8 0x03" : "poke 0x4018 0x00 0x00"));
    }
    void Start()
    {
        ASSERT_TRUE(Line(":START;"));
        m_engine->RunEvents();
        ASSERT_TRUE(ppParamMeasure[0]->Read(0));
    }
    // The sheet of the port as the results page makes it, the store filled as the frame fills it.
    CEventSheet* Make()
    {
        m_store->updateData();
        m_sheet = new CEventSheet(0, m_store.get(), ppResultStimCnt[0]);
        EXPECT_EQ(1, m_sheet->createWindow(0, 0, 600, 380, 207, m_frame, WS_VISIBLE, 0));
        pump();
        return m_sheet;
    }
    // The row whose type reads `type`, or -1.
    int RowOf(const std::string& type)
    {
        for (int i = 0; i < CEventSheet::ROWS; ++i)
            if (type == m_sheet->getCellText(i, CEventSheet::CELL_TYPE))
                return i;
        return -1;
    }
    // The clock text of a tick of the running measurement, from the start-time result.
    static std::string Clock(uint32_t tick)
    {
        const time_t t = static_cast<time_t>(ppResultStimCnt[0]->Read(0)) + tick / 10;
        struct tm parts;
        gmtime_r(&t, &parts);
        char text[64];
        std::snprintf(text, sizeof text, "%02d/%02d/%02d %02d:%02d:%02d.%u", parts.tm_year % 100, parts.tm_mon + 1,
                      parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, tick % 10);
        return text;
    }

    CUtcZone m_zone;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    std::unique_ptr<CEventStore> m_store;
    CEventSheet* m_sheet = nullptr;
};

TEST_F(EventsOnTheEngine, ALossOfSignalOfTwoSecondsIsListedWithItsStartAndDuration)
{
    ASSERT_TRUE(Line(":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;"));
    Level(true);
    Start();
    m_engine->Pass(5);
    Level(false);
    m_engine->Pass(20);
    Level(true);
    m_engine->Pass(5);
    Make();

    EXPECT_EQ("Start", std::string(m_sheet->getCellText(0, CEventSheet::CELL_TYPE)));
    EXPECT_EQ("", std::string(m_sheet->getCellText(0, CEventSheet::CELL_DUR_COUNT)));
    const int los = RowOf("LOS");
    ASSERT_EQ(1, los) << "the loss of signal right after the start";
    EXPECT_STREQ("", m_sheet->getCellText(2, CEventSheet::CELL_TYPE)) << "and nothing else";
    std::unique_ptr<CEvent> event(m_store->getEvent(static_cast<unsigned>(los)));
    ASSERT_NE(nullptr, event);
    EXPECT_EQ(EVENT_ALARM, event->getType());
    EXPECT_EQ(Clock(event->getTime()), m_sheet->getCellText(los, CEventSheet::CELL_START));
    EXPECT_EQ("00:00:02.0", std::string(m_sheet->getCellText(los, CEventSheet::CELL_DUR_COUNT)));
}

TEST_F(EventsOnTheEngine, InSonetModeTheSectionsOofReadsSef)
{
    ASSERT_TRUE(Line(":SONET TRUE;"));
    Start();
    ppEventSdhOof[0]->Write(30, true);
    ppEventSdhOof[0]->Write(40, false);
    Make();
    const int sef = RowOf("SEF");
    ASSERT_GE(sef, 0);
    EXPECT_EQ(-1, RowOf("OOF"));
    EXPECT_EQ("00:00:01.0", std::string(m_sheet->getCellText(sef, CEventSheet::CELL_DUR_COUNT)));
}

}  // namespace
