// Samples and the sample manager against the USB server stand-in: the two
// read transactions of a pass, the order of the answers, reference-counted
// registration, baselines (one batch for those of a write transaction) and
// the value kinds.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Executable.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/hw/RegisterPorts.h"
#include "engine/measure/Sample.h"
#include "engine/measure/SampleManager.h"
#include "engine/measure/tests/support/ManualTick.h"

namespace {

using measuretest::CManualTick;
using measuretest::kRxBase;
using usbsim::CLogEntry;
using usbsim::ELogOp;
using Bytes = std::vector<uint8_t>;

// Counts what the manager calls, and takes its one byte like a real sample.
class CRecordingSample : public CSample {
public:
    // The port is borrowed: the fixture's port list owns it and outlives the samples of a test
    // body.
    CRecordingSample(CSampleManager* manager, CPort8* port) : CSample(manager), m_pPort(port) {}
    // Registration calls this with true, for a sample to read its baseline itself; the manager's
    // baseline pass calls it with false, after the value has been gathered. Separate counters let
    // the tests tell the two apart.
    void Init(bool readNow) override { (readNow ? initNow : initGathered)++; }
    void Exit() override { exits++; }
    // PreRead asks for the byte and Gather takes the answer. Answers are taken in the order of the
    // requests, so each PreRead needs exactly one matching Gather or the samples behind it would
    // get the wrong bytes.
    void PreRead() override { m_pPort->PreRead(); }
    void Gather() override { value = m_pPort->Gather(); }
    void Sample() override { samples++; }

    int initNow = 0, initGathered = 0, exits = 0, samples = 0;
    uint8_t value = 0;

private:
    CPort8* m_pPort;
};

class CRecordingPreSample : public CPreSample {
public:
    // Differs from an ordinary sample in taking the manager by reference and in having no Exit to
    // record.
    CRecordingPreSample(CSampleManager& manager, CPort8* port) : CPreSample(manager), m_pPort(port) {}
    void PreRead() override { m_pPort->PreRead(); }
    void Gather() override { value = m_pPort->Gather(); }
    void Sample() override { samples++; }
    void Init(bool readNow) override { (readNow ? initNow : initGathered)++; }

    int initNow = 0, initGathered = 0, samples = 0;
    uint8_t value = 0;

private:
    CPort8* m_pPort;
};

// Lays a value out in bytes, lowest first, as the ports read it: le(0x1234, 2) gives 0x34, 0x12.
// Bits above the width are dropped.
Bytes le(uint32_t value, int width)
{
    Bytes bytes;
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return bytes;
}

template <typename F>
std::string captured(F f)
{
    // Empties stdio's buffer before the redirection, so that earlier output does not land in the
    // captured text. The second flush does the same for the output of the call before the capture
    // is read.
    fflush(stdout);
    ::testing::internal::CaptureStdout();
    f();
    fflush(stdout);
    return ::testing::internal::GetCapturedStdout();
}

class SampleManagerTest : public ::testing::Test {
protected:
    // A fatal failure here keeps googletest from running the test body against a rig that is not
    // ready.
    void SetUp() override { ASSERT_TRUE(rig.IsReady()); }

    CSampleManager* manager() { return &rig.Samples(); }

    // Creates a port on the rig's receive area and keeps it for the fixture's lifetime, so tests
    // can hand the raw pointer to samples without deleting it.
    template <typename P, typename... A>
    P* port(A... args)
    {
        P* p = new P(&rig.Rx(), args...);
        ports.emplace_back(p);
        return p;
    }

    // Sets read-plane bytes at an offset of the receive area.
    void poke(uint32_t offset, const Bytes& bytes)
    {
        // The assertion returns from this helper alone; the test is marked as failed but carries
        // on.
        ASSERT_TRUE(rig.Server().Module().SetRead(kRxBase + offset, bytes));
    }

    // Remembers the next sequence number of the log, so that whatever was logged before, such as
    // the baseline reads of a registration, stays out of the counts.
    void mark() { from = rig.Server().Log().NextSeq(); }

    // Reads logged since mark(), once the end of their batch has been decoded.
    std::vector<CLogEntry> reads()
    {
        auto& log = rig.Server().Log();
        std::vector<CLogEntry> result;
        for (const CLogEntry& e : log.Entries(from))
            if (e.op == ELogOp::Read)
                result.push_back(e);
        // With no reads there is no batch end to come, and waiting for one would run into the five
        // seconds and fail. Otherwise the search starts just behind the last read, so the end of
        // an earlier batch cannot satisfy it.
        if (!result.empty()) {
            const uint64_t last = result.back().seq;
            EXPECT_TRUE(log.WaitFor([](const CLogEntry& e) { return e.op == ELogOp::EndOfBatch; }, last + 1,
                                    std::chrono::seconds(5)));
        }
        return result;
    }

    // Batches of the reads since mark(), each counted when its end arrived.
    std::vector<uint32_t> batches(const std::vector<CLogEntry>& logged)
    {
        // Neighbouring reads of the same batch are merged: batch numbers 4, 4, 5 give 4, 5. The
        // size of the result is therefore the number of batches, as long as their reads are not
        // interleaved.
        std::vector<uint32_t> numbers;
        for (const CLogEntry& e : logged)
            if (numbers.empty() || numbers.back() != e.batch)
                numbers.push_back(e.batch);
        std::set<uint32_t> ended;
        // Goes through the log again instead of the passed entries, which hold reads and no batch
        // ends. Calling reads() first matters, since it waits for the last end.
        for (const CLogEntry& e : rig.Server().Log().Entries(from))
            if (e.op == ELogOp::EndOfBatch)
                ended.insert(e.batch);
        for (uint32_t b : numbers)
            EXPECT_EQ(ended.count(b), 1u) << "batch " << b << " not ended";
        return numbers;
    }

    // The order of these members matters: the ports refer to the rig's receive area, and being
    // declared later they are destroyed first.
    CManualTick rig;
    std::vector<std::unique_ptr<CPort>> ports;
    uint64_t from = 0;
};

// ---- The two read transactions

struct SBatchCase {
    const char* name;
    int preSamples;
    int samples;
    // Expected number of read batches: one for the pre-samples if there are any, plus one for the
    // samples and the tick number.
    size_t batches;
};

void PrintTo(const SBatchCase& c, std::ostream* os)
{
    *os << c.name;
}

class SampleManagerBatches : public SampleManagerTest, public ::testing::WithParamInterface<SBatchCase> {};

TEST_P(SampleManagerBatches, OnePassReadsEverySampleInItsBatchInGatherOrder)
{
    const SBatchCase& c = GetParam();
    // Far above the samples, which start at offset 0 and take one byte each. Even the largest
    // case, 3000 samples, ends at 0xBB7.
    const uint32_t preOffset = 0x3000;
    std::vector<std::unique_ptr<CRecordingPreSample>> pre;
    for (int i = 0; i < c.preSamples; ++i) {
        poke(preOffset + i, {static_cast<uint8_t>(0xC0 + i)});
        pre.emplace_back(new CRecordingPreSample(*manager(), port<CROPort8>(preOffset + i)));
        pre.back()->Register();
    }
    std::vector<std::unique_ptr<CUint8Sample>> samples;
    Bytes values;
    for (int i = 0; i < c.samples; ++i) {
        // Neighbouring samples get different bytes (3, 10, 17 and so on, wrapping at 256), and a
        // value returns only after 256 samples, so an answer taken by the wrong neighbour shows
        // up.
        values.push_back(static_cast<uint8_t>(i * 7 + 3));
        samples.emplace_back(new CUint8Sample(manager(), port<CROPort8>(i)));
        samples.back()->Register();
    }
    // Set after the registrations, so the expected values have to come from the pass itself and
    // not from anything read while registering.
    poke(0, values);

    mark();
    manager()->Sample();
    const std::vector<CLogEntry> logged = reads();

    EXPECT_EQ(batches(logged).size(), c.batches);
    // The extra read is the tick number: 2 pre-samples and 300 samples make 303. The assertion
    // also guards the indexing below.
    ASSERT_EQ(logged.size(), static_cast<size_t>(c.preSamples + c.samples + 1));
    size_t k = 0;
    for (int i = 0; i < c.preSamples; ++i, ++k) {
        EXPECT_EQ(logged[k].address, kRxBase + preOffset + i);
        // The pre-samples are compared with the batch of the first read and the samples with that
        // of the last. Together with the number of batches this places each group in its own
        // transaction.
        EXPECT_EQ(logged[k].batch, logged.front().batch);
        EXPECT_EQ(pre[i]->value, 0xC0 + i);
        EXPECT_EQ(pre[i]->samples, 1);
    }
    for (int i = 0; i < c.samples; ++i, ++k) {
        // Assertions instead of expectations, so that one shifted answer stops the loop and does
        // not report thousands of samples behind it.
        ASSERT_EQ(logged[k].address, kRxBase + i) << "read " << k;
        EXPECT_EQ(logged[k].batch, logged.back().batch);
        ASSERT_EQ(samples[i]->Read(), values[i]) << "sample " << i;
    }
    // The tick number closes the second batch.
    EXPECT_EQ(logged.back().address, 0x0000);
}

// The last two cases show which batch depends on what: without pre-samples the first is not sent,
// while the second goes out even with no sample at all, carrying the tick number alone.
INSTANTIATE_TEST_SUITE_P(Counts, SampleManagerBatches,
                         ::testing::Values(SBatchCase{"OneOfEach", 1, 1, 2}, SBatchCase{"Hundreds", 2, 300, 2},
                                           SBatchCase{"Thousands", 1, 3000, 2},
                                           SBatchCase{"NoPreSampleSendsNoFirstBatch", 0, 50, 1},
                                           SBatchCase{"NothingRegisteredReadsTheTick", 0, 0, 1}),
                         [](const ::testing::TestParamInfo<SBatchCase>& info) { return info.param.name; });

TEST_F(SampleManagerTest, MixedKindsTakeExactlyTheirOwnAnswers)
{
    CUint16Sample word(manager(), port<CROPort16>(0x10));
    // The flag is true when the byte under mask 0x0F equals 0x05: 0xA5 gives 5 and is true, 0xA4
    // gives 4 and is false.
    CBoolUint8Sample flag(manager(), port<CROPort8>(0x20), 0x0F, 0x05);
    // The mask removes the top byte, so 0x12345678 reads as 0x345678.
    CUint32Sample masked(manager(), port<CROPort32>(0x30), 0x00FFFFFF);
    CUint8ArraySample trace(manager(), port<CRWPort8Array>(0x40, 5), 5);
    CUint8CountSample count8(manager(), port<CROPort8>(0x50));
    CUint16CountSample count16(manager(), port<CROPort16>(0x52));
    CUint32CountSample count32(manager(), port<CROPort32>(0x54));
    CUint8Sample byte(manager(), port<CROPort8>(0x60));
    poke(0x10, le(0xBEEF, 2));
    poke(0x20, {0xA5});
    poke(0x30, le(0x12345678, 4));
    poke(0x40, {1, 2, 3, 4, 5});
    poke(0x50, {0x7F});
    poke(0x52, le(0x1234, 2));
    poke(0x54, le(0xDEADBEEF, 4));
    poke(0x60, {0x42});
    // Widths of one, two, four and five bytes are registered in turn, so a sample that took one
    // byte too many or too few would spoil the values of those behind it.
    for (CSample* s : std::vector<CSample*>{&word, &flag, &masked, &trace, &count8, &count16, &count32, &byte})
        s->Register();

    mark();
    manager()->Sample();
    const std::vector<CLogEntry> logged = reads();

    EXPECT_EQ(batches(logged).size(), 1u);
    // The log has one entry a byte. The eight samples make 20 in the order of registration, and
    // the tick adds the last.
    EXPECT_EQ(logged.size(), 2u + 1 + 4 + 5 + 1 + 2 + 4 + 1 + 1);
    EXPECT_EQ(word.Read(), 0xBEEF);
    EXPECT_TRUE(flag.Read());
    EXPECT_EQ(masked.Read(), 0x345678u);
    uint8_t copy[5] = {};
    EXPECT_EQ(trace.Read(copy, 0, 5), 5u);
    EXPECT_EQ(Bytes(copy, copy + 5), (Bytes{1, 2, 3, 4, 5}));
    EXPECT_EQ(count8.Read(), 0x7Fu);
    EXPECT_EQ(count16.Read(), 0x1234u);
    EXPECT_EQ(count32.Read(), 0xDEADBEEFu);
    EXPECT_EQ(byte.Read(), 0x42);

    poke(0x20, {0xA4});
    manager()->Sample();
    EXPECT_FALSE(flag.Read());
}

// ---- Registration

TEST_F(SampleManagerTest, SharedSampleIsInTheListOnceUntilTheLastUnregistration)
{
    CRecordingSample sample(manager(), port<CROPort8>(0x100));
    // An unregistration at count 0 is ignored and does not go negative; otherwise the first
    // Register below would not bring the sample into the list.
    sample.Unregister();  // count 0: nothing
    EXPECT_EQ(sample.exits, 0);

    sample.Register();
    // Raises the count only. The sample is initialised once, on the way from 0 to 1, and a pass
    // still samples it once.
    sample.Register();
    EXPECT_EQ(sample.initNow, 1);
    mark();
    manager()->Sample();
    EXPECT_EQ(sample.samples, 1);
    EXPECT_EQ(reads().size(), 2u);  // the sample once, and the tick

    // One registration is left, so passes go on sampling it and Exit is not called yet.
    sample.Unregister();
    manager()->Sample();
    EXPECT_EQ(sample.samples, 2);
    EXPECT_EQ(sample.exits, 0);

    sample.Unregister();
    EXPECT_EQ(sample.exits, 1);
    manager()->Sample();
    EXPECT_EQ(sample.samples, 2);

    // Again a surplus call, with no second Exit. Because the count stayed at 0, the next Register
    // counts as a first one and initialises the sample anew.
    sample.Unregister();
    EXPECT_EQ(sample.exits, 1);
    sample.Register();
    EXPECT_EQ(sample.initNow, 2);
}

TEST_F(SampleManagerTest, PreSampleCountsRegistrationsWithoutInitOrExit)
{
    CRecordingPreSample pre(*manager(), port<CROPort8>(0x110));
    pre.Register();
    pre.Register();
    // Neither kind of initialisation happens on registering a pre-sample; it receives one in the
    // manager's baseline pass, as the next test but one shows.
    EXPECT_EQ(pre.initNow + pre.initGathered, 0);
    manager()->Sample();
    EXPECT_EQ(pre.samples, 1);
    pre.Unregister();
    manager()->Sample();
    EXPECT_EQ(pre.samples, 2);
    pre.Unregister();
    // One unregistration more than registrations, which must do no harm.
    pre.Unregister();
    manager()->Sample();
    EXPECT_EQ(pre.samples, 2);
}

TEST_F(SampleManagerTest, SampleDeletedWhileRegisteredLeavesTheList)
{
    CUint8Sample kept(manager(), port<CROPort8>(0x120));
    kept.Register();
    {
        CUint8Sample gone(manager(), port<CROPort8>(0x121));
        gone.Register();
        // Its read would have formed a batch of its own in front, so the two reads counted below
        // rule out leftovers in both lists.
        CRecordingPreSample preGone(*manager(), port<CROPort8>(0x122));
        preGone.Register();
    }
    mark();
    manager()->Sample();
    const std::vector<CLogEntry> logged = reads();
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].address, kRxBase + 0x120);
}

// ---- Baselines

TEST_F(SampleManagerTest, InitRebaselinesWithTheGatheredValuesAndReadsTheTick)
{
    CUint16NRCountSample counter(manager(), port<CROPort16>(0x200), 0xFFFF);
    CRecordingSample recorder(manager(), port<CROPort8>(0x210));
    CRecordingPreSample pre(*manager(), port<CROPort8>(0x211));
    poke(0x200, le(100, 2));
    // Registration reads the baseline, 100, which is why the register is set before it. The next
    // pass finds 150 and reports 50.
    counter.Register();
    recorder.Register();
    pre.Register();

    poke(0x200, le(150, 2));
    manager()->Sample();
    EXPECT_EQ(counter.Read(), 50u);

    rig.Server().Step(7);
    poke(0x200, le(400, 2));
    // Takes 400 as the new baseline without reporting the 250 events since the last pass. The
    // following reading of 420 then counts 20.
    manager()->Init();
    EXPECT_EQ(manager()->getCurrentTick(), 7);
    EXPECT_EQ(recorder.initGathered, 1);
    EXPECT_EQ(pre.initGathered, 1);
    EXPECT_EQ(recorder.samples, 1);  // Init instead of Sample
    EXPECT_EQ(pre.samples, 1);

    poke(0x200, le(420, 2));
    manager()->Sample();
    EXPECT_EQ(counter.Read(), 20u);
    // Still 7, because the server was not stepped in between; the number comes from the server and
    // does not count passes.
    EXPECT_EQ(manager()->getCurrentTick(), 7);
}

// ---- NR counts

struct SNrCase {
    // Each row gives the register at registration, the register at the next pass and the events
    // expected between them, taken within the mask.
    const char* name;
    int width;
    uint32_t mask;
    uint32_t atRegistration;
    uint32_t next;
    uint32_t delta;
};

void PrintTo(const SNrCase& c, std::ostream* os)
{
    *os << c.name;
}

class SampleManagerNrCounts : public SampleManagerTest, public ::testing::WithParamInterface<SNrCase> {};

TEST_P(SampleManagerNrCounts, DeltaSinceThePreviousReading)
{
    const SNrCase& c = GetParam();
    // Held through the common base, so that one test body can read counters of all three widths.
    std::unique_ptr<CCountSample> sample;
    if (c.width == 1)
        sample.reset(new CUint8NRCountSample(manager(), port<CROPort8>(0x300), c.mask));
    else if (c.width == 2)
        sample.reset(new CUint16NRCountSample(manager(), port<CROPort16>(0x300), c.mask));
    else
        sample.reset(new CUint32NRCountSample(manager(), port<CROPort32>(0x300), c.mask));
    // Must come before Register, which takes its baseline from this value.
    poke(0x300, le(c.atRegistration, c.width));
    sample->Register();

    poke(0x300, le(c.next, c.width));
    manager()->Sample();
    EXPECT_EQ(sample->Read(), c.delta);
    // Each pass makes its reading the next baseline, so a second pass over an unchanged register
    // counts nothing.
    manager()->Sample();
    EXPECT_EQ(sample->Read(), 0u);
}

// The wrap cases run past the top of the mask: from 250 to 4 in eight bits is 6 up to 256 and 4
// more, 10 in all. With bits above the mask, 0xFF000005 and 0xAB000010 reduce to 5 and 0x10, a
// difference of 0x0B.
INSTANTIATE_TEST_SUITE_P(
    Counters, SampleManagerNrCounts,
    ::testing::Values(SNrCase{"Wrap18Bit", 4, 0x3FFFF, 0x3FFF0, 0x10, 0x20},
                      SNrCase{"RegisteredAt500CountsOnlyLaterEvents", 2, 0xFFFF, 500, 510, 10},
                      SNrCase{"Wrap8Bit", 1, 0xFF, 250, 4, 10}, SNrCase{"Wrap16Bit", 2, 0xFFFF, 0xFFFE, 1, 3},
                      SNrCase{"Wrap32BitFullMask", 4, 0xFFFFFFFF, 0xFFFFFFF0, 0x10, 0x20},
                      SNrCase{"BitsAboveTheMaskIgnored", 4, 0x3FFFFF, 0xFF000005, 0xAB000010, 0x0B},
                      SNrCase{"Unchanged", 4, 0xFFFFFF, 1234, 1234, 0}),
    [](const ::testing::TestParamInfo<SNrCase>& info) { return info.param.name; });

// ---- Bool kinds

TEST_F(SampleManagerTest, DiffSampleReportsChangesOfTheMaskedByte)
{
    CBoolDiffSample diff(manager(), port<CROPort8>(0x400), 0x0F);
    poke(0x400, {0x05});
    diff.Register();  // baseline read now: no change on the first pass
    // Each step is compared with the one before, so their order matters. After 0x03, 0x13 is no
    // change because the mask drops its upper half, while 0x1F changes the lower half from 3 to
    // 15.
    struct {
        uint8_t byte;
        bool changed;
    } steps[] = {{0x05, false}, {0x03, true}, {0x03, false}, {0x13, false}, {0x1F, true}};
    for (const auto& s : steps) {
        poke(0x400, {s.byte});
        manager()->Sample();
        EXPECT_EQ(diff.Read(), s.changed) << "byte " << int(s.byte);
    }
}

class SampleManagerCompare : public SampleManagerTest {
protected:
    void SetUp() override
    {
        SampleManagerTest::SetUp();
        // Sixteen different bytes, 0x30 to 0x5D, so that every rotation gives a different trace
        // and a match cannot arise from repeated values.
        for (uint8_t i = 0; i < 16; ++i)
            pattern.push_back(static_cast<uint8_t>(0x30 + 3 * i));
        // The port spans 64 bytes, which is the limit for the expected length; the pattern uses 16
        // of them.
        sample.reset(new CBoolArrayCompareSample(manager(), port<CRWPort8Array>(0x500, 64)));
        ASSERT_TRUE(sample->SetExpected(pattern.data(), 16));
        sample->Register();
    }
    // The sample is still registered at this point; deleting it takes it off the manager's list
    // while the rig is alive.
    void TearDown() override { sample.reset(); }

    // Starts the pattern at byte r and appends what was in front: rotated(5) is bytes 5 to 15,
    // then 0 to 4. r must not exceed the pattern's length.
    Bytes rotated(size_t r) const
    {
        Bytes b(pattern.begin() + r, pattern.end());
        b.insert(b.end(), pattern.begin(), pattern.begin() + r);
        return b;
    }
    // Runs a whole pass over the given trace. True means that no rotation of the expected pattern
    // fits.
    bool mismatchFor(const Bytes& trace)
    {
        poke(0x500, trace);
        manager()->Sample();
        return sample->Read();
    }

    Bytes pattern;
    std::unique_ptr<CBoolArrayCompareSample> sample;
};

TEST_F(SampleManagerCompare, TraceMatchesAtAnyRotation)
{
    EXPECT_FALSE(mismatchFor(rotated(5)));
    EXPECT_FALSE(mismatchFor(rotated(5)));
    EXPECT_FALSE(mismatchFor(pattern));
    Bytes wrong = rotated(5);
    // A single flipped bit is enough for a mismatch. The rotation checked after it matches again,
    // so neither a mismatch nor an earlier rotation sticks.
    wrong[9] ^= 0x01;
    EXPECT_TRUE(mismatchFor(wrong));
    EXPECT_FALSE(mismatchFor(rotated(15)));
}

TEST_F(SampleManagerCompare, NewLengthReplacesTheBufferForTheNextPass)
{
    const Bytes shortPattern = {0xAA, 0xBB, 0xCC, 0xDD};
    ASSERT_TRUE(sample->SetExpected(shortPattern.data(), 4));
    mark();
    // The first four bytes are the new pattern rotated by two. The two zeros behind them lie
    // beyond the new length and are not read, as the count of four reads and the tick confirms.
    EXPECT_FALSE(mismatchFor({0xCC, 0xDD, 0xAA, 0xBB, 0x00, 0x00}));
    EXPECT_EQ(reads().size(), 4u + 1);
    EXPECT_TRUE(mismatchFor({0xCC, 0xDD, 0xAB, 0xBB}));
}

TEST_F(SampleManagerCompare, BadLengthIsRefusedAndChangesNothing)
{
    // One byte more than the port holds, so the refused length of 65 still describes a real
    // buffer.
    const Bytes big(65, 0x11);
    EXPECT_FALSE(sample->SetExpected(big.data(), 0));
    EXPECT_FALSE(sample->SetExpected(big.data(), 65));
    EXPECT_FALSE(sample->SetExpected(nullptr, 4));
    mark();
    // The old pattern and its length of 16 are still in force after the three refusals.
    EXPECT_FALSE(mismatchFor(rotated(3)));
    EXPECT_EQ(reads().size(), 16u + 1);
}

// ---- Byte arrays

TEST_F(SampleManagerTest, ArrayReadsStayInsideTheBuffer)
{
    CUint8ArraySample trace(manager(), port<CRWPort8Array>(0x600, 4), 4);
    // A fifth byte is set behind the four the sample covers; it must not turn up in any read.
    poke(0x600, {9, 8, 7, 6, 5});
    trace.Register();
    manager()->Sample();
    EXPECT_EQ(trace.Read(3), 6);
    EXPECT_EQ(trace.Read(4), 0);
    uint8_t copy[6] = {0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
    // Asks for six bytes from index 2 where two are left. The call returns 2, and the 0xEE filling
    // shows that the rest of the destination was not touched.
    EXPECT_EQ(trace.Read(copy, 2, 6), 2u);
    EXPECT_EQ(Bytes(copy, copy + 6), (Bytes{7, 6, 0xEE, 0xEE, 0xEE, 0xEE}));
    // A start just past the end copies nothing and returns 0.
    EXPECT_EQ(trace.Read(copy, 4, 1), 0u);
}

// ---- Bench variants

TEST_F(SampleManagerTest, BenchVariantsPrintWhatTheyRead)
{
    CBoolUint8SampleTest flag(manager(), port<CROPort8>(0x700), 0x0F, 0x05);
    CUint16NRCountSampleTest count16(manager(), port<CROPort16>(0x702), 0xFFFF);
    CUint32NRCountSampleTest count32(manager(), port<CROPort32>(0x704), 0x3FFFF);
    poke(0x700, {0xA5});
    poke(0x702, le(0x1234, 2));
    poke(0x704, le(0x10, 4));
    flag.Register();
    count16.Register();
    count32.Register();
    // Changed after registration, so the counter's baseline is 0x10 and the pass reports 0x30 -
    // 0x10 = 0x20.
    poke(0x704, le(0x30, 4));
    // Only the pass is captured, not the registrations. The lines come in the order in which the
    // samples were registered, and the 16-bit counter prints its reading without a result.
    const std::string out = captured([&] { manager()->Sample(); });
    EXPECT_EQ(out, "nRead=0xA5 Result 1\nnRead=0x1234\nnRead=0x30 result=0x20\n");
    EXPECT_TRUE(flag.Read());
    EXPECT_EQ(count32.Read(), 0x20u);
}

// ---- Baselines of a write transaction

// Switches counters on and off as an evaluation's executable does: each
// Execute writes a register, registers the counters the switch reads true and
// unregisters those it reads false, and notes how many samples the manager
// lists meanwhile.
class CSwitchingExecutable : public CExecutable {
public:
    CSwitchingExecutable(CBoolParameter* on, CSampleManager* manager, CPort8* control)
        : m_pOn(on), m_pManager(manager), m_pControl(control)
    {
        // Makes the parameter manager run this executable when the parameter changes. The
        // destructor takes it back, so the parameter has to outlive the executable.
        m_pOn->Register(this);
    }
    ~CSwitchingExecutable() override { m_pOn->Unregister(this); }
    bool Execute() override
    {
        // Written before any sample is registered, so the test can check that the write goes out
        // ahead of the baseline reads.
        m_pControl->Write(static_cast<uint8_t>(m_pOn->Read(0) ? 1 : 0));
        for (CSample* sample : samples)
            m_pOn->Read(0) ? sample->Register() : sample->Unregister();
        for (CSample* sample : leaving) {
            sample->Register();
            sample->Unregister();
        }
        // Taken while the transaction is still open. With the managers linked the new samples are
        // not listed yet; unlinked they already are.
        listedDuring = m_pManager->getSampleList().size();
        return true;
    }

    std::vector<CSample*> samples;
    std::vector<CSample*> leaving;  // joined and left in the same transaction
    size_t listedDuring = 0;

private:
    CBoolParameter* m_pOn;
    CSampleManager* m_pManager;
    CPort8* m_pControl;
};

class SampleManagerTransactions : public SampleManagerTest {
protected:
    // Both directions are needed: the sample manager learns whose transactions to wait for, and
    // the parameter manager hands its batches to the sample manager, which can then add the
    // baseline reads before the end.
    void Link()
    {
        manager()->EndBatchesOf(&params);
        params.SetBatchSender(manager());
    }

    // Takes a transaction through its steps: open, write, vote, then either Execute or, if the
    // vote refuses, Recover. One of the two has to follow, or the transaction would stay open.
    bool Switch(bool value)
    {
        params.StartWrite(0);
        on.Write(value, 0);
        if (!params.Vote(0)) {
            params.Recover(0);
            return false;
        }
        params.Execute(0);
        return true;
    }

    // Declared before the parameter, which is constructed with its address and must be destroyed
    // first.
    CParamManager params{nullptr, nullptr};
    CBoolParameter on{&params, "ON", nullptr, false};
};

struct STransactionCase {
    const char* name;
    bool linked;         // the manager ends the parameter manager's batches
    bool inTransaction;  // registered by an executable, else directly
    size_t reads;        // byte reads: two a 16-bit counter
    size_t readBatches;
};

void PrintTo(const STransactionCase& c, std::ostream* os)
{
    *os << c.name;
}

class SampleManagerBaselines : public SampleManagerTransactions,
                               public ::testing::WithParamInterface<STransactionCase> {};

TEST_P(SampleManagerBaselines, CountersRegisteredInATransactionShareOneBatchAtItsEnd)
{
    const STransactionCase& c = GetParam();
    // Unlinked, the parameter manager sends through the USB connection directly, so the sample
    // manager does not learn when a transaction ends and reads each baseline at once.
    if (c.linked)
        Link();
    else
        params.SetBatchSender(&rig.Usb());
    CWOPort8* control = port<CWOPort8>(0x2F0, static_cast<uint8_t>(0));
    CSwitchingExecutable exe(&on, manager(), control);
    std::vector<std::unique_ptr<CUint16NRCountSample>> counters;
    for (uint32_t i = 0; i < 5; ++i) {
        poke(0x300 + 2 * i, le(500 + i, 2));
        counters.emplace_back(new CUint16NRCountSample(manager(), port<CROPort16>(0x300 + 2 * i), 0xFFFF));
        exe.samples.push_back(counters.back().get());
    }
    // Registered and unregistered inside Execute. Linked, it has left before its baseline is due
    // and costs nothing; unlinked, it adds a batch of two byte reads.
    CUint16NRCountSample passing(manager(), port<CROPort16>(0x310), 0xFFFF);
    exe.leaving.push_back(&passing);

    mark();
    if (c.inTransaction) {
        ASSERT_TRUE(Switch(true));
        EXPECT_EQ(exe.listedDuring, c.linked ? 0u : 5u) << "listed before their baselines";
    } else {
        for (auto& counter : counters)
            counter->Register();
    }
    const std::vector<CLogEntry> logged = reads();
    EXPECT_EQ(logged.size(), c.reads);
    EXPECT_EQ(batches(logged).size(), c.readBatches);
    EXPECT_EQ(manager()->getSampleList().size(), 5u);
    if (c.linked && c.inTransaction) {
        // The transaction's write went out first, in the same batch.
        std::vector<CLogEntry> writes;
        for (const CLogEntry& e : rig.Server().Log().Entries(from))
            if (e.op == ELogOp::Write)
                writes.push_back(e);
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].batch, logged.front().batch);
        // The switch must reach the hardware before the baselines are read, so that these describe
        // the counters after the switch.
        EXPECT_LT(writes[0].seq, logged.front().seq);
    }

    // The baselines are those of the transaction: later events count.
    for (uint32_t i = 0; i < 5; ++i)
        poke(0x300 + 2 * i, le(510 + 2 * i, 2));
    // Counter i started at 500 + i and now stands at 510 + 2i, so it reports 10 + i. The different
    // results would expose baselines assigned to the wrong counter.
    manager()->Sample();
    for (uint32_t i = 0; i < 5; ++i)
        EXPECT_EQ(counters[i]->Read(), 10 + i) << "counter " << i;

    if (c.inTransaction) {
        ASSERT_TRUE(Switch(false));
        EXPECT_TRUE(manager()->getSampleList().empty());
    }
}

// Five counters of two bytes make 10 reads, in one batch at the end of a linked transaction or in
// five when registered directly. Unlinked, the passing counter raises this to 12 reads in 6
// batches.
INSTANTIATE_TEST_SUITE_P(Cases, SampleManagerBaselines,
                         // Linked, the counter that joined and left in the transaction is never read.
                         ::testing::Values(STransactionCase{"LinkedTransaction", true, true, 10, 1},
                                           STransactionCase{"LinkedOutsideATransaction", true, false, 10, 5},
                                           STransactionCase{"UnlinkedTransaction", false, true, 12, 6}),
                         [](const ::testing::TestParamInfo<STransactionCase>& info) { return info.param.name; });

// A pass never samples a counter without its baseline: one still waiting
// (its transaction not ended yet) gets it first, and a baseline pass takes
// it with every other sample.
TEST_F(SampleManagerTransactions, PassesTakeBaselinesStillWaiting)
{
    Link();
    CUint16NRCountSample early(manager(), port<CROPort16>(0x320), 0xFFFF);
    CUint16NRCountSample atInit(manager(), port<CROPort16>(0x322), 0xFFFF);
    poke(0x320, le(100, 2));
    poke(0x322, le(200, 2));
    // The transaction is left open on purpose, so that registrations have to wait for their
    // baselines.
    params.StartWrite(0);
    early.Register();
    EXPECT_TRUE(manager()->getSampleList().empty());
    // This pass first takes the baseline of 100 and then samples the same value, hence 0. From
    // then on the counter works normally, although the transaction has not ended: 107 gives 7.
    manager()->Sample();
    EXPECT_EQ(early.Read(), 0u);
    poke(0x320, le(107, 2));
    manager()->Sample();
    EXPECT_EQ(early.Read(), 7u);

    atInit.Register();
    // The register moves from 200 to 230 while the counter is waiting. The later result of 3 for
    // 233 shows that the baseline was read in Init and not at registration.
    poke(0x322, le(230, 2));
    manager()->Init();
    EXPECT_EQ(manager()->getSampleList().size(), 2u);
    poke(0x322, le(233, 2));
    manager()->Sample();
    EXPECT_EQ(atInit.Read(), 3u) << "counted from the baseline pass";
    params.Recover(0);

    // Nothing is left waiting for the end of that transaction.
    mark();
    // Had a baseline been left waiting, this would send its read. An empty log shows that the
    // passes above removed both counters from the waiting ones.
    manager()->SendNow();
    EXPECT_TRUE(reads().empty());
}

// ---- A failed link

TEST_F(SampleManagerTest, PassOverADeadLinkCompletesWithZeros)
{
    CUint8Sample byte(manager(), port<CROPort8>(0x800));
    CUint32NRCountSample counter(manager(), port<CROPort32>(0x804), 0xFFFFFF);
    poke(0x800, {0x42});
    poke(0x804, le(5, 4));
    byte.Register();
    counter.Register();
    rig.Server().Step(3);
    // A pass over the live link first gives 0x42 and tick 3, so the zeros below must come from the
    // lost link and not from values that were never set.
    manager()->Sample();
    EXPECT_EQ(byte.Read(), 0x42);
    EXPECT_EQ(manager()->getCurrentTick(), 3);

    ASSERT_TRUE(rig.Server().Drop());
    manager()->Sample();
    // Both passes have to return although no answers can arrive; the values and the tick then read
    // 0 instead of keeping their last readings.
    manager()->Sample();
    EXPECT_FALSE(rig.Usb().IsConnected());
    EXPECT_EQ(byte.Read(), 0);
    EXPECT_EQ(manager()->getCurrentTick(), 0);
    // A baseline pass over the dead link must return too. Nothing is checked after it; reaching
    // the end of the test is the check.
    manager()->Init();
}

}  // namespace
