// The tools menus on the framework's test frame over flags of the test's own:
// each button's checks in order to the first refusal's text or to the page
// request, the error box, the ignored commands, the hidden Jitter & Wander
// button and the layout of the buttons made.

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CDialog.h"
#include "module-ui/tools/pdh/tests/support/ToolsTest.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using toolstest::CFlagBoard;
using toolstest::SGoto;

const char* const kInProgress = "A measurement is already in progress, Please stop this measurement first";
const char* const kExitForJitter = "Please exit the application and select the Jitter test mode";
const char* const kNotValid = "Not a valid Configuration";
const char* const kOnly2mRx = "Only available with 2M RX Line";
const char* const kInternalClock = "Only available when TX clock source is internal";
const char* const kOnly2mFramed = "Only available with 2M Framed";
const char* const kRxTxLine = "Only available with RX & TX Line";
const char* const kNot56k = "Not available with 56K";
const char* const kNot64k = "Not available with 64K";
const char* const kE13Line = "Only E1/3 RX Line";
const char* const kDs13Line = "Only DS1/3 RX Line";
const char* const kMustMatch = "RX Line & TX Line must match";
const char* const kOos = "RX must be OOS";
const char* const kDs3CBit = "Only available with DS3 C-Bit";
const char* const kDs3RxTx = "Only available with DS3 RX & TX Line";

// The show flags a dialog was shown with.
struct SShowFlags : CDialog {
    static DWORD of(const CDialog& d) { return (d.*(&SShowFlags::getShowFlags))(); }
};

struct SCase {
    int button;
    std::vector<CBoolParameter**> set;  // the flags set on the port, every other clear
    bool jitterMode;
    CBoolParameter** refusingTrial;  // the switch whose trial the rules refuse, or null
    const char* text;                // the refusal, or null: the button's page opens
};

class ToolsMenu : public toolstest::ToolsFrame {
protected:
    // Each case on each port, the other port's flags all set, so that a read
    // of the wrong port shows.
    void Run(int menuId, const std::vector<SCase>& cases)
    {
        for (int port : {0, 1})
            for (const SCase& c : cases) {
                SCOPED_TRACE("button " + std::to_string(c.button) + " port " + std::to_string(port) + ": " +
                             (c.text ? c.text : "opens"));
                g_nTestMode = c.jitterMode ? 3 : 0;
                m_flags.SetAll(port, false);
                m_flags.SetAll(1 - port, true);
                for (CBoolParameter** f : c.set)
                    m_flags.Set(f, port, true);
                m_flags.Refuse(c.refusingTrial);
                ASSERT_NE(Open(menuId, port), nullptr);
                const std::vector<bool> before = m_flags.Values();
                Press(static_cast<unsigned>(c.button));
                EXPECT_EQ(m_flags.Values(), before) << "a press writes no flag";
                EXPECT_FALSE(m_flags.Manager().InTransaction(0));
                if (c.text) {
                    EXPECT_EQ(BoxText(), c.text);
                    EXPECT_TRUE(m_frame->gotos.empty());
                } else {
                    EXPECT_EQ(Popup(), nullptr) << BoxText();
                    ASSERT_EQ(m_frame->gotos.size(), 1u);
                    const SGoto& g = m_frame->gotos[0];
                    EXPECT_EQ(g.pageId, c.button);
                    EXPECT_EQ(g.params, nullptr);
                    EXPECT_EQ(g.size, 0);
                    EXPECT_EQ(g.keep, 1);
                    EXPECT_EQ(g.force, 0);
                    EXPECT_EQ(g.closeCount, 0);
                }
                ClosePopups();
            }
    }

    CFlagBoard m_flags;
};

TEST_F(ToolsMenu, PdhButtonsCheckTheirSetupInOrder)
{
    CBoolParameter** const rxPdh = ppParamRxPdhLine;
    CBoolParameter** const txPdh = ppParamTxPdhLine;
    const std::vector<CBoolParameter**> e1Vf = {ppParamRxContains2m, ppParamTxContains2m, ppParamRx2MFramed,
                                                ppParamTx2MFramed};
    auto with = [](std::vector<CBoolParameter**> flags, std::initializer_list<CBoolParameter**> more) {
        flags.insert(flags.end(), more);
        return flags;
    };
    Run(41114, {
                   {41301, {}, false, nullptr, kOnly2mRx},
                   {41301, {ppParamRx2mLine}, false, nullptr, kInternalClock},
                   {41301, {ppParamTxClkSrcInt}, false, nullptr, kOnly2mRx},
                   {41301, {ppParamRx2mLine, ppParamTxClkSrcInt}, false, nullptr, nullptr},
                   {41302, {ppParamRx2mLine}, false, nullptr, kOnly2mRx},
                   {41302, {ppParamRxContains2m}, false, nullptr, nullptr},
                   {41303, {ppParamRx2MFramed}, false, nullptr, kOnly2mFramed},
                   {41303, {ppParamTx2MFramed}, false, nullptr, nullptr},
                   {41304, {ppParamRx2mLine, ppParamTxClkSrcInt}, false, nullptr, "Only available with 34M RX Line"},
                   {41304, {ppParamRx34mLine}, false, nullptr, kInternalClock},
                   {41304, {ppParamRx34mLine, ppParamTxClkSrcInt}, false, nullptr, nullptr},
                   {41305, {ppParamMeasure, rxPdh, txPdh}, false, nullptr, kInProgress},
                   {41305, {rxPdh}, false, nullptr, kRxTxLine},
                   {41305, {txPdh}, false, nullptr, kRxTxLine},
                   {41305, {rxPdh, txPdh, ppParamTxContains56k1m5, ppParamRxContains64k1m5}, false, nullptr, kNot56k},
                   {41305, {rxPdh, txPdh, ppParamRxContains64k1m5}, false, nullptr, kNot64k},
                   {41305, {rxPdh, txPdh, ppParamTxContains64k2m}, false, nullptr, kNot64k},
                   {41305, {rxPdh, txPdh}, false, nullptr, nullptr},
                   {41306, {ppParamTx2MFramed}, false, nullptr, kOnly2mFramed},
                   {41306, {ppParamRx2MFramed}, false, nullptr, nullptr},
                   {41308, {ppParamRx2mLine}, false, nullptr, kExitForJitter},
                   {41308, {ppParamRx1m5Line, ppParamRx45mLine}, true, nullptr, kE13Line},
                   {41308, {ppParamRx34mLine}, true, nullptr, nullptr},
                   {41308, {ppParamRx2mLine}, true, nullptr, nullptr},
                   {41309, {}, false, nullptr, "Requires E1 RX"},
                   {41309, {ppParamRxContains2m}, false, nullptr, "Requires E1 TX"},
                   // Unframed E1 shows its framing even while a measurement runs.
                   {41309,
                    {ppParamRxContains2m, ppParamTxContains2m, ppParamRx2MFramed, ppParamMeasure},
                    false,
                    nullptr,
                    "Framed E1 Only"},
                   {41309, with(e1Vf, {ppParamMeasure}), false, nullptr, kInProgress},
                   {41309, e1Vf, false, ppParamVf, kNotValid},
                   {41309, e1Vf, false, ppParamJitterNormalMode, nullptr},
                   {41310, {}, false, ppParamVf, nullptr},
               });
}

TEST_F(ToolsMenu, Ds13ButtonsCheckTheirSetupInOrder)
{
    CBoolParameter** const rxPdh = ppParamRxPdhLine;
    CBoolParameter** const txPdh = ppParamTxPdhLine;
    const std::vector<CBoolParameter**> ds1Vf = {ppParamRxContains1m5, ppParamTxContains1m5, ppParamRx1M5Framed,
                                                 ppParamTx1M5Framed};
    std::vector<CBoolParameter**> ds1VfMeasuring = ds1Vf;
    ds1VfMeasuring.push_back(ppParamMeasure);
    Run(41116, {
                   {41401, {}, false, nullptr, "Only available with DS1 RX Line"},
                   {41401, {ppParamRx1m5Line}, false, nullptr, kInternalClock},
                   {41401, {ppParamRx1m5Line, ppParamTxClkSrcInt}, false, nullptr, nullptr},
                   {41402, {ppParamRx1m5Line}, false, nullptr, "Only available with DS1 TX Line"},
                   {41402, {ppParamTx1m5Line}, false, nullptr, nullptr},
                   // FEAC: a C-bit receive line with any transmit line, or a
                   // C-bit transmit line with any receive line.
                   {41403, {}, false, nullptr, kDs3RxTx},
                   {41403, {ppParamRx1m5Line, ppParamTx1m5Line, ppParamTxDs3InjLoopValid}, false, nullptr, kDs3RxTx},
                   {41403, {ppParamRx45mLine}, false, nullptr, kDs3CBit},
                   {41403, {ppParamRx45mLine, ppParamTx1m5Line}, false, nullptr, kDs3CBit},
                   {41403, {ppParamTx45mLine, ppParamRx45MCBit}, false, nullptr, kDs3CBit},
                   {41403, {ppParamRx45mLine, ppParamRx45MCBit}, false, nullptr, nullptr},
                   {41403, {ppParamRx45mLine, ppParamRx45MCBit, ppParamTx1m5Line}, false, nullptr, nullptr},
                   {41403, {ppParamTx45mLine, ppParamTxDs3InjLoopValid}, false, nullptr, nullptr},
                   {41403, {ppParamTx45mLine, ppParamTxDs3InjLoopValid, ppParamRx2mLine}, false, nullptr, nullptr},
                   {41404, {ppParamTxClkSrcInt}, false, nullptr, "Only available with DS3 RX Line"},
                   {41404, {ppParamRx45mLine}, false, nullptr, kInternalClock},
                   {41404, {ppParamRx45mLine, ppParamTxClkSrcInt}, false, nullptr, nullptr},
                   {41405, {ppParamMeasure, rxPdh, txPdh}, false, nullptr, kInProgress},
                   {41405, {rxPdh}, false, nullptr, kRxTxLine},
                   {41405, {rxPdh, txPdh, ppParamRxContains56k1m5}, false, nullptr, kNot56k},
                   {41405, {rxPdh, txPdh, ppParamTxContains64k1m5}, false, nullptr, kNot64k},
                   // No 64 kbit/s-in-2M step on this menu.
                   {41405, {rxPdh, txPdh, ppParamRxContains64k2m, ppParamTxContains64k2m}, false, nullptr, nullptr},
                   {41406, {ppParamTx1M5Framed}, false, nullptr, "Only available with DS1 RX Framed"},
                   {41406, {ppParamRx1M5Framed}, false, nullptr, nullptr},
                   {41408, {ppParamRx45mLine}, false, nullptr, kExitForJitter},
                   {41408, {ppParamRx2mLine, ppParamRx34mLine}, true, nullptr, kDs13Line},
                   {41408, {ppParamRx1m5Line}, true, nullptr, nullptr},
                   {41408, {ppParamRx45mLine}, true, nullptr, nullptr},
                   {41409, {}, false, nullptr, "Requires DS1 RX"},
                   {41409, {ppParamRxContains1m5}, false, nullptr, "Requires DS1 TX"},
                   {41409,
                    {ppParamRxContains1m5, ppParamTxContains1m5, ppParamTx1M5Framed, ppParamMeasure},
                    false,
                    nullptr,
                    "Framed DS1 Only"},
                   {41409, ds1VfMeasuring, false, nullptr, kInProgress},
                   {41409, ds1Vf, false, ppParamVf, kNotValid},
                   {41409, ds1Vf, false, ppParamWander, nullptr},
               });
}

TEST_F(ToolsMenu, PdhJitterWanderButtonsCheckLineMeasurementAndTrial)
{
    CBoolParameter** const rx2 = ppParamRx2mLine;
    CBoolParameter** const tx2 = ppParamTx2mLine;
    CBoolParameter** const rx34 = ppParamRx34mLine;
    CBoolParameter** const tx34 = ppParamTx34mLine;
    CBoolParameter** const oos = ppParamRxPrbsOos;
    Run(41308, {
                   {41311, {ppParamMeasure, rx2}, false, nullptr, kInProgress},
                   {41311, {ppParamRx1m5Line, ppParamRx45mLine}, false, nullptr, kE13Line},
                   {41311, {rx2}, false, ppParamJitterNormalMode, kNotValid},
                   {41311, {rx34}, false, ppParamWander, nullptr},
                   {41312, {ppParamMeasure, rx34}, false, nullptr, kInProgress},
                   {41312, {tx2}, false, nullptr, kE13Line},
                   {41312, {rx34}, false, ppParamWander, kNotValid},
                   {41312, {rx2}, false, ppParamJitterNormalMode, nullptr},
                   {41313, {ppParamMeasure, rx2, tx2, oos}, false, nullptr, kInProgress},
                   {41313, {tx2, oos}, false, nullptr, kE13Line},
                   // The lines are compared before the out-of-service test.
                   {41313, {rx2, tx34}, false, nullptr, kMustMatch},
                   {41313, {rx34, tx34, rx2, oos}, false, nullptr, kMustMatch},
                   {41313, {rx2, tx2}, false, nullptr, kOos},
                   {41313, {rx2, tx2, oos}, false, ppParamJitterNormalMode, kNotValid},
                   {41313, {rx34, tx34, oos}, false, nullptr, nullptr},
                   {41314, {ppParamMeasure, rx34, tx34}, false, nullptr, kInProgress},
                   {41314, {}, false, nullptr, kE13Line},
                   {41314, {rx34, tx2}, false, nullptr, kMustMatch},
                   {41314, {rx2, tx2}, false, nullptr, nullptr},
                   {41314, {rx34, tx34}, false, ppParamJitterNormalMode, kNotValid},
                   {41314, {rx34, tx34}, false, ppParamWander, nullptr},
               });
}

TEST_F(ToolsMenu, Ds13JitterWanderButtonsCheckLineMeasurementAndTrial)
{
    CBoolParameter** const rx1 = ppParamRx1m5Line;
    CBoolParameter** const tx1 = ppParamTx1m5Line;
    CBoolParameter** const rx45 = ppParamRx45mLine;
    CBoolParameter** const tx45 = ppParamTx45mLine;
    Run(41408, {
                   {41411, {ppParamMeasure, rx1}, false, nullptr, kInProgress},
                   {41411, {ppParamRx2mLine, ppParamRx34mLine}, false, nullptr, kDs13Line},
                   {41411, {rx45}, false, ppParamJitterNormalMode, kNotValid},
                   {41411, {rx1}, false, nullptr, nullptr},
                   {41412, {ppParamMeasure, rx45}, false, nullptr, kInProgress},
                   {41412, {rx1}, false, ppParamWander, kNotValid},
                   {41412, {rx45}, false, nullptr, nullptr},
                   {41413, {ppParamMeasure, rx1, tx1, ppParamRxPrbsOos}, false, nullptr, kInProgress},
                   {41413, {rx1, tx45}, false, nullptr, kMustMatch},
                   {41413, {rx45, tx45}, false, nullptr, kOos},
                   {41413, {rx45, tx45, ppParamRxPrbsOos}, false, nullptr, nullptr},
                   {41414, {ppParamMeasure, rx45, tx45}, false, nullptr, kInProgress},
                   {41414, {rx45, tx1}, false, nullptr, kMustMatch},
                   {41414, {rx1, tx1}, false, ppParamJitterNormalMode, kNotValid},
                   {41414, {rx1, tx1}, false, nullptr, nullptr},
               });
}

TEST_F(ToolsMenu, RefusalShowsOneStandardErrorBoxAndChangesNothing)
{
    ASSERT_NE(Open(41114), nullptr);
    const std::vector<int> stack = Stack();
    Press(41306);
    CDialog* box = Popup(CBrennToolsMenu::ERROR_DIALOG_ID);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Popup(0), box) << "the box is the only popup";
    char title[64] = {};
    box->getCaption(title, sizeof title);
    EXPECT_STREQ(title, "Error");
    EXPECT_EQ(BoxText(), kOnly2mFramed);
    EXPECT_NE(box->getChild(IDOK), nullptr);
    EXPECT_EQ(box->getChild(IDCANCEL), nullptr);
    EXPECT_EQ(SShowFlags::of(*box), 48u);
    EXPECT_EQ(box->getOwner(), nullptr);
    EXPECT_FALSE(box->isTimerInstalled(CBrennToolsMenu::ERROR_DIALOG_ID)) << "no time-out";
    EXPECT_EQ(Stack(), stack);
    EXPECT_TRUE(m_frame->gotos.empty());
    ClosePopups();
    EXPECT_EQ(Popup(0), nullptr);
}

TEST_F(ToolsMenu, OtherCodesAndIdsWithoutAButtonDoNothing)
{
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        // Every button would refuse or open: nothing may answer.
        ASSERT_NE(Open(41114, port), nullptr);
        for (unsigned int code : {1u, 0x2001u})
            Press(41306, code);
        Press(41310, 1);
        // Between Receive Data and Jitter & Wander, and a button of the other menu.
        for (unsigned int id : {41307u, 41300u, 41311u, 41401u, 0u})
            Press(id);
        EXPECT_EQ(Popup(0), nullptr);
        EXPECT_TRUE(m_frame->gotos.empty());
        ASSERT_NE(Open(41116, port), nullptr);
        for (unsigned int id : {41407u, 41410u, 41301u, 41411u})
            Press(id);
        Press(41405, 1);
        EXPECT_EQ(Popup(0), nullptr);
        EXPECT_TRUE(m_frame->gotos.empty());
    }
}

TEST_F(ToolsMenu, JitterWanderButtonIsHiddenOutsideTheJitterModeAndStillAnswers)
{
    const struct {
        int menu, button;
    } menus[] = {{41114, 41308}, {41116, 41408}};
    for (const auto& m : menus)
        for (bool jitter : {false, true}) {
            SCOPED_TRACE(std::to_string(m.button) + (jitter ? " jitter mode" : " other mode"));
            g_nTestMode = jitter ? 3 : 0;
            m_flags.Set(ppParamRx2mLine, 0, true);
            m_flags.Set(ppParamRx1m5Line, 0, true);
            ASSERT_NE(Open(m.menu), nullptr);
            CWnd* button = m_menu->getChild(m.button);
            ASSERT_NE(button, nullptr) << "the button exists";
            EXPECT_EQ(button->isWindowVisible(0) != 0, jitter);
            Press(static_cast<unsigned>(m.button));
            if (jitter) {
                EXPECT_EQ(Popup(0), nullptr);
                ASSERT_EQ(m_frame->gotos.size(), 1u);
                EXPECT_EQ(m_frame->gotos[0].pageId, m.button);
            } else {
                EXPECT_EQ(BoxText(), kExitForJitter);
            }
            ClosePopups();
        }
}

TEST_F(ToolsMenu, FlagNotBuiltReadsAsNotSet)
{
    m_flags.Set(ppParamRx2MFramed, 0, true);
    m_flags.Set(ppParamRxPdhLine, 0, true);
    m_flags.Set(ppParamTxPdhLine, 0, true);
    m_flags.Remove(ppParamRx2MFramed, 0);
    m_flags.Remove(ppParamMeasure, 0);
    ASSERT_NE(Open(41114), nullptr);
    Press(41306);
    EXPECT_EQ(BoxText(), kOnly2mFramed) << "\"not set\" refuses";
    ClosePopups();
    Press(41305);
    EXPECT_EQ(Popup(0), nullptr) << "\"set\" passes";
    ASSERT_EQ(m_frame->gotos.size(), 1u);
    EXPECT_EQ(m_frame->gotos[0].pageId, 41305);
}

TEST_F(ToolsMenu, MenusNameTheirPlaceAndAskForTheToolBox)
{
    const struct {
        int id;
        const char* nav;
    } cases[] = {{41114, ">Home>PDH Tools"},
                 {41116, ">Home>DS1/3 Tools"},
                 {41308, ">Home>PDH Tools>Jitter & Wander"},
                 {41408, ">Home>DS1/3 Tools>Jitter & Wander"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NE(Open(c.id, 1), nullptr);
        char nav[64] = {};
        EXPECT_EQ(m_menu->getTopNavigationText(nav, sizeof nav), 1);
        EXPECT_STREQ(nav, c.nav);
        EXPECT_EQ(m_menu->isWithToolBox(), 1);
        EXPECT_EQ(m_menu->getPort(), 1);
        char small[6] = {};
        EXPECT_EQ(m_menu->getTopNavigationText(small, sizeof small), 1);
        EXPECT_STREQ(small, std::string(c.nav).substr(0, 5).c_str()) << "cut to the buffer";
    }
}

}  // namespace
