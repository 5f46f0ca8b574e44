// The store pages: cells run one at a time through the hidden store
// control, time-outs retry a step, a save that never completes aborts, a
// load that never completes falls back to the defaults; the boot page's
// cells by the shared block and the application index; the platform's
// shutdown page saves only the features' cells; the settings-load dialog.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "base/kestacfg.h"
#include "client/KestaProfile_Global_kestaclient.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/controls/KestaStoreControl.h"
#include "platform-ui/shell/dialogs/KestaSaveLoadDlg.h"
#include "platform-ui/shell/pages/KestaExitPage.h"
#include "platform-ui/shell/pages/KestaInitPage.h"
#include "platform-ui/shell/tests/support/StorePageHooks.h"
#include "store/KestaRecords.h"
#include "store/KestaSettingStores.h"

#include "kit/testing.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <sys/stat.h>

using namespace shelltest;

namespace {

// An advanced-save profile whose saves fail and whose first defaults fail,
// counting both.
class CBrokenProfile : public CKestaProfile_AdvSaveSetting {
public:
    using CStoreOBJ_base::onLoadImpl;
    using CStoreOBJ_base::onSaveImpl;
    // Overriding one overload hides the base's others of the same name, so the using lines above
    // bring them back into view.
    int onSaveImpl(mxml_node_t*, const char*) override
    {
        ++saves;
        return -1;
    }
    int onInitImpl() override
    {
        ++inits;
        // With failedInits at 3, calls 1 to 3 return -1 and call 4 sets the real defaults; at 0
        // the first call already succeeds.
        return inits <= failedInits ? -1 : CKestaProfile_AdvSaveSetting::onInitImpl();
    }
    int saves = 0;
    int inits = 0;
    int failedInits = 0;
};

// A template page with the test's cells.
class CCellsPage : public CKestaStorePage_exitsave {
public:
    CCellsPage(int32_t* done, int32_t* aborted) : CKestaStorePage_exitsave("cells", done, aborted) {}
    int onInitCells() override
    {
        // An empty function is allowed and gives a page without cells.
        if (cells)
            cells(this);
        return 0;
    }
    int onAllLoaded() override
    {
        // Counted and answered here without calling the base, so a test can tell that the page
        // reported its end exactly once.
        ++allLoaded;
        return 1;
    }
    // Has to be set before the page is shown, because onInitCells() calls it; cellsPage() does so
    // right after the construction.
    std::function<void(CKestaStorePage_tmpl*)> cells;
    int allLoaded = 0;
};

// An id for the test's own page; for other ids the fixture's factory declines and the frame's own
// one answers.
constexpr int kCellsPage = 31050;

class StorePages : public ShellTest {
protected:
    void prepare() override
    {
        // openFrame() copies this into the frame, and prepare() runs just before it, so a later
        // change would not reach the frame.
        m_seqPages = true;
        setenv("STORAGE_PATHPREF", m_root.file("/home/kesta").c_str(), 1);
        std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s", m_root.file("/home/kesta").c_str());
        storePageHooks() = SStorePageHooks{};
    }
    void TearDown() override
    {
        // The index and the verbose flag are static and would otherwise carry over from a test
        // that changed them into the next.
        CKestaClient::g_iAppIndex = 0;
        CKestaClient::g_bVerbose = 0;
        ShellTest::TearDown();
        unsetenv("STORAGE_PATHPREF");
        kesta_fakehome[0] = '\0';
        // The hooks may hold lambdas that refer to a finished test's locals, so they are emptied
        // once the frame is gone.
        storePageHooks() = SStorePageHooks{};
    }
    CCellsPage* cellsPage(const std::function<void(CKestaStorePage_tmpl*)>& cells)
    {
        // The cells function is captured by copy, because the factory stays in the frame after
        // this call has returned.
        m_frame->pages = [this, cells](int id, void*) -> CMainPage* {
            if (id != kCellsPage)
                return nullptr;
            auto* page = new CCellsPage(&m_done, &m_aborted);
            page->cells = cells;
            return page;
        };
        return dynamic_cast<CCellsPage*>(go(kCellsPage, nullptr, 0));
    }
    CMainPage* go(int id, const void* param, int size)
    {
        m_frame->gotoPage(id, param, size, 0, 0, 0);
        // Steps that need no time-out finish here, so on return a page whose cells all succeed is
        // already done.
        settle();
        return m_frame->getMainPage(id);
    }
    // One timer period of the page.
    void tick(CKestaStorePage_tmpl* page)
    {
        // The timer handler is called directly instead of waiting for the period; settle() then
        // lets a step it restarted run to its end.
        page->onTimer(page->getID());
        settle();
    }
    std::vector<int> cellIds(CKestaStorePage_tmpl* page)
    {
        std::vector<int> ids;
        // Cells fill the table from the front, so the first unused one ends the list; the bound
        // covers a full table.
        for (int i = 0; i < KESTA_STORE_CELLS && page->cell(i).used; ++i)
            ids.push_back(page->cell(i).cellId);
        return ids;
    }
    stKesta_global_setting* sharedRecord()
    {
        // A pointer into the store's buffer and not a copy: what a test writes through it is what
        // the boot page finds.
        return static_cast<stKesta_global_setting*>(g_pKestaClient->getStore_GlobalSetting()->getStoreBuffPtr());
    }

    // The pages get the addresses of these two and write 1 on success or abort; they live in the
    // fixture, which closes the frame before it is destroyed.
    int32_t m_done = 0, m_aborted = 0;
};

TEST_F(StorePages, NoCellsAreAllSavedAndLoadedAtOnceAndTheTimerEndsAtTheNextTick)
{
    CCellsPage* page = cellsPage(nullptr);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1, page->isAllSaved());
    EXPECT_EQ(1, page->isAllLoaded());
    EXPECT_EQ(1, m_done);
    EXPECT_EQ(1, page->allLoaded);
    // Being done does not stop the timer at once; it is the handler's next run that finds nothing
    // left and removes it.
    EXPECT_NE(0, page->isTimerInstalled(page->getID()));
    tick(page);
    EXPECT_EQ(0, page->isTimerInstalled(page->getID()));
    EXPECT_EQ(0, m_aborted);
}

TEST_F(StorePages, RefusedCellsAndCellsWithoutAStep)
{
    CKestaProfile_AdvSaveSetting valid, fresh;
    ASSERT_EQ(0, valid.initDefault());
    int refused = 0;
    CCellsPage* page = cellsPage([&](CKestaStorePage_tmpl* p) {
        // The three refusals are a cell id of 0, a missing object, and a cell that asks for
        // neither save nor load. Each comparison adds 0 or 1, so 3 means that all were refused.
        refused += p->addStoreCell(0, &fresh, nullptr, 0, 1, 0) == -1;
        refused += p->addStoreCell(5, nullptr, nullptr, 0, 1, 0) == -1;
        refused += p->addStoreCell(5, &fresh, nullptr, 0, 0, 0) == -1;
        // Valid and not modified: the save is dropped, nothing is left.
        EXPECT_EQ(0, p->addStoreCell(6, &valid, nullptr, 1, 0, 0));
        // A load is kept even when the object is already valid; the cell just counts as loaded
        // from the start.
        EXPECT_EQ(0, p->addStoreCell(7, &valid, nullptr, 0, 1, 0));
    });
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(3, refused);
    // Cell 6 was accepted with 0 yet takes no place in the table, so cell 7 stands at index 0.
    EXPECT_EQ((std::vector<int>{7}), cellIds(page));
    EXPECT_EQ(1, page->cell(0).loaded) << "a valid object counts as loaded";
    EXPECT_EQ(1, page->isAllLoaded());
}

TEST_F(StorePages, ASaveThatNeverCompletesIsTriedThreeTimesThenAborted)
{
    CBrokenProfile broken;
    ASSERT_EQ(0, broken.initDefault());
    // Without the mark the save of a valid object would be dropped, as for cell 6 in the test
    // before, and no try would be counted.
    broken.forceOBJModified(1);
    CCellsPage* page = cellsPage([&](CKestaStorePage_tmpl* p) { p->addStoreCell(9, &broken, nullptr, 1, 0, 0); });
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1, broken.saves);
    // Six periods are more than the retries need, so the count of 3 below also shows that no
    // further try follows the abort.
    for (int i = 0; i < 6; ++i)
        tick(page);
    EXPECT_EQ(3, broken.saves);
    EXPECT_EQ(1, m_aborted);
    EXPECT_EQ(0, m_done);
    EXPECT_EQ(0, page->cell(0).saved);
}

TEST_F(StorePages, ALoadThatNeverCompletesGetsTheDefaultsAfterTwoRetries)
{
    CBrokenProfile broken;
    // The load is given no name and runs through onInitImpl(), so failing that makes the load
    // itself fail.
    broken.failedInits = 3;
    CCellsPage* page = cellsPage([&](CKestaStorePage_tmpl* p) { p->addStoreCell(9, &broken, nullptr, 0, 1, 0); });
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1, broken.inits);
    // Stops as soon as the page is loaded; the limit of eight keeps a page that never gets there
    // from looping for ever.
    for (int i = 0; i < 8 && !page->isAllLoaded(); ++i)
        tick(page);
    // The first try and two retries use up the three failures, and the fourth call, which sets the
    // defaults, succeeds.
    EXPECT_EQ(4, broken.inits) << "three tries, then the defaults";
    EXPECT_EQ(1, broken.isOBJValid());
    EXPECT_EQ(1, page->cell(0).loaded);
    EXPECT_EQ(1, page->isAllLoaded());
    // Unlike a save that never completes, a failed load ends in a usable object, so the page does
    // not abort.
    EXPECT_EQ(0, m_aborted);
}

TEST_F(StorePages, SavesGoBeforeLoadsInCellOrder)
{
    CKestaProfile_AdvSaveSetting a, b, c;
    ASSERT_EQ(0, a.initDefault());
    a.forceOBJModified(1);
    ASSERT_EQ(0, b.initDefault());
    b.forceOBJModified(1);
    char nameA[64] = "first", nameB[64] = "second";
    CCellsPage* page = cellsPage([&](CKestaStorePage_tmpl* p) {
        // The load is entered ahead of both saves, so its place in the table alone would put it
        // first.
        p->addStoreCell(11, &c, nullptr, 0, 1, 0);
        p->addStoreCell(12, &a, nameA, 1, 0, sizeof nameA);
        p->addStoreCell(13, &b, nameB, 1, 0, sizeof nameB);
    });
    ASSERT_NE(nullptr, page);
    // No tick was needed: all three cells completed within the settle() of go().
    EXPECT_EQ(1, page->isAllSaved());
    EXPECT_EQ(1, page->isAllLoaded());
    EXPECT_EQ(1, m_done);
    struct stat st {};
    EXPECT_EQ(0, stat(m_root.file("/home/kesta/kesta-prof").c_str(), &st));
    EXPECT_EQ(1, c.isOBJValid());
    EXPECT_STREQ("first", a.getStoreNamePtr());
    EXPECT_STREQ("second", b.getStoreNamePtr());
}

class BootPage : public StorePages {
protected:
    CKestaInitPage* boot()
    {
        const stKestaSeqPageParam p{&m_done, &m_aborted};
        return dynamic_cast<CKestaInitPage*>(go(31001, &p, sizeof p));
    }
};

TEST_F(BootPage, LoadsTheCommonCellsAndAppliesTheSettings)
{
    // A state of 0 marks the shared block as not loaded yet, which brings cell 103 into the list.
    sharedRecord()->state = 0;
    m_root.put("/home/kesta/screen/a.png", "x");
    // With the folder and the link made below there are four entries, of which only the two plain
    // files count, hence the 2 expected later.
    m_root.put("/home/kesta/screen/b.png", "x");
    mkdir(m_root.file("/home/kesta/screen/folder").c_str(), 0700);
    symlink("a.png", m_root.file("/home/kesta/screen/link.png").c_str());
    CKestaInitPage* page = boot();
    ASSERT_NE(nullptr, page);
    std::vector<int> want = {102, 103, 104, 105};
    // Cell 106 depends on whether the root client has the net client 1002, so the expected list
    // follows the same condition.
    if (g_pKestaClient->getNetClientOBJ(1002))
        want.push_back(106);
    EXPECT_EQ(want, cellIds(page));
    EXPECT_EQ(1, m_done);
    EXPECT_EQ(1, page->isAllLoaded());
    char status[32] = "";
    // The status text is found under the cell's own id, here 103.
    ASSERT_EQ(0, page->getChildCaption(103, status, sizeof status));
    EXPECT_STREQ("Loaded", status);
    ASSERT_NE(nullptr, g_pKestaClient->getGlobalSetting());
    EXPECT_NE(0u, sharedRecord()->state) << "loaded into the shared block";
    EXPECT_EQ(2, sharedRecord()->save_screen_curnum) << "regular files only";
    const std::vector<std::string> hooks = storePageHooks().seen;
    EXPECT_NE(hooks.end(), std::find(hooks.begin(), hooks.end(), "init loaded ext1"));
    EXPECT_NE(hooks.end(), std::find(hooks.begin(), hooks.end(), "init rows bluetooth 252"))
        << "the features' rows from 9 rows down";
}

TEST_F(BootPage, ASharedBlockLoadedElsewhereIsNotLoadedAgain)
{
    sharedRecord()->state = 0x02020202;
    sharedRecord()->show_password = 1;
    // Set opposite to the shared record, so the 1 seen afterwards can only have come from the page
    // applying it.
    g_stUIScheme.showPasswords = 0;
    CKestaInitPage* page = boot();
    ASSERT_NE(nullptr, page);
    const auto ids = cellIds(page);
    EXPECT_EQ(ids.end(), std::find(ids.begin(), ids.end(), 103));
    // The store is marked valid although no cell loaded it, because the contents are already in
    // the shared block.
    EXPECT_EQ(1, g_pKestaClient->getStore_GlobalSetting()->isOBJValid());
    EXPECT_EQ(1, m_done);
    EXPECT_EQ(1, g_stUIScheme.showPasswords) << "the shared settings applied";
    g_stUIScheme.showPasswords = 0;
}

TEST_F(BootPage, ASecondApplicationLoadsNeitherRemoteAccessNorThePort)
{
    sharedRecord()->state = 0;
    // Set before the page is made, since its cells are chosen by the index; 104 and 106 are then
    // left out, even though the shared block is unloaded.
    CKestaClient::g_iAppIndex = 1;
    CKestaInitPage* page = boot();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ((std::vector<int>{102, 103, 105}), cellIds(page));
}

TEST_F(BootPage, WithoutItsFlagsTheFactoryMakesNone)
{
    const int32_t one = 1;
    // A four-byte parameter is too short for the two flag pointers; this and the missing one below
    // both yield no page.
    EXPECT_EQ(nullptr, go(31001, &one, sizeof one));
    EXPECT_EQ(nullptr, go(31002, nullptr, 0));
}

TEST_F(BootPage, TheShutdownPageSavesOnlyTheFeaturesCells)
{
    sharedRecord()->state = 0x02020202;
    g_pKestaClient->getStore_GlobalSetting()->forceOBJValid(1);
    // Valid and modified, the global setting would be written if the page had a cell for it, so
    // the absent file at the end proves that it has none.
    g_pKestaClient->getStore_GlobalSetting()->forceOBJModified(1);
    CKestaProfile_AdvSaveSetting feature;
    ASSERT_EQ(0, feature.initDefault());
    feature.forceOBJModified(1);
    char name[64] = "feature";
    storePageHooks().exitCells = [&](CKestaExitPage* p) { p->addStoreCell(602, &feature, name, 1, 0, sizeof name); };
    const stKestaSeqPageParam param{&m_done, &m_aborted};
    auto* page = dynamic_cast<CKestaExitPage*>(go(31002, &param, sizeof param));
    ASSERT_NE(nullptr, page);
    EXPECT_EQ((std::vector<int>{602}), cellIds(page));
    EXPECT_EQ(1, page->cell(0).saved);
    EXPECT_EQ(1, m_done);
    EXPECT_EQ(0, m_aborted);
    struct stat st {};
    EXPECT_NE(0, stat(m_root.file("/home/kesta/kesta-prof/comm/kestaglobal-setting/Last configuration").c_str(), &st));
}

TEST_F(BootPage, TheSettingsLoadDialogRunsTheBootPageAndEndsWithOne)
{
    sharedRecord()->state = 0;
    auto* dialog = new CKestaInitDlg_SetLoad(m_frame);
    // Measured on the real clock, because the kit's clock moves only when the step below advances
    // it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The kit's clock is the test's: a tenth of a second a step.
    m_frame->onStep = [&] {
        kit_test_advance_ticks(10);
        // Past the limit the dialog is ended with 0, so a load that hangs fails the check for 1
        // instead of blocking.
        if (std::chrono::steady_clock::now() > deadline && CWnd::getModalDialog())
            CWnd::getModalDialog()->endDialog(0, 0);
    };
    EXPECT_EQ(1, dialog->modal(30080, CKestaSaveLoadDlg::STYLE, 520, 300));
    // The step refers to this function's locals and must not stay in the frame after they are
    // gone.
    m_frame->onStep = nullptr;
    EXPECT_EQ(1, g_pKestaClient->getStore_AdvSaveSetting()->isOBJValid());
}

}  // namespace
