// The edition's DS1, DS3 and SONET tools pages: each button's checks in
// order on the port's flags to the first outcome (the "Error" box and its
// text, the stop box, the jitter box over the family's jitter mode, nothing)
// or to the tool's page opening above the tools page; the boxes' flags;
// the grid of n rows; the navigation texts and the buttons made.
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CInfoDialog.h"
#include "module-ui/wexa/WexaMenuPages.h"
#include "module-ui/wexa/WexaToolsPages.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CDisableConfigBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace wexatest;

namespace {

// Pure arithmetic on a 640 by 480 client with 240 by 80 buttons, so neither engine nor frame is
// needed. The left edge of 360 for column 1 fits two columns of 320 pixels with the button
// centred: 320 + (320 - 240) / 2.
TEST(ToolsGrid, FiveRowsOn480PixelsAndFourAsOnTheFamilyPages)
{
    // g = (480 - 5 * 80) / 10 = 8; row i at 8 + i * (2 * 8 + 80).
    const RECT client{0, 0, 640, 480};
    // Rows step by 96 pixels, so the last button ends at 392 + 80 = 472, which leaves the same
    // margin of 8 at the bottom as at the top.
    const int five[] = {8, 104, 200, 296, 392};
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        const RECT r = wexa::buttonCell(client, 240, 80, 1, row, 5);
        EXPECT_EQ(five[row], r.top);
        EXPECT_EQ(360, r.left);
        EXPECT_EQ(r.top + 80, r.bottom);
    }
    // g = (480 - 320) / 8 = 20.
    EXPECT_EQ(260, wexa::buttonCell(client, 240, 80, 0, 2, 4).top);
    // The SONET buttons reach row 4 and so need five rows. The DS1 and DS3 buttons end at row 2,
    // yet their pages keep the spacing of four rows.
    EXPECT_EQ(5, wexa::toolRows(wexa::kSonetTools));
    EXPECT_EQ(4, wexa::toolRows(wexa::kDs1Tools));
    EXPECT_EQ(4, wexa::toolRows(wexa::kDs3Tools));
}

// Compares the button tables with a list written out by hand, one entry per button and page. A
// button added, dropped or moved has to be changed here as well.
TEST(ToolsButtons, EachPageHasItsButtonsCellsImagesAndAccents)
{
    struct SCase {
        wexa::EToolsPage page;
        int id, column, row;
        uint32_t style;
        int image;
        uint16_t accent;
        const char* caption;
    } const cases[] = {
        {wexa::kDs1Tools, 41401, 0, 0, 0x08000002, 7, 0x07E0, "DS1 Pulse Mask"},  // DS3/1, not the warning sign
        {wexa::kDs1Tools, 41409, 1, 0, 0x08000002, 7, 0xFFE0, "DS1 VF Tasks"},
        {wexa::kDs1Tools, 41406, 0, 1, 0x08000002, 7, 0xF800, "DS1 RX Data"},
        {wexa::kDs1Tools, 41164, 1, 1, 0x08000000, 15, 0x07FF, "CSU/NIU Emulation"},
        {wexa::kDs1Tools, 41405, 0, 2, 0x08000002, 7, 0x001F, "Round Trip Delay"},
        {wexa::kDs3Tools, 41404, 0, 0, 0x08000002, 7, 0x07E0, "DS3 Pulse Mask"},
        {wexa::kDs3Tools, 41403, 0, 1, 0x08000002, 7, 0xF800, "FEAC Tasks"},
        {wexa::kDs3Tools, 41405, 0, 2, 0x08000002, 7, 0x001F, "Round Trip Delay"},
        {wexa::kSonetTools, 41201, 0, 0, 0x08000002, 3, 0x07E0, "Overhead Analyzer"},
        {wexa::kSonetTools, 41202, 1, 0, 0x08000002, 3, 0x8010, "Overhead Generator"},
        {wexa::kSonetTools, 41203, 0, 1, 0x08000002, 3, 0xFC00, "Pointer Tasks"},
        {wexa::kSonetTools, 41204, 1, 1, 0x08000002, 3, 0x07FF, "Trace Identifier"},
        {wexa::kSonetTools, 41205, 0, 2, 0x08000002, 3, 0x001F, "Payload Labels"},
        {wexa::kSonetTools, 41206, 1, 2, 0x08000002, 3, 0xF800, "APS Testing"},
        {wexa::kSonetTools, 41207, 0, 3, 0x08000002, 3, 0xFFE0, "Tributary Scan"},
        {wexa::kSonetTools, 41208, 1, 3, 0x08000002, 3, 0x07F0, "TCM Tasks"},
        {wexa::kSonetTools, 41209, 0, 4, 0x08000002, 3, 0x07F0, "Round Trip Delay"},
    };
    // The expected buttons are counted per page first, giving 5 for DS1, 3 for DS3 and 9 for
    // SONET. A surplus button in the page's table then fails on the count, which the lookup by id
    // alone would not notice. The page value is the index, so the three pages must have the values
    // 0 to 2.
    size_t counts[3] = {};
    for (const SCase& c : cases)
        ++counts[c.page];
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.id);
        size_t n = 0;
        const wexa::SToolButton* b = wexa::toolButtons(c.page, &n);
        ASSERT_EQ(counts[c.page], n);
        const wexa::SToolButton* found = nullptr;
        // The lookup goes by id within one page's table, so the order of the table does not
        // matter. Id 41405 stands on both the DS1 and the DS3 page, which is why the page has to
        // select the table first.
        for (size_t i = 0; i < n; ++i)
            if (b[i].id == c.id)
                found = &b[i];
        ASSERT_NE(nullptr, found);
        EXPECT_EQ(c.column, found->column);
        EXPECT_EQ(c.row, found->row);
        EXPECT_EQ(c.style, found->style);
        // For every id but 41164 the mask is 0 and the check holds whatever the style is.
        EXPECT_EQ(0u, found->style & (c.id == 41164 ? 0x2u : 0u)) << "the emulation button lacks the bit 0x2";
        EXPECT_EQ(c.image, found->image);
        EXPECT_EQ(c.accent, found->accent);
        EXPECT_STREQ(c.caption, found->caption);
    }
}

CBoolParameter** const kFlags[] = {
    ppParamMeasure,           ppParamJitter,           ppParamRx1M5Framed,      ppParamTx1M5Framed,
    ppParamTxClkSrcInt,       ppParamRxPdhLine,        ppParamTxPdhLine,        ppParamRxContains56k1m5,
    ppParamTxContains56k1m5,  ppParamRxContains64k1m5, ppParamTxContains64k1m5, ppParamRxContains64k2m,
    ppParamTxContains64k2m,   ppParamRx45mLine,        ppParamTx45mLine,        ppParamRx45MCBit,
    ppParamTxDs3InjLoopValid, ppParamRxSdhContains,    ppParamTxSdhContains,    ppParamTxTransparentThru,
    ppParamTxDropInsertThru,  ppParamRxSdhTu12,        ppParamRxSdhTu11,        ppParamSonetMode,
    ppParamRxSdhLine,         ppParamTxSdhLine,
};

// The pages' flags as parameters of the test's own in port 0's slots, all
// clear; the engine's own come back at the end.
class CFlags {
public:
    // Saves and replaces slot 0 of each flag, leaving other ports alone. The saved pointers keep
    // the order of kFlags, which the destructor relies on to put them back by index.
    CFlags()
    {
        // A flag may stand in kFlags only once. A second entry would save the test's own parameter
        // as if it were the engine's, and the destructor would put that one back last, leaving the
        // slot pointing at a destroyed object.
        for (CBoolParameter** slots : kFlags) {
            m_saved.push_back(slots[0]);
            m_own.push_back(std::make_unique<CBoolParameter>(&m_manager, nullptr, nullptr, false));
            slots[0] = m_own.back().get();
        }
    }
    // The slots are restored in the destructor's body, before the members are destroyed, so they
    // never point at a parameter that is gone.
    ~CFlags()
    {
        for (size_t i = 0; i < sizeof kFlags / sizeof kFlags[0]; ++i)
            kFlags[i][0] = m_saved[i];
    }
    // Turns flags on only; those not named stay off from the constructor. A flag used here must
    // also be listed in kFlags, or the write would land on the engine's own parameter and outlast
    // the case.
    void Set(const std::vector<CBoolParameter**>& on)
    {
        for (CBoolParameter** slots : on) {
            slots[0]->Write(true, 0);
            slots[0]->Commit(0);
        }
    }

private:
    // Declared before m_own so that it is destroyed after the parameters that were constructed
    // with its address.
    CParamManager m_manager{nullptr, nullptr};
    std::vector<std::unique_ptr<CBoolParameter>> m_own;
    std::vector<CBoolParameter*> m_saved;
};

// The ways a button press can end: the tool's page opens, one of three boxes appears over the
// tools page, or neither happens and the press is silently ignored.
enum class EBox { Page, Error, Stop, Jitter, Nothing };

// One press of a button under a given set of flags, and what must come of it.
struct SCase {
    const char* name;
    int page;
    // The command id sent to the page, and also the id of the page expected on top when the
    // outcome is Page.
    int button;
    // The flags that are on; every other flag in kFlags is off, so an empty list means all are
    // clear.
    std::vector<CBoolParameter**> set;
    EBox outcome;
    // Null for the outcomes that do not read it, namely Page, Stop and Nothing.
    const char* text;  // the error box's; for the jitter box its mode's key
    // Registers a rule that refuses changes of ppParamVf[0] during the case, so that the press
    // meets a failed trial although its flags would let it through.
    bool refuseVf = false;
};

const char* const kFramedOnly = "Framed DS1 Only";
const char* const kClock = "Only available when TX clock source is internal";
const char* const kRxTx = "Only available with RX & TX Line";

// Each macro expands to two list elements, the receive and the transmit line, for the cases that
// need both to get past the line check.
#define PDH_LINES ppParamRxPdhLine, ppParamTxPdhLine
#define SDH_LINES ppParamRxSdhLine, ppParamTxSdhLine
// Several cases leave more than one check failing, and these pin the order of the checks. With
// only the measurement flag on, VF is unframed as well but must give the stop box, while DS1 RX
// data must give its framing error. Likewise the DS1 pulse mask gives the stop box before looking
// at the clock, and the DS3 pulse mask gives the clock error before looking at the measurement.
// Reordering a button's checks therefore breaks a case here even if each check still works by
// itself.
const SCase kCases[] = {
    // DS1
    {"emulation while measuring", 41162, 41164, {ppParamMeasure}, EBox::Stop, nullptr},
    {"emulation, receiver unframed", 41162, 41164, {ppParamTx1M5Framed}, EBox::Error, kFramedOnly},
    {"emulation, transmitter unframed", 41162, 41164, {ppParamRx1M5Framed}, EBox::Error, kFramedOnly},
    {"emulation with jitter",
     41162,
     41164,
     {ppParamRx1M5Framed, ppParamTx1M5Framed, ppParamJitter},
     EBox::Jitter,
     "RX:1M5:JIT"},
    {"emulation", 41162, 41164, {ppParamRx1M5Framed, ppParamTx1M5Framed}, EBox::Page, nullptr},
    {"DS1 pulse mask while measuring", 41162, 41401, {ppParamMeasure}, EBox::Stop, nullptr},
    {"DS1 pulse mask, external clock", 41162, 41401, {}, EBox::Error, kClock},
    {"DS1 pulse mask with jitter", 41162, 41401, {ppParamTxClkSrcInt, ppParamJitter}, EBox::Jitter, "RX:1M5:JIT"},
    {"DS1 pulse mask", 41162, 41401, {ppParamTxClkSrcInt}, EBox::Page, nullptr},
    {"DS1 RTD while measuring", 41162, 41405, {ppParamMeasure}, EBox::Stop, nullptr},
    {"DS1 RTD, receiver line only", 41162, 41405, {ppParamRxPdhLine}, EBox::Error, kRxTx},
    {"DS1 RTD, 56K in the transmitter only",
     41162,
     41405,
     {PDH_LINES, ppParamTxContains56k1m5},
     EBox::Error,
     "Not available with 56K"},
    {"DS1 RTD, 64K in the receiver",
     41162,
     41405,
     {PDH_LINES, ppParamRxContains64k1m5},
     EBox::Error,
     "Not available with 64K"},
    {"DS1 RTD, 64K in a 2M does not count", 41162, 41405, {PDH_LINES, ppParamRxContains64k2m}, EBox::Page, nullptr},
    {"DS1 RTD with jitter", 41162, 41405, {PDH_LINES, ppParamJitter}, EBox::Jitter, "RX:1M5:JIT"},
    {"DS1 RX data, unframed", 41162, 41406, {ppParamMeasure}, EBox::Error, "Only available with DS1 RX Framed"},
    {"DS1 RX data with jitter", 41162, 41406, {ppParamRx1M5Framed, ppParamJitter}, EBox::Jitter, "RX:1M5:JIT"},
    {"DS1 RX data", 41162, 41406, {ppParamRx1M5Framed}, EBox::Page, nullptr},
    {"VF while measuring: before the framing", 41162, 41409, {ppParamMeasure}, EBox::Stop, nullptr},
    {"VF, unframed", 41162, 41409, {ppParamRx1M5Framed}, EBox::Error, kFramedOnly},
    {"VF with jitter",
     41162,
     41409,
     {ppParamRx1M5Framed, ppParamTx1M5Framed, ppParamJitter},
     EBox::Jitter,
     "RX:1M5:JIT"},
    {"VF, trial refused",
     41162,
     41409,
     {ppParamRx1M5Framed, ppParamTx1M5Framed},
     EBox::Error,
     "Not a valid Configuration",
     true},
    // DS3
    {"DS3 pulse mask, external clock while measuring", 41172, 41404, {ppParamMeasure}, EBox::Error, kClock},
    {"DS3 pulse mask while measuring", 41172, 41404, {ppParamTxClkSrcInt, ppParamMeasure}, EBox::Stop, nullptr},
    {"DS3 pulse mask with jitter", 41172, 41404, {ppParamTxClkSrcInt, ppParamJitter}, EBox::Jitter, "RX:45M:JIT"},
    {"FEAC without DS3 lines", 41172, 41403, {}, EBox::Error, "Only available with DS3 RX & TX Line"},
    {"FEAC, transmitter only and able",
     41172,
     41403,
     {ppParamTx45mLine, ppParamTxDs3InjLoopValid},
     EBox::Page,
     nullptr},
    {"FEAC, M13 receiver, transmitter unable",
     41172,
     41403,
     {ppParamRx45mLine, ppParamTx45mLine},
     EBox::Error,
     "Only available with DS3 C-Bit"},
    {"FEAC, C-bit receiver", 41172, 41403, {ppParamRx45mLine, ppParamRx45MCBit}, EBox::Page, nullptr},
    {"DS3 RTD, 56K in the receiver",
     41172,
     41405,
     {PDH_LINES, ppParamRxContains56k1m5},
     EBox::Error,
     "Not available with 56K"},
    {"DS3 RTD with jitter", 41172, 41405, {PDH_LINES, ppParamJitter}, EBox::Jitter, "RX:45M:JIT"},
    // SONET
    {"analyser without SDH", 41182, 41201, {ppParamTxSdhContains}, EBox::Nothing, nullptr},
    {"analyser", 41182, 41201, {ppParamRxSdhContains}, EBox::Page, nullptr},
    {"generator thru", 41182, 41202, {ppParamTxSdhContains, ppParamTxTransparentThru}, EBox::Nothing, nullptr},
    {"generator drop and insert",
     41182,
     41202,
     {ppParamTxSdhContains, ppParamTxDropInsertThru},
     EBox::Nothing,
     nullptr},
    {"generator", 41182, 41202, {ppParamTxSdhContains}, EBox::Page, nullptr},
    {"pointer without SDH", 41182, 41203, {ppParamMeasure}, EBox::Nothing, nullptr},
    {"pointer, transmitter SDH", 41182, 41203, {ppParamTxSdhContains}, EBox::Page, nullptr},
    {"trace, receiver SDH", 41182, 41204, {ppParamRxSdhContains}, EBox::Page, nullptr},
    {"labels without SDH", 41182, 41205, {}, EBox::Nothing, nullptr},
    {"APS with jitter while measuring", 41182, 41206, {ppParamJitter, ppParamMeasure}, EBox::Stop, nullptr},
    {"APS with jitter", 41182, 41206, {ppParamJitter}, EBox::Jitter, "RX:SDH:JIT"},
    {"APS without SDH", 41182, 41206, {ppParamTxSdhContains}, EBox::Nothing, nullptr},
    {"APS", 41182, 41206, {ppParamRxSdhContains}, EBox::Page, nullptr},
    {"scan on VT-1.5 while measuring", 41182, 41207, {ppParamRxSdhTu11, ppParamMeasure}, EBox::Stop, nullptr},
    {"scan on VT-2", 41182, 41207, {ppParamRxSdhTu12}, EBox::Page, nullptr},
    {"scan without VTs, SONET",
     41182,
     41207,
     {ppParamSonetMode},
     EBox::Error,
     "Only available with RX SONET VT-2 or VT-1.5"},
    {"scan without VCs, SDH", 41182, 41207, {}, EBox::Error, "Only available with RX SDH VC-12 or VC-11"},
    {"TCM", 41182, 41208, {ppParamRxSdhContains}, EBox::Page, nullptr},
    {"TCM without SDH", 41182, 41208, {}, EBox::Nothing, nullptr},
    {"SDH RTD while measuring", 41182, 41209, {ppParamMeasure}, EBox::Stop, nullptr},
    {"SDH RTD, transmitter line only",
     41182,
     41209,
     {ppParamTxSdhLine},
     EBox::Error,
     "Only available with SDH RX & TX Line"},
    {"SDH RTD, 64K in a 2M", 41182, 41209, {SDH_LINES, ppParamTxContains64k2m}, EBox::Error, "Not available with 64K"},
    {"SDH RTD with jitter", 41182, 41209, {SDH_LINES, ppParamJitter}, EBox::Jitter, "RX:SDH:JIT"},
    {"SDH RTD", 41182, 41209, {SDH_LINES}, EBox::Page, nullptr},
};
#undef PDH_LINES
#undef SDH_LINES

// The show flags a dialog was shown with.
struct SShowFlags : CDialog {
    // C++ lets a derived class take the address of a protected member through its own name. The
    // pointer keeps the type of the class that declares the member, so it can be applied to any
    // CDialog, and no SShowFlags object is ever made.
    static DWORD of(const CDialog& d) { return (d.*(&SShowFlags::getShowFlags))(); }
};

// Adds the real tools pages to the shared frame, with helpers to open one and to read the text of
// its error box.
class ToolsPages : public WexaFrame {
protected:
    void SetUp() override
    {
        WexaFrame::SetUp();
        // Set after the base SetUp, which creates m_frame. Only the three tools pages are real;
        // for any other id the null result makes the frame fall back to a test page, so a tool's
        // page can open and be recognised by its id alone.
        m_frame->make = [](int id) -> CMainPage* {
            switch (id) {
            case 41162: return new CBrennWexaDs1Tools("home pdh tools", 0);
            case 41172: return new CBrennWexaDs3Tools("home pdh tools", 0);
            case 41182: return new CBrennWexaSonetTools("home pdh tools", 0);
            default: return nullptr;
            }
        };
    }
    // The keep argument takes the place where CWexaFrame passes 1 to keep the page stack; the
    // tests here pass 0.
    void Go(int id, int keep)
    {
        m_frame->gotoPage(id, nullptr, 0, keep, 0, 0);
        kit_test_pump();
    }
    // Gives an empty string when there is no popup or it has no text child, so a missing box shows
    // up as a text mismatch and not as a crash.
    std::string InfoText()
    {
        CDialog* box = Popup(wexa::TOOLS_POPUP);
        char text[128] = "";
        if (CWnd* info = box ? box->getChild(CInfoDialog::IDC_INFOTEXT) : nullptr)
            info->getCaption(text, sizeof text);
        return text;
    }
};

TEST_F(ToolsPages, EachCheckInOrderToItsOutcomeOrThePage)
{
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // Every case opens its tools page anew, because the case before may have left a tool's
        // page on top.
        Go(c.page, 0);
        ASSERT_EQ(c.page, TopId());
        // Built before the press and kept to the end of the iteration, when its destructor
        // unregisters the rule, so the next case can change the parameter again.
        std::unique_ptr<CRefuseChanges> refuse(c.refuseVf ? new CRefuseChanges(ppParamVf[0]) : nullptr);
        {
            // The replaced flags last only for the press and the pump that follows it. The checks
            // and ClosePopups below run with the engine's own parameters back in their slots.
            CFlags flags;
            flags.Set(c.set);
            // The command returns 0 whatever the outcome, so the outcome has to be read from the
            // popup and the top page.
            EXPECT_EQ(0, Top()->onCommand(static_cast<unsigned int>(c.button), 0, nullptr));
            kit_test_pump();
        }
        CDialog* box = Popup(wexa::TOOLS_POPUP);
        switch (c.outcome) {
        case EBox::Page:
            EXPECT_EQ(nullptr, box);
            EXPECT_EQ(c.button, TopId());
            break;
        case EBox::Nothing:
            EXPECT_EQ(nullptr, box);
            EXPECT_EQ(c.page, TopId());
            break;
        case EBox::Error:
            // The cast gives null both for a missing box and for one of another type. ASSERT
            // leaves the test then, which keeps the dereference of box below valid.
            ASSERT_NE(nullptr, dynamic_cast<CInfoDialog*>(box));
            // InfoText returns a std::string, so this compares the characters and not the
            // pointers.
            EXPECT_EQ(c.text, InfoText());
            // Only the low 16 bits of the show flags are compared. The error box must have 0x30
            // there, and the two boxes that ask a question 0x3020.
            EXPECT_EQ(0x30u, SShowFlags::of(*box) & 0xFFFFu);
            EXPECT_EQ(c.page, TopId());
            break;
        case EBox::Stop: {
            // The stop box and the jitter box are told apart by class as well as by message.
            auto* stop = dynamic_cast<CBoolEventDisableConfigBox*>(box);
            ASSERT_NE(nullptr, stop);
            EXPECT_STREQ("A measurement is already in progress, Stop?", stop->getMessage());
            EXPECT_EQ(0x3020u, SShowFlags::of(*box) & 0xFFFFu);
            EXPECT_EQ(c.page, TopId());
            break;
        }
        case EBox::Jitter: {
            auto* jitter = dynamic_cast<CBoolDisableConfigBox*>(box);
            ASSERT_NE(nullptr, jitter);
            EXPECT_STREQ("Not available when Jitter is enabled.\nDisable?", jitter->getMessage());
            EXPECT_EQ(0x3020u, SShowFlags::of(*box) & 0xFFFFu);
            // Any page id other than the first two counts as SONET, which holds while the table
            // uses just these three pages. A fourth page would need its own branch.
            const wexa::EToolsPage page = c.page == 41162   ? wexa::kDs1Tools
                                          : c.page == 41172 ? wexa::kDs3Tools
                                                            : wexa::kSonetTools;
            // This looks up the mode that belongs to the page, for example the one named
            // RX:SDH:JIT for 41182. What the box itself writes is checked for the SONET page in
            // the test on confirming it.
            CBoolParameter* mode = wexa::toolsJitterMode(page, 0);
            ASSERT_NE(nullptr, mode);
            EXPECT_STREQ(c.text, mode->getName());
            EXPECT_EQ(c.page, TopId());
            break;
        }
        }
        // A box left open would be found by the next case and taken for its outcome.
        ClosePopups();
    }
}

TEST_F(ToolsPages, NavigationTextsAndTheButtonsMade)
{
    struct SCase {
        int page;
        const char* navigation;
        std::vector<int> buttons;
    } const cases[] = {
        {41162, "Home>Ds1>Tools", {41401, 41409, 41406, 41164, 41405}},
        {41172, "Home>DS3>Tools", {41404, 41403, 41405}},
        {41182, "Home>SONET>Tools", {41201, 41202, 41203, 41204, 41205, 41206, 41207, 41208, 41209}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.page);
        Go(c.page, 0);
        ASSERT_EQ(c.page, TopId());
        char nav[40] = "";
        EXPECT_EQ(1, Top()->getTopNavigationText(nav, sizeof nav));
        // The text is compared exactly, including the spelling Ds1 beside DS3, so it must match
        // the page's own string letter for letter.
        EXPECT_STREQ(c.navigation, nav);
        EXPECT_EQ(1, Top()->isWithToolBox());
        // EXPECT lets the loop go on, so one run names every missing button of the page.
        for (int id : c.buttons)
            EXPECT_NE(nullptr, Top()->getChild(id)) << id;
        // Another id and a code other than a click do nothing.
        Top()->onCommand(41999, 0, nullptr);
        Top()->onCommand(static_cast<unsigned int>(c.buttons[0]), 1, nullptr);
        kit_test_pump();
        EXPECT_EQ(nullptr, Popup(wexa::TOOLS_POPUP));
        EXPECT_EQ(c.page, TopId());
    }
}

TEST_F(ToolsPages, ConfirmingTheJitterBoxSwitchesTheModeOffAndOpensNothing)
{
    Go(41182, 0);
    // A mode of the test's own, on: the box writes it off in its transaction.
    CParamManager manager(nullptr, nullptr);
    // Starts out true, so that reading false at the end can only come from the box.
    CBoolParameter own(&manager, nullptr, nullptr, true);
    // Puts the engine's parameter back however the test ends, including a return from a failed
    // ASSERT. Being declared after own, it is destroyed first, so the slot is restored while own
    // still exists.
    struct SPlant {
        CBoolParameter* saved;
        ~SPlant() { ppParamJitterSonetMode[0] = saved; }
    } const plant{ppParamJitterSonetMode[0]};
    ppParamJitterSonetMode[0] = &own;
    CBoolParameter* mode = &own;
    ASSERT_TRUE(mode->Read(0));
    {
        CFlags flags;
        // The jitter flag is enough to bring up the box, since the APS button checks it before it
        // looks for SDH in the receiver.
        flags.Set({ppParamJitter});
        Top()->onCommand(41206, 0, nullptr);
        kit_test_pump();
    }
    auto* box = dynamic_cast<CBoolDisableConfigBox*>(Popup(wexa::TOOLS_POPUP));
    ASSERT_NE(nullptr, box);
    box->onCommand(CDisableConfigBox::ID_OK, 0, nullptr);
    // The box need not be gone when onCommand returns, so the test pumps until it is. The wait is
    // bounded by time, and a box that stays open fails the assertion.
    ASSERT_TRUE(PumpUntil([&] { return Popup(wexa::TOOLS_POPUP) == nullptr; }));
    EXPECT_FALSE(mode->Read(0));
    // Confirming does not go on to the APS page, 41206; the tools page stays on top.
    EXPECT_EQ(41182, TopId());
}

}  // namespace
