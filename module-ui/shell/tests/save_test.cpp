// Saving a result: the save box and area by page and mode, the time-stamp
// name, which pages save, VF mode, the check of a typed name, a link planted
// at the file's name and an area that cannot be written.

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/remote/RemoteServicePath.h"
#include "gui/framework/CSoftKBDDialog.h"
#include "gui/kit-ext/tests/support/KeyboardSupport.h"
#include "module-ui/neighbours/BrennSaveBox.h"
#include "module-ui/shell/BrennSaveResult.h"
#include "module-ui/shell/tests/support/ShellFrame.h"
#include "module-ui/widgets/CEventStore.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace fs = std::filesystem;

namespace {

using shelltest::CPlantedBool;

class Save : public shelltest::ShellFrame {
protected:
    void TearDown() override
    {
        // The frame's runs read the planted objects: they end first.
        CloseFrame();
        m_planted.clear();
        ShellFrame::TearDown();
    }
    void Plant(CBoolParameter** slots, bool value)
    {
        m_planted.emplace_back(new CPlantedBool(slots, 0, value));
        m_planted.back()->Set(value);
    }
    // The open save box once its thread has ended (a generous bound).
    CBrennSaveBox* SavedBox()
    {
        auto* box = dynamic_cast<CBrennSaveBox*>(Popup(43000));
        for (int i = 0; box && i < 1000 && (box->outcome() == 0 || box->isWorkerRunning()); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            kit_test_pump();
        }
        // The box's poll runs on the kit's clock, which the test moves.
        kit_test_advance_ticks(20);
        kit_test_pump();
        return box;
    }
    void CloseBox()
    {
        if (CDialog* box = Popup(43000)) {
            box->onCommand(1, 0, nullptr);
            kit_test_pump();
        }
    }
    // Every file the module directory's html-files holds.
    static std::vector<std::string> Files()
    {
        std::vector<std::string> found;
        const fs::path root = fs::path(GetRemoteModuleDirectory()) / "html-files";
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
             ++it)
            if (it->is_regular_file())
                found.push_back(fs::relative(it->path(), root).string());
        return found;
    }
    std::vector<std::unique_ptr<CPlantedBool>> m_planted;
};

// The frame with a step of the test's own in each of its loop's turns (the
// name keyboard's modal loop too).
class CSteppedFrame : public CBrennMainFrame {
public:
    using CBrennMainFrame::CBrennMainFrame;
    int onReceiveIPC(int wait) override
    {
        if (onStep)
            onStep();
        return CBrennMainFrame::onReceiveIPC(wait);
    }
    std::function<void()> onStep;
};

class SaveAs : public Save {
protected:
    CBrennMainFrame* MakeFrame(int instances) override
    {
        m_stepped = new CSteppedFrame("2g5", nullptr, 0, instances);
        return m_stepped;
    }
    // Types the keys on the name keyboard once it runs; a keyboard still
    // open after 2000 turns is cancelled, so the test never hangs.
    void TypeOnTheKeyboard(const std::string& typed)
    {
        m_stepped->onStep = [typed, done = false, turns = 0]() mutable {
            auto* keyboard = dynamic_cast<CSoftKBDDialog*>(CWnd::getModalDialog());
            if (keyboard && !done) {
                done = true;
                guitest::press(keyboard->getKBDControl(), guitest::keysOf(typed));
            }
            if (++turns > 2000 && CWnd::getModalDialog())
                CWnd::getModalDialog()->endDialog(0, 0);
        };
    }
    CSteppedFrame* m_stepped = nullptr;
};

TEST(SaveNames, TimeStampName)
{
    std::tm t{};
    t.tm_year = 2025 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 2;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 3;
    char buf[32];
    BrennTimeStampName(t, buf, sizeof buf);
    EXPECT_STREQ(buf, "20250302-090503");
}

TEST(SaveNames, TypedNameIsOnePlainComponent)
{
    const std::string longest(64, 'a');
    const struct {
        const char* name;
        bool ok;
    } cases[] = {
        {"run-1", true}, {longest.c_str(), true}, {"a/b", false},   {"..", false},   {".x", false},
        {"", false},     {"tab\there", false},    {"x\x7f", false}, {"/abs", false}, {nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BrennResultNameOk(c.name), c.ok) << (c.name ? c.name : "(null)");
    EXPECT_FALSE(BrennResultNameOk(std::string(65, 'a').c_str()));
}

TEST_F(Save, KindByPageAndMode)
{
    const struct {
        int page;
        CBoolParameter** mode;  // null: none on
        const char* area;
    } cases[] = {
        {41413, ppParamJitterNormalMode, "mtj"},
        {41214, nullptr, "jtf"},
        {41113, ppParamJitterNormalMode, "jit"},
        {41113, ppParamWander, "wan"},
        {41301, nullptr, "pulse"},
        {41113, nullptr, "bert"},
        {31005, nullptr, "bert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " " + c.area);
        Open(1);
        if (c.mode)
            Plant(c.mode, true);
        Go(31005, 0);
        if (c.page != 31005)
            Go(c.page);
        ASSERT_EQ(Top(), c.page);
        m_frame->onSaveResult(0, nullptr);
        kit_test_pump();
        CBrennSaveBox* box = SavedBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->outcome(), 1);
        const std::vector<std::string> files = Files();
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].substr(0, files[0].find('/')), c.area);
        EXPECT_EQ(files[0].size(), std::string(c.area).size() + 1 + 15 + 5) << files[0];
        std::ifstream in(fs::path(GetRemoteModuleDirectory()) / "html-files" / files[0]);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("Port: 1"), std::string::npos) << text;
        CloseBox();
        EXPECT_EQ(Popup(43000), nullptr) << "OK closes once the thread has ended";
        TearDown();
        SetUp();
    }
}

TEST_F(Save, NothingIsSavedOnPlatformPagesOrInVfMode)
{
    Open(1);
    m_frame->onSaveResult(0, nullptr);
    kit_test_pump();
    EXPECT_EQ(Popup(43000), nullptr) << "no page";
    Go(31005, 0);
    Plant(ppParamVf, true);
    m_frame->onSaveResult(0, nullptr);
    kit_test_pump();
    EXPECT_EQ(Popup(43000), nullptr) << "VF mode";
    EXPECT_TRUE(Files().empty());
}

TEST_F(Save, QuickSaveCommandSavesFromAModulePage)
{
    Open(1);
    Go(31005, 0);
    Go(41111);
    Command(30135);
    kit_test_pump();
    ASSERT_NE(SavedBox(), nullptr);
    EXPECT_EQ(Files().size(), 1u);
    CloseBox();
}

// The result box reads the port's events up to the save itself; the boxes of
// the jitter family leave them to the upkeep.
TEST_F(Save, TheResultBoxPullsThePortsEventsBeforeWriting)
{
    const struct {
        CBoolParameter** mode;  // null: a plain result
        unsigned stored, waiting;
    } cases[] = {{nullptr, 1, 0}, {ppParamJitterNormalMode, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode ? "jitter" : "result");
        Open(1);
        if (c.mode)
            Plant(c.mode, true);
        Go(31005, 0);
        CEventStore* store = m_frame->getEventStore(0);
        ASSERT_NE(store, nullptr);
        ASSERT_NE(ppEventLog[0], nullptr);
        ASSERT_TRUE(ppEventLog[0]->Add(new CEventStartStop(0, 10, true)));
        m_frame->onSaveResult(0, nullptr);
        kit_test_pump();
        CBrennSaveBox* box = SavedBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->outcome(), 1);
        EXPECT_EQ(store->getNumberEvents(), c.stored);
        EXPECT_EQ(ppEventLog[0]->getNumberEvents(), c.waiting);
        CloseBox();
        TearDown();
        SetUp();
    }
}

// Save as: the name typed on the keyboard names the file; a keyboard left
// with Cancel saves nothing.
TEST_F(SaveAs, TheTypedNameNamesTheFileAndCancelSavesNothing)
{
    Open(1);
    Go(31005, 0);
    TypeOnTheKeyboard("RUN 7!");
    m_frame->onSaveResult(1, nullptr);
    kit_test_pump();
    CBrennSaveBox* box = SavedBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->outcome(), 1);
    EXPECT_EQ(Files(), (std::vector<std::string>{"bert/run 7.html"}));
    CloseBox();

    m_stepped->onStep = [] {
        if (CDialog* keyboard = CWnd::getModalDialog())
            keyboard->endDialog(0, 0);
    };
    m_frame->onSaveResult(1, nullptr);
    kit_test_pump();
    EXPECT_EQ(Popup(43000), nullptr);
    EXPECT_EQ(Files().size(), 1u);
}

TEST_F(Save, APlantedLinkIsReplacedNotFollowed)
{
    Open(1, true);
    const fs::path dir = GetRemoteModuleDirectory();
    fs::create_directories(dir / "html-files/bert");
    const fs::path outside = dir / "outside.txt";
    std::ofstream(outside) << "keep";
    fs::create_symlink(outside, dir / "html-files/bert/run.html");
    ASSERT_EQ(CBrennSaveBox::writeResult(dir.string(), "html-files/bert", "run", 0), 0);
    std::ifstream in(outside);
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "keep");
    EXPECT_FALSE(fs::is_symlink(dir / "html-files/bert/run.html"));
    EXPECT_TRUE(fs::is_regular_file(dir / "html-files/bert/run.html"));
    // Nothing but the page is left in the area.
    int entries = 0;
    for (const auto& e : fs::directory_iterator(dir / "html-files/bert")) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(Save, AnAreaThatCannotBeWrittenFailsAndSaysSo)
{
    Open(1, true);
    const fs::path dir = GetRemoteModuleDirectory();
    fs::create_directories(dir / "html-files");
    std::ofstream(dir / "html-files/bert") << "a file where the area goes";
    EXPECT_EQ(CBrennSaveBox::writeResult(dir.string(), "html-files/bert", "run", 0), -1);
    for (const char* bad : {"", "a/b", ".hidden"})
        EXPECT_EQ(CBrennSaveBox::writeResult(dir.string(), "html-files/jit", bad, 0), -1) << bad;

    Go(31005, 0);
    m_frame->onSaveResult(0, nullptr);
    kit_test_pump();
    CBrennSaveBox* box = SavedBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->outcome(), -1);
    kit_test_pump();
    char text[128] = "";
    if (CWnd* info = box->getChild(CInfoDialog::IDC_INFOTEXT))
        info->getCaption(text, sizeof text);
    EXPECT_STREQ(text, "Saving the result failed");
    CloseBox();
}

}  // namespace
