// The pages over the whole engine on the USB server stand-in: bytes put into
// the E1 and DS1 timeslot memories and the received Sa bits reach the
// cells and rows as the engine's results hold them, and a V.54 loop up with
// the far end looping shows the sequence's states as they move; OK then
// closes the box with result 1.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/sequence/Ds3E1LoopSequences.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/sequence/SequenceSequences.h"
#include "engine/blocks/tcarrier/Ds1Framing.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/WriteTransaction.h"
#include "module-ui/tools/pdh/CDs1DataPage.h"
#include "module-ui/tools/pdh/CE1DataPage.h"
#include "module-ui/tools/pdh/CE1FramedPage.h"
#include "module-ui/tools/pdh/CE1LoopPage.h"
#include "module-ui/tools/pdh/tests/support/PdhPagesTest.h"
#include "module-ui/widgets/CGuiResult.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace pdhpagestest;
using namespace blocktest::values;

namespace {

constexpr uint16_t kRxBase = 0x4000;
// Addresses are the base plus an offset, here 0x4018.
constexpr uint16_t kLineLevel = kRxBase + 0x018;   // the line's level, 16 bits
constexpr uint16_t kE1Config = kRxBase + 0xC31;    // read: Sa4 to Sa8
constexpr uint16_t kDs1Level = kRxBase + 0x028;    // the level of a DS1 taken out of a DS3
constexpr uint16_t kDs1Freq = kRxBase + 0xC27;     // 32 bits
constexpr uint16_t kPattStatus = kRxBase + 0xD07;  // bit 1: pattern sync lost
constexpr uint32_t kDs1PerTick = 154400;

class PagesEngine : public PdhPages {
protected:
    void SetUp() override
    {
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        PdhPages::SetUp();
        m_board.reset();  // the engine's own objects again
    }
    void TearDown() override
    {
        // The frame and its windows go first, since pages still open would read results that the
        // engine owns.
        PdhPages::TearDown();
        m_engine.reset();
    }
    std::string Control(const std::string& line)
    {
        // Gives the last line of the server's answer. Trailing newlines are cut first, otherwise
        // the part after the last newline would be empty: "a\nok\n" becomes "ok". An empty answer
        // stays empty.
        std::string answer = m_engine->Server().Control(line);
        while (!answer.empty() && answer.back() == '\n')
            answer.pop_back();
        const size_t cut = answer.rfind('\n');
        return cut == std::string::npos ? answer : answer.substr(cut + 1);
    }
    bool Poke(uint16_t address, uint32_t value, int bytes)
    {
        // The value goes out lowest byte first, as decimal numbers. Poke(kLineLevel, 1000, 2)
        // sends "poke 16408 232 3", since 1000 is 3 * 256 + 232. Bytes of the value beyond the
        // given count are dropped.
        std::string line = "poke " + std::to_string(address);
        for (int b = 0; b < bytes; ++b)
            line += " " + std::to_string((value >> (8 * b)) & 0xFF);
        return Control(line) == "ok";
    }
    // Both directions of port 0 carry the PDH structure.
    bool Structure(int32_t high, int32_t low, const std::function<void()>& more = {})
    {
        // All writes share one transaction, so the engine judges the finished structure and not a
        // half-changed one. The caller's extra writes run inside it, before Commit, whose result
        // tells whether the structure was accepted.
        CWriteTransaction t(ppParameterManager[0], 0);
        ppParamRxLine[0]->Write(PDH, 0);
        ppParamRxPortType[0]->Write(EL, 0);
        ppParamRxPdhHiRate[0]->Write(high, 0);
        ppParamRxPdhLoRate[0]->Write(low, 0);
        ppParamTxLine[0]->Write(PDH, 0);
        ppParamTxPdhHiRate[0]->Write(high, 0);
        ppParamTxPdhLoRate[0]->Write(low, 0);
        if (more)
            more();
        return t.Commit();
    }
    static std::string Bytes(const std::vector<uint8_t>& bytes)
    {
        // Each number carries its own leading space, so the result can be appended straight to a
        // command: {1, 2} gives " 1 2".
        std::string s;
        for (uint8_t b : bytes)
            s += " " + std::to_string(b);
        return s;
    }
    // One engine pass, the loop workers waited for and the status events run.
    void Step()
    {
        // The order matters: the pass moves the engine on, the wait lets both loop workers finish
        // what it set off, and the events run last. Without the wait the states seen by a test
        // would depend on thread timing.
        m_engine->Pass();
        for (CLoopSequenceBase* s : {ppE1LoopUpSequence[0], ppE1LoopDownSequence[0]})
            s->WaitForWorker();
        for (int e = 0; e < 4; ++e)
            ppStatusEventQueue[0]->processEvents();
    }

    // Reset by hand in TearDown, because this member would otherwise be destroyed before the base
    // class's members.
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
};

TEST_F(PagesEngine, E1TimeslotBytesAndSaBitsShowAsTheResultsHoldThem)
{
    // The framing is written in the same transaction as the rates. PCM30 is chosen because it
    // makes timeslot 16 a framing slot, which the cell check below relies on.
    ASSERT_TRUE(Structure(HI_2M, LO_2M, [] { ppParamRx2MFraming[0]->Write(E1_PCM30, 0); })) << m_engine->Refusal();
    ASSERT_TRUE(Poke(kLineLevel, 1000, 2));
    std::vector<uint8_t> bytes;
    // ts * 7 stays below 256 for 32 slots, so all the bytes differ (slot 0 holds 0x5A, slot 1
    // 0x5D) and a page that is off by one slot cannot pass.
    for (int ts = 0; ts < 32; ++ts)
        bytes.push_back(static_cast<uint8_t>(0x5A ^ (ts * 7)));
    ASSERT_EQ(Control("pdh 0 e1ts 0" + Bytes(bytes)), "ok");
    // Lowest byte first, the five registers get 0x18, 0x24, 0x42, 0x81 and 0x0F, for Sa4 to Sa8 in
    // that order. The fifth needs its own poke because a value holds four bytes.
    ASSERT_TRUE(Poke(kE1Config, 0x81422418u, 4) && Poke(kE1Config + 4, 0x0F, 1));
    m_engine->Pass(2);
    ASSERT_TRUE(ppResult2MData[0]->IsValid(0));

    CE1DataPage page(0);
    Open(&page, CE1DataPage::PAGE_ID);
    ASSERT_NE(dynamic_cast<CE1StaticDataByte*>(page.getCell(16)), nullptr) << "PCM30: MFAS";
    // Waits one refresh period so that the page's own timer fills the cells; nothing here calls
    // onTimer.
    Ticks(rxdata::PERIOD);
    // Slots 0 and 16 hold framing words under PCM30, so the other 30 are compared, both in the
    // engine's result and in the cell.
    for (int ts = 1; ts < 32; ++ts) {
        if (ts == 16)
            continue;
        SCOPED_TRACE(ts);
        EXPECT_EQ(ppResult2MData[0]->Read(ts, 0), bytes[ts]);
        EXPECT_TRUE(page.getCell(ts)->isShownValid());
        EXPECT_EQ(page.getCell(ts)->getValue(), bytes[ts]);
    }
    page.destroyWindow(0);

    CE1FramedResults grid(0);
    ASSERT_EQ(1, grid.createWindow(0, 0, 600, 300, 3000, m_frame, WS_VISIBLE, 0));
    Ticks(50);
    // The poked bytes as binary text, highest bit first: 0x18 is "00011000". No two rows match, so
    // swapped rows are caught.
    const char* const sa[] = {"00011000", "00100100", "01000010", "10000001", "00001111"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(static_cast<CGuiResult*>(grid.getRow(i))->getText(), sa[i]);
    }
    grid.destroyWindow(0);
}

TEST_F(PagesEngine, Ds1ChannelBytesShowAsTheResultHoldsThem)
{
    ASSERT_TRUE(Structure(HI_1M5, LO_1M5, [] { ppParamRx1M5Framing[0]->Write(DS1_ESF, 0); })) << m_engine->Refusal();
    ASSERT_TRUE(Poke(kLineLevel, 1000, 2) && Poke(kDs1Level, 1000, 2));
    ASSERT_EQ(Control("script add " + std::to_string(kDs1Freq) + " 4 " + std::to_string(kDs1PerTick)), "ok");
    std::vector<uint8_t> bytes;
    // The values never pass 255, so the cast loses nothing: channel index 14 gives 17 * 14 + 14 =
    // 252 and index 15 starts again at 15. All 24 differ, so a shifted channel shows up.
    for (int ch = 0; ch < 24; ++ch)
        bytes.push_back(static_cast<uint8_t>(0x11 * (ch % 15) + ch));
    ASSERT_EQ(Control("pdh 0 ds1ts 0" + Bytes(bytes)), "ok");
    m_engine->Pass(2);
    ASSERT_TRUE(ppResult1M5Data[0]->IsValid(0));

    CDs1DataPage page(0);
    Open(&page, CDs1DataPage::PAGE_ID);
    Ticks(rxdata::PERIOD);
    EXPECT_TRUE(page.getCell(0)->isShownValid());
    // The channel cells count from 1 while the result and the byte list count from 0, so cell 24
    // shows bytes[23]. Cell 0 belongs to no channel byte and is checked for validity alone, above.
    for (int ch = 1; ch <= 24; ++ch) {
        SCOPED_TRACE(ch);
        EXPECT_TRUE(page.getCell(ch)->isShownValid());
        EXPECT_EQ(page.getCell(ch)->getValue(), bytes[ch - 1]);
        EXPECT_EQ(page.getCell(ch)->getValue(), ppResult1M5Data[0]->Read(ch - 1, 0));
    }
    page.destroyWindow(0);
}

TEST_F(PagesEngine, AV54LoopUpShowsTheSequenceAsItMovesAndOkClosesWithResultOne)
{
    ASSERT_TRUE(Structure(HI_2M, LO_64K)) << m_engine->Refusal();
    ASSERT_TRUE(Poke(kLineLevel, 1000, 2));
    ASSERT_TRUE(Poke(kPattStatus, 0x02, 1));  // the far end not looped yet
    // A few steps let the engine take in the poked level and sync state before the page is asked
    // whether it refuses the loop.
    for (int n = 0; n < 3; ++n)
        Step();

    CE1LoopPage page(0, "V.54");
    Open(&page, CE1LoopPage::PAGE_ID);
    EXPECT_EQ(page.refusal(), nullptr);
    page.onCommand(CE1LoopPage::LOOP_UP_ID, 0, nullptr);
    Pump();
    auto* box = dynamic_cast<CE1LoopDetailsBox*>(Popup(43016));
    ASSERT_NE(box, nullptr);

    // The states in the order the box showed them.
    std::vector<int> seen;
    auto watch = [&] {
        // One box period per look, so the box has its chance to refresh. A state is stored when it
        // differs from the last one stored, which turns a long run into a plain sequence, and its
        // words are checked at that moment.
        Ticks(CE1LoopDetailsBox::PERIOD);
        const int state = box->getLastState();
        if (seen.empty() || seen.back() != state) {
            seen.push_back(state);
            EXPECT_EQ(BoxTextUnlike(box, box->stateText(state)), 0) << state;
        }
    };
    // 21 steps with pattern sync still lost, so the sequence runs for a while against a far end
    // that does not loop.
    for (int n = 0; n < 2 + 12 + 1 + 6; ++n) {
        Step();
        watch();
    }
    ASSERT_TRUE(Poke(kPattStatus, 0x00, 1));  // looped: the check word comes back
    // The bound of 400 turns a sequence that never succeeds into a failed comparison below instead
    // of an endless test.
    for (int n = 0; n < 400 && ppResultE1LoopState[0]->Read(0) != LOOP_CODE_SUCCEEDED; ++n) {
        Step();
        watch();
    }
    // One more refresh, in case the box had not yet picked up the state that ended the loop. It
    // adds nothing if the state was already stored.
    watch();
    // Not valid (no text) until the sequence's first report.
    EXPECT_EQ(seen, (std::vector<int>{-1, LOOP_CODE_CHECKING, LOOP_CODE_IN_PROGRESS, LOOP_CODE_SUCCEEDED}));
    EXPECT_EQ(BoxTextUnlike(box, "Loop up success"), 0);
    // The full list must match, so a second close or a result other than 1 fails.
    EXPECT_EQ(ClosesDuring([&] { box->onCommand(1, 0, nullptr); }), (std::vector<SClose>{{43016, 1}}));
    EXPECT_EQ(Popup(43016), nullptr);
    page.destroyWindow(0);
}

}  // namespace
