// The SONET rate list and its read-only rate and interface cells on the
// engine: the names for every rate and port type, the current row (an
// electrical STS-12 shows as "STS-1" yet choosing STS-1 writes), the four
// writes in one transaction on the worker behind the please-wait box while
// the user-interface thread goes on, and the interface texts.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/Result.h"
#include "module-ui/wexa/CSonetRateParameter.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace wexatest;

namespace {

// The rate names by "RX:SDH:RATE" (0 STS-3, 1 STS-12, 2 STS-48, 3 STS-1)
// and port type (0 electrical, 1 optical); "" where the list has none.
const char* const kNames[4][2] = {{"STS-3", "OC-3"}, {"", "OC-12"}, {"", "OC-48"}, {"STS-1", "OC-1"}};

// Records the four new values at every vote of a transaction that changes
// one of them, and can hold the voting thread until released.
class CRateWatch : public CRule {
public:
    // Registering with each parameter is what brings a transaction that changes one of them to
    // Vote. The order of the list is kept and fixes the order of the values in each recorded vote.
    explicit CRateWatch(std::vector<CEnumParameter*> params) : CRule("watch"), m_params(std::move(params))
    {
        for (CEnumParameter* p : m_params)
            p->Register(this);
    }
    ~CRateWatch() override
    {
        // Set before unregistering, so that a vote still held when an ASSERT ends a test early
        // leaves its loop at once instead of waiting out the five seconds.
        release = true;
        for (CEnumParameter* p : m_params)
            p->Unregister(this);
    }
    bool Vote(uint8_t group) override
    {
        {
            // Votes arrive on the worker while the test thread may call Votes, so the recording is
            // locked. The lock ends with this block, before the hold loop, or a held vote would
            // also block Votes.
            std::lock_guard<std::mutex> lock(m_mutex);
            std::vector<int> values;
            // ReadNew gives the value the open transaction is about to set; Read would not show
            // whether all four writes travel together.
            for (CEnumParameter* p : m_params)
                values.push_back(p->ReadNew(group));
            votes.push_back(values);
            threads.push_back(std::this_thread::get_id());
        }
        // Raised only after the values are stored, so a test that sees it true knows at least one
        // vote is recorded.
        voting = true;
        // The limit keeps a test that never sets release from hanging the voting thread for good.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (hold && !release && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // The watch agrees to everything, so it never changes the outcome of the transaction it
        // observes.
        return true;
    }
    std::vector<std::vector<int>> Votes()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return votes;
    }
    // Atomic because the test thread and the voting thread share them. Nothing sets release back
    // to false, so once it is set the later votes of the same transaction pass without stopping.
    std::atomic<bool> hold{false}, release{false}, voting{false};
    std::vector<std::vector<int>> votes;
    // Runs parallel to votes: entry i is the thread that cast vote i.
    std::vector<std::thread::id> threads;

private:
    std::vector<CEnumParameter*> m_params;
    std::mutex m_mutex;
};

class SonetRate : public WexaFrame {
protected:
    void SetUp() override
    {
        WexaFrame::SetUp();
        // Both sides SONET.
        ASSERT_TRUE(Write([&] {
            for (const char* key : {"SONET", "RX:LINE", "TX:LINE"}) {
                // The parameter may be an enumeration or a boolean, so both casts are tried. A
                // null pointer fails both and ends in the failure that names the key.
                CParameter* p = ppParameterManager[0]->Find(key);
                if (auto* e = dynamic_cast<CEnumParameter*>(p))
                    e->Write(1, 0);
                else if (auto* b = dynamic_cast<CBoolParameter*>(p))
                    b->Write(true, 0);
                else
                    ADD_FAILURE() << "no parameter " << key;
            }
        }));
        m_rxRate = ppParamRxSdhRate[0];
        m_txRate = ppParamTxSdhRate[0];
        m_rxPort = ppParamRxPortType[0];
        m_txPort = ppParamTxPortType[0];
        m_wavelength = ppResultSdhSfpWavelength[0];
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers unchecked.
        ASSERT_TRUE(m_rxRate && m_txRate && m_rxPort && m_txPort && m_wavelength);
    }
    // The receiver at a rate and port type; the transmitter at OC-48.
    void Rx(int rate, int portType)
    {
        // Rate and port type go together because one alone can pass through a refused pair: from
        // OC-48 (2, 1) to STS-1 (3, 0), writing the port type first would ask for an electrical
        // STS-48.
        ASSERT_TRUE(Write([&] {
            m_rxRate->Write(rate, 0);
            m_rxPort->Write(portType, 0);
            // Keeping the transmitter at OC-48 makes it differ from most receiver settings, which
            // shows that the current row follows the receiver.
            m_txRate->Write(2, 0);
            m_txPort->Write(1, 0);
        }));
    }
    CEnumParameter* m_rxRate = nullptr;
    CEnumParameter* m_txRate = nullptr;
    CEnumParameter* m_rxPort = nullptr;
    CEnumParameter* m_txPort = nullptr;
    CUint16Result* m_wavelength = nullptr;
};

TEST_F(SonetRate, NamesAndCurrentRowForEveryRateAndPortType)
{
    CSonetRateParameter list(m_rxRate, m_txRate, m_rxPort, m_txPort, "SONET Rate", nullptr);
    CSonetRateResult result(m_rxRate, m_rxPort, "Line Rate", nullptr);
    ASSERT_EQ(6, list.getListSize());
    const char* const rows[] = {"STS-1", "OC-1", "STS-3", "OC-3", "OC-12", "OC-48"};
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(rows[i], list.getItemName(i));
    for (int rate = 0; rate < 4; ++rate)
        for (int port = 0; port < 2; ++port) {
            // Eight pairs less the two empty names leave six, one for each row of the list.
            const std::string name = kNames[rate][port];
            if (name.empty())
                continue;  // the engine refuses an electrical STS-12 or STS-48
            SCOPED_TRACE(name);
            Rx(rate, port);
            const widgetstest::SRender r = widgetstest::render(&result, m_frame);
            EXPECT_EQ(name, r.text);
            testing::internal::CaptureStdout();
            result.onPrint();
            EXPECT_EQ("\t" + name, testing::internal::GetCapturedStdout());
            // The row is looked up by name: STS-3 at (0, 0) expects row 2, OC-48 at (2, 1) expects
            // row 5.
            int expected = -1;
            for (int i = 0; i < 6; ++i)
                if (name == rows[i])
                    expected = i;
            EXPECT_EQ(expected, list.getCurrentId());
        }
    list.CreateData();
    EXPECT_EQ(6, list.getChoiceCount()) << "every row passes its trial";
}

TEST_F(SonetRate, ChoosingARateWritesBothSidesInOneTransactionOnTheWorker)
{
    // The transmitter starts at (2, 1), so the cases change different numbers of parameters: three
    // for the first, whose transmitter port type is already optical, four for the second and two
    // for the third, where only the rates move.
    const struct {
        const char* name;
        int rate, port;  // the receiver before
        int row;
        int rateAfter, portAfter;
    } cases[] = {
        {"OC-12 from STS-1", 3, 0, 4, 1, 1},
        {"STS-1 from OC-48", 2, 1, 0, 3, 0},
        {"OC-1 from OC-3", 0, 1, 1, 3, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rx(c.rate, c.port);
        auto* list = new CSonetRateParameter(m_rxRate, m_txRate, m_rxPort, m_txPort, "SONET Rate", nullptr);
        ASSERT_EQ(1, list->createWindow(0, 0, 300, 27, 77, m_frame));
        kit_test_pump();
        // Created after Rx so that the setup writes are not recorded, and set to hold before the
        // choice so that the first vote is caught.
        CRateWatch watch({m_rxRate, m_txRate, m_rxPort, m_txPort});
        watch.hold = true;
        EXPECT_TRUE(list->setValue(c.row));
        ASSERT_TRUE(PumpUntil([&] { return watch.voting.load(); }));
        // The user-interface thread goes on while the worker holds the vote.
        for (int i = 0; i < 5; ++i)
            kit_test_pump();
        EXPECT_NE(nullptr, Popup(kPleaseWait));
        EXPECT_TRUE(list->isBusy());
        watch.release = true;
        // The values are read back only after both signs of work are gone, when the worker has
        // finished the transaction.
        ASSERT_TRUE(PumpUntil([&] { return !list->isBusy() && Popup(kPleaseWait) == nullptr; }));
        // Every vote (one per changed parameter) sees all four new values:
        // one transaction, voted on the worker.
        const std::vector<std::vector<int>> votes = watch.Votes();
        // Without this an empty record would let the loop below pass without checking anything.
        ASSERT_FALSE(votes.empty());
        for (size_t i = 0; i < votes.size(); ++i) {
            EXPECT_EQ((std::vector<int>{c.rateAfter, c.rateAfter, c.portAfter, c.portAfter}), votes[i]);
            EXPECT_NE(std::this_thread::get_id(), watch.threads[i]);
        }
        EXPECT_EQ(c.rateAfter, m_rxRate->Read(0));
        EXPECT_EQ(c.rateAfter, m_txRate->Read(0));
        EXPECT_EQ(c.portAfter, m_rxPort->Read(0));
        EXPECT_EQ(c.portAfter, m_txPort->Read(0));
        delete list;
    }
}

// The engine never holds an electrical STS-12; the widgets meet it on
// parameters of their own.
TEST_F(SonetRate, AnElectricalSts12ShowsNoNameAndStartsAtStsOneWhichWrites)
{
    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};
    CEnumParameter rxRate{&manager, 4, "RX:SDH:RATE", nullptr, nullptr, 0};
    CEnumParameter txRate{&manager, 4, "TX:SDH:RATE", nullptr, nullptr, 0};
    CEnumParameter rxPort{&manager, 2, "RX:PORT:TYPE", nullptr, nullptr, 0};
    CEnumParameter txPort{&manager, 2, "TX:PORT:TYPE", nullptr, nullptr, 0};
    {
        CWriteTransaction t(&manager, 0);
        // Only the rates are written. The port types stay electrical, which gives the pair (1, 0)
        // that has no name.
        rxRate.Write(1, 0);
        txRate.Write(1, 0);
        ASSERT_TRUE(t.Commit());
    }
    CSonetRateParameter list(&rxRate, &txRate, &rxPort, &txPort, "Line Rate", nullptr);
    CSonetRateResult result(&rxRate, &rxPort, "Line Rate", nullptr);
    // No row matches (1, 0), so the list falls back to row 0, while the read-only cell prints just
    // its tab.
    EXPECT_EQ(0, list.getCurrentId());
    testing::internal::CaptureStdout();
    result.onPrint();
    EXPECT_EQ("\t", testing::internal::GetCapturedStdout());
    ASSERT_EQ(1, list.createWindow(0, 0, 300, 27, 77, m_frame));
    kit_test_pump();
    // Row 0 is already shown, yet the choice must write, because the rate held is 1 and not the 3
    // of STS-1.
    EXPECT_TRUE(list.setValue(0));
    ASSERT_TRUE(PumpUntil([&] { return !list.isBusy() && Popup(kPleaseWait) == nullptr; }));
    EXPECT_EQ(3, rxRate.Read(0));
    EXPECT_EQ(3, txRate.Read(0));
    EXPECT_EQ(0, rxPort.Read(0));
    EXPECT_EQ(0, txPort.Read(0));
    EXPECT_FALSE(list.writeValue(0)) << "now current";
}

TEST_F(SonetRate, TheCurrentRowWritesNothing)
{
    // The receiver at OC-3 makes row 3 current although the transmitter is at OC-48, so the
    // receiver alone decides that there is nothing to write.
    Rx(0, 1);
    CSonetRateParameter list(m_rxRate, m_txRate, m_rxPort, m_txPort, "SONET Rate", nullptr);
    ASSERT_EQ(1, list.createWindow(0, 0, 300, 27, 77, m_frame));
    kit_test_pump();
    CRateWatch watch({m_rxRate, m_txRate, m_rxPort, m_txPort});
    // setValue accepts the current row and returns true; it is writeValue that reports false when
    // nothing is written.
    EXPECT_TRUE(list.setValue(3));
    kit_test_pump();
    EXPECT_EQ(nullptr, Popup(kPleaseWait));
    EXPECT_FALSE(list.isBusy());
    EXPECT_FALSE(list.writeValue(3));
    EXPECT_TRUE(watch.Votes().empty());
    EXPECT_EQ(2, m_txRate->Read(0)) << "the transmitter is left as it was";
}

TEST_F(SonetRate, TheInterfaceCell)
{
    CSonetInterfaceResult cell(m_rxPort, m_wavelength, "Interface", nullptr);
    // The first case has a valid 1310 and still expects "Electrical", so the port type is decided
    // before the wavelength. The last stores 1310 too, so its "*" can come only from the missing
    // validity.
    const struct {
        const char* name;
        int port;
        bool valid;
        int wavelength;
        const char* text;
    } cases[] = {
        {"electrical", 0, true, 1310, "Electrical"},
        {"optical 1310", 1, true, 1310, "1310nm"},
        {"optical 1550", 1, true, 1550, "1550nm"},
        {"optical, no reading", 1, false, 1310, "*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rate 0 is used because it is allowed with both port types, as STS-3 and OC-3.
        Rx(0, c.port);
        m_wavelength->Write(static_cast<uint16_t>(c.wavelength), 0);
        if (c.valid)
            m_wavelength->Validate(0);
        else
            m_wavelength->Invalidate(0);
        const widgetstest::SRender r = widgetstest::render(&cell, m_frame);
        EXPECT_EQ(c.text, r.text);
        EXPECT_EQ(PIXEL_black, r.ink);
        testing::internal::CaptureStdout();
        cell.onPrint();
        EXPECT_EQ(std::string("\t") + c.text, testing::internal::GetCapturedStdout());
    }
}

}  // namespace
