// Saving what the user sees: the screen capture (count limit, names taken
// in the same second, no folder), the result save through its dialogs
// (one at a time, the lock freed on every way out, the default name), the
// save dialog's phases and hooks, the confirmation's one step, and the
// unsaved-result cache.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "base/qofs.h"
#include "client/KestaClient.h"
#include "client/KestaProfile_Global_kestaclient.h"
#include "gui/framework/CSoftKBDDialog.h"
#include "gui/kit-ext/tests/support/KeyboardSupport.h"
#include "platform-ui/shell/dialogs/KestaResultSaveConfirmDlg.h"
#include "platform-ui/shell/dialogs/KestaResultSaveDialog.h"
#include "platform-ui/shell/pages/KestaAdvSaveInfoTab.h"
#include "platform-ui/shell/pages/KestaSignatureTab.h"
#include "store/KestaRecords.h"
#include "store/KestaSampleStores.h"
#include "store/KestaSettingStores.h"

#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <regex>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace shelltest;

namespace {

// A page that saves a store object of the test's and records its hooks.
class CSavingPage : public CMainPage {
public:
    CSavingPage(CStoreOBJ_base* store, std::vector<std::string>* log)
        : CMainPage("saving page", 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_store(store), m_log(log)
    {
    }
    CStoreOBJ_base* getSavingOBJ(char* name, size_t size) override
    {
        ++asked;
        if (name)
            std::snprintf(name, size, "%s", "test object");
        return m_store;
    }
    int saveResultBegin(CStoreOBJ_base*, const char* name) override
    {
        m_log->push_back(std::string("begin ") + name);
        return refuse ? -1 : 0;
    }
    int saveResultEnd(CStoreOBJ_base*, const char* name, int ok) override
    {
        m_log->push_back(std::string("end ") + name + " " + std::to_string(ok));
        return 0;
    }
    int asked = 0;
    int refuse = 0;

private:
    CStoreOBJ_base* m_store;
    std::vector<std::string>* m_log;
};

class Saving : public ShellTest {
protected:
    stKesta_global_setting* settings()
    {
        if (auto* store = g_pKestaClient->getStore_GlobalSetting())
            store->forceOBJValid(1);
        return g_pKestaClient->getGlobalSetting();
    }
    CSavingPage* openPage(CStoreOBJ_base* store)
    {
        auto* page = new CSavingPage(store, &m_log);
        m_frame->pages = [page](int want, void*) -> CMainPage* { return want == 35001 ? page : nullptr; };
        m_frame->gotoPage(35001, nullptr, 0, 0, 0, 0);
        settle();
        m_frame->pages = nullptr;
        return m_frame->getMainPage(35001) == page ? page : nullptr;
    }
    // Runs `inside` on each modal dialog that opens (once each); a dialog
    // still open after many steps is ended, so that no test hangs.
    void whileModal(std::function<void(CDialog*)> inside)
    {
        // By address and name: the next dialog may be made where the last one was freed.
        m_frame->onStep = [this, inside = std::move(inside), seen = std::set<std::pair<CDialog*, std::string>>(),
                           steps = 0]() mutable {
            CDialog* d = CWnd::getModalDialog();
            if (d && seen.insert({d, d->getName()}).second) {
                m_modals.push_back(d->getName());
                inside(d);
            }
            if (++steps > 4000 && CWnd::getModalDialog())
                CWnd::getModalDialog()->endDialog(0, 0);
        };
    }
    std::vector<std::string> m_log;
    std::vector<std::string> m_modals;
};

// ---- screen captures ----

class ScreenCapture : public Saving {
protected:
    void prepare() override { mkdir(m_root.file("/home/kesta/screen").c_str(), 0700); }
    std::vector<std::string> files()
    {
        std::vector<std::string> names;
        DIR* d = opendir(m_root.file("/home/kesta/screen").c_str());
        if (!d)
            return names;
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                names.push_back(e->d_name);
        closedir(d);
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string stamp(time_t t)
    {
        tm local{};
        localtime_r(&t, &local);
        char s[32];
        std::strftime(s, sizeof s, "%Y%m%d_%H%M%S", &local);
        return s;
    }
};

TEST_F(ScreenCapture, AtTheLimitThePopupOpensOnceAndNothingIsWritten)
{
    stKesta_global_setting* s = settings();
    ASSERT_NE(nullptr, s);
    s->save_screen_curnum = 100;
    s->save_screen_maxnum = 100;
    EXPECT_EQ(0, m_frame->onSaveScreen());
    CDialog* popup = m_frame->getPopupDialog(CKestaMainFrame::IDD_SAVESCREENERR);
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(0, m_frame->onSaveScreen());
    EXPECT_EQ(popup, m_frame->getPopupDialog(CKestaMainFrame::IDD_SAVESCREENERR));
    EXPECT_TRUE(files().empty());
    EXPECT_EQ(100, s->save_screen_curnum);
}

TEST_F(ScreenCapture, TwoCapturesInOneSecondMakeTwoFilesAndOverwriteNone)
{
    stKesta_global_setting* s = settings();
    s->save_screen_curnum = 0;
    s->save_screen_maxnum = 100;
    // The plain names of this second and the next two are taken already.
    const time_t now = time(nullptr);
    for (int i = 0; i < 3; ++i)
        m_root.put("/home/kesta/screen/" + stamp(now + i) + ".png", "keep");
    EXPECT_EQ(0, m_frame->onSaveScreen());
    EXPECT_EQ(0, m_frame->onSaveScreen());
    const auto names = files();
    ASSERT_EQ(5u, names.size());
    int captures = 0;
    const std::regex suffixed("[0-9]{8}_[0-9]{6}_[0-9]+\\.png");
    for (const std::string& n : names) {
        if (std::regex_match(n, suffixed)) {
            ++captures;
            guitest::CShot shot;
            EXPECT_TRUE(guitest::readPng(m_root.file("/home/kesta/screen/" + n), &shot)) << n;
            EXPECT_EQ(g_rcScr.right, static_cast<int>(shot.width));
        } else {
            EXPECT_EQ("keep", m_root.read("/home/kesta/screen/" + n)) << n;
        }
    }
    EXPECT_EQ(2, captures);
    EXPECT_EQ(2, s->save_screen_curnum);
}

TEST_F(ScreenCapture, EveryNameOfTheSecondTakenOrNoFolderFails)
{
    stKesta_global_setting* s = settings();
    s->save_screen_curnum = 0;
    s->save_screen_maxnum = 1000;
    const time_t now = time(nullptr);
    for (int i = 0; i < 3; ++i) {
        m_root.put("/home/kesta/screen/" + stamp(now + i) + ".png", "keep");
        for (int n = 1; n <= 99; ++n)
            m_root.put("/home/kesta/screen/" + stamp(now + i) + "_" + std::to_string(n) + ".png", "keep");
    }
    EXPECT_EQ(-1, m_frame->onSaveScreen());
    EXPECT_EQ(300u, files().size());
    EXPECT_EQ(0, s->save_screen_curnum);

    ASSERT_EQ(0, qo_rmdir(m_root.file("/home/kesta/screen").c_str(), 1));
    EXPECT_EQ(-1, m_frame->onSaveScreen());
    m_root.put("/home/kesta/screen", "a file");
    EXPECT_EQ(-1, m_frame->onSaveScreen());
    EXPECT_EQ(0, s->save_screen_curnum);
}

// ---- result saving ----

TEST_F(Saving, WithoutASavingObjectTheUserIsTold)
{
    CRecordPage* page = new CRecordPage("plain");
    m_frame->pages = [page](int want, void*) -> CMainPage* { return want == 35001 ? page : nullptr; };
    m_frame->gotoPage(35001, nullptr, 0, 0, 0, 0);
    settle();
    whileModal([](CDialog* d) { d->endDialog(1, 0); });
    EXPECT_EQ(0, m_frame->onSaveResult(0, nullptr));
    EXPECT_EQ((std::vector<std::string>{"Saving results ..."}), m_modals);
    EXPECT_TRUE(m_frame->saveHooks.empty());
}

TEST_F(Saving, ASecondRequestDuringASaveIsDropped)
{
    CKestaProfile_AdvSaveSetting store;
    ASSERT_EQ(0, store.initDefault());
    CSavingPage* page = openPage(&store);
    ASSERT_NE(nullptr, page);
    settings()->advanced_save = 0;
    whileModal([this](CDialog*) { m_frame->saveResult(0, "second"); });
    m_frame->saveResult(0, "first");
    settle();
    m_frame->onStep = nullptr;
    settle();
    EXPECT_EQ(1, page->asked);
    EXPECT_EQ((std::vector<std::string>{"begin first", "end first 1"}), m_log);
    EXPECT_EQ((std::vector<std::string>{"Saving results ..."}), m_modals);
}

TEST_F(Saving, ACancelledNameFreesTheLockAndTheDefaultNameHasThePrefix)
{
    CKestaProfile_AdvSaveSetting store;
    ASSERT_EQ(0, store.initDefault());
    CSavingPage* page = openPage(&store);
    ASSERT_NE(nullptr, page);
    stKesta_global_setting* s = settings();
    s->advanced_save = 0;
    std::snprintf(s->fname_prefix, sizeof s->fname_prefix, "%s", "site1_");
    std::string shown;
    whileModal([&](CDialog* d) {
        if (auto* kbd = dynamic_cast<CSoftKBDDialog*>(d)) {
            char text[256] = {};
            SendMessage(kbd->getKBDControl(), MSG_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
            shown = text;
            d->endDialog(0, 0);
        }
    });
    EXPECT_EQ(0, m_frame->onSaveResult(1, nullptr));
    EXPECT_TRUE(std::regex_match(shown, std::regex("site1_[0-9]{8}_[0-9]{6}"))) << shown;
    EXPECT_TRUE(m_log.empty()) << "nothing saved";
    whileModal([](CDialog* d) {
        if (auto* kbd = dynamic_cast<CSoftKBDDialog*>(d)) {
            guitest::setKeyboardText(kbd->getKBDControl(), "named");
            kbd->onKBDApply();
        }
    });
    EXPECT_EQ(0, m_frame->onSaveResult(1, nullptr));
    m_frame->onStep = nullptr;
    EXPECT_EQ(2, page->asked);
    EXPECT_EQ((std::vector<std::string>{"begin named", "end named 1"}), m_log);

    char name[256];
    ASSERT_EQ(0, m_frame->getResultName(0, 0, name, sizeof name));
    EXPECT_TRUE(std::regex_match(name, std::regex("site1_[0-9]{8}_[0-9]{6}"))) << name;
    EXPECT_EQ(-1, m_frame->getResultName(0, 0, nullptr, 0));
}

TEST_F(Saving, AdvancedSavingAsksFirstAndAbortSavesNothing)
{
    CKestaProfile_AdvSaveSetting store;
    ASSERT_EQ(0, store.initDefault());
    ASSERT_NE(nullptr, openPage(&store));
    settings()->advanced_save = 1;
    whileModal([](CDialog* d) {
        if (dynamic_cast<CKestaResultSaveConfirmDlg*>(d))
            d->endDialog(3, 0);
    });
    EXPECT_EQ(0, m_frame->onSaveResult(0, "r1"));
    EXPECT_TRUE(m_log.empty());
    whileModal([](CDialog* d) {
        if (dynamic_cast<CKestaResultSaveConfirmDlg*>(d))
            d->endDialog(1, 0);
    });
    EXPECT_EQ(0, m_frame->onSaveResult(0, "r1"));
    m_frame->onStep = nullptr;
    EXPECT_EQ((std::vector<std::string>{"begin r1", "end r1 1"}), m_log);
}

// ---- the save dialog ----

class SaveDialog : public Saving {
protected:
    // Runs the dialog; `inside` sees its control at each step.
    int run(CStoreOBJ_base* store, CMainPage* page, const char* name,
            std::function<void(CKestaResultSaveDialog*, CKestaResultSaveControl*)> inside = nullptr)
    {
        std::snprintf(m_name, sizeof m_name, "%s", name);
        auto* dialog = new CKestaResultSaveDialog("Saving results ...", store, page, m_name, m_frame, sizeof m_name);
        m_frame->onStep = [dialog, inside, steps = 0]() mutable {
            if (CWnd::getModalDialog() != dialog)
                return;
            auto* c = dynamic_cast<CKestaResultSaveControl*>(dialog->getChild(101));
            if (inside)
                inside(dialog, c);
            if (++steps > 4000)
                dialog->endDialog(0, 0);
        };
        const int result = dialog->modal(CKestaMainFrame::IDD_RESULTSAVE, 32, 0, 0);
        m_frame->onStep = nullptr;
        return result;
    }
    char m_name[256] = {};
};

TEST_F(SaveDialog, ASaveEndsWithOneAndTellsTheEndOnce)
{
    CKestaProfile_AdvSaveSetting store;
    ASSERT_EQ(0, store.initDefault());
    CSavingPage page(&store, &m_log);
    std::string seen;
    EXPECT_EQ(1, run(&store, &page, "r1", [&](CKestaResultSaveDialog*, CKestaResultSaveControl* c) {
                  char text[64];
                  c->getPhaseText(text, sizeof text);
                  seen = text;
              }));
    EXPECT_EQ((std::vector<std::string>{"begin r1", "end r1 1"}), m_log);
    EXPECT_EQ("Saved!", seen);
    EXPECT_EQ(1, store.isOBJValid());
}

TEST_F(SaveDialog, CancelWhileAFailedSaveShowsSavingTellsTheEndWithZero)
{
    // The sample profile lives on the store service, which the stand-in does not serve here.
    CKestaProfile_XmlSample store;
    ASSERT_EQ(0, store.initDefault());
    CSavingPage page(&store, &m_log);
    std::string seen;
    EXPECT_EQ(0, run(&store, &page, "r2", [&](CKestaResultSaveDialog* d, CKestaResultSaveControl* c) {
                  char text[64];
                  c->getPhaseText(text, sizeof text);
                  seen = text;
                  static int waited = 0;
                  if (seen == "Saving ..." && ++waited > 50)
                      d->onCommand(CKestaResultSaveDialog::IDC_CANCEL, 0, nullptr);
              }));
    EXPECT_EQ("Saving ...", seen);
    EXPECT_EQ((std::vector<std::string>{"begin r2", "end r2 0"}), m_log);
}

TEST_F(SaveDialog, ARefusedCompositionFailsAndWithoutAPageTheFrameComposes)
{
    CKestaProfile_AdvSaveSetting store;
    ASSERT_EQ(0, store.initDefault());
    CSavingPage page(&store, &m_log);
    page.refuse = 1;
    std::string seen;
    auto cancelOnFailure = [&](CKestaResultSaveDialog* d, CKestaResultSaveControl* c) {
        char text[64];
        c->getPhaseText(text, sizeof text);
        seen = text;
        if (c->failed())
            d->onCommand(CKestaResultSaveDialog::IDC_CANCEL, 0, nullptr);
    };
    EXPECT_EQ(0, run(&store, &page, "r3", cancelOnFailure));
    EXPECT_EQ("Failed: Composing ...", seen);
    EXPECT_EQ((std::vector<std::string>{"begin r3", "end r3 0"}), m_log);

    m_log.clear();
    EXPECT_EQ(1, run(&store, nullptr, "r4"));
    EXPECT_TRUE(m_log.empty());
    EXPECT_EQ((std::vector<std::string>{"frame begin r4", "frame end r4 1"}), m_frame->saveHooks);
}

TEST_F(SaveDialog, TheConfirmationShowsOnlyTheInformationStep)
{
    auto* confirm = new CKestaResultSaveConfirmDlg("Save result as ...", m_frame);
    std::vector<std::string> steps;
    m_frame->onStep = [&, confirm, n = 0]() mutable {
        if (CWnd::getModalDialog() != confirm)
            return;
        CWnd* step = confirm->getChild(CKestaResultSaveConfirmDlg::IDC_STEPWND);
        steps.push_back(dynamic_cast<CKestaSignatureTab*>(step)     ? "signature"
                        : dynamic_cast<CKestaAdvSaveInfoTab*>(step) ? "information"
                                                                    : "none");
        if (n == 0)
            confirm->onCommand(CKestaResultSaveConfirmDlg::IDC_NEXT, 0, nullptr);
        else if (n == 1)
            confirm->onCommand(CKestaResultSaveConfirmDlg::IDC_PREV, 0, nullptr);
        else if (n > 5)
            confirm->onCommand(1, 0, nullptr);
        ++n;
    };
    EXPECT_EQ(1, confirm->modal(CKestaMainFrame::IDD_SAVEASNAME, 16, 0, 0));
    m_frame->onStep = nullptr;
    ASSERT_FALSE(steps.empty());
    for (const std::string& s : steps)
        EXPECT_EQ("information", s);
}

// ---- the unsaved-result cache ----

class ResultCache : public Saving {
protected:
    std::string path(const char* name) { return m_root.file(std::string("/home/unsavedresult/") + name); }
    static std::vector<uint8_t> entry(uint32_t type, uint32_t port, uint32_t magic, const std::vector<uint8_t>& data,
                                      uint32_t size)
    {
        std::vector<uint8_t> e = words({static_cast<int32_t>(type), static_cast<int32_t>(port),
                                        static_cast<int32_t>(magic), static_cast<int32_t>(size)});
        e.insert(e.end(), data.begin(), data.end());
        return e;
    }
    off_t sizeOf(const std::string& p)
    {
        struct stat st {};
        return stat(p.c_str(), &st) == 0 ? st.st_size : -1;
    }
};

TEST_F(ResultCache, EntriesAppendUntilTheFileIsTooLarge)
{
    const std::vector<uint8_t> payload(100, 0x5A);
    ASSERT_EQ(0, m_frame->cacheUnsavedResultMessage(20115, 1002, payload.data(), 100, "ping"));
    EXPECT_EQ(116, sizeOf(path("ping")));
    struct stat st {};
    ASSERT_EQ(0, lstat(m_root.file("/home/unsavedresult").c_str(), &st));
    EXPECT_EQ(0700, static_cast<int>(st.st_mode & 07777));
    // Exactly the limit still takes the entry; one byte more empties the file first.
    ASSERT_EQ(0, truncate(path("ping").c_str(), 0x500000));
    ASSERT_EQ(0, m_frame->cacheUnsavedResultMessage(20115, 1002, payload.data(), 100, "ping"));
    EXPECT_EQ(0x500000 + 116, sizeOf(path("ping")));
    ASSERT_EQ(0, m_frame->cacheUnsavedResultMessage(20115, 1002, payload.data(), 100, "ping"));
    EXPECT_EQ(116, sizeOf(path("ping")));
    for (const char* bad : {"../ping", "a/b", "", ".."}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(-1, m_frame->cacheUnsavedResultMessage(20115, 1002, payload.data(), 100, bad));
    }
    EXPECT_FALSE(guitest::exists(m_root.file("/home/ping")));
    EXPECT_EQ(1, m_frame->existsUnsavedResultFile("ping"));
    EXPECT_EQ(0, m_frame->removeUnsavedResultFile("ping"));
    EXPECT_EQ(0, m_frame->existsUnsavedResultFile("ping"));
}

TEST_F(ResultCache, EachReplayedResultIsOfferedForSavingUntilABadHeader)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(0, m_frame->cacheUnsavedResultMessage(20115 + i, 1002, "abcd", 4, "three"));
    m_frame->keys.clear();
    EXPECT_EQ(1, m_frame->getUnsavedResult("three"));
    EXPECT_EQ((std::vector<std::string>{"20115 1002 4", "20116 1002 4", "20117 1002 4"}), m_frame->replayed);
    EXPECT_EQ((std::vector<int>{KESTA_SCANCODE_SAVE, KESTA_SCANCODE_SAVE, KESTA_SCANCODE_SAVE}), m_frame->keys);
    EXPECT_TRUE(guitest::exists(path("three"))) << "replay keeps the file";

    std::vector<uint8_t> bytes = entry(20115, 0, 0xFECD12F5u, {1, 2}, 2);
    for (const auto& bad : {entry(20116, 0, 0xDEADBEEFu, {1, 2}, 2), entry(20117, 0, 0xFECD12F5u, {}, 0)}) {
        std::vector<uint8_t> file = bytes;
        file.insert(file.end(), bad.begin(), bad.end());
        const auto after = entry(20118, 0, 0xFECD12F5u, {3, 4}, 2);
        file.insert(file.end(), after.begin(), after.end());
        m_root.put("/home/unsavedresult/mixed", std::string(file.begin(), file.end()));
        m_frame->replayed.clear();
        m_frame->keys.clear();
        EXPECT_EQ(1, m_frame->getUnsavedResult("mixed"));
        EXPECT_EQ((std::vector<std::string>{"20115 0 2"}), m_frame->replayed);
        EXPECT_EQ(1u, m_frame->keys.size());
    }
    m_root.put("/home/unsavedresult/huge",
               std::string(reinterpret_cast<const char*>(entry(1, 0, 0xFECD12F5u, {}, 0x500001).data()), 16));
    m_frame->replayed.clear();
    EXPECT_EQ(1, m_frame->getUnsavedResult("huge"));
    EXPECT_TRUE(m_frame->replayed.empty());
    EXPECT_EQ(0, m_frame->getUnsavedResult("missing"));
}

}  // namespace
