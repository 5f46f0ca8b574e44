// The SONET automatic configuration box: the pointer-byte reading on G.707
// H1/H2 layouts, the monitor mode's alarm order, and hand-stepped searches
// on the engine with its current results set between ticks: the states
// walked, the lines drawn, the transmitter copy and the receiver restore.
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "module-ui/wexa/CWexaSonetAutoConfigBox.h"
#include "module-ui/wexa/tests/support/SignalModel.h"
#include "module-ui/wexa/tests/support/WexaTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace wexatest;

namespace {

constexpr int kSonetAutoConfigBox = 43007;
constexpr uint8_t kPtrH1 = 0x6A;     // NDF normal, SS 10, pointer 522
constexpr uint8_t kConcatH1 = 0x9B;  // 1001 SS(10) 11
constexpr uint8_t kConcatH2 = 0xFF;

std::vector<uint8_t> Layout(unsigned n, const std::vector<unsigned>& groups, bool au3, uint8_t ptrH1 = kPtrH1)
{
    return PointerLayout(n, groups, au3, ptrH1);
}

struct SArray {
    explicit SArray(const std::vector<uint8_t>& bytes, unsigned extra = 0)
        : result(nullptr, "ptr", static_cast<uint32_t>(bytes.size() + extra), false)
    {
        for (uint32_t i = 0; i < bytes.size(); ++i)
            result.Write(i, bytes[i], 0);
        result.Validate(0);
    }
    CUint8ArrayResult result;
};

TEST(SonetPointerBytes, ConcatenationReadFromTheH1H2Bytes)
{
    struct SCase {
        const char* name;
        unsigned n;
        std::vector<unsigned> groups;
        bool au3Layout;
        bool isAu3;
        int vcType;  // -1: not asked
    } cases[] = {
        {"STM-1 three AU-3", 1, {}, true, true, -1},    {"STM-1 VC-4", 1, {1}, false, false, 4},
        {"STM-4 VC-4-4c", 4, {4}, false, false, 5},     {"STM-4 four VC-4", 4, {1, 1, 1, 1}, false, false, 4},
        {"STM-16 VC-4-16c", 16, {16}, false, false, 6}, {"STM-16 four VC-4-4c", 16, {4, 4, 4, 4}, false, false, 5},
    };
    for (const SCase& c : cases) {
        for (uint8_t ptr : {kPtrH1, uint8_t{0x62}}) {
            SCOPED_TRACE(std::string(c.name) + " pointer " + std::to_string(ptr));
            SArray a(Layout(c.n, c.groups, c.au3Layout, ptr));
            EXPECT_EQ(c.isAu3, IsAu3(&a.result, static_cast<unsigned char>(c.n)));
            if (c.vcType >= 0) {
                EXPECT_EQ(c.vcType, GetVcType(&a.result, static_cast<unsigned char>(c.n)));
            }
        }
    }
}

TEST(SonetPointerBytes, InvalidOrMissingArrayIsNoConcatenation)
{
    SArray a(Layout(4, {4}, false));
    a.result.Invalidate(0);
    EXPECT_TRUE(IsAu3(&a.result, 4));
    EXPECT_EQ(4, GetVcType(&a.result, 4));
    EXPECT_TRUE(IsAu3(nullptr, 4));
    EXPECT_EQ(4, GetVcType(nullptr, 4));
}

TEST(SonetPointerBytes, NothingBeyondTheRatesBytesIsRead)
{
    // An STM-1 array read as STM-1 inside a larger buffer whose bytes past
    // 6 are concatenation indications: only the first six count.
    std::vector<uint8_t> bytes = Layout(1, {}, true);
    SArray a(bytes, 24);
    for (uint32_t i = 6; i < 30; ++i)
        a.result.Write(i, i % 2 ? kConcatH2 : kConcatH1, 0);
    EXPECT_TRUE(IsAu3(&a.result, 1));
    EXPECT_EQ(4, GetVcType(&a.result, 1));
}

// The alarms of the monitor mode, in the order they are checked.
const char* const kAlarms[][2] = {
    {"LOS:CUR", "LOS"},           {"SDH:STS1:45M:CUR", "DS3 signal Detected"},
    {"SDH:LOF:CUR", "LOF"},       {"SDH:OOF:CUR", "OOF"},
    {"SDH:RSTIM:CUR", "TIM-S"},   {"SDH:MSAIS:CUR", "AIS-L"},
    {"SDH:AUAIS:CUR", "AIS-P"},   {"SDH:AULOP:CUR", "LOP-P"},
    {"SDH:HPUNEQ:CUR", "UNEQ-P"}, {"SDH:HPTIM:CUR", "TIM-P"},
    {"SDH:HPPLM:CUR", "PLM-P"},   {"SDH:TUAIS:CUR", "AIS-V"},
    {"SDH:TULOP:CUR", "LOP-V"},   {"SDH:TULOM:CUR", "LOM"},
    {"SDH:LPUNEQ:CUR", "UNEQ-V"}, {"SDH:LPTIM:CUR", "TIM-V"},
    {"SDH:LPPLM:CUR", "PLM-V"},
};

CBoolResult* BoolResult(const char* key)
{
    return dynamic_cast<CBoolResult*>(ppResultManager[0]->FindResult(key));
}

// A current result of port 0: value, validity and suppression.
void Set(const char* key, bool value, bool valid = true, bool suppressed = false)
{
    CBoolResult* r = BoolResult(key);
    ASSERT_NE(nullptr, r) << key;
    r->Write(value, 0);
    if (valid)
        r->Validate(0);
    else
        r->Invalidate(0);
    r->WriteSuppressed(suppressed, 0);
}

const char* const kWatched[] = {"SDH:LPBIP:CUR", "1M5:LOF:CUR", "45M:LOF:CUR",  "45M:OOF:CUR", "45M:CPAR:CUR",
                                "45M:AIS:CUR",   "2M:LOF:CUR",  "140M:LOF:CUR", "LSS:CUR",     "BIT:CUR"};

void ClearAll()
{
    for (const auto& a : kAlarms)
        Set(a[0], false);
    for (const char* key : kWatched)
        Set(key, false);
}

int ReadSonetSetting(const char* key)
{
    CParameter* p = ppParameterManager[0]->Find(key);
    if (auto* e = dynamic_cast<CEnumParameter*>(p))
        return e->Read(0);
    if (auto* b = dynamic_cast<CBoolParameter*>(p))
        return b->Read(0) ? 1 : 0;
    if (auto* n = dynamic_cast<CUint8Parameter*>(p))
        return n->Read(0);
    return -100;
}

class SonetMonitor : public WexaFrame {
protected:
    void SetUp() override
    {
        WexaFrame::SetUp();
        ClearAll();
    }
};

TEST_F(SonetMonitor, EachAlarmAloneGivesItsName)
{
    for (const auto& a : kAlarms) {
        SCOPED_TRACE(a[0]);
        ClearAll();
        Set(a[0], true);
        const char* text = "No Error";
        EXPECT_FALSE(checkMonitor(0, true, &text));
        EXPECT_STREQ(a[1], text);
        // Configure mode never looks.
        text = "No Error";
        EXPECT_TRUE(checkMonitor(0, false, &text));
        EXPECT_STREQ("No Error", text);
    }
    ClearAll();
    const char* text = "No Error";
    EXPECT_TRUE(checkMonitor(0, true, &text));
    EXPECT_STREQ("No Error", text);
}

TEST_F(SonetMonitor, TheEarlierOfTwoAlarmsAndInvalidResultsSkipped)
{
    const int count = sizeof kAlarms / sizeof kAlarms[0];
    for (int i = 0; i + 1 < count; ++i) {
        SCOPED_TRACE(kAlarms[i][0]);
        ClearAll();
        Set(kAlarms[count - 1][0], true);
        Set(kAlarms[i][0], true);
        const char* text = nullptr;
        EXPECT_FALSE(checkMonitor(0, true, &text));
        EXPECT_STREQ(kAlarms[i][1], text);
        // Not valid: skipped, the later one found (LOS is taken as it reads).
        Set(kAlarms[i][0], true, false);
        EXPECT_FALSE(checkMonitor(0, true, &text));
        EXPECT_STREQ(i == 0 ? "LOS" : kAlarms[count - 1][1], text);
    }
}

class SonetBox : public SonetMonitor {
protected:
    void SetUp() override
    {
        SonetMonitor::SetUp();
        kit_test_set_manual_clock(TRUE);
        ppEvaluationManager[0]->setRapidUpdate(false);
        // The family's mode: both sides SONET, the transmitter at OC-3 optical.
        ASSERT_TRUE(Write([&] {
            Put("SONET", 1);
            Put("RX:LINE", 1);
            Put("TX:LINE", 1);
        }));
        ASSERT_TRUE(Write([&] {
            Put("TX:SDH:RATE", 0);
            Put("TX:PORT:TYPE", 1);
        }));
        ASSERT_TRUE(Write([&] {
            Put("RX:SDH:RATE", 0);
            Put("RX:PORT:TYPE", 1);
        }));
    }
    void TearDown() override
    {
        ClosePopups();
        kit_test_set_manual_clock(FALSE);
        SonetMonitor::TearDown();
    }
    CWexaSonetAutoConfigBox* Open(bool monitor)
    {
        auto* box = new CWexaSonetAutoConfigBox(0, monitor, nullptr);
        if (!box->show(kSonetAutoConfigBox, 0x3020, 0, 0)) {
            delete box;
            return nullptr;
        }
        kit_test_pump();
        return box;
    }
    void Tick(CWexaSonetAutoConfigBox* box, int ticks = CWexaAutoConfigFrame::STEP_TICKS)
    {
        kit_test_advance_ticks(ticks);
        kit_test_pump();
        box->updateWindow(0);
        kit_test_pump();
    }
    static bool Visible(CWnd* box, int id)
    {
        CWnd* b = box->getChild(id);
        return b != nullptr && IsWindowVisible(b->getHwnd());
    }
};

TEST_F(SonetBox, Oc12WithSts12cFoundFromTheRateUp)
{
    Set("SDH:LOF:CUR", false, false, true);  // nothing at the electrical input
    auto* box = Open(false);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(3, box->getState());
    EXPECT_TRUE(ppEvaluationManager[0]->isRapidUpdate());
    box->updateWindow(0);
    kit_test_pump();
    EXPECT_EQ("Checking Rate STS-1", box->getLine(0));
    EXPECT_EQ(0, ReadSonetSetting("RX:SDH:VC:TYPE"));
    EXPECT_EQ(1, ReadSonetSetting("RX:SDH:BULK"));

    Tick(box, CWexaAutoConfigFrame::FIRST_TICKS);
    EXPECT_EQ(3, box->getState());
    EXPECT_EQ("Checking Rate OC-1", box->getLine(0));
    Set("SDH:LOF:CUR", true);  // light, but no frame at OC-1 and OC-3
    Tick(box);
    EXPECT_EQ("Checking Rate OC-3", box->getLine(0));
    Tick(box);
    EXPECT_EQ("Checking Rate OC-12", box->getLine(0));
    ASSERT_EQ(1, ReadSonetSetting("RX:SDH:RATE"));
    ASSERT_EQ(1, ReadSonetSetting("RX:PORT:TYPE"));

    Set("SDH:LOF:CUR", false);
    CResult* stm4 = ppResultManager[0]->FindResult("SDH:PTR:STM4");
    auto* bytes = dynamic_cast<CUint8ArrayResult*>(stm4);
    ASSERT_NE(nullptr, bytes);
    const std::vector<uint8_t> layout = Layout(4, {4}, false);
    for (uint32_t i = 0; i < layout.size(); ++i)
        bytes->Write(i, layout[i], 0);
    bytes->Validate(0);
    Tick(box);
    EXPECT_EQ(4, box->getState());
    EXPECT_EQ(5, ReadSonetSetting("RX:SDH:VC:TYPE"));
    EXPECT_EQ("Checking Mapping STS12c", box->getLine(0));
    Tick(box);
    EXPECT_EQ(5, box->getState());
    EXPECT_EQ("Checking Payload Bulk", box->getLine(0));
    Tick(box);
    EXPECT_EQ(11, box->getState());
    EXPECT_EQ(0, box->getLine(0).rfind("Checking PRBS ", 0));
    Tick(box);
    EXPECT_EQ(15, box->getState());
    EXPECT_EQ("Complete", box->getLine(1));
    Tick(box);
    EXPECT_FALSE(box->isTimerInstalled(CWexaAutoConfigFrame::TIMER_ID));
    EXPECT_EQ(1, ReadSonetSetting("TX:SDH:RATE"));
    EXPECT_EQ(1, ReadSonetSetting("TX:PORT:TYPE"));
    EXPECT_EQ(5, ReadSonetSetting("TX:SDH:VC:TYPE"));
    EXPECT_EQ(ReadSonetSetting("RX:PRBS:PATT"), ReadSonetSetting("TX:PRBS:PATT"));
}

TEST_F(SonetBox, OpticalWithNothingReceivedIsUndetermined)
{
    Set("SDH:LOF:CUR", false, false, true);
    auto* box = Open(false);
    ASSERT_NE(nullptr, box);
    Tick(box, CWexaAutoConfigFrame::FIRST_TICKS);  // STS-1 -> OC-1
    Tick(box);
    EXPECT_EQ(13, box->getState());
    EXPECT_EQ("Failed to determine configuration", box->getLine(1));
    Tick(box);
    // The receiver back as the transmitter holds it; no Rescan in configure mode.
    EXPECT_EQ(0, ReadSonetSetting("RX:SDH:RATE"));
    EXPECT_EQ(1, ReadSonetSetting("RX:PORT:TYPE"));
    EXPECT_FALSE(Visible(box, CWexaAutoConfigFrame::ID_RESCAN));
}

TEST_F(SonetBox, MonitorModeStopsAtAisP)
{
    auto* box = Open(true);
    ASSERT_NE(nullptr, box);
    // VT1.5 mapping with the VT multiframe hidden by the path AIS.
    Set("SDH:AUAIS:CUR", true);
    Set("SDH:TULOM:CUR", false, false, true);
    EXPECT_EQ(4, box->getState());
    EXPECT_EQ(3, ReadSonetSetting("RX:SDH:RATE"));
    EXPECT_EQ(0, ReadSonetSetting("RX:PORT:TYPE"));
    Tick(box, CWexaAutoConfigFrame::FIRST_TICKS);
    EXPECT_EQ(14, box->getState());
    EXPECT_EQ("High level alarm detected", box->getLine(1));
    EXPECT_EQ("AIS-P", box->getLine(2));
    EXPECT_STREQ("AIS-P", box->getAlarmText());
    Tick(box);
    EXPECT_FALSE(box->isTimerInstalled(CWexaAutoConfigFrame::TIMER_ID));
    EXPECT_EQ(0, ReadSonetSetting("RX:SDH:RATE"));
    EXPECT_EQ(1, ReadSonetSetting("RX:PORT:TYPE"));
    EXPECT_TRUE(Visible(box, CWexaAutoConfigFrame::ID_EXIT));
    EXPECT_FALSE(Visible(box, CWexaAutoConfigFrame::ID_OK));
    EXPECT_FALSE(Visible(box, CWexaAutoConfigFrame::ID_RESCAN));
}

TEST_F(SonetBox, RefusedSetterPrintsItsLineAndEndsInStateOne)
{
    struct SCase {
        const char* key;
        const char* line;
    } cases[] = {
        {"RX:SDH:RATE", "setRate eCurrentRate 3 eCurrentPortType 0 FAILED\n"},
        {"RX:SDH:VC:TYPE", "setMapping eCurrentMapping 0 FAILED\n"},
        {"RX:SDH:BULK", "setPayload eCurrentBulk 1 eCurrentHiPdhRate 3 eCurrentLoPdhRate 5 FAILED\n"},
        {"RX:PRBS:PATT", "m_eCurrentPrbs=FAIL"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.key);
        // A value the start step changes, so the refusal shows.
        ASSERT_TRUE(Write([&] {
            Put("RX:SDH:VC:TYPE", 2);
            Put("RX:SDH:BULK", 0);
            Put("RX:PRBS:PATT", 3);
        }));
        CRefuse refuse;
        CParameter* p = ppParameterManager[0]->Find(c.key);
        ASSERT_NE(nullptr, p);
        p->Register(&refuse);
        testing::internal::CaptureStdout();
        auto* box = Open(false);
        std::fflush(stdout);
        const std::string out = testing::internal::GetCapturedStdout();
        p->Unregister(&refuse);
        ASSERT_NE(nullptr, box);
        EXPECT_EQ(1, box->getState());
        EXPECT_NE(std::string::npos, out.find(c.line)) << out;
        Tick(box, CWexaAutoConfigFrame::FIRST_TICKS);
        EXPECT_EQ("Higher level alarms prevent detection", box->getLine(1));
        EXPECT_FALSE(box->isTimerInstalled(CWexaAutoConfigFrame::TIMER_ID));
        ClosePopups();
    }
}

TEST_F(SonetBox, RescanStartsOverAndDeletionRestores)
{
    Set("SDH:LOF:CUR", true);
    auto* box = Open(false);
    ASSERT_NE(nullptr, box);
    Tick(box, CWexaAutoConfigFrame::FIRST_TICKS);  // STS-1 -> STS-3 electrical
    EXPECT_EQ(0, ReadSonetSetting("RX:SDH:RATE"));
    EXPECT_EQ(0, ReadSonetSetting("RX:PORT:TYPE"));
    box->onCommand(CWexaAutoConfigFrame::ID_RESCAN, 0, nullptr);
    kit_test_pump();
    EXPECT_EQ(3, box->getState());
    EXPECT_EQ(3, ReadSonetSetting("RX:SDH:RATE"));
    // The first tick of a rescan comes 150 ticks later.
    kit_test_advance_ticks(CWexaAutoConfigFrame::FIRST_TICKS - 1);
    kit_test_pump();
    EXPECT_EQ(3, ReadSonetSetting("RX:SDH:RATE"));
    Tick(box, 1);
    EXPECT_EQ(0, ReadSonetSetting("RX:SDH:RATE"));
    EXPECT_TRUE(ppEvaluationManager[0]->isRapidUpdate());
    ClosePopups();
    EXPECT_FALSE(ppEvaluationManager[0]->isRapidUpdate());
    EXPECT_EQ(0, ReadSonetSetting("RX:SDH:RATE"));
    EXPECT_EQ(1, ReadSonetSetting("RX:PORT:TYPE"));
}

// ------------------------------------------- searches on a declared signal

SSignal Sonet(int rate, int portType, int mapping, int payload, int pattern)
{
    SSignal s;
    s.sonet.present = true;
    s.sonet.rate = rate;
    s.sonet.portType = portType;
    s.sonet.mapping = mapping;
    s.sonet.payload = payload;
    s.pattern = pattern;
    return s;
}

// The line settings the box copies to the transmitter and restores from it.
const char* const kLineKeys[][2] = {
    {"RX:SDH:RATE", "TX:SDH:RATE"},         {"RX:PORT:TYPE", "TX:PORT:TYPE"},
    {"RX:SDH:VC:TYPE", "TX:SDH:VC:TYPE"},   {"RX:SDH:BULK", "TX:SDH:BULK"},
    {"RX:RATE:HI", "TX:RATE:HI"},           {"RX:RATE:LO", "TX:RATE:LO"},
    {"RX:PDH:2M:FRAM", "TX:PDH:2M:FRAM"},   {"RX:PDH:140M:FRAM", "TX:PDH:140M:FRAM"},
    {"RX:PDH:45M:FRAM", "TX:PDH:45M:FRAM"}, {"RX:PDH:1M5:FRAM", "TX:PDH:1M5:FRAM"},
};
const char* const kChannelKeys[][2] = {
    {"RX:SDH:TUG2:CHAN", "TX:SDH:TUG2:CHAN"},
    {"RX:SDH:TU11:CHAN", "TX:SDH:TU11:CHAN"},
    {"RX:PDH:45M:CHAN", "TX:PDH:45M:CHAN"},
};

class SonetSignal : public SonetBox {
protected:
    void SetUp() override
    {
        SonetBox::SetUp();
        // Channels on the receiver only, to see whether they are copied.
        ASSERT_TRUE(Write([&] {
            PutChannel("RX:SDH:TUG2:CHAN", 3);
            PutChannel("RX:SDH:TU11:CHAN", 2);
            PutChannel("RX:PDH:45M:CHAN", 5);
        }));
    }
    static void PutChannel(const char* key, int value)
    {
        auto* n = dynamic_cast<CUint8Parameter*>(ppParameterManager[0]->Find(key));
        ASSERT_NE(nullptr, n) << key;
        n->Write(static_cast<uint8_t>(value), 0);
    }
    // Both sides back at OC-3 optical, VT1.5, bulk; transmitter channels 1.
    void Reset()
    {
        ASSERT_TRUE(Write([&] {
            Put("TX:SDH:VC:TYPE", 0);
            Put("TX:SDH:BULK", 1);
            Put("RX:SDH:VC:TYPE", 0);
            Put("RX:SDH:BULK", 1);
        }));
        ASSERT_TRUE(Write([&] {
            Put("TX:SDH:RATE", 0);
            Put("TX:PORT:TYPE", 1);
            Put("RX:SDH:RATE", 0);
            Put("RX:PORT:TYPE", 1);
            for (const auto& k : kChannelKeys)
                PutChannel(k[1], 1);
        }));
    }
    CWexaSonetAutoConfigBox* OpenOn(bool monitor)
    {
        model.Apply();
        return Open(monitor);
    }
    // Ticks until the box stops its timer: the step lines drawn, in order,
    // each once where it repeats.
    std::vector<std::string> Run(CWexaSonetAutoConfigBox* box, const std::function<void()>& beforeTick = nullptr)
    {
        std::vector<std::string> lines;
        auto record = [&] {
            box->updateWindow(0);
            kit_test_pump();
            const std::string& line = box->getLine(0);
            if (!line.empty() && (lines.empty() || lines.back() != line))
                lines.push_back(line);
        };
        record();
        int ticks = CWexaAutoConfigFrame::FIRST_TICKS;
        for (int i = 0; i < 80 && box->isTimerInstalled(CWexaAutoConfigFrame::TIMER_ID); ++i) {
            if (beforeTick)
                beforeTick();
            model.Apply();
            Tick(box, ticks);
            ticks = CWexaAutoConfigFrame::STEP_TICKS;
            record();
        }
        return lines;
    }
    CSignalModel model;
};

std::vector<std::string> Prbs(std::initializer_list<const char*> names, const char* inv = "")
{
    std::vector<std::string> lines;
    for (const char* n : names)
        lines.push_back(std::string("Checking PRBS ") + n + " " + inv);
    return lines;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(SonetSignal, SearchesEndAsTheSignalGives)
{
    struct SCase {
        const char* name;
        bool monitor;
        SSignal signal;
        std::vector<std::string> lines;  // the step lines drawn
        int state;
        const char* finals[2];                        // rows y 120 and y 160
        std::vector<std::pair<const char*, int>> tx;  // transmitter afterwards
    };
    SSignal ds1 = Sonet(3, 0, 0, 3, 12);
    ds1.ds1Framing = 2;
    SSignal ds3 = Sonet(3, 0, 3, 4, 3);
    ds3.ds3Framing = 2;
    ds3.ds1Framing = -1;
    SSignal e1 = Sonet(3, 0, 2, 0, 7);
    e1.sonet.e1Framing = 1;
    SSignal e4 = Sonet(0, 1, 4, 2, 7);
    SSignal none = Sonet(0, 1, 3, -1, 7);
    none.los = true;
    SSignal aisP = Sonet(3, 0, 0, 3, 12);
    aisP.sonet.auAis = true;
    const std::vector<std::string> toQrss = Prbs({"1010", "All 1s", "All 0s", "1100", "1IN8", "2IN8", "3in24", "QRSS"});
    const std::vector<std::string> other =
        Prbs({"1010", "All 1s", "All 0s", "1100", "2^31-1", "2^23-1", "2^20-1", "2^15-1", "2^11-1", "2^9-1", "2^7-1"});
    const SCase cases[] = {
        {"OC-12 STS-12c",
         false,
         Sonet(1, 1, 5, -1, 0),
         Join({"Checking Rate STS-1", "Checking Rate OC-1", "Checking Rate OC-3", "Checking Rate OC-12",
               "Checking Mapping STS12c", "Checking Payload Bulk"},
              Prbs({"1010", "All 1s", "All 0s", "1100", "2^31-1"})),
         15,
         {"Complete", ""},
         {{"TX:SDH:RATE", 1},
          {"TX:PORT:TYPE", 1},
          {"TX:SDH:VC:TYPE", 5},
          {"TX:SDH:BULK", 1},
          {"TX:PRBS:PATT", 0},
          {"TX:PRBS:INVERT", 0}}},
        {"electrical STS-3",
         false,
         Sonet(0, 0, 3, -1, 7),
         Join({"Checking Rate STS-1", "Checking Rate STS-3", "Checking Mapping VT1.5", "Checking Mapping STS1",
               "Checking Payload Bulk"},
              Prbs({"1010"})),
         15,
         {"Complete", ""},
         {{"TX:SDH:RATE", 0}, {"TX:PORT:TYPE", 0}, {"TX:SDH:VC:TYPE", 3}, {"TX:PRBS:PATT", 7}}},
        {"electrical, neither rate",
         false,
         Sonet(1, 0, 3, -1, 7),
         {"Checking Rate STS-1", "Checking Rate STS-3"},
         13,
         {"Failed to determine configuration", ""},
         {{"TX:SDH:RATE", 0}, {"TX:PORT:TYPE", 1}}},
        {"optical, nothing received",
         false,
         none,
         {"Checking Rate STS-1", "Checking Rate OC-1"},
         13,
         {"Failed to determine configuration", ""},
         {{"TX:SDH:RATE", 0}, {"TX:PORT:TYPE", 1}}},
        {"VT1.5 with ESF DS1 and QRSS",
         false,
         ds1,
         Join({"Checking Rate STS-1", "Checking Mapping VT1.5", "Checking Payload Bulk",
               "Checking Payload Rate DS1/1.5M", "Checking Ds1 Framing ESF"},
              toQrss),
         15,
         {"Complete", ""},
         {{"TX:SDH:RATE", 3},
          {"TX:PORT:TYPE", 0},
          {"TX:SDH:VC:TYPE", 0},
          {"TX:SDH:BULK", 0},
          {"TX:RATE:HI", 3},
          {"TX:RATE:LO", 5},
          {"TX:PDH:1M5:FRAM", 2},
          {"TX:PRBS:PATT", 12},
          {"TX:SDH:TUG2:CHAN", 1}}},
        {"VT1.5 with ESF DS1 and QRSS, monitor",
         true,
         ds1,
         Join({"Checking Mapping VT1.5", "Checking Payload Bulk", "Checking Payload Rate DS1/1.5M",
               "Checking Ds1 Framing ESF"},
              toQrss),
         15,
         {"Complete", ""},
         {{"TX:SDH:VC:TYPE", 0},
          {"TX:RATE:HI", 3},
          {"TX:PRBS:PATT", 12},
          {"TX:SDH:TUG2:CHAN", 3},
          {"TX:SDH:TU11:CHAN", 2},
          {"TX:PDH:45M:CHAN", 5}}},
        {"STS-1 with C-bit DS3, no framed DS1",
         false,
         ds3,
         Join({"Checking Rate STS-1", "Checking Mapping VT1.5", "Checking Mapping STS1", "Checking Payload Bulk",
               "Checking Payload Rate DS3/45M", "Checking Ds3 Framing C-BIT", "Checking Ds1 Framing ESF",
               "Checking Ds1 Framing SF"},
              Prbs({"1010", "All 1s", "All 0s", "1100", "2^31-1", "2^23-1", "2^20-1", "2^15-1"})),
         15,
         {"Complete", ""},
         {{"TX:SDH:VC:TYPE", 3},
          {"TX:SDH:BULK", 0},
          {"TX:RATE:HI", 4},
          {"TX:RATE:LO", 6},
          {"TX:PDH:45M:FRAM", 2},
          {"TX:PRBS:PATT", 3}}},
        {"E1 in VT-2, PCM31",
         false,
         e1,
         Join({"Checking Rate STS-1", "Checking Mapping VT1.5", "Checking Mapping VT-2", "Checking Payload Bulk",
               "Checking Payload Rate E1/2M", "Checking E1 Framing PCM30C", "Checking E1 Framing PCM31C",
               "Checking E1 Framing PCM30", "Checking E1 Framing PCM31"},
              Prbs({"1010"})),
         15,
         {"Complete", ""},
         {{"TX:SDH:VC:TYPE", 2}, {"TX:SDH:BULK", 0}, {"TX:RATE:HI", 0}, {"TX:RATE:LO", 2}, {"TX:PDH:2M:FRAM", 1}}},
        {"E4 in STS-3c",
         false,
         e4,
         Join({"Checking Rate STS-1", "Checking Rate OC-1", "Checking Rate OC-3", "Checking Mapping STS3c",
               "Checking Payload Bulk", "Checking Payload Rate E4/140M", "Checking E4 Framing G751"},
              Prbs({"1010"})),
         15,
         {"Complete", ""},
         {{"TX:SDH:RATE", 0},
          {"TX:PORT:TYPE", 1},
          {"TX:SDH:VC:TYPE", 4},
          {"TX:RATE:HI", 2},
          {"TX:RATE:LO", 4},
          {"TX:PDH:140M:FRAM", 1}}},
        {"both pattern passes exhausted",
         false,
         Sonet(3, 0, 3, -1, -1),
         Join(Join({"Checking Rate STS-1", "Checking Mapping VT1.5", "Checking Mapping STS1", "Checking Payload Bulk"},
                   other),
              Prbs({"1010", "1100", "2^31-1", "2^23-1", "2^20-1", "2^15-1", "2^11-1", "2^9-1", "2^7-1"}, "Inv")),
         12,
         {"Failed to find Pattern", ""},
         {{"TX:SDH:RATE", 3}, {"TX:PORT:TYPE", 0}, {"TX:SDH:VC:TYPE", 3}, {"TX:SDH:BULK", 1}}},
        {"monitor with AIS-P",
         true,
         aisP,
         {"Checking Mapping VT1.5"},
         14,
         {"High level alarm detected", "AIS-P"},
         {{"TX:SDH:RATE", 0}, {"TX:PORT:TYPE", 1}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        const int txPattern = ReadSonetSetting("TX:PRBS:PATT");
        model.signal = c.signal;
        auto* box = OpenOn(c.monitor);
        ASSERT_NE(nullptr, box);
        const std::vector<std::string> lines = Run(box);
        EXPECT_EQ(c.lines, lines);
        EXPECT_EQ(c.state, box->getState());
        EXPECT_EQ(c.finals[0], box->getLine(1));
        EXPECT_EQ(c.finals[1], box->getLine(2));
        for (const auto& kv : c.tx)
            EXPECT_EQ(kv.second, ReadSonetSetting(kv.first)) << kv.first;
        // The receiver ends as the transmitter: copied to it, or restored from it.
        for (const auto& k : kLineKeys)
            EXPECT_EQ(ReadSonetSetting(k[1]), ReadSonetSetting(k[0])) << k[0];
        const bool found = c.state == 15 || c.state == 12;
        if (c.state != 15) {
            EXPECT_EQ(txPattern, ReadSonetSetting("TX:PRBS:PATT"));
        }
        // No pattern: the receiver is left monitoring in service.
        if (found) {
            EXPECT_EQ(c.state == 15 ? 1 : 0, ReadSonetSetting("RX:PRBS:OOS"));
        }
        // Channels go to the transmitter in monitor mode only.
        if (found && !c.monitor) {
            for (const auto& k : kChannelKeys)
                EXPECT_NE(ReadSonetSetting(k[0]), ReadSonetSetting(k[1])) << k[0];
        }
        // Configure mode keeps its OK; monitor mode offers OK and Rescan
        // once something was found, Rescan after an undetermined search.
        EXPECT_EQ(!c.monitor || found, Visible(box, CWexaAutoConfigFrame::ID_OK));
        EXPECT_EQ(c.monitor && (found || c.state == 13), Visible(box, CWexaAutoConfigFrame::ID_RESCAN));
        EXPECT_EQ(c.monitor, Visible(box, CWexaAutoConfigFrame::ID_EXIT));
        EXPECT_FALSE(box->isTimerInstalled(CWexaAutoConfigFrame::TIMER_ID));
        ClosePopups();
    }
}

TEST_F(SonetSignal, RefusedFramingAndLowRatePrintTheirLines)
{
    struct SCase {
        const char* name;
        const char* key;
        int state;               // refused from the tick that evaluates this state
        const char* framingNow;  // with the receiver's DS1 framing at this value
        const char* line;
    } cases[] = {
        {"framing", "RX:PDH:1M5:FRAM", 6, "2", "setFraming RX:PDH:1M5:FRAM eFraming 1 FAILED\n"},
        {"low rate", "RX:RATE:LO", 6, "1", "setLoRate eCurrentLoRate 6 FAILED\n"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        SSignal ds3 = Sonet(3, 0, 3, 4, 3);
        ds3.ds1Framing = -1;
        model.signal = ds3;
        auto* box = OpenOn(false);
        ASSERT_NE(nullptr, box);
        CRefuse refuse;
        CParameter* p = ppParameterManager[0]->Find(c.key);
        ASSERT_NE(nullptr, p);
        // Refused for the one tick that evaluates the state, not the restore.
        int registered = 0;
        testing::internal::CaptureStdout();
        Run(box, [&] {
            if (registered == 1) {
                p->Unregister(&refuse);
                registered = 2;
            } else if (registered == 0 && box->getState() == c.state &&
                       std::to_string(ReadSonetSetting("RX:PDH:1M5:FRAM")) == c.framingNow) {
                p->Register(&refuse);
                registered = 1;
            }
        });
        std::fflush(stdout);
        const std::string out = testing::internal::GetCapturedStdout();
        if (registered == 1)
            p->Unregister(&refuse);
        ASSERT_NE(0, registered);
        EXPECT_EQ(1, box->getState());
        EXPECT_NE(std::string::npos, out.find(c.line)) << out;
        EXPECT_EQ("Higher level alarms prevent detection", box->getLine(1));
        EXPECT_EQ(ReadSonetSetting("TX:RATE:LO"), ReadSonetSetting("RX:RATE:LO"));
        ClosePopups();
    }
}

TEST_F(SonetSignal, ExitInTheAlarmStateRestoresTheReceiver)
{
    SSignal s = Sonet(3, 0, 0, 3, 12);
    s.sonet.auAis = true;
    model.signal = s;
    auto* box = OpenOn(true);
    ASSERT_NE(nullptr, box);
    model.Apply();
    // The evaluation reaches 14; Exit before the next tick acts on it.
    Tick(box, CWexaAutoConfigFrame::FIRST_TICKS);
    ASSERT_EQ(14, box->getState());
    EXPECT_EQ(3, ReadSonetSetting("RX:SDH:RATE"));
    box->onCommand(CWexaAutoConfigFrame::ID_EXIT, 0, nullptr);
    kit_test_pump();
    EXPECT_EQ(nullptr, Popup(kSonetAutoConfigBox));
    EXPECT_FALSE(ppEvaluationManager[0]->isRapidUpdate());
    EXPECT_EQ(0, ReadSonetSetting("RX:SDH:RATE"));
    EXPECT_EQ(1, ReadSonetSetting("RX:PORT:TYPE"));
}

}  // namespace
