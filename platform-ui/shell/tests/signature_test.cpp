// The signature pad: strokes inked cell by cell after the segment rules,
// only inside the area; the PNG file named after the job ID (read back),
// the modified flag and the page's close question; loading a larger image
// or a missing file; a job ID that is no file name.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "client/KestaClient.h"
#include "platform-ui/shell/pages/KestaAdvSaveInfoTab.h"
#include "platform-ui/shell/pages/KestaSignatureArea.h"
#include "platform-ui/shell/pages/KestaSignatureTab.h"
#include "store/KestaRecords.h"
#include "store/StoreOBJ_base.h"

#include <functional>
#include <set>
#include <utility>

using namespace shelltest;

namespace {

using Cells = std::set<std::pair<int, int>>;

// openPad() must come first in a test, since it sets m_tab and m_area, which the other helpers use
// unchecked. Strokes go into the area as mouse events or single segments, and inked() reads the
// grid back as a set, so cells compare without regard to drawing order.
class Signature : public ShellTest {
protected:
    CKestaSignaturePadPage* openPad()
    {
        m_frame->gotoPage(33107, nullptr, 0, 0, 0, 0);
        settle();
        auto* page = dynamic_cast<CKestaSignaturePadPage*>(m_frame->getMainPage(33107));
        if (page)
            m_tab = dynamic_cast<CKestaSignatureTab*>(page->getChild(CKestaSignaturePadPage::IDC_TAB));
        m_area = m_tab ? m_tab->area() : nullptr;
        return page;
    }
    Cells inked() const
    {
        Cells c;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x)
                if (m_area->isInked(x, y))
                    c.insert({x, y});
        return c;
    }
    // The setting as the boot page leaves it: loaded.
    stKesta_Result_ADVInfo* adv()
    {
        // The store is marked valid by hand because no boot page runs in these tests. The pointer
        // returned leads to the record from which the tab takes the job ID when it saves.
        if (CStoreOBJ_base* store = g_pKestaClient->getStore_AdvSaveSetting())
            store->forceOBJValid(1);
        return g_pKestaClient->getPtr_AdvSaveSetting();
    }
    std::string sigFile(const std::string& name)
    {
        return m_root.file("/home/kesta/kesta-prof/advsave-setting/sig-files/" + name + ".png");
    }
    // Each modal dialog that opens: its id into m_modals, then `answer`.
    void answerModals(std::function<int(CDialog*)> answer)
    {
        // By address and id: the next dialog may be made where the last one was freed.
        m_frame->onStep = [this, answer = std::move(answer), seen = std::set<std::pair<CDialog*, int>>()]() mutable {
            CDialog* d = CWnd::getModalDialog();
            if (d && seen.insert({d, d->getID()}).second) {
                m_modals.push_back(d->getID());
                d->endDialog(answer(d), 0);
            }
        };
    }
    // The move and the release share one end point, so the stroke is a single straight segment.
    void stroke(int x1, int y1, int x2, int y2)
    {
        m_area->onLeftButtonDown(0, x1, y1);
        m_area->onMouseMove(0, x2, y2);
        m_area->onLeftButtonUp(0, x2, y2);
    }
    CKestaSignatureTab* m_tab = nullptr;
    CKestaSignatureArea* m_area = nullptr;
    std::vector<int> m_modals;
};

TEST_F(Signature, ATapInksOnePixelAndAStrokeOnlyTheInside)
{
    ASSERT_NE(nullptr, openPad());
    ASSERT_NE(nullptr, m_area);
    EXPECT_EQ(0, m_area->isDataModified());
    m_area->onLeftButtonDown(0, 40, 50);
    m_area->onLeftButtonUp(0, 40, 50);
    EXPECT_EQ((Cells{{40, 50}}), inked());
    EXPECT_EQ(1, m_area->isDataModified());
    m_area->resetSignature();
    EXPECT_TRUE(inked().empty());
    // Of the columns 300 to 400 only 300 to 319 lie inside the area, which is 320 wide, so 20
    // cells are inked and the rest are dropped.
    stroke(300, 100, 400, 100);
    EXPECT_EQ(20u, inked().size()) << "columns 300 to 319";
    m_area->onMouseMove(0, 10, 10);
    EXPECT_EQ(20u, inked().size()) << "no stroke without a press";
}

TEST_F(Signature, TheFourSegmentRules)
{
    ASSERT_NE(nullptr, openPad());
    // The slope is a whole number of 256ths and loses its fraction. After five steps 5 * 102 / 256
    // gives 1 and not 2, so the steep line ends at (11, 15) and the shallow one at (15, 11), each
    // one cell beside the end point asked for.
    const struct {
        const char* rule;
        int x1, y1, x2, y2;
        Cells cells;
    } cases[] = {
        {"vertical", 10, 10, 10, 13, {{10, 10}, {10, 11}, {10, 12}, {10, 13}}},
        {"horizontal backwards", 15, 12, 11, 12, {{11, 12}, {12, 12}, {13, 12}, {14, 12}, {15, 12}}},
        // slope (2 * 256) / 5 = 102: x = 10 + (y - 10) * 102 / 256
        {"steep", 10, 10, 12, 15, {{10, 10}, {10, 11}, {10, 12}, {11, 13}, {11, 14}, {11, 15}}},
        // from the far end the truncation goes the other way
        {"steep backwards", 12, 15, 10, 10, {{12, 15}, {12, 14}, {12, 13}, {11, 12}, {11, 11}, {11, 10}}},
        {"shallow", 10, 10, 15, 12, {{10, 10}, {11, 10}, {12, 10}, {13, 11}, {14, 11}, {15, 11}}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.rule);
        // Segments add to what is already inked, so each case needs a blank area.
        m_area->resetSignature();
        m_area->uisetLineTo(k.x1, k.y1, k.x2, k.y2);
        EXPECT_EQ(k.cells, inked());
    }
}

TEST_F(Signature, SaveWithAJobIDWritesTheImageAndLeavingAsksNothing)
{
    CKestaSignaturePadPage* page = openPad();
    ASSERT_NE(nullptr, page);
    stKesta_Result_ADVInfo* a = adv();
    ASSERT_NE(nullptr, a);
    std::snprintf(a->job_id, sizeof a->job_id, "%s", "JOB1");
    // Both ends are inked: columns 20 to 120 make 101 pixels, the number looked for in the file
    // and after loading.
    stroke(20, 30, 120, 30);
    settle();
    // Answer 1 goes on with the save; answer 3, used in the next test, aborts it.
    answerModals([](CDialog*) { return 1; });
    m_tab->onCommand(CKestaSignatureTab::IDC_SAVE, 0, nullptr);
    m_frame->onStep = nullptr;
    EXPECT_EQ((std::vector<int>{CKestaSignatureTab::IDD_ADVSAVE}), m_modals);
    guitest::CShot shot;
    ASSERT_TRUE(guitest::readPng(sigFile("JOB1"), &shot));
    EXPECT_EQ(320u, shot.width);
    EXPECT_EQ(240u, shot.height);
    const RECT all{0, 0, 320, 240};
    const guitest::SRgb black = guitest::rgbOf(0);
    // countOther counts the pixels that are not black, so taking it from all 76800 leaves the
    // black ones.
    EXPECT_EQ(101, 320 * 240 - shot.countOther(all, black)) << "the stroke's pixels are black";
    EXPECT_EQ(black, shot.at(20, 30));
    EXPECT_EQ(black, shot.at(120, 30));
    EXPECT_EQ(0, m_tab->isDataModified());
    EXPECT_EQ(1, page->isAbleClose(0));
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(CKestaSignaturePadPage::IDD_CLOSE));

    // The next pad loads nothing by itself; the area reads the file back.
    m_area->resetSignature();
    m_area->loadSignature("JOB1");
    EXPECT_EQ(101u, inked().size());
    EXPECT_EQ(0, m_area->isDataModified());
}

TEST_F(Signature, ClearKeepsTheCloseQuestionAndAbortSavesNothing)
{
    CKestaSignaturePadPage* page = openPad();
    ASSERT_NE(nullptr, page);
    std::snprintf(adv()->job_id, sizeof adv()->job_id, "%s", "JOB2");
    stroke(5, 5, 50, 60);
    m_tab->onCommand(CKestaSignatureTab::IDC_CLEAR, 0, nullptr);
    EXPECT_TRUE(inked().empty());
    // Clearing counts as a change like drawing does, so an empty pad that was not saved still asks
    // before it closes.
    EXPECT_EQ(1, m_tab->isDataModified());
    answerModals([](CDialog*) { return 3; });
    m_tab->onCommand(CKestaSignatureTab::IDC_SAVE, 0, nullptr);
    // The hook would also answer the close question, which has to stay open for the check below.
    m_frame->onStep = nullptr;
    EXPECT_FALSE(guitest::exists(sigFile("JOB2")));
    // The page refuses at once and puts the question up, without waiting for the answer.
    EXPECT_EQ(0, page->isAbleClose(0));
    EXPECT_NE(nullptr, m_frame->getPopupDialog(CKestaSignaturePadPage::IDD_CLOSE));
    EXPECT_EQ(1, page->isAbleClose(1)) << "forced";
    char nav[256];
    EXPECT_EQ(1, page->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ(">Home->Advanced Tools->Signature Pad", nav);
}

TEST_F(Signature, AJobIDThatIsNoFileNameIsRefusedWithTheWarning)
{
    ASSERT_NE(nullptr, openPad());
    // One name climbs to the parent directory, one is empty and one points into a subdirectory.
    for (const char* job : {"../x", "", "a/b"}) {
        SCOPED_TRACE(job);
        std::snprintf(adv()->job_id, sizeof adv()->job_id, "%s", job);
        stroke(5, 5, 50, 5);
        // The ids add up over the rounds, and the comparison below expects those of one save only.
        m_modals.clear();
        answerModals([](CDialog*) { return 1; });
        m_tab->onCommand(CKestaSignatureTab::IDC_SAVE, 0, nullptr);
        m_frame->onStep = nullptr;
        EXPECT_EQ((std::vector<int>{CKestaSignatureTab::IDD_ADVSAVE, CKestaSignatureTab::IDD_NOJOBID}), m_modals);
        EXPECT_EQ(1, m_tab->isDataModified());
    }
    // Seen from sig-files, "../x" would have landed here.
    EXPECT_FALSE(guitest::exists(m_root.file("/home/kesta/kesta-prof/advsave-setting/x.png")));
    // The area refuses such a name by itself too, not only the tab that asks for the job ID.
    EXPECT_EQ(-1, m_area->saveSignature("../x"));
}

TEST_F(Signature, ALargerImageGivesItsTopLeftAndAMissingFileABlankArea)
{
    ASSERT_NE(nullptr, openPad());
    const gal_pixel white = RGB2Pixel(HDC_SCREEN, 255, 255, 255);
    HDC dc = guitest::makeMemDc(400, 300, white);
    // Two points lie inside 320 by 240, one of them in the last cell. (350, 50) is beyond the
    // right edge and (10, 250) below the bottom, so neither may appear.
    for (const POINT& p : {POINT{5, 5}, POINT{319, 239}, POINT{350, 50}, POINT{10, 250}})
        SetPixel(dc, p.x, p.y, RGB2Pixel(HDC_SCREEN, 0, 0, 0));
    BITMAP bmp{};
    ASSERT_TRUE(GetBitmapFromDC(dc, 0, 0, 400, 300, &bmp));
    // The empty file makes sure that the directory exists before SaveBitmapToFile writes the image
    // over it.
    m_root.put("/home/kesta/kesta-prof/advsave-setting/sig-files/BIG.png", "");
    ASSERT_EQ(0, SaveBitmapToFile(dc, &bmp, sigFile("BIG").c_str()));
    UnloadBitmap(&bmp);
    DeleteMemDC(dc);
    // Loading has to replace these 11 cells and reset the modified flag, not add the image to
    // them.
    stroke(100, 100, 110, 100);
    m_area->loadSignature("BIG");
    EXPECT_EQ((Cells{{5, 5}, {319, 239}}), inked());
    EXPECT_EQ(0, m_area->isDataModified());
    stroke(100, 100, 110, 100);
    m_area->loadSignature("missing");
    // The 2 cells from the large image and the 11 of the new stroke, columns 100 to 110, are all
    // still there.
    EXPECT_EQ(13u, inked().size()) << "a missing file changes no cell";
    EXPECT_EQ(0, m_area->isDataModified());
}

}  // namespace
