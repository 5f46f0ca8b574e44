// The home page and the three family pages on the frame-buffer program: the
// home page as the edition opens, then each family page reached by a tap on
// its home button (the please-wait box while the mode thread runs, then the
// page), each compared, button by button and as a whole, with a page built
// from the expected tables: each button at its grid cell, with its caption,
// tab colour and icon. The three icon files get icons of their own, so a
// button showing the wrong one shows it on the screen. No button of these
// pages shows the Alarm/Error image, a warning sign: every page is built.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/framework/UIFramework.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/wexa/WexaMenuPages.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/wexa/WexaToolsPages.h"
#include "module-ui/wexa/tests/support/LoopScreen.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <dirent.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using guitest::CShot;

namespace {

using wexatest::Changed;
using wexatest::OnScreen;

const char* const kAlarmErr = "MAIN_BRENN_ALARMERR_ntb.png";
const char* const kResults = "MAIN_BRENN_RESULTS_ntb.png";
const char* const kSetup = "MAIN_Setup_ntb.png";
const char* const kSdh = "MAIN_BRENN_SDH_ntb.png";
const char* const kPdh = "MAIN_BRENN_PDH_ntb.png";
const char* const kDs31 = "MAIN_BRENN_DS31_ntb.png";

// A button as the page should show it, on the grid of a 640 x 480 client
// area with 240 x 80 buttons.
struct SExpected {
    int id;
    const char* caption;
    int column, row;
    uint32_t style;
    const char* image;
    int32_t accent;
};
const int kColumnX[] = {40, 360};
const int kRowY[] = {20, 140, 260, 380};
// Five rows: g = (480 - 400) / 10 = 8, a row every 2g + 80.
const int kRowY5[] = {8, 104, 200, 296, 392};

const std::vector<SExpected> kHome = {
    // Each family with its line's image, Advanced Mode with Setup's.
    {41151, "DS1", 0, 0, 0x08000000, kDs31, 0x07E0},
    {41153, "DS3", 0, 1, 0x08000000, kDs31, 0xFC00},
    {41155, "SONET", 0, 2, 0x08000000, kSdh, 0x001F},
    {41157, "Advanced Mode", 0, 3, 0x08000002, kSetup, 0xFFE0},
};
const std::vector<SExpected> kDs1 = {
    {41165, "DS1 Auto Monitor", 0, 0, 0x08000002, kDs31, 0xFFE0},
    {41117, "DS1 Profiles", 1, 0, 0x08000002, kSetup, 0xFFE0},
    {41167, "DS1 BERT", 0, 1, 0x08000002, kResults, 0xFC00},
    {41162, "DS1 Tools", 1, 1, 0x08000002, kDs31, 0xF800},
    {41415, "DS1 (Stress)\nMulti-BERT", 0, 2, 0x08000002, kResults, 0xFFE0},
    {41161, "Manual\nSetup", 0, 3, 0x08000002, kSetup, 0x07E0},
    {41163, "Manual\nResults", 1, 3, 0x08000002, kResults, 0xFC00},
};
const std::vector<SExpected> kDs3 = {
    {41174, "DS3 Auto Monitor", 0, 0, 0x08000002, kDs31, 0xFFE0},
    {41117, "DS3 Test Profiles", 1, 0, 0x08000000, kSetup, 0xFFE0},
    {41176, "DS3 BERT", 0, 1, 0x08000000, kResults, 0xFC00},
    {41172, "DS3 Tools", 1, 1, 0x08000000, kDs31, 0xF800},
    {41171, "Manual Setup", 0, 2, 0x08000000, kSetup, 0x07E0},
    {41173, "Manual Results", 0, 3, 0x08000000, kResults, 0xFC00},
};
const std::vector<SExpected> kSonet = {
    {41184, "STS-1 Monitor", 0, 0, 0x08000002, kSdh, 0xFFE0},
    {41117, "SONET Test Profiles", 1, 0, 0x08000000, kSetup, 0xFFE0},
    {41186, "SONET BERT", 0, 1, 0x08000000, kResults, 0xFC00},
    {41182, "SONET Tools", 1, 1, 0x08000000, kSdh, 0xF800},
    {41181, "Manual Setup", 0, 2, 0x08000000, kSetup, 0x07E0},
    {41183, "Manual Results", 0, 3, 0x08000000, kResults, 0xFC00},
};

// The tools pages (the emulation button without the bit 0x2).
const std::vector<SExpected> kDs1Tools = {
    {41401, "DS1 Pulse Mask", 0, 0, 0x08000002, kDs31, 0x07E0},
    {41409, "DS1 VF Tasks", 1, 0, 0x08000002, kDs31, 0xFFE0},
    {41406, "DS1 RX Data", 0, 1, 0x08000002, kDs31, 0xF800},
    {41164, "CSU/NIU Emulation", 1, 1, 0x08000000, kSetup, 0x07FF},
    {41405, "Round Trip Delay", 0, 2, 0x08000002, kDs31, 0x001F},
};
const std::vector<SExpected> kDs3Tools = {
    {41404, "DS3 Pulse Mask", 0, 0, 0x08000002, kDs31, 0x07E0},
    {41403, "FEAC Tasks", 0, 1, 0x08000002, kDs31, 0xF800},
    {41405, "Round Trip Delay", 0, 2, 0x08000002, kDs31, 0x001F},
};
const std::vector<SExpected> kSonetTools = {
    {41201, "Overhead Analyzer", 0, 0, 0x08000002, kSdh, 0x07E0},
    {41202, "Overhead Generator", 1, 0, 0x08000002, kSdh, 0x8010},
    {41203, "Pointer Tasks", 0, 1, 0x08000002, kSdh, 0xFC00},
    {41204, "Trace Identifier", 1, 1, 0x08000002, kSdh, 0x07FF},
    {41205, "Payload Labels", 0, 2, 0x08000002, kSdh, 0x001F},
    {41206, "APS Testing", 1, 2, 0x08000002, kSdh, 0xF800},
    {41207, "Tributary Scan", 0, 3, 0x08000002, kSdh, 0xFFE0},
    {41208, "TCM Tasks", 1, 3, 0x08000002, kSdh, 0x07F0},
    {41209, "Round Trip Delay", 0, 4, 0x08000002, kSdh, 0x07F0},
};

// The colour of the test's own icon of each file.
uint16_t IconColour(const std::string& file)
{
    return file == kAlarmErr ? 0xF81F : file == kResults ? 0x07FF : 0x8410;
}

constexpr int kReferencePage = 49001;

// A page of skin buttons made from an expected table, placed as the page
// under test is (tool box, no tabs).
class CReferencePage : public CMainPage {
public:
    CReferencePage(const std::vector<SExpected>& buttons, const int* rowY)
        : CMainPage("reference", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
    {
        for (const SExpected& b : buttons)
            m_skins.push_back(_QUORCTRL_BUTTONDATA{b.image, b.accent});
        for (size_t i = 0; i < buttons.size(); ++i) {
            const SExpected& b = buttons[i];
            m_table.push_back(_QUOR_CTRLDATA{"skinbutton", b.style, kColumnX[b.column], rowY[b.row], 240, 80, b.id,
                                             b.caption, nullptr, &m_skins[i], 0, nullptr});
        }
    }
    int onCreateChild() override
    {
        if (!initControls(1, static_cast<int>(m_table.size()), m_table.data()))
            return -1;
        return CMainPage::onCreateChild();
    }
    int isWithToolBox() override { return 1; }

private:
    std::vector<_QUORCTRL_BUTTONDATA> m_skins;
    std::vector<_QUOR_CTRLDATA> m_table;
};

// The test frame reading its bitmaps from the test's own folder.
class CScreenFrame : public wexatest::CWexaFrame {
public:
    explicit CScreenFrame(std::string res) : m_res(std::move(res)) {}
    int init(const char* arg) override
    {
        const int rc = CWexaFrame::init(arg);
        std::snprintf(g_stUIScheme.resFolder, sizeof g_stUIScheme.resFolder, "%s", m_res.c_str());
        return rc;
    }

private:
    std::string m_res;
};

class WexaScreen : public ::testing::Test {
protected:
    // The page's client area: 640 x 480 beside the menu entry (140) and the
    // tool box (140), below the top bar (60), inside the page's edge lines
    // (one at the right, top and bottom).
    static constexpr int kWidth = 140 + 640 + 1 + 140, kHeight = 60 + 1 + 480 + 1;

    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        ASSERT_TRUE(MakeResources());
        InitBrennProfiles();
        CGuiObject::setCurrentPort(0);
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        m_frame = static_cast<CScreenFrame*>(fwtest::openFrame(m_dir.Path(), new CScreenFrame(m_res.Path())));
        ASSERT_NE(m_frame, nullptr);
        m_frame->make = [this](int id) -> CMainPage* {
            switch (id) {
            case 31005: return new CBrennWexaHomePage("home page", 0);
            case 41151: return new CBrennWexaDs1("DS1", 0);
            case 41153: return new CBrennWexaDs3("DS3", 0);
            case 41155: return new CBrennWexaSonet("SONET", 0);
            case kReferencePage: return new CReferencePage(*m_reference, m_rowY);
            case 41162: return new CBrennWexaDs1Tools("home pdh tools", 0);
            case 41172: return new CBrennWexaDs3Tools("home pdh tools", 0);
            case 41182: return new CBrennWexaSonetTools("home pdh tools", 0);
            default: return nullptr;
            }
        };
    }
    void TearDown() override
    {
        CWexaWorker::WaitForAll();
        if (m_frame) {
            kit_test_pump();
            while (CDialog* box = m_frame->getPopupDialog(0)) {
                m_frame->closePopupDialog(box->getID(), 0);
                kit_test_pump();
                if (m_frame->getPopupDialog(0) == box)
                    break;
            }
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        m_frame = nullptr;
        m_engine.reset();
    }
    // The build's resources, but each of the three icon files with an icon
    // of its own colour.
    bool MakeResources()
    {
        const std::string from = std::string(fwtest::kResFolder), to = m_res.Path();
        if (symlink((from + "/fonts").c_str(), (to + "/fonts").c_str()) != 0 || mkdir((to + "/bitmaps").c_str(), 0755))
            return false;
        DIR* dir = opendir((from + "/bitmaps").c_str());
        if (!dir)
            return false;
        while (dirent* e = readdir(dir))
            if (e->d_name[0] != '.')
                symlink((from + "/bitmaps/" + e->d_name).c_str(), (to + "/bitmaps/" + e->d_name).c_str());
        closedir(dir);
        for (const char* name : {kAlarmErr, kResults, kSetup}) {
            const std::string path = to + "/bitmaps/" + name;
            unlink(path.c_str());
            HDC dc = guitest::makeMemDc(55, 55, IconColour(name));
            BITMAP bmp{};
            const bool made = GetBitmapFromDC(dc, 0, 0, 55, 55, &bmp) && SaveBitmapToFile(dc, &bmp, path.c_str()) == 0;
            UnloadBitmap(&bmp);
            DeleteMemDC(dc);
            if (!made)
                return false;
        }
        return true;
    }
    CMainPage* Top()
    {
        CPopwndStack* stack = m_frame->getPageStack(0);
        return stack ? stack->getPageByIndex(-1) : nullptr;
    }
    int TopId()
    {
        CMainPage* page = Top();
        return page ? page->getID() : 0;
    }
    void Go(int id)
    {
        m_frame->gotoPage(id, nullptr, 0, 0, 0, 0);
        kit_test_pump();
    }
    CShot Shot()
    {
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    bool Tap(CWnd* w)
    {
        const RECT rc = OnScreen(w);
        const bool delivered = m_screen.input("tap " + std::to_string((rc.left + rc.right) / 2) + " " +
                                                  std::to_string((rc.top + rc.bottom) / 2),
                                              MSG_LBUTTONUP);
        kit_test_pump();
        return delivered;
    }
    // The page on top against the page of the expected table: each button at
    // its cell, and the whole client area.
    void ExpectShown(const std::vector<SExpected>& expected, const int* rowY = kRowY)
    {
        m_rowY = rowY;
        CMainPage* page = Top();
        ASSERT_NE(nullptr, page);
        const RECT client = OnScreen(page);
        ASSERT_EQ(640, client.right - client.left);
        ASSERT_EQ(480, client.bottom - client.top);
        const CShot shown = Shot();
        const int pageId = page->getID();
        std::vector<RECT> cells;
        for (const SExpected& b : expected) {
            SCOPED_TRACE(b.caption);
            const RECT cell{client.left + kColumnX[b.column], client.top + rowY[b.row],
                            client.left + kColumnX[b.column] + 240, client.top + rowY[b.row] + 80};
            CWnd* button = page->getChild(static_cast<unsigned int>(b.id));
            ASSERT_NE(nullptr, button);
            EXPECT_EQ(cell, OnScreen(button));
            cells.push_back(cell);
        }
        // The page goes; the reference takes its place.
        m_reference = &expected;
        Go(kReferencePage);
        ASSERT_EQ(kReferencePage, TopId());
        ASSERT_EQ(client, OnScreen(Top()));
        const CShot reference = Shot();
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].caption);
            EXPECT_EQ(0, Changed(shown, reference, cells[i]));
            // Something to compare: the tab, the icon, the caption's ink.
            const RECT& c = cells[i];
            EXPECT_EQ(0, reference.countOther(RECT{c.left + 2, c.top + 1, c.left + 77, c.top + 7},
                                              guitest::rgbOf(static_cast<uint16_t>(expected[i].accent))));
            // The SDH, PDH and DS3/1 icons are the build's own.
            if (expected[i].image != kSdh && expected[i].image != kPdh && expected[i].image != kDs31) {
                EXPECT_EQ(0, reference.countOther(RECT{c.left + 12, c.top + 14, c.left + 67, c.top + 69},
                                                  guitest::rgbOf(IconColour(expected[i].image))));
            }
            const RECT caption{c.left + 85, c.top + 10, c.right - 10, c.bottom - 13};
            EXPECT_GT(reference.countOther(caption, reference.at(c.left + 82, c.top + 5)), 20);
        }
        EXPECT_EQ(0, Changed(shown, reference, client)) << "page " << pageId;
        // Not a pixel of the Alarm/Error icon's colour on the page.
        const int area = (client.right - client.left) * (client.bottom - client.top);
        EXPECT_EQ(area, shown.countOther(client, guitest::rgbOf(IconColour(kAlarmErr))))
            << "page " << pageId << " shows the warning sign";
    }

    guitest::CScreenSession m_screen{2, kWidth, kHeight};
    qvfb::test::CTempDir m_dir, m_res;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    CScreenFrame* m_frame = nullptr;
    const std::vector<SExpected>* m_reference = nullptr;
    const int* m_rowY = kRowY;
};

TEST_F(WexaScreen, TheHomePageAndEachFamilyPageATapOnItsButtonOpens)
{
    Go(31005);
    ASSERT_EQ(31005, TopId());
    {
        SCOPED_TRACE("home page");
        ExpectShown(kHome);
    }
    const struct {
        int button;
        const std::vector<SExpected>* page;
        int mode;
    } families[] = {{41151, &kDs1, 1}, {41153, &kDs3, 2}, {41155, &kSonet, 3}};
    for (const auto& f : families) {
        SCOPED_TRACE(f.button);
        Go(31005);
        ASSERT_EQ(31005, TopId());
        const CShot home = Shot();
        CWnd* button = Top()->getChild(static_cast<unsigned int>(f.button));
        ASSERT_NE(nullptr, button);
        ASSERT_TRUE(Tap(button));
        // The please-wait box is up and drawn while the mode thread runs.
        CDialog* box = m_frame->getPopupDialog(wexa::POPUP_PLEASE_WAIT);
        ASSERT_NE(nullptr, box) << "no please-wait box";
        RECT area{0, 0, 0, 0};
        box->getWindowRect(&area);
        EXPECT_GT(Changed(home, Shot(), area), (area.right - area.left) * (area.bottom - area.top) / 2);
        ASSERT_TRUE(widgetstest::PumpUntil(
            [&] { return TopId() == f.button && m_frame->getPopupDialog(wexa::POPUP_PLEASE_WAIT) == nullptr; }));
        EXPECT_EQ(f.mode, ppParamWexaOperatingMode[0]->Read(0));
        ExpectShown(*f.page);
    }
}

TEST_F(WexaScreen, TheThreeToolsPagesShowTheirButtonsOnTheirGrids)
{
    const struct {
        int page;
        const std::vector<SExpected>* buttons;
        const int* rowY;
    } pages[] = {{41162, &kDs1Tools, kRowY}, {41172, &kDs3Tools, kRowY}, {41182, &kSonetTools, kRowY5}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        Go(p.page);
        ASSERT_EQ(p.page, TopId());
        ExpectShown(*p.buttons, p.rowY);
    }
}

}  // namespace
