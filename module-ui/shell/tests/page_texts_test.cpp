// Every page the module's factory makes, on the whole engine, in the fonts
// the unit's frame loads: each is opened as a button opens it while the kit
// watches the texts drawn, then again while a measurement started there
// runs (the page stays in place, its rows for a running measurement shown)
// and once it has stopped, and no text of the page, its bars or its tool
// box may be wider or taller than the box it is drawn in (the kit's own
// text extent and the glyphs' ink), nor hidden in part by a window of its
// own (a value's editor beside its label), nor drawn in a box that the
// screen's edge or a window around it cuts, for every line family a port
// can be set to (E1, STM-1 VC-12, DS1, DS3 with and without a DS1 in it,
// SONET OC-3, OTN OTU-1), in the single-port unit, the jitter test mode
// and the customer edition.

#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/measure/AppTriggerManager.h"
#include "kit/testing.h"
#include "module-ui/shell/BrennPageRows.h"
#include "module-ui/shell/tests/support/FrameHooks.h"
#include "module-ui/shell/tests/support/ShellFrame.h"

#include <cctype>
#include <cstring>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

using blocktest::SWrite;
namespace v = blocktest::values;

// The kinds whose pages need a record of their opener (a byte box, the
// start and end pages' flags): the factory makes none without it.
bool madeWithoutRecord(brennpages::EArgs kind)
{
    switch (kind) {
    case brennpages::kInit:
    case brennpages::kExit:
    case brennpages::kByteBox:
    case brennpages::kOtnBox:
    case brennpages::kResultByte:
    case brennpages::kParamByte: return false;
    default: return true;
    }
}

// The window the text was drawn in, by its nearest window object's class.
std::string ownerOf(HWND hwnd)
{
    for (HWND h = hwnd; h != HWND_INVALID && h != 0; h = GetParent(h))
        if (CWnd* w = CWnd::fromHwnd(h))
            return typeid(*w).name();
    return "(no window object)";
}

// A frame that ends any modal box a page runs on entry (an automatic
// configuration's, a refusal's) after a few turns of its loop, so that
// every page can be drawn.
class CModalEndingFrame : public CBrennMainFrame {
public:
    using CBrennMainFrame::CBrennMainFrame;
    int onReceiveIPC(int wait) override
    {
        if (CDialog* modal = CWnd::getModalDialog())
            if (++m_turns > 20) {
                m_turns = 0;
                modal->endDialog(0, 0);
            }
        return CBrennMainFrame::onReceiveIPC(wait);
    }
    // The fonts of the unit's language as its frame loads them, from the
    // build's resources (the string table it loads first is not there).
    int switchLanguage(const char*) override
    {
        std::snprintf(g_stUIScheme.resFolder, sizeof g_stUIScheme.resFolder, "%s", fwtest::kResFolder);
        return loadFonts("en");
    }

private:
    int m_turns = 0;
};

// The tool box's Start and Stop.
constexpr unsigned int kStart = 40311;
constexpr unsigned int kStop = 40312;

struct SLine {
    const char* name;
    std::vector<SWrite> writes;
};

// A unit as it is started: its test mode, its edition and the line its
// port is set to.
struct SUnit {
    const char* name;
    int testMode;
    bool wexa;
    SLine line;
};

// The unit's and the line's names in the test's name.
void PrintTo(const SUnit& unit, std::ostream* os)
{
    *os << unit.name << ' ' << unit.line.name;
}

class PageTexts : public shelltest::ShellFrame, public ::testing::WithParamInterface<SUnit> {
protected:
    CBrennMainFrame* MakeFrame(int instances) override { return new CModalEndingFrame("2g5", nullptr, 0, instances); }
    void OpenOnEveryBlock(const SUnit& unit)
    {
        // The mode setup threads' settling time is the module's, not needed here.
        modesetup::setSleep([](unsigned long) {});
        BrennSetWexaEdition(unit.wexa);
        m_blocks.reset(new blocktest::CBlockEngine(1, unit.testMode, true, AllBlocks()));
        ASSERT_TRUE(m_blocks->IsReady());
        Open(1, false);
        m_hooks.reset(new shelltest::CFrameHooks(m_frame));
    }
    void TearDown() override
    {
        kit_test_text_watch_stop();
        m_hooks.reset();
        CloseFrame();
        m_blocks.reset();
        modesetup::setSleep(nullptr);
        ShellFrame::TearDown();
    }
    // The texts wider or taller than their boxes since the watch started.
    std::vector<std::string> Overflows()
    {
        kit_test_pump();
        kit_test_text_watch_stop();
        std::vector<std::string> found;
        std::set<std::string> seen;
        KIT_TEXT_OVERFLOW e{};
        for (int i = 0; kit_test_text_overflow_get(i, &e); ++i) {
            std::ostringstream line;
            line << '"' << e.text << "\" in " << ownerOf(e.hwnd) << ": line (" << e.line.left << ',' << e.line.top
                 << ")-(" << e.line.right << ',' << e.line.bottom << ") box (" << e.box.left << ',' << e.box.top
                 << ")-(" << e.box.right << ',' << e.box.bottom << ')';
            if (seen.insert(line.str()).second)
                found.push_back(line.str());
        }
        return found;
    }
    // The setup threads that a page's entry or close started have ended and
    // what they asked for is drawn; what that drew may start another.
    static void Settle()
    {
        for (int round = 0; round < 10; ++round) {
            CWexaWorker::WaitForAll();
            ASSERT_TRUE(CModeSetupThread::WaitForAll(10000));
            if (kit_test_pump() == 0)
                return;
        }
    }
    // Every page of the unit's edition that the factory makes, each opened
    // from the home page, then while a measurement started there runs (its
    // settings read-only).
    void WalkEveryPage(const SUnit& unit)
    {
        size_t count = 0;
        const brennpages::SRow* rows = brennpages::rows(&count);
        for (size_t i = 0; i < count; ++i) {
            const brennpages::SRow& row = rows[i];
            // The customer edition's own pages only there; its "Advanced
            // Mode" leads to all the others.
            const bool wexaPage = std::strstr(row.className, "Wexa") != nullptr;
            if (!madeWithoutRecord(row.args) || row.id == 31005 || (wexaPage && !unit.wexa))
                continue;
            SCOPED_TRACE(std::to_string(row.id) + " " + row.className);
            Go(31005, 0);
            kit_test_text_watch_start();
            Go(row.id);
            // A page that sets the port up first is drawn again once it has.
            Settle();
            for (const std::string& o : Overflows())
                ADD_FAILURE() << o;
            // The tool box's Start, where the page lets a measurement start.
            kit_test_text_watch_start();
            Command(kStart);
            m_blocks->RunEvents();
            kit_test_pump();
            if (ppParamMeasure[0]->Read(0)) {
                for (const std::string& o : Overflows())
                    ADD_FAILURE() << "while measuring: " << o;
                // Stopped, the page shows its settings rows again, as the
                // run left them (a monitor's found tributary).
                kit_test_text_watch_start();
                Command(kStop);
                m_blocks->RunEvents();
                kit_test_pump();
                for (const std::string& o : Overflows())
                    ADD_FAILURE() << "after the stop: " << o;
            }
            kit_test_text_watch_stop();
            // What a page opened for itself (a box, a dialog) goes with it.
            for (int i = 0; i < 10 && Popup(); ++i) {
                Popup()->endDialog(0, 0);
                kit_test_pump();
            }
        }
    }

    std::unique_ptr<blocktest::CBlockEngine> m_blocks;
    std::unique_ptr<shelltest::CFrameHooks> m_hooks;
};

const SLine kE1{"E1", {}};
const SLine kStm1{
    "STM-1 VC-12",
    {{ppParamRxLine, v::SDH}, {ppParamTxLine, v::SDH}, {ppParamRxSdhVcType, v::VC12}, {ppParamTxSdhVcType, v::VC12}}};
const SLine kDs1{"DS1",
                 {{ppParamRxLine, v::PDH},
                  {ppParamTxLine, v::PDH},
                  {ppParamRxPdhHiRate, v::HI_1M5},
                  {ppParamTxPdhHiRate, v::HI_1M5},
                  {ppParamRxPdhLoRate, v::LO_1M5},
                  {ppParamTxPdhLoRate, v::LO_1M5}}};

const SLine kDs3{"DS3",
                 {{ppParamRxLine, v::PDH},
                  {ppParamTxLine, v::PDH},
                  {ppParamRxPdhHiRate, v::HI_45M},
                  {ppParamTxPdhHiRate, v::HI_45M},
                  {ppParamRxPdhLoRate, v::LO_45M},
                  {ppParamTxPdhLoRate, v::LO_45M}}};
// A DS1 carried in the DS3 (M13): the DS3 pages' tributary rows.
const SLine kDs1InDs3{"DS3 DS1",
                      {{ppParamRxLine, v::PDH},
                       {ppParamTxLine, v::PDH},
                       {ppParamRxPdhHiRate, v::HI_45M},
                       {ppParamTxPdhHiRate, v::HI_45M},
                       {ppParamRxPdhLoRate, v::LO_1M5},
                       {ppParamTxPdhLoRate, v::LO_1M5}}};
const SLine kSonet{"SONET OC-3", {{ppParamSonetMode, true}, {ppParamRxLine, v::SDH}, {ppParamTxLine, v::SDH}}};
const SLine kOtn{"OTN OTU-1", {{ppParamRxLine, v::OTN}, {ppParamTxLine, v::OTN}}};

// Each line on a unit started afresh: what the pages of one line set (a
// customer edition's test its whole configuration) stays with it.
TEST_P(PageTexts, NoTextOfAnyPageIsWiderThanItsBox)
{
    const SUnit& unit = GetParam();
    OpenOnEveryBlock(unit);
    ASSERT_TRUE(unit.line.writes.empty() || m_blocks->Transaction(unit.line.writes)) << m_blocks->Refusal();
    // "Results on start" off: a Start leaves each page in place, so that its
    // rows shown only while a measurement runs are drawn there.
    ASSERT_TRUE(m_blocks->Transaction({{ppParamJumpOnStart, false}})) << m_blocks->Refusal();
    WalkEveryPage(unit);
}

// The single-port unit, the jitter test mode's (its jitter, wander, MTJ and
// JTF pages) and the customer edition's, as --testmode and the edition
// start them, on every line family a port can be set to.
std::vector<SUnit> everyUnitAndLine()
{
    std::vector<SUnit> all;
    const struct {
        const char* name;
        int testMode;
        bool wexa;
    } units[] = {{"SinglePort", 0, false}, {"JitterTestMode", 3, false}, {"CustomerEdition", 0, true}};
    for (const auto& u : units)
        for (const SLine* l : {&kE1, &kStm1, &kDs1, &kDs3, &kDs1InDs3, &kSonet, &kOtn})
            // The jitter test mode has no OTN line.
            if (u.testMode != 3 || l != &kOtn)
                all.push_back(SUnit{u.name, u.testMode, u.wexa, *l});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Units, PageTexts, ::testing::ValuesIn(everyUnitAndLine()),
                         [](const ::testing::TestParamInfo<SUnit>& info) {
                             std::string name = std::string(info.param.name) + "_" + info.param.line.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

}  // namespace
