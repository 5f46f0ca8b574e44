// The tributary scan page over the whole engine: the tributaries and their
// numbers in both namings and at every rate; a scan over a fault table that
// an executable of the test applies to the receive results at each committed
// re-tuning (recorded at the first faulty check or after 5.5 s clean, the
// first condition in order, traces and labels); the selection before the scan back at the end, on Stop and on
// deletion; a refused re-tuning; paging; taps and the details box; a whole
// scan counted free of allocations once one has run.
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/Executable.h"
#include "engine/core/Parameter.h"
#include "engine/core/Registration.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CHorizSpinBox.h"
#include "gui/framework/CMainFrame.h"
#include "module-ui/tools/sdh/CTribDetailsBox.h"
#include "module-ui/tools/sdh/CTribScanPage.h"
#include "module-ui/tools/sdh/TribNumbers.h"
#include "module-ui/tools/sdh/tests/support/AllocationCount.h"
#include "module-ui/tools/sdh/tests/support/SdhToolsTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace sdhtoolstest;
using namespace blocktest::values;

namespace {

// The conditions a tributary of the fault table can show, in the order the
// report takes them.
enum EFault { kLomSuppressed, kLom, kAis, kLop, kTim, kUneq, kPlm, kRfi, kRdi, kLss, kBip, kRei, kBit };

// Both LOM entries share one result; Follow tells them apart by the suppressed state it sets. kBit
// has no case of its own and takes the default, so a new condition needs a case here or it would
// act on the bit error result.
CBoolResult* resultOf(EFault f)
{
    switch (f) {
    case kLomSuppressed:
    case kLom: return ppResultSdhTuLomCur[0];
    case kAis: return ppResultSdhTuAisCur[0];
    case kLop: return ppResultSdhTuLopCur[0];
    case kTim: return ppResultSdhLpTimCur[0];
    case kUneq: return ppResultSdhLpUneqCur[0];
    case kPlm: return ppResultSdhLpPlmCur[0];
    case kRfi: return ppResultSdhLpRfiCur[0];
    case kRdi: return ppResultSdhLpRdiCur[0];
    case kLss: return ppResultLssCur[0];
    case kBip: return ppResultSdhLpBipErrCur[0];
    case kRei: return ppResultSdhLpReiErrCur[0];
    default: return ppResultBitCur[0];
    }
}

// One tributary's state. The defaults describe a tributary without faults whose trace and label
// are both not valid, so an entry has to name everything it wants shown.
struct SEntry {
    std::set<EFault> faults;
    std::string trace;  // empty: the trace result is not valid
    int v5 = -1;        // -1: the POH result is not valid
};

// The receive results of the tributary the channel registers select.
class CFaultTable {
public:
    // The tributaries per TUG-2 follow from the type: 3 for TU-12, 4 for TU-11. Selected uses that
    // number as the stride of its index.
    CFaultTable(bool sonet, bool tu12, bool au3) : m_bSonet(sonet), m_nTpg(tu12 ? 3 : 4), m_bTu12(tu12), m_bAu3(au3) {}
    // Keyed by the index from 0 in scan order, the same index that getRecord takes.
    std::map<int, SEntry> entries;
    // Stands for every tributary without an entry. Its V5 byte 0x04 gives label (0x04 >> 1) & 7 =
    // 2. Tests that want a fault everywhere replace this entry instead of filling the map.
    SEntry clean{{}, "clean trace", 0x04};

    // The selected tributary, from the registers (groups of three TUG-3s).
    int Selected(int groups) const
    {
        const int tu = (m_bTu12 ? ppParamRxTu12Chan : ppParamRxTu11Chan)[0]->Read(0);
        const int tug2 = ppParamRxTug2Chan[0]->Read(0);
        // SONET numbers its STS channels straight through, so there is no TUG-3 term: STS 2, group
        // 3, tributary 1 gives 21 + 6 + 0 = 27, the same index as SDH 1.2.3.1.
        if (m_bSonet)
            return (ppParamRxStsChan[0]->Read(0) - 1) * 7 * m_nTpg + (tug2 - 1) * m_nTpg + tu - 1;
        // Stays 1 when neither the STM-16 nor the STM-4 flag is set, since there is then no
        // channel register to take into account.
        int channel = 1;
        if (ppParamRxSdhStm16[0]->Read(0))
            channel = ppParamRxStm16Chan[0]->Read(0);
        else if (ppParamRxSdhStm4[0]->Read(0))
            channel = ppParamRxStm4Chan[0]->Read(0);
        // The TUG-3 number sits in a different register under AU-3 than under AU-4; reading the
        // other one would give a position the scan does not move.
        const int tug3 = (m_bAu3 ? ppParamRxTug3ChanHp : ppParamRxTug3ChanLp)[0]->Read(0);
        return ((channel - 1) * groups + tug3 - 1) * 7 * m_nTpg + (tug2 - 1) * m_nTpg + tu - 1;
    }
    // Makes the receive results those of the selected tributary. Everything is written on each
    // call, absent faults included, because the results still hold what the tributary before left
    // in them.
    void Follow(int groups) const
    {
        const auto it = entries.find(Selected(groups));
        const SEntry& e = it == entries.end() ? clean : it->second;
        // kLomSuppressed is missing from this list because it shares its result with kLom: writing
        // it here as well would overwrite the state of the real LOM. It is applied after the loop.
        for (EFault f : {kLom, kAis, kLop, kTim, kUneq, kPlm, kRfi, kRdi, kLss, kBip, kRei, kBit}) {
            CBoolResult* r = resultOf(f);
            r->Write(e.faults.count(f) > 0, 0);
            r->Validate(0);
        }
        ppResultSdhTuLomCur[0]->WriteSuppressed(e.faults.count(kLomSuppressed) > 0, 0);
        CUint8ArrayResult* trace = ppResultSdhLpTrace[0];
        if (e.trace.empty()) {
            trace->Invalidate(0);
        } else {
            // Writes the full trace length with zeros after the text, so a short trace does not
            // end in the tail of a longer one shown before.
            for (uint32_t k = 0; k < kLpTraceBytes; ++k)
                trace->Write(k, k < e.trace.size() ? static_cast<uint8_t>(e.trace[k]) : 0, 0);
            trace->Validate(0);
        }
        if (e.v5 < 0) {
            ppResultSdhLpPoh[0]->Invalidate(0);
        } else {
            ppResultSdhLpPoh[0]->Write(0, static_cast<uint8_t>(e.v5), 0);
            ppResultSdhLpPoh[0]->Validate(0);
        }
    }

private:
    bool m_bSonet;
    int m_nTpg;
    bool m_bTu12;
    bool m_bAu3;
};

// The receiver as the module is: each committed re-tuning makes the results
// those of the tributary now selected (last in the transaction).
class CFollowExec : public CExecutable {
public:
    // Registered on all eight channel parameters, so one executable serves SDH and SONET at every
    // rate. The table is applied once here as well, since the tributary already selected may see
    // no re-tuning before the first step.
    CFollowExec(const CFaultTable& table, int groups)
        : m_table(table), m_nGroups(groups),
          m_registration(this,
                         {ppParamRxStsChan[0], ppParamRxStm4Chan[0], ppParamRxStm16Chan[0], ppParamRxTug3ChanHp[0],
                          ppParamRxTug3ChanLp[0], ppParamRxTug2Chan[0], ppParamRxTu12Chan[0], ppParamRxTu11Chan[0]})
    {
        setName("CFollowExec");
        setPriority(EXEC_PRIORITY_4);
        m_table.Follow(m_nGroups);
    }
    bool Execute() override
    {
        m_table.Follow(m_nGroups);
        return true;
    }

private:
    // A reference, not a copy: the table must outlive this object, and a change to it shows at the
    // next re-tuning.
    const CFaultTable& m_table;
    int m_nGroups;
    // The last member, so it is destroyed first, while the table reference and the group count
    // still exist.
    CRegistration m_registration;
};

class TribScan : public SdhTools {
protected:
    // A kLomSuppressed entry leaves the LOM result suppressed when the scan stops on it, so the
    // state is taken back before the base class tears down.
    void TearDown() override
    {
        ppResultSdhTuLomCur[0]->WriteSuppressed(false, 0);
        SdhTools::TearDown();
    }
    // The tributary type is read from the parameters, so the structure has to be committed before
    // the call. Pass au3 only for SDH over AU-3: SONET structures also use AU3 but take false, as
    // they are numbered by STS.
    std::unique_ptr<CTribScanPage> Open(bool au3 = false)
    {
        auto page = std::make_unique<CTribScanPage>(0, ppParamRxSdhTu12[0]->Read(0), au3);
        EXPECT_EQ(1, page->createWindow(0, 0, 800, 420, 41207, m_page.get(), WS_VISIBLE, 0));
        Pump();
        return page;
    }
    // Starts the scan and steps it (the results following the registers)
    // until it ends or `limit` steps have run; the step of each recording.
    std::vector<int> Run(CTribScanPage& page, const CFaultTable& table, int limit = 100000)
    {
        // Lives only for this call. A Stop or a deletion after Run has returned restores the
        // registers without the table following them.
        const CFollowExec follow(table, page.getGroups());
        // A scan still running is continued, so a test can call Run twice and change something in
        // between. The step numbers returned start at 1 again with each call.
        if (!page.isRunning()) {
            page.onCommand(CTribScanPage::ID_START, 0, nullptr);
            Pump();
        }
        std::vector<int> stepOf(page.getTributaryCount(), -1);
        for (int step = 1; page.isRunning() && step <= limit; ++step) {
            // Read before the step, because updateResult may record this tributary and move on to
            // the next.
            const int i = page.currentIndex();
            page.updateResult();
            // Only the first step at which the record is there counts; -1 stays for tributaries
            // not reached within the limit.
            if (i >= 0 && i < page.getTributaryCount() && page.getRecord(i).recorded && stepOf[i] < 0)
                stepOf[i] = step;
            // Also handles the Stop that the page posts to itself at the end; without it isRunning
            // would stay true and the loop would go on to the limit.
            Pump();
        }
        return stepOf;
    }
    // The selection the scan saves and puts back.
    struct SSelection {
        int stm4, sts, tug3Lp, tug2, tu12;
        bool operator==(const SSelection& o) const
        {
            return stm4 == o.stm4 && sts == o.sts && tug3Lp == o.tug3Lp && tug2 == o.tug2 && tu12 == o.tu12;
        }
    };
    // The values are listed in the order of the struct's fields; all are integers, so a swap would
    // compile unnoticed.
    static SSelection Selection()
    {
        return {ppParamRxStm4Chan[0]->Read(0), ppParamRxStsChan[0]->Read(0), ppParamRxTug3ChanLp[0]->Read(0),
                ppParamRxTug2Chan[0]->Read(0), ppParamRxTu12Chan[0]->Read(0)};
    }
    // All three registers go into one transaction, so the receiver moves once, straight to the new
    // position.
    bool Select(int tug3, int tug2, int tu)
    {
        return Write(0, [&] {
            ppParamRxTug3ChanLp[0]->Write(tug3, 0);
            ppParamRxTug2Chan[0]->Write(tug2, 0);
            ppParamRxTu12Chan[0]->Write(tu, 0);
        });
    }
    static std::string Number(CTribScanPage& page, int i)
    {
        char text[48];
        page.numberText(i, text, sizeof text);
        return text;
    }
};

// ---- numbering ----

TEST_F(TribScan, TributariesAndTheirNumbersAtEveryRate)
{
    // The count is channels * groups * 7 * tpg, for example 16 * 3 * 7 * 4 = 1344. Pages hold nine
    // rows and round up: 84 / 9 gives 10, 1344 / 9 gives 150. STM-0 has one group, hence 1 * 7 * 3
    // = 21.
    const struct {
        SStructure s;
        int n, pages, groups, tpg;
        const char *first, *last;
    } cases[] = {
        {{false, STM1, AU4, VC12}, 63, 7, 3, 3, "1.1.1.1", "1.3.7.3"},
        {{false, STM1, AU3, TU11_VC11}, 84, 10, 3, 4, "1.1.1.1", "1.3.7.4"},
        {{false, STM16, AU3, TU11_VC11}, 1344, 150, 3, 4, "1.1.1.1", "16.3.7.4"},
        {{true, STM1, AU3, TU11_VC11}, 84, 10, 3, 4, "1.1.1", "3.7.4"},
        {{false, STM0, AU3, VC12}, 21, 3, 1, 3, "1.1.1.1", "1.1.7.3"},
        {{false, STM0, AU3, TU11_VC11}, 28, 4, 1, 4, "1.1.1.1", "1.1.7.4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " to " + c.last);
        ASSERT_TRUE(Structure(0, c.s)) << m_engine->Refusal();
        auto page = Open(c.s.auType == AU3 && !c.s.sonet);
        page->onCommand(CTribScanPage::ID_START, 0, nullptr);
        page->onCommand(CTribScanPage::ID_STOP, 0, nullptr);
        EXPECT_EQ(page->getGroups(), c.groups);
        EXPECT_EQ(page->getTributariesPerGroup(), c.tpg);
        EXPECT_EQ(page->getTributaryCount(), c.n);
        EXPECT_EQ(page->getPageCount(), c.pages);
        int size = 0;
        ASSERT_EQ(page->getSpinBox()->getSize(&size), 0);
        EXPECT_EQ(size, c.pages);
        EXPECT_EQ(Number(*page, 0), c.first);
        EXPECT_EQ(Number(*page, c.n - 1), c.last);
        // Every position in scan order is the next index, both ways.
        int expected = 0;
        // Derived from the count: 1344 / (3 * 7 * 4) = 16. SONET at STM-1 gives 1, and its three
        // STS channels come out of the group loop instead.
        const int channels = c.n / (c.groups * 7 * c.tpg);
        for (int ch = 1; ch <= channels; ++ch)
            for (int k = 1; k <= c.groups; ++k)
                for (int l = 1; l <= 7; ++l)
                    for (int m = 1; m <= c.tpg; ++m, ++expected) {
                        char text[48];
                        if (c.s.sonet) {
                            const int sts = (ch - 1) * c.groups + k;
                            ASSERT_EQ(tribscan::sonetIndex(sts, l, m, c.tpg), expected);
                            const tribscan::STribNumbers n = tribscan::sonetNumbers(expected, c.tpg);
                            // For SONET the fields move up by one: channel holds the STS, k the VT
                            // group and l the VT, so m is not compared.
                            ASSERT_TRUE(n.channel == sts && n.k == l && n.l == m) << expected;
                            std::snprintf(text, sizeof text, "%d.%d.%d", sts, l, m);
                        } else {
                            ASSERT_EQ(tribscan::sdhIndex(ch, k, l, m, c.groups, c.tpg), expected);
                            const tribscan::STribNumbers n = tribscan::sdhNumbers(expected, c.groups, c.tpg);
                            ASSERT_TRUE(n.channel == ch && n.k == k && n.l == l && n.m == m) << expected;
                            std::snprintf(text, sizeof text, "%d.%d.%d.%d", ch, k, l, m);
                        }
                        ASSERT_EQ(Number(*page, expected), text);
                    }
        // Together with the check of each index in the loops, this shows that the numbering has
        // neither gaps nor repeats.
        EXPECT_EQ(expected, c.n);
    }
}

TEST_F(TribScan, AnStm16ScanRecordsEveryTributaryUnderItsOwnNumber)
{
    ASSERT_TRUE(Structure(0, {false, STM16, AU3, TU11_VC11})) << m_engine->Refusal();
    // Channel 5 is neither where the scan starts nor where it ends, so finding it again at the end
    // proves a restore.
    ASSERT_TRUE(Write(0, [] { ppParamRxStm16Chan[0]->Write(5, 0); }));
    auto page = Open(true);
    // A fault everywhere makes each tributary take six steps.
    CFaultTable table(false, false, true);
    table.clean = {{kBit}, "", -1};
    const std::vector<int> steps = Run(*page, table);
    ASSERT_FALSE(page->isRunning());
    ASSERT_EQ(steps.size(), 1344u);
    for (int i = 0; i < 1344; ++i) {
        ASSERT_TRUE(page->getRecord(i).recorded) << Number(*page, i);
        // The steps add up without a gap: index 0 is recorded at step 6 and index 1343 at step
        // 8064, so a re-tuning costs no step of its own.
        ASSERT_EQ(steps[i], 6 * (i + 1)) << Number(*page, i);
    }
    EXPECT_EQ(ppParamRxStm16Chan[0]->Read(0), 5) << "back on the channel of before";
}

// ---- a scan over the fault table ----

TEST_F(TribScan, ReportsTimingsTracesAndLabels)
{
    // The same table serves both standards because the indices agree; only the names in the
    // reports differ.
    for (bool sonet : {false, true}) {
        SCOPED_TRACE(sonet ? "SONET" : "SDH");
        ASSERT_TRUE(Structure(0, {sonet, STM1, sonet ? AU3 : AU4, VC12})) << m_engine->Refusal();
        auto page = Open();
        CFaultTable table(sonet, true, false);
        const int tpg = 3;
        // 1.2.3.1 (SDH) or 2.3.1 (SONET): the same index.
        const int ais = ((2 - 1) * 7 + (3 - 1)) * tpg;
        // Label bits: 0x05 >> 1 is 2, and 0x0B in the next entry gives 5. Bit 0 is set in both, so
        // a label taken without the shift would fail.
        table.entries[ais] = {{kAis}, std::string(16, 'A'), 0x05};
        table.entries[ais + 1] = {{kBit}, std::string(64, 'b'), 0x0B};
        table.entries[ais + 2] = {{kLomSuppressed}, "", -1};
        const std::vector<int> steps = Run(*page, table);
        ASSERT_FALSE(page->isRunning());

        const tTribResult& a = page->getRecord(ais);
        EXPECT_STREQ(a.report, sonet ? "AIS-V" : "TU-AIS");
        // Differences are compared because the clean tributaries before add up: index 26 ends at
        // step 27 * 11 = 297 and index 27 at 303.
        EXPECT_EQ(steps[ais] - steps[ais - 1], 6) << "3.0 s after the re-tuning";
        // The table leaves trace and label valid under AIS, and the page records them as they
        // stand: validity comes from the results, not from the reported condition.
        EXPECT_TRUE(a.traceValid);
        EXPECT_EQ(std::strlen(a.trace), 16u);
        EXPECT_TRUE(a.labelValid);
        EXPECT_EQ(a.label, (0x05 >> 1) & 7);

        const tTribResult& b = page->getRecord(ais + 1);
        EXPECT_STREQ(b.report, "BIT");
        EXPECT_EQ(b.label, (0x0B >> 1) & 7);
        // The 64 characters are cut to 16 when the trace mode is the short one, so the expected
        // length is read from the parameter.
        EXPECT_EQ(std::string(b.trace), std::string(ppParamRxSdhLpTraceLen16[0]->Read(0) ? 16 : 64, 'b'));

        const tTribResult& e = page->getRecord(ais + 2);
        EXPECT_STREQ(e.report, "Error");
        EXPECT_FALSE(e.traceValid);
        EXPECT_STREQ(e.trace, "*");
        EXPECT_FALSE(e.labelValid);

        const tTribResult& ok = page->getRecord(0);
        EXPECT_STREQ(ok.report, "OK");
        // A clean tributary is watched to the end of its time, 11 steps of 500 ms, where a fault
        // is recorded after 6.
        EXPECT_EQ(steps[0], 11) << "5.5 s clean";
        EXPECT_EQ(steps[1] - steps[0], 11);
        EXPECT_EQ(ok.label, 2);
        EXPECT_STREQ(ok.trace, "clean trace");
    }
}

TEST_F(TribScan, TracesTakeTheirModesLength)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    std::string long64;
    // Repeating digits make a cut at the wrong place or a shifted start visible in the comparison.
    for (int k = 0; k < 64; ++k)
        long64 += static_cast<char>('0' + k % 10);
    for (bool sixteen : {true, false}) {
        SCOPED_TRACE(sixteen ? "16 bytes" : "64 bytes");
        ASSERT_TRUE(Write(0, [&] { ppParamRxSdhLpTraceLen16[0]->Write(sixteen, 0); })) << m_engine->Refusal();
        auto page = Open();
        CFaultTable table(false, true, false);
        table.clean = {{kBit}, long64, 0x0F};
        // Six steps record exactly the first tributary, which is all that is needed here.
        Run(*page, table, 6);
        const tTribResult& r = page->getRecord(0);
        ASSERT_TRUE(r.recorded);
        EXPECT_EQ(std::string(r.trace), long64.substr(0, sixteen ? 16 : 64));
        // 0x0F >> 1 is 7, the largest label; the bit below it must not get in.
        EXPECT_EQ(r.label, 7);
        page->onCommand(CTribScanPage::ID_STOP, 0, nullptr);
    }
}

TEST_F(TribScan, TwoConditionsTogetherReportTheEarlier)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    // Each pair holds two neighbours in the order, so the chain of pairs fixes the whole order.
    // kBit paired with itself collapses in the set to a single fault and shows that the last
    // condition is reported alone. The final two pairs test conditions further apart.
    const struct {
        EFault a, b;
        const char* report;
    } pairs[] = {
        {kLomSuppressed, kAis, "Error"},
        {kLom, kAis, "TU-LOM"},
        {kAis, kLop, "TU-AIS"},
        {kLop, kTim, "TU-LOP"},
        {kTim, kUneq, "LP-TIM"},
        {kUneq, kPlm, "LP-UNEQ"},
        {kPlm, kRfi, "LP-PLM"},
        {kRfi, kRdi, "LP-RFI"},
        {kRdi, kLss, "LP-RDI"},
        {kLss, kBip, "LSS"},
        {kBip, kRei, "LP-BIP"},
        {kRei, kBit, "LP-REI"},
        {kBit, kBit, "BIT"},
        {kAis, kBit, "TU-AIS"},
        {kRdi, kBip, "LP-RDI"},
    };
    auto page = Open();
    // One page serves all pairs: each Run starts a new scan that clears the records, so the report
    // read at index 0 belongs to the current pair.
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.report);
        CFaultTable table(false, true, false);
        table.entries[0] = {{p.a, p.b}, "", -1};
        Run(*page, table, 6);
        EXPECT_STREQ(page->getRecord(0).report, p.report);
        page->onCommand(CTribScanPage::ID_STOP, 0, nullptr);
        ppResultSdhTuLomCur[0]->WriteSuppressed(false, 0);
    }
}

TEST_F(TribScan, EachReTuningWritesTheNextPositionInOneTransaction)
{
    // The three cases cover the ways a position is written: the STM-4 channel with the AU-4 TUG-3
    // register, the AU-3 TUG-3 register, and the STS channel.
    const struct {
        SStructure s;
        bool au3;
    } cases[] = {{{false, STM4, AU4, VC12}, false}, {{false, STM1, AU3, VC12}, true}, {{true, STM1, AU3, VC12}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.s.sonet ? "SONET" : "SDH") + (c.au3 ? " AU-3" : ""));
        ASSERT_TRUE(Structure(0, c.s)) << m_engine->Refusal();
        auto page = Open(c.au3);
        CFaultTable table(c.s.sonet, true, c.au3);
        table.clean = {{kBit}, "", -1};
        const CFollowExec follow(table, page->getGroups());
        page->onCommand(CTribScanPage::ID_START, 0, nullptr);
        for (int i = 0; i < page->getTributaryCount() && page->isRunning(); ++i) {
            // Checked before the six steps, when the registers must already point at tributary i.
            // Start has to have tuned to index 0 by itself for the first round to pass.
            ASSERT_EQ(table.Selected(page->getGroups()), i) << "the registers select tributary " << i;
            for (int step = 0; step < 6; ++step)
                page->updateResult();
            // After the last tributary this handles the posted Stop, which the check below the
            // loop relies on.
            Pump();
        }
        EXPECT_FALSE(page->isRunning());
    }
}

// ---- the selection of before, refusals, paging ----

TEST_F(TribScan, TheSelectionOfBeforeComesBackAtTheEndOnStopAndOnDeletion)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    // This is index 21 + 4 * 3 + 2 = 35, away from both the first and the last tributary, so
    // neither a scan that never moved nor one left at its end could pass as restored.
    ASSERT_TRUE(Select(2, 5, 3)) << m_engine->Refusal();
    const SSelection before = Selection();
    CFaultTable table(false, true, false);
    table.clean = {{kBit}, "", -1};
    {
        auto page = Open();
        Run(*page, table);
        EXPECT_FALSE(page->isRunning());
        EXPECT_TRUE(page->getRecord(62).recorded);
        EXPECT_TRUE(Selection() == before) << "at the end";
    }
    {
        auto page = Open();
        Run(*page, table, 20);
        ASSERT_TRUE(page->isRunning());
        EXPECT_FALSE(Selection() == before);
        page->onCommand(CTribScanPage::ID_STOP, 0, nullptr);
        EXPECT_FALSE(page->isRunning());
        EXPECT_TRUE(Selection() == before) << "on Stop";
        EXPECT_TRUE(page->getRecord(2).recorded) << "the records stay";
        // Start again clears them.
        page->onCommand(CTribScanPage::ID_START, 0, nullptr);
        // Records are cleared at Start, not at Stop, so a stopped scan can still be read.
        EXPECT_FALSE(page->getRecord(0).recorded);
        EXPECT_FALSE(page->getRecord(2).recorded);
        page->onCommand(CTribScanPage::ID_STOP, 0, nullptr);
    }
    {
        auto page = Open();
        Run(*page, table, 20);
        ASSERT_TRUE(page->isRunning());
        // No Stop is sent here: the page's destruction alone has to write the selection back,
        // while the engine still exists.
        page.reset();
        EXPECT_TRUE(Selection() == before) << "on deletion while running";
    }
}

TEST_F(TribScan, NoStepRunsOnceStopIsPosted)
{
    ASSERT_TRUE(Structure(0, {false, STM0, AU3, VC12})) << m_engine->Refusal();
    auto page = Open(true);
    CFaultTable table(false, true, true);
    table.clean = {{kBit}, "", -1};
    const CFollowExec follow(table, page->getGroups());
    page->onCommand(CTribScanPage::ID_START, 0, nullptr);
    // 21 tributaries of six steps, without handling the posted Stop.
    for (int step = 0; step < 21 * 6; ++step)
        page->updateResult();
    ASSERT_TRUE(page->getRecord(20).recorded);
    const int ticks = page->getTickCount();
    for (int step = 0; step < 3; ++step)
        page->updateResult();
    // Index and tick count must both stand still: a step taken here would look for a tributary 21
    // that does not exist.
    EXPECT_EQ(page->currentIndex(), 20) << "no step past the last tributary";
    EXPECT_EQ(page->getTickCount(), ticks);
    EXPECT_TRUE(page->isRunning()) << "until the posted Stop is handled";
    Pump();
    EXPECT_FALSE(page->isRunning());
}

TEST_F(TribScan, AMeasurementStartedMeanwhileEndsTheScanAtTheNextReTuning)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    // TU 2 is chosen so that the saved value differs from the 3 expected at the end.
    ASSERT_TRUE(Select(1, 1, 2)) << m_engine->Refusal();
    auto page = Open();
    CFaultTable table(false, true, false);
    table.clean = {{kBit}, "", -1};
    Run(*page, table, 12);  // two tributaries recorded
    ASSERT_TRUE(page->isRunning());
    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, true}}})) << m_engine->Refusal();
    // Continues the same scan: the third tributary needs no new tuning and is still recorded. Only
    // the move to the fourth is refused, and that ends the scan.
    Run(*page, table, 6);
    EXPECT_FALSE(page->isRunning()) << "the re-tuning was refused";
    EXPECT_TRUE(page->getRecord(0).recorded && page->getRecord(1).recorded && page->getRecord(2).recorded);
    EXPECT_FALSE(page->getRecord(3).recorded);
    // 3 is the third tributary's own number. A successful re-tuning would have left 1 and a
    // successful write-back 2, so the value proves that neither took place.
    EXPECT_EQ(ppParamRxTu12Chan[0]->Read(0), 3) << "the write-back is refused too while measuring";
    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, false}}})) << m_engine->Refusal();
}

TEST_F(TribScan, PagingTapsAndTheDetailsBox)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    auto page = Open();
    CFaultTable table(false, true, false);
    // 1.2.3.1 is index 27: page 3, row 0.
    table.entries[27] = {{kAis}, "TRACE27", 0x05};
    table.clean = {{kRdi}, "", -1};
    // At six steps each, 180 steps record the indices 0 to 29. Page 3 holds 27 to 35, so it has
    // both recorded and empty rows.
    Run(*page, table, 6 * 30);  // 30 tributaries recorded
    ASSERT_TRUE(page->getRecord(29).recorded);
    ASSERT_FALSE(page->getRecord(30).recorded);
    page->onCommand(CTribScanPage::ID_STOP, 0, nullptr);
    Pump();

    // Paging by the spin box.
    ASSERT_EQ(page->getSpinBox()->setCurIndex(3), 0);
    // The test moves the spin box itself and then sends its command by hand, which is what makes
    // the page change what it shows.
    page->onCommand(CTribScanPage::ID_SPIN, 0, page->getSpinBox());
    EXPECT_EQ(page->shownPage(), 3);

    // A recorded row opens the box with its numbers, trace and label.
    page->onLeftButtonDown(0, 100, 45 + 20 * 0 + 10);
    Pump();
    auto* box = dynamic_cast<CTribDetailsBox*>(m_frame->getPopupDialog(CTribScanPage::DETAILS_ID));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getIndex(), 27);
    CTribDetailsBox::STexts t{};
    box->texts(&t);
    ASSERT_EQ(t.columns, 4);
    EXPECT_STREQ(t.titles[0], "STM-N");
    EXPECT_STREQ(t.titles[3], "TU-12");
    // The four columns joined: 1, 2, 3 and 1, the number of index 27.
    EXPECT_EQ(std::string(t.numbers[0]) + t.numbers[1] + t.numbers[2] + t.numbers[3], "1231");
    EXPECT_STREQ(t.trace, "LP J2: TRACE27");
    // V5 is 0x05, so the label is 2.
    EXPECT_STREQ(t.label, "V5 Label: Async");
    box->onCommand(CTribDetailsBox::ID_OK, 0, nullptr);
    Pump();
    EXPECT_EQ(m_frame->getPopupDialog(0), nullptr) << "OK closed it through the frame";

    // An unrecorded row and a row beyond N open nothing; outside the band
    // neither.
    page->onLeftButtonDown(0, 100, 45 + 20 * 3 + 10);  // index 30: not recorded
    Pump();
    EXPECT_EQ(m_frame->getPopupDialog(0), nullptr);
    // The last page, indices 54 to 62.
    ASSERT_EQ(page->getSpinBox()->setCurIndex(6), 0);
    page->onCommand(CTribScanPage::ID_SPIN, 0, page->getSpinBox());
    page->onLeftButtonDown(0, 100, 45 + 20 * 0 + 10);  // index 54: not recorded
    page->onLeftButtonDown(0, 100, 45 + 20 * 8 + 10);  // index 62: not recorded
    // The rows span y 45 to 45 + 9 * 20 = 225, so 40 lies above them and 230 below.
    page->onLeftButtonDown(0, 100, 40);
    page->onLeftButtonDown(0, 100, 230);
    Pump();
    EXPECT_EQ(m_frame->getPopupDialog(0), nullptr);
}

TEST_F(TribScan, TheSonetDetailsBox)
{
    // The box takes no argument for the standard, so the SONET structure is committed before it is
    // built. No page or window is needed, as the texts come from the record and the index handed
    // in.
    ASSERT_TRUE(Structure(0, {true, STM1, AU3, TU11_VC11})) << m_engine->Refusal();
    tTribResult r{};
    r.recorded = true;
    r.report = "AIS-V";
    r.labelValid = false;
    r.traceValid = false;
    std::snprintf(r.trace, sizeof r.trace, "*");
    // 3.7.4 of VT-1.5: the last one.
    CTribDetailsBox box(0, r, 83, 3, 4);
    CTribDetailsBox::STexts t{};
    box.texts(&t);
    ASSERT_EQ(t.columns, 3);
    EXPECT_STREQ(t.titles[0], "STS-N");
    EXPECT_STREQ(t.titles[1], "VT-Group");
    EXPECT_STREQ(t.titles[2], "VT-2");
    // Index 83 splits as 2 * 28 + 6 * 4 + 3, each part counted from 0, which makes 3.7.4.
    EXPECT_EQ(std::string(t.numbers[0]) + "." + t.numbers[1] + "." + t.numbers[2], "3.7.4");
    EXPECT_STREQ(t.trace, "VT J2: *");
    EXPECT_STREQ(t.label, "V5 Label: *");
    // All eight values of the three-bit label are tried; the two standards differ only in the name
    // for 7.
    for (int v = 0; v < 8; ++v) {
        const char* sdhNames[8] = {"Unequipped", "Equipped Non-spec", "Async",          "Bit Sync",
                                   "Byte Sync",  "Extended Label",    "0.181 Test Sig", "VC AIS"};
        EXPECT_STREQ(tribLabelName(false, static_cast<uint8_t>(v)), sdhNames[v]);
        EXPECT_STREQ(tribLabelName(true, static_cast<uint8_t>(v)), v == 7 ? "VT SPE AIS" : sdhNames[v]);
    }
}

// ---- ownership ----

TEST_F(TribScan, ThePageIsDeletedInEveryStateAndUnderAnOpenBox)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    CFaultTable table(false, true, false);
    table.clean = {{kBit}, "T", 1};
    // The states build on each other: 0 never started, 1 running, 2 stopped, 3 stopped with the
    // details box open.
    for (int state = 0; state < 4; ++state) {
        SCOPED_TRACE(state);
        auto page = Open();
        // Seven steps: the first tributary is recorded at the sixth, and the seventh leaves the
        // scan in the middle of the second.
        if (state >= 1)
            Run(*page, table, 7);  // running, one recorded
        if (state >= 2)
            page->onCommand(CTribScanPage::ID_STOP, 0, nullptr);
        if (state == 3) {
            page->onLeftButtonDown(0, 100, 55);
            Pump();
            ASSERT_NE(m_frame->getPopupDialog(CTribScanPage::DETAILS_ID), nullptr);
        }
        page->destroyWindow(0);
        page.reset();
        Pump();
        // A box that outlives its page belongs to the frame and must still close by its OK,
        // without reaching back to the deleted page. The lookup accepts either outcome; what
        // counts is that no popup remains.
        if (CDialog* box = m_frame->getPopupDialog(CTribScanPage::DETAILS_ID)) {
            box->onCommand(CTribDetailsBox::ID_OK, 0, nullptr);
            Pump();
        }
        EXPECT_EQ(m_frame->getPopupDialog(0), nullptr);
    }
    // Never shown: deleted with its window never made.
    CTribScanPage unshown(0, true, false);
    EXPECT_FALSE(unshown.isRunning());
}

TEST_F(TribScan, AWholeStm1ScanAllocatesNothingOnceTheFirstHasRun)
{
    if (!AllocationsCounted())
        GTEST_SKIP() << "a sanitizer build keeps its own allocator";
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC12})) << m_engine->Refusal();
    CFaultTable table(false, true, false);
    const int ais = ((2 - 1) * 7 + (3 - 1)) * 3, rdi = 62;  // 1.2.3.1 and 1.3.7.3
    table.entries[ais] = {{kAis}, std::string(16, 'A'), 0x05};
    table.entries[rdi] = {{kRdi}, std::string(64, 'r'), 0x0B};
    // Made once, outside the passes and the counted stretch, so setting it up is not charged to
    // the scan. The group count is given as 3 because the page does not exist yet.
    const CFollowExec follow(table, 3);
    auto page = Open();
    // The first pass may allocate, for instance for buffers that are kept afterwards; only the
    // second and third must count zero.
    for (int pass = 1; pass <= 3; ++pass) {
        SCOPED_TRACE(pass);
        page->onCommand(CTribScanPage::ID_START, 0, nullptr);
        Pump();
        ASSERT_TRUE(page->isRunning());
        // Each step as timer 1033 gives it; the rows of the page shown are
        // invalidated as they are recorded, and painted after the scan.
        TakeAllocationCount();
        CountAllocations(true);
        int steps = 0;
        // Ends at the last tributary's record. With 61 clean tributaries and two faulty ones that
        // is 61 * 11 + 2 * 6 = 683 steps, within the limit of 693 that keeps a stalled scan from
        // looping for ever.
        while (!page->getRecord(rdi).recorded && steps < 63 * 11) {
            page->onTimer(CTribScanPage::TIMER_ID);
            ++steps;
        }
        // Counting stops before any assertion, whose messages may allocate themselves.
        CountAllocations(false);
        const uint64_t allocations = TakeAllocationCount();
        ASSERT_TRUE(page->getRecord(rdi).recorded) << steps << " steps";
        EXPECT_STREQ(page->getRecord(ais).report, "TU-AIS");
        EXPECT_STREQ(page->getRecord(rdi).report, "LP-RDI");
        if (pass > 1) {
            EXPECT_EQ(allocations, 0u) << "in " << steps << " steps";
        }
        // The Stop posted at the end is still waiting; handling it here lets the next pass start
        // from an idle page.
        Pump();
        EXPECT_FALSE(page->isRunning());
    }
}

}  // namespace
