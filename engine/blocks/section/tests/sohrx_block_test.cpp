// The section receiver over the stand-in, passes run by hand: a fresh
// instance's settings and limits, the refusals while a test runs, the J0
// capture and its mismatch against the expected trace, the suppression
// chain, the SFP level at its calibration edges, the K1/K2 ring across its
// wrap, the rate codes, and two instances built and torn down.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/section/Crc7.h"
#include "engine/blocks/section/SdhRateExecutables.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/tests/support/SohRxTestSupport.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AlarmManager.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"

namespace {

using namespace blocktest::values;
using sohrxtest::CSohRxEngine;

// Every record of the log, oldest first; the log is emptied.
std::vector<std::unique_ptr<CEvent>> Drain(CEventLog* log)
{
    // The log hands over each record it returns, and the unique_ptr deletes it. A null record ends
    // the loop. Calling this without using the result simply discards what was logged so far.
    std::vector<std::unique_ptr<CEvent>> events;
    while (CEvent* e = log->getNextEvent())
        events.emplace_back(e);
    return events;
}

std::string Hex(uint32_t v)
{
    // The longest text, 0xFFFFFFFF, takes 11 characters with its terminator, so 16 are enough.
    // Digits are not padded: 7 becomes 0x7.
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", v);
    return text;
}

std::string Bytes(const std::vector<uint8_t>& bytes)
{
    // Each byte brings its own leading space, so the result can be appended straight to a command:
    // {0x80, 0x01} gives " 0x80 0x1".
    std::string s;
    for (uint8_t b : bytes)
        s += " " + Hex(b);
    return s;
}

std::string Poke(uint32_t address, const std::vector<uint8_t>& bytes)
{
    return "poke " + Hex(address) + Bytes(bytes);
}

std::vector<uint8_t> TraceResult()
{
    // Fifteen bytes, because the 16-byte form drops the marker byte and writes only the characters
    // after it.
    std::vector<uint8_t> bytes;
    for (uint32_t k = 0; k < 15; ++k)
        bytes.push_back(ppResultSdhRsTrace[0]->Read(k, 0));
    return bytes;
}

std::vector<uint8_t> Text(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

// The line's 16-byte J0 frame for a text: marker and CRC-7, then the characters.
std::vector<uint8_t> LineJ0Frame(const std::string& text)
{
    // The text may have at most 15 characters, since a longer one would be copied past the end of
    // the frame. A shorter one is filled up with spaces. The CRC goes in last because it depends
    // on the characters.
    std::vector<uint8_t> frame(16, ' ');
    frame[0] = 0x80;
    std::memcpy(frame.data() + 1, text.data(), text.size());
    CCrc7Calc::insertCrc(frame.data());
    return frame;
}

TEST(SohRxParams, FreshInstanceHoldsTheDefaultsAndTheLimitsHold)
{
    CSohRxEngine engine;
    ASSERT_TRUE(engine.IsReady());
    EXPECT_EQ(ppParamRxSdhRsTraceLen[0]->Read(0), 0);
    EXPECT_EQ(ppParamRxSdhRsTrace1[0]->Read(0), 1);
    std::string trace;
    for (uint32_t k = 0; k < ppParamRxSdhRsTrace16[0]->getLen(); ++k)
        trace += static_cast<char>(ppParamRxSdhRsTrace16[0]->Read(k, 0));
    // The default text is padded with spaces to the 15 characters that fit behind the marker byte.
    EXPECT_EQ(trace, "QUOR RS        ");
    EXPECT_FALSE(ppParamRxSdhRsTim[0]->Read(0));
    EXPECT_EQ(ppParamRxStm4Chan[0]->Read(0), 1);
    EXPECT_EQ(ppParamRxStm16Chan[0]->Read(0), 1);
    EXPECT_EQ(ppParamRxSdhStm0eLineLevel[0]->Read(0), 1);
    EXPECT_EQ(ppParamRxSdhApsDecode[0]->Read(0), 0);
    EXPECT_TRUE(ppParamSts1CompatibilityMode[0]->Read(0));
    EXPECT_TRUE(ppParamRxSts1AutoBulk[0]->Read(0));
    EXPECT_STREQ(ppParamRxSdhWanderFilename[0]->Read(0), "Mtie1");

    // Each channel limit is tried at the last accepted value and one step beyond it, while the J0
    // byte takes its full range of 0 to 255.
    const struct {
        const char* name;
        CUint8Parameter** parameter;
        uint8_t value;
        bool accepted;
    } numbers[] = {
        {"STM-16 channel 1", ppParamRxStm16Chan, 1, true},      {"STM-16 channel 16", ppParamRxStm16Chan, 16, true},
        {"STM-16 channel 0", ppParamRxStm16Chan, 0, false},     {"STM-16 channel 17", ppParamRxStm16Chan, 17, false},
        {"45M channel 28", ppParamRxSts145MAutoChan, 28, true}, {"45M channel 29", ppParamRxSts145MAutoChan, 29, false},
        {"J0 byte 0", ppParamRxSdhRsTrace1, 0, true},           {"J0 byte 255", ppParamRxSdhRsTrace1, 255, true},
    };
    for (const auto& n : numbers) {
        SCOPED_TRACE(n.name);
        EXPECT_EQ(engine.Write([&] { n.parameter[0]->Write(n.value, 0); }), n.accepted);
        // Fetching the messages removes those a refused write left, so they do not carry over into
        // the next row.
        engine.Generic().Messages();
    }
    // The trace length has just the values 0 (1 byte) and 1 (16 bytes), so 2 is the first one out
    // of range.
    EXPECT_FALSE(engine.Write([] { ppParamRxSdhRsTraceLen[0]->Write(2, 0); }));
    engine.Generic().Messages();
    EXPECT_TRUE(engine.Write([] { ppParamRxSdhStm0eLineLevel[0]->Write(3, 0); }));
}

TEST(SohRxRules, TraceAndChannelSettingsAreRefusedWhileATestRuns)
{
    CSohRxEngine engine;
    ASSERT_TRUE(engine.Receive(STM1, OPT));
    engine.StartMeasurement();
    ASSERT_TRUE(ppParamMeasure[0]->Read(0));
    // Every row writes a value that differs from the present one. That matters because writing the
    // same value is accepted even during a test, as the end of this test shows, and such a row
    // would not reach the refusal.
    const struct {
        const char* name;
        std::function<void()> write;
        const char* message;
    } cases[] = {
        {"trace 16", [] { ppParamRxSdhRsTrace16[0]->Write(0, 'X', 0); }, "Can't change RS Trace whilst running"},
        {"trace 1", [] { ppParamRxSdhRsTrace1[0]->Write(7, 0); }, "Can't change RS Trace whilst running"},
        {"trace length", [] { ppParamRxSdhRsTraceLen[0]->Write(1, 0); }, "Can't change RS Trace whilst running"},
        {"RS-TIM", [] { ppParamRxSdhRsTim[0]->Write(true, 0); }, "Can't change RS TIM whilst running"},
        {"STM-4 channel", [] { ppParamRxStm4Chan[0]->Write(2, 0); }, "Can't change STM-4 Channel whilst running"},
        {"STM-16 channel", [] { ppParamRxStm16Chan[0]->Write(2, 0); }, "Can't change STM-16 Channel whilst running"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(engine.Write(c.write));
        const std::vector<std::string> messages = engine.Generic().Messages();
        // Stops here when there is no message, as front() on an empty vector is undefined.
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.front(), c.message);
    }
    // The refused write of 7 must have left the earlier value in place, not just reported a
    // message.
    EXPECT_EQ(ppParamRxSdhRsTrace1[0]->Read(0), 1);
    // The same value again is no change.
    EXPECT_TRUE(engine.Write([] { ppParamRxSdhRsTrace1[0]->Write(1, 0); }));
    engine.StopMeasurement();
}

TEST(SohRxAutos, TraceLengthFlagsFollowTheSignal)
{
    CSohRxEngine engine;
    ASSERT_TRUE(engine.Receive(STM1, OPT));
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhRsTraceLen[0]->Write(1, 0); }));
    EXPECT_TRUE(ppParamRxSdhRsTraceLen16[0]->Read(0));
    EXPECT_FALSE(ppParamRxSdhRsTraceLen1[0]->Read(0));
    EXPECT_TRUE(ppParamRxOpticalPelk[0]->Read(0));
    // Only the line type changes here and the trace length setting is left at 1, so both flags
    // drop because of the signal and not because of the setting.
    ASSERT_TRUE(engine.Write([] { ppParamRxLine[0]->Write(PDH, 0); }));
    EXPECT_FALSE(ppParamRxSdhRsTraceLen16[0]->Read(0));
    EXPECT_FALSE(ppParamRxSdhRsTraceLen1[0]->Read(0));
}

// The J0 capture, the trace result and the mismatch alarm against the
// expected trace, 1-byte and 16-byte.
TEST(SohRxTrace, CaptureIsAlignedAndMismatchFollowsTheExpectedTrace)
{
    CSohRxEngine engine;
    ASSERT_TRUE(engine.Receive(STM1, OPT));
    ASSERT_TRUE(engine.Write([] {
        ppParamRxSdhRsTim[0]->Write(true, 0);
        ppParamRxSdhRsTraceLen[0]->Write(1, 0);
    }));
    const std::string expected = "QUOR RS        ";
    const std::vector<uint8_t> frame = LineJ0Frame(expected);
    // The capture holds the frame from byte 5 on (the frame start anywhere),
    // the mismatch capture the same rotation.
    std::vector<uint8_t> rotated(16);
    // The marker frame[0] ends up at rotated[11] and the first character at rotated[12], so the
    // expected text can only come out if the evaluation searches for the marker and wraps round
    // the end.
    for (size_t k = 0; k < 16; ++k)
        rotated[k] = frame[(k + 5) % 16];
    // Two separate captures are loaded: the one at 496 feeds the displayed trace, the one at 448
    // feeds the comparison with the expected trace.
    ASSERT_EQ(engine.Control("soh 0 stm1 496" + Bytes(rotated)), "ok");
    ASSERT_EQ(engine.Control("soh 0 stm1 448" + Bytes(rotated)), "ok");
    engine.Pass(2);
    EXPECT_EQ(TraceResult(), Text(expected));
    EXPECT_FALSE(ppAlarmResultSdhRsTim[0]->Read());

    // One character changed: a mismatch on the next tick.
    rotated[3] ^= 0x01;
    // rotated[3] is frame[8], the first space after the visible text, which becomes '!'. Only the
    // comparison capture at 448 is reloaded, and the CRC is left as it was.
    ASSERT_EQ(engine.Control("soh 0 stm1 448" + Bytes(rotated)), "ok");
    engine.Pass();
    EXPECT_TRUE(ppAlarmResultSdhRsTim[0]->Read());
    EXPECT_TRUE(ppResultSdhRsTimCur[0]->Read(0));

    // A 1-byte trace compares the byte at 448 alone.
    ASSERT_TRUE(engine.Write([] {
        ppParamRxSdhRsTraceLen[0]->Write(0, 0);
        ppParamRxSdhRsTrace1[0]->Write(0x41, 0);
    }));
    // The bytes after 448 still hold the 16-byte frame from before, so a comparison reaching
    // beyond the first byte would raise the alarm here.
    ASSERT_EQ(engine.Control("soh 0 stm1 448 0x41"), "ok");
    engine.Pass();
    EXPECT_FALSE(ppAlarmResultSdhRsTim[0]->Read());
    ASSERT_EQ(engine.Control("soh 0 stm1 448 0x42"), "ok");
    engine.Pass();
    EXPECT_TRUE(ppAlarmResultSdhRsTim[0]->Read());

    // RS-TIM off: not evaluated.
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhRsTim[0]->Write(false, 0); }));
    engine.Pass();
    // The byte at 448 still mismatches, so the alarm has to be disabled by the setting and not by
    // a matching trace.
    EXPECT_FALSE(ppAlarmResultSdhRsTim[0]->IsEnabled());
}

// The sample shifts a capture that holds no zero byte: 0x30 to 0x3F is read back as 0x31 to 0x3F
// followed by 0x30. With a zero in the last place the order stays as loaded. A reader of the
// sample therefore cannot count on the frame starting at index 0 and has to look for it, as
// CContTrace16Eval does.
TEST(SohRxTrace, CaptureWithoutAZeroByteComesOutRotatedLeftByOne)
{
    CSohRxEngine engine;
    ASSERT_TRUE(engine.Receive(STM1, OPT));
    std::vector<uint8_t> capture(16);
    for (size_t k = 0; k < 16; ++k)
        capture[k] = static_cast<uint8_t>(0x30 + k);
    ASSERT_EQ(engine.Control("soh 0 stm1 496" + Bytes(capture)), "ok");
    engine.Pass();
    for (uint32_t j = 0; j < 16; ++j)
        EXPECT_EQ(ppSampleSdhRsTraceStm1[0]->Read(j), capture[(j + 1) % 16]) << j;
    capture[15] = 0;  // its only zero last: unchanged
    ASSERT_EQ(engine.Control("soh 0 stm1 496" + Bytes(capture)), "ok");
    engine.Pass();
    for (uint32_t j = 0; j < 16; ++j)
        EXPECT_EQ(ppSampleSdhRsTraceStm1[0]->Read(j), capture[j]) << j;
}

TEST(SohRxAlarms, LowerDefectsSuppressTheOnesAboveThem)
{
    CSohRxEngine engine;
    ASSERT_TRUE(engine.Receive(STM1, OPT));
    ASSERT_TRUE(engine.Write([] { ppParamRxSdhRsTim[0]->Write(true, 0); }));
    // Every STM-1 defect bit set, and a mismatching trace.
    ASSERT_EQ(engine.Control(Poke(sohrxtest::kStm1Alarms, {0x1E})), "ok");
    // A fresh instance expects the 1-byte trace 1, so 0x55 mismatches. It stays loaded for all
    // rows, which means RS-TIM is missing from the first three only through suppression.
    ASSERT_EQ(engine.Control("soh 0 stm1 448 0x55"), "ok");
    // From row to row the topmost defect is taken away: the optical register drops LOS, then 0x1E
    // becomes 0x1C without LOF and 0x18 without OOF. Each step must uncover the next alarm. The
    // last row shows that RS-TIM, MS-AIS and MS-RDI do not hide one another.
    const struct {
        const char* name;
        uint8_t optical;  // bit 1 LOS
        uint8_t stm1;     // bit 1 LOF, 2 OOF, 3 MS-AIS, 4 MS-RDI
        bool los, lof, oof, tim, ais, rdi;
    } cases[] = {
        {"LOS over all", 0x02, 0x1E, true, false, false, false, false, false},
        {"LOF over OOF and above", 0x00, 0x1E, false, true, false, false, false, false},
        {"OOF over RS-TIM, MS-AIS, MS-RDI", 0x00, 0x1C, false, false, true, false, false, false},
        {"MS-AIS and MS-RDI", 0x00, 0x18, false, false, false, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both registers are set before the pass, so the tick judges the row's full set of defects
        // and not a mix with the previous row.
        ASSERT_EQ(engine.Control(Poke(sohrxtest::kOptical, {c.optical})), "ok");
        ASSERT_EQ(engine.Control(Poke(sohrxtest::kStm1Alarms, {c.stm1})), "ok");
        engine.Pass();
        EXPECT_EQ(ppAlarmResultLos[0]->Read(), c.los);
        EXPECT_EQ(ppAlarmResultSdhLof[0]->Read(), c.lof);
        EXPECT_EQ(ppAlarmResultSdhOof[0]->Read(), c.oof);
        EXPECT_EQ(ppAlarmResultSdhRsTim[0]->Read(), c.tim);
        EXPECT_EQ(ppAlarmResultSdhMsAis[0]->Read(), c.ais);
        EXPECT_EQ(ppAlarmResultSdhMsRdi[0]->Read(), c.rdi);
    }
}

// An STM-16 carried in OTU-1 cannot be judged while the ODU or OPU above it
// has failed: each of those alarms masks the loss of frame.
TEST(SohRxAlarms, AFailedOduOrOpuSuppressesTheLossOfFrame)
{
    // The OTN receiver is built along with the section receiver because the alarms in the table
    // below belong to it.
    CSohRxEngine engine(1, {BLOCK_OF(OtnRx)});
    ASSERT_TRUE(engine.Receive(STM1, OPT));
    ASSERT_EQ(engine.Control(Poke(sohrxtest::kStm1Alarms, {0x02})), "ok");
    const struct {
        const char* name;
        CAlarmResult* alarm;
    } cases[] = {
        {"OPU PLM", ppAlarmResultOpuPlm[0]},
        {"ODU AIS", ppAlarmResultOduAis[0]},
        {"ODU LCK", ppAlarmResultOduLck[0]},
        {"ODU OCI", ppAlarmResultOduOci[0]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The switched alarm lives for one row only and starts off, so the next row begins with
        // nothing masking the loss of frame.
        blocktest::CSwitchedAlarm above(ppAlarmManager[0], c.alarm);
        engine.Pass();
        // Seeing the loss of frame first proves that its later absence comes from the alarm above
        // it and not from a defect that was never detected.
        EXPECT_TRUE(ppAlarmResultSdhLof[0]->Read()) << "nothing above it yet";
        above.on = true;
        engine.Pass();
        EXPECT_TRUE(c.alarm->Read());
        EXPECT_FALSE(ppAlarmResultSdhLof[0]->Read());
        // The LOF bit is still set in the register, so the alarm must count as suppressed, which
        // is different from having cleared.
        EXPECT_TRUE(ppAlarmResultSdhLof[0]->IsSuppressed());
    }
}

// SFP image of a seated module whose monitor reads raw with coefficients
// R4..R0.
std::vector<uint8_t> SfpImage(uint16_t raw, const float (&r)[5])
{
    // Bytes 0 and 1 hold the raw reading, 4 to 23 the five coefficients, 24 to 39 the vendor name,
    // 60 and 61 the wavelength and 62 the nominal rate. Numbers of several bytes are stored high
    // byte first.
    std::vector<uint8_t> image(71, 0);
    image[0] = static_cast<uint8_t>(raw >> 8);
    image[1] = static_cast<uint8_t>(raw);
    for (int k = 0; k < 5; ++k) {
        // The float's bit pattern is copied and then split from the top: 1.0f is 0x3F800000 and is
        // stored as 3F 80 00 00. r[0], which is R4, goes to bytes 4 to 7 and r[4], which is R0, to
        // bytes 20 to 23.
        uint32_t bits;
        std::memcpy(&bits, &r[k], 4);
        for (int b = 0; b < 4; ++b)
            image[4 + 4 * k + b] = static_cast<uint8_t>(bits >> (24 - 8 * b));
    }
    const std::string vendor = "ACME OPTICS     ";
    std::memcpy(image.data() + 24, vendor.data(), 16);
    // 0x051E is 1310. The rate byte counts in units of 100 MBd, so 25 is read back as 2500.
    image[60] = 0x05;  // 1310 nm
    image[61] = 0x1E;
    image[62] = 25;  // 2.5 GBd
    return image;
}

TEST(SohRxSfp, ReceivedLevelAtTheCalibrationEdges)
{
    CSohRxEngine engine;
    ASSERT_TRUE(engine.Receive(STM1, OPT));
    const float nan = std::nanf("");
    const float inf = INFINITY;
    // Power is the polynomial of the raw reading in units of 0.1 uW. Raw 1000 with R1 = 1 gives
    // 1000 units, a tenth of 1 mW, hence -10 dBm. Raw 1 with R1 = 0.5 gives half a unit, about -43
    // dBm, which is held at -40. Zero and negative power have no logarithm and also show -40. A
    // NaN or infinite coefficient makes the level invalid instead.
    const struct {
        const char* name;
        uint16_t raw;
        float r[5];  // R4 .. R0
        bool valid;
        float level;
    } cases[] = {
        {"1 mW", 10000, {0, 0, 0, 1, 0}, true, 0.0f},
        {"0.1 mW", 1000, {0, 0, 0, 1, 0}, true, -10.0f},
        {"through the offset", 0, {0, 0, 0, 0, 10000}, true, 0.0f},
        {"no power", 0, {0, 0, 0, 1, 0}, true, -40.0f},
        {"negative power", 100, {0, 0, 0, -1, 0}, true, -40.0f},
        {"-43 dBm clamps", 1, {0, 0, 0, 0.5f, 0}, true, -40.0f},
        {"a NaN coefficient", 10000, {nan, 0, 0, 1, 0}, false, 0.0f},
        {"an infinite coefficient", 10000, {0, 0, inf, 1, 0}, false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(engine.Control(Poke(sohrxtest::kSfpImage, SfpImage(c.raw, c.r))), "ok");
        engine.Pass();
        // The level is read only in the rows that expect a valid one, so this check has to stop
        // the test on a mismatch.
        ASSERT_EQ(ppResultSdhLevel[0]->IsValid(0), c.valid);
        if (c.valid) {
            // 10 log10(P / 10000 (0.1 uW units of 1 mW)).
            EXPECT_NEAR(ppResultSdhLevel[0]->Read(0), c.level, 1e-4);
        }
        // Checked in every row, including those with an unusable coefficient: bad calibration
        // costs only the level, not the module's identification.
        EXPECT_EQ(ppResultSdhSfpWavelength[0]->Read(0), 1310);
        EXPECT_EQ(ppResultSdhSfpNominalRate[0]->Read(0), 2500u);
        EXPECT_EQ(ppResultSdhSfpVendor[0]->Read(0, 0), 'A');
    }
    // No module seated: nothing of the SFP is valid.
    ASSERT_EQ(engine.Control(Poke(sohrxtest::kOptical, {0x04})), "ok");
    // The image from the last row is still loaded, so the results become invalid through the
    // optical register's bit alone.
    engine.Pass();
    EXPECT_FALSE(ppResultSdhLevel[0]->IsValid(0));
    EXPECT_FALSE(ppResultSdhSfpWavelength[0]->IsValid(0));
}

TEST(SohRxSfp, PowerEventsOnMovesOfOneDecibelAndNoneWithoutCalibration)
{
    CSohRxEngine engine;
    ASSERT_TRUE(engine.Receive(STM1, OPT));
    const float one[5] = {0, 0, 0, 1, 0};
    // -10.4, -10.9, -11.5 dBm: raw = 10000 * 10^(level / 10).
    const float levels[] = {-10.4f, -10.9f, -11.5f};
    // Discards power events logged before the measurement, which would otherwise be counted below.
    Drain(ppOpticalPowerEventLog[0]);
    engine.StartMeasurement();
    // The levels become raw 912, 813 and 708. The steps between them are 0.5 and 0.6 dB, each
    // under one decibel, but 1.1 dB together, so three readings leave only two events.
    for (float level : levels) {
        const uint16_t raw = static_cast<uint16_t>(std::lround(10000.0 * std::pow(10.0, level / 10.0)));
        ASSERT_EQ(engine.Control(Poke(sohrxtest::kSfpImage, SfpImage(raw, one))), "ok");
        engine.Pass();
    }
    const float nan[5] = {0, 0, 0, std::nanf(""), 0};
    // With a usable coefficient, raw 1000 would read -10 dBm, 1.5 dB above the last level and
    // enough for another event. Its absence shows that an invalid level is not reported.
    ASSERT_EQ(engine.Control(Poke(sohrxtest::kSfpImage, SfpImage(1000, nan))), "ok");
    engine.Pass(2);
    engine.StopMeasurement();
    std::vector<int32_t> powers;
    for (const auto& e : Drain(ppOpticalPowerEventLog[0])) {
        // The cast below is valid only for records of this kind, so the event number has to be
        // checked before it.
        if (e->getEventId() == 104)
            powers.push_back(static_cast<const CInt32Event&>(*e).getValue());
    }
    EXPECT_EQ(powers, (std::vector<int32_t>{-10, -11}));
}

// Ring entries as the module writes them: value and frame count at an index.
void Entry(CSohRxEngine& engine, uint32_t index, uint16_t value)
{
    // The index also serves as the frame count, so a reported event shows which entry it came
    // from. A failed assertion leaves only this helper, and the calling test carries on.
    ASSERT_EQ(engine.Control("aps 0 entry " + std::to_string(index) + " " + Hex(value) + " " + std::to_string(index)),
              "ok");
}

std::vector<std::string> ApsEvents()
{
    std::vector<std::string> events;
    for (const auto& e : Drain(ppByteCapEventLog[0])) {
        // Other kinds of event are skipped before the cast, which holds only for this one. The
        // text is value and frame count: entry 101, holding 0x1000 + 101, gives "0x1065/101".
        if (e->getEventId() != 209)
            continue;
        const auto& v = static_cast<const CValueEventExt&>(*e);
        events.push_back(Hex(v.getValue()) + "/" + std::to_string(v.getExtraValue()));
    }
    return events;
}

TEST(SohRxAps, EntriesAreReportedInOrderAcrossTheRingsWrap)
{
    // Every list opens with the bytes present at the start of the capture, K2 above K1: 0x22 and
    // 0x11 give 0x2211 at count 0. After that come the entries behind start up to and including
    // last, so the start entry itself is not reported. From 2045 to 1 these are 2046, 2047, 0 and
    // 1. An index of 0x0801 is 2049, which in a ring of 2048 is 1.
    const struct {
        const char* name;
        uint16_t start;
        uint16_t last;  // the index the module shows after the start
        std::vector<std::string> expected;
    } cases[] = {
        {"100 to 102", 100, 102, {"0x2211/0", "0x1065/101", "0x1066/102"}},
        {"2045 to 1 across the wrap", 2045, 1, {"0x2211/0", "0x17FE/2046", "0x17FF/2047", "0x1000/0", "0x1001/1"}},
        {"no change", 7, 7, {"0x2211/0"}},
        {"an index beyond the ring is taken within it", 2047, 0x0801, {"0x2211/0", "0x1000/0", "0x1001/1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each row keeps the ring, the read position and the log of one row out
        // of the next.
        CSohRxEngine engine;
        ASSERT_TRUE(engine.Receive(STM1, OPT));
        // K1 0x11 at 39, K2 0x22 at 42 of the STM-1 overhead.
        ASSERT_EQ(engine.Control("soh 0 stm1 39 0x11 0 0 0x22"), "ok");
        // Only entries around the tested ranges are written, as each takes a control command of
        // its own.
        for (uint32_t k = 0; k < 2048; k += 1)
            if (k <= 3 || k >= 2040 || (k >= 95 && k <= 110))
                Entry(engine, k, static_cast<uint16_t>(0x1000 + k));
        // The start index has to be seen by a pass before the capture begins. It then counts as
        // the position already reached, and only entries after it are new.
        ASSERT_EQ(engine.Control("aps 0 last " + std::to_string(c.start)), "ok");
        engine.Pass();
        engine.StartByteCapture();
        ASSERT_EQ(engine.Control("aps 0 last " + std::to_string(c.last)), "ok");
        engine.Pass();
        engine.StopByteCapture();
        EXPECT_EQ(ApsEvents(), c.expected);
    }
}

TEST(SohRxAps, NothingWrittenDuringMsAisIsReported)
{
    CSohRxEngine engine;
    ASSERT_TRUE(engine.Receive(STM1, OPT));
    for (uint32_t k = 0; k < 32; ++k)
        Entry(engine, k, static_cast<uint16_t>(0x1000 + k));
    // Index 10 becomes the starting position, so entries 11 and later are the ones the capture
    // could report.
    ASSERT_EQ(engine.Control("aps 0 last 10"), "ok");
    engine.Pass();
    engine.StartByteCapture();
    ASSERT_EQ(engine.Control(Poke(sohrxtest::kStm1Alarms, {0x08})), "ok");  // MS-AIS
    // Entries 11 to 20 arrive while MS-AIS is on. They must be dropped for good and not held back
    // until the alarm clears.
    ASSERT_EQ(engine.Control("aps 0 last 20"), "ok");
    engine.Pass(2);
    ASSERT_EQ(engine.Control(Poke(sohrxtest::kStm1Alarms, {0x00})), "ok");
    // Only entry 21 is new after the alarm. It is reported alone, as 0x1000 + 21 = 0x1015, which
    // shows that the read position kept moving during MS-AIS.
    ASSERT_EQ(engine.Control("aps 0 last 21"), "ok");
    engine.Pass();
    engine.StopByteCapture();
    // MS-AIS on the first tick: no time-0 event either.
    EXPECT_EQ(ApsEvents(), (std::vector<std::string>{"0x1015/21"}));
}

TEST(SohRxExecutables, RateCodesOfLineRateAndPort)
{
    // The port matters at STM-0 and STM-1, where the electrical and optical forms have different
    // codes. PDH gives 0 although a rate is set, and OTN gives the STM-16 code 6 even with the
    // rate at STM-1.
    const struct {
        int32_t line, rate, port;
        uint8_t code;
    } cases[] = {
        {PDH, STM1, EL, 0},  {SDH, STM0, EL, 1},  {SDH, STM0, OPT, 2},  {SDH, STM1, EL, 3},
        {SDH, STM1, OPT, 4}, {SDH, STM4, OPT, 5}, {SDH, STM16, OPT, 6}, {OTN, STM1, OPT, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + " " + std::to_string(c.rate) + " " + std::to_string(c.port));
        EXPECT_EQ(CSdhRateExecutable::RateCode(c.line, c.rate, c.port), c.code);
    }
    // Over the stand-in: the mode field (bits 4 to 6 of receive 0x001).
    CSohRxEngine engine;
    ASSERT_TRUE(engine.Receive(STM4, OPT));
    // The mark is taken after the first setup, so only writes caused by the change from code 5 to
    // code 3 are looked at.
    const uint64_t mark = engine.Generic().Mark();
    ASSERT_TRUE(engine.Receive(STM1, EL));
    const std::vector<std::string> writes = engine.Generic().Writes(mark, {sohrxtest::kRx + 0x001});
    ASSERT_FALSE(writes.empty());
    // The last write counts, as it decides what the register holds. The value starts at character
    // 7 of the text. Code 3 in bits 4 to 6 is 0x30, and the shift and mask bring it back while
    // ignoring the other bits.
    EXPECT_EQ((std::stoul(writes.back().substr(7), nullptr, 16) >> 4) & 7, 3u);
}

TEST(SohRxBuild, TwoInstancesBuildAndTearDown)
{
    CSohRxEngine engine(2);
    ASSERT_TRUE(engine.IsReady());
    EXPECT_NE(ppParamRxSdhRsTrace16[1], nullptr);
    // These are the last slots of the second instance: with 16 per instance at STM-16 the index is
    // 2 x 16 - 1 = 31, and with 4 at STM-4 it is 2 x 4 - 1 = 7. Tearing down happens when the
    // engine leaves scope.
    EXPECT_NE(ppSampleSdhSohStm16[31], nullptr);
    EXPECT_NE(ppResultSdhSohStm4[7], nullptr);
}

}  // namespace
