// Saving a result: the save box, area and report by page and mode, each
// pulse page's report with its images, the time-stamp name, which pages
// save, VF mode, the check of a typed name, the box's life beside its
// worker, a report replaced whole, a link planted at the file's name and the
// failures that end in "Save failed".

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/remote/RemoteServicePath.h"
#include "gui/framework/CSoftKBDDialog.h"
#include "gui/kit-ext/tests/support/KeyboardSupport.h"
#include "module-ui/save/SaveMsgBoxes.h"
#include "module-ui/shell/BrennSaveResult.h"
#include "module-ui/shell/tests/support/ShellFrame.h"
#include "module-ui/widgets/CEventStore.h"
#include "store/StoreIo.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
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
        Release();
        // The frame's runs read the planted objects: they end first.
        CloseFrame();
        CBaseSaveMsgBox::setSectionHook(nullptr);
        qostore_io_fail_at(0, 0);
        m_planted.clear();
        ShellFrame::TearDown();
    }
    void Plant(CBoolParameter** slots, bool value)
    {
        m_planted.emplace_back(new CPlantedBool(slots, 0, value));
        m_planted.back()->Set(value);
    }
    // The open save box once its worker has ended (a generous bound).
    CBaseSaveMsgBox* SavedBox()
    {
        auto* box = dynamic_cast<CBaseSaveMsgBox*>(Popup(43000));
        for (int i = 0; box && i < 1000 && (box->outcome() == 0 || box->isWorkerRunning()); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            kit_test_pump();
        }
        // The box's poll runs on the kit's clock, which the test moves.
        kit_test_advance_ticks(20);
        kit_test_pump();
        return box;
    }
    static std::string BoxText(CDialog* box)
    {
        char text[128] = "";
        if (CWnd* info = box ? box->getChild(CInfoDialog::IDC_INFOTEXT) : nullptr)
            info->getCaption(text, sizeof text);
        return text;
    }
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // The worker stops before its sections until Release (10 s at most).
    static void Hold()
    {
        s_seen.store(nullptr);
        s_hold.store(true);
        CBaseSaveMsgBox::setSectionHook([](CBaseSaveMsgBox* box) {
            s_seen.store(box);
            for (int i = 0; i < 10000 && s_hold.load(); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    }
    static void Release() { s_hold.store(false); }
    // The box whose worker reached its sections, once it has.
    static CBaseSaveMsgBox* Held()
    {
        for (int i = 0; i < 1000 && s_seen.load() == nullptr; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            kit_test_pump();
        }
        return s_seen.load();
    }
    // Turns of the kit until the object is gone (a generous bound).
    static bool GoneAfterTurns(const void* box)
    {
        for (int i = 0; i < 1000 && CWnd::isValidCWnd(box); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            kit_test_pump();
        }
        return !CWnd::isValidCWnd(box);
    }
    static std::atomic<bool> s_hold;
    static std::atomic<CBaseSaveMsgBox*> s_seen;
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
std::atomic<bool> Save::s_hold{false};
std::atomic<CBaseSaveMsgBox*> Save::s_seen{nullptr};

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

// The kind table: the box, its folder and its report by the page and the
// modes, the mode rules before the pulse page's.
TEST_F(Save, KindByPageAndMode)
{
    const struct {
        int page;
        CBoolParameter** mode;  // null: none on
        const char* area;
        const char* title;
    } cases[] = {
        {41413, ppParamJitterNormalMode, "mtj", "MTJ Results"},    {41214, nullptr, "jtf", "JTF Results"},
        {31005, ppParamJitterNormalMode, "jit", "Jitter Results"}, {41113, ppParamWander, "wan", "Wander Results"},
        {41301, ppParamWander, "wan", "Wander Results"},           {41301, nullptr, "pulse", "Pulse Results"},
        {41113, nullptr, "bert", "2G5 SDH/PDH BERT Results"},      {31005, nullptr, "bert", "2G5 SDH/PDH BERT Results"},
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
        CBaseSaveMsgBox* box = SavedBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->outcome(), 1) << BoxText(box);
        EXPECT_EQ(box->storageArea(), std::string("html-files/") + c.area);
        std::vector<std::string> files = Files();
        files.erase(std::remove_if(files.begin(), files.end(),
                                   [](const std::string& f) { return f.find("_files/") != std::string::npos; }),
                    files.end());
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].substr(0, files[0].find('/')), c.area);
        EXPECT_EQ(files[0].size(), std::string(c.area).size() + 1 + 15 + 5) << files[0];
        const std::string text = Read(fs::path(GetRemoteModuleDirectory()) / "html-files" / files[0]);
        EXPECT_NE(text.find(c.title), std::string::npos) << text.substr(0, 400);
        EXPECT_NE(text.find("</html>"), std::string::npos) << "the whole document";
        EXPECT_EQ(BoxText(box), "Saving file as " + files[0].substr(files[0].find('/') + 1, 15));
        CloseBox();
        EXPECT_EQ(Popup(43000), nullptr) << "OK closes once the worker has ended";
        TearDown();
        SetUp();
    }
}

// Each pulse-mask page (E1, E3, DS3, DS1) saves the pulse report into the
// pulse folder: its section and both pulse images, linked from the report.
TEST_F(Save, EachPulsePageSavesThePulseReportWithBothImages)
{
    for (int page : {41301, 41304, 41404, 41401}) {
        SCOPED_TRACE(page);
        Open(1);
        Go(31005, 0);
        Go(page);
        ASSERT_EQ(Top(), page);
        m_frame->onSaveResult(0, nullptr);
        kit_test_pump();
        CBaseSaveMsgBox* box = SavedBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->outcome(), 1) << BoxText(box);
        std::string report;
        std::vector<std::string> images;
        for (const std::string& f : Files()) {
            if (f.find("_files/") == std::string::npos)
                report = f;
            else
                images.push_back(f);
        }
        ASSERT_EQ(report.substr(0, 6), "pulse/") << report;
        const std::string name = report.substr(6, report.size() - 6 - 5);
        const std::string text = Read(fs::path(GetRemoteModuleDirectory()) / "html-files" / report);
        EXPECT_NE(text.find("Pulse Mask Result"), std::string::npos) << text.substr(0, 400);
        std::sort(images.begin(), images.end());
        ASSERT_EQ(images.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const std::string prefix = "pulse/" + name + "_files/" + (i == 0 ? "negpulse-" : "pospulse-");
            EXPECT_EQ(images[i].substr(0, prefix.size()), prefix) << images[i];
            EXPECT_NE(text.find("src=\"" + images[i].substr(6) + "\""), std::string::npos) << images[i];
        }
        EXPECT_LT(text.find("pospulse-"), text.find("negpulse-")) << "positive first";
        CloseBox();
        TearDown();
        SetUp();
    }
}

// The box belongs to its worker: OK does nothing until the worker has
// ended, and then ends the box with 1.
TEST_F(Save, OkWaitsForTheWorker)
{
    Open(1);
    Go(31005, 0);
    Hold();
    m_frame->onSaveResult(0, nullptr);
    kit_test_pump();
    CBaseSaveMsgBox* box = Held();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(dynamic_cast<CBaseSaveMsgBox*>(Popup(43000)), box);
    EXPECT_TRUE(box->isWorkerRunning());
    EXPECT_EQ(BoxText(box).rfind("Saving file as 20", 0), 0u) << BoxText(box);
    box->onCommand(1, 0, nullptr);
    kit_test_pump();
    EXPECT_EQ(Popup(43000), box) << "OK while the worker runs";
    Release();
    ASSERT_EQ(SavedBox(), box);
    EXPECT_EQ(box->outcome(), 1);
    box->onCommand(2, 0, nullptr);
    box->onCommand(1, 1, nullptr);
    kit_test_pump();
    EXPECT_EQ(Popup(43000), box) << "other commands are ignored";
    box->onCommand(1, 0, nullptr);
    EXPECT_EQ(box->getResult(), 1);
    kit_test_pump();
    EXPECT_EQ(Popup(43000), nullptr);
}

// A popup the frame closes while its worker runs loses its window at once
// and the object once the worker has ended; the report is still written.
TEST_F(Save, TheFrameClosingABusyBoxDeletesItAfterItsWorker)
{
    Open(1);
    Go(31005, 0);
    Hold();
    m_frame->onSaveResult(0, nullptr);
    kit_test_pump();
    CBaseSaveMsgBox* box = Held();
    ASSERT_NE(box, nullptr);
    m_frame->closePopupDialog(43000, 0);
    kit_test_pump();
    EXPECT_EQ(Popup(43000), nullptr);
    EXPECT_TRUE(CWnd::isValidCWnd(box)) << "kept for its worker";
    Release();
    EXPECT_TRUE(GoneAfterTurns(box));
    EXPECT_EQ(Files().size(), 1u);
}

// An earlier report of the name stays whole while the new one is written
// beside it, and is then replaced whole; no temporary file is left.
TEST_F(SaveAs, AnEarlierReportIsReplacedWhole)
{
    Open(1);
    Go(31005, 0);
    const fs::path area = fs::path(GetRemoteModuleDirectory()) / "html-files/bert";
    fs::create_directories(area);
    std::ofstream(area / "run.html") << "earlier report";
    Hold();
    TypeOnTheKeyboard("RUN!");
    m_frame->onSaveResult(1, nullptr);
    CBaseSaveMsgBox* box = Held();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Read(area / "run.html"), "earlier report") << "a reader sees the earlier report";
    EXPECT_TRUE(fs::exists(area / "run.html.tmp"));
    Release();
    EXPECT_TRUE(GoneAfterTurns(box));
    const std::string text = Read(area / "run.html");
    EXPECT_EQ(text.rfind("<", 0), 0u) << text.substr(0, 80);
    EXPECT_NE(text.find("</html>"), std::string::npos);
    EXPECT_FALSE(fs::exists(area / "run.html.tmp"));
}

// A pulse report's images lie in the folder of the report's final name and
// its links name that folder.
TEST_F(SaveAs, ImagesLieInTheFolderOfTheFinalName)
{
    Open(1);
    Go(31005, 0);
    Go(41301);
    TypeOnTheKeyboard("MASK!");
    Hold();
    m_frame->onSaveResult(1, nullptr);
    CBaseSaveMsgBox* box = Held();
    ASSERT_NE(box, nullptr);
    Release();
    EXPECT_TRUE(GoneAfterTurns(box));
    const fs::path area = fs::path(GetRemoteModuleDirectory()) / "html-files/pulse";
    const std::string text = Read(area / "mask.html");
    int images = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(area / "mask_files", ec)) {
        ++images;
        EXPECT_NE(text.find("mask_files/" + e.path().filename().string()), std::string::npos) << e.path();
    }
    EXPECT_EQ(images, 2);
    EXPECT_FALSE(fs::exists(area / "mask.html.tmp_files"));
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
        // The optical-power events too; byte capture is left to the upkeep.
        CEventLog* optical = ppOpticalPowerEventLog[0];
        CEventLog* bytes = ppByteCapEventLog[0];
        if (optical) {
            ASSERT_TRUE(optical->Add(new CEventStartStop(0, 10, true)));
        }
        if (bytes) {
            ASSERT_TRUE(bytes->Add(new CEventStartStop(0, 10, true)));
        }
        m_frame->onSaveResult(0, nullptr);
        kit_test_pump();
        CBaseSaveMsgBox* box = SavedBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->outcome(), 1);
        EXPECT_EQ(store->getNumberEvents(), c.stored);
        EXPECT_EQ(ppEventLog[0]->getNumberEvents(), c.waiting);
        if (optical) {
            EXPECT_EQ(optical->getNumberEvents(), c.waiting);
        }
        if (bytes) {
            EXPECT_EQ(bytes->getNumberEvents(), 1u);
        }
        CloseBox();
        TearDown();
        SetUp();
    }
}

// Save as: the name typed on the keyboard names the file; the box is not
// shown, and the frame deletes it once its worker has ended. A keyboard left
// with Cancel saves nothing.
TEST_F(SaveAs, TheTypedNameNamesTheFileAndCancelSavesNothing)
{
    Open(1);
    Go(31005, 0);
    Hold();
    TypeOnTheKeyboard("RUN 7!");
    m_frame->onSaveResult(1, nullptr);
    kit_test_pump();
    EXPECT_EQ(Popup(43000), nullptr) << "not shown";
    CBaseSaveMsgBox* box = Held();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(CWnd::isValidCWnd(box));
    Release();
    EXPECT_TRUE(GoneAfterTurns(box));
    EXPECT_EQ(Files(), (std::vector<std::string>{"bert/run 7.html"}));
    CloseBox();  // the box that tells where it went

    m_stepped->onStep = [] {
        if (CDialog* keyboard = CWnd::getModalDialog())
            keyboard->endDialog(0, 0);
    };
    m_frame->onSaveResult(1, nullptr);
    kit_test_pump();
    EXPECT_EQ(Popup(43000), nullptr);
    EXPECT_EQ(Files().size(), 1u);
}

// A save without a box of its own (the save key's) says, once written,
// where the report went, or that it failed and why.
TEST_F(SaveAs, ItSaysWhereItSavedOrWhyItDidNot)
{
    Open(1);
    Go(31005, 0);
    const fs::path root = fs::path(GetRemoteModuleDirectory()) / "html-files";
    enum class EThere { kFolder, kFileAtTheFolder, kFifoAtTheName };
    for (const EThere there : {EThere::kFolder, EThere::kFileAtTheFolder, EThere::kFifoAtTheName}) {
        const bool blocked = there == EThere::kFileAtTheFolder;
        const bool fifo = there == EThere::kFifoAtTheName;
        SCOPED_TRACE(blocked ? "a file where the folder goes" : fifo ? "a FIFO at the name" : "a folder to write into");
        fs::remove_all(root);
        fs::create_directories(root);
        if (blocked)
            std::ofstream(root / "bert") << "a file";
        if (fifo) {
            fs::create_directories(root / "bert");
            ASSERT_EQ(::mkfifo((root / "bert/run.html").c_str(), 0644), 0);
        }
        Hold();
        TypeOnTheKeyboard("RUN!");
        m_frame->onSaveResult(1, nullptr);
        kit_test_pump();
        EXPECT_EQ(Popup(43000), nullptr) << "nothing said while it writes";
        CBaseSaveMsgBox* box = blocked || fifo ? nullptr : Held();  // no report begun
        Release();
        if (box) {
            ASSERT_TRUE(GoneAfterTurns(box));
        }
        CDialog* told = nullptr;
        for (int i = 0; i < 1000 && !(told = Popup(43000)); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            kit_test_pump();
        }
        ASSERT_NE(told, nullptr);
        EXPECT_EQ(BoxText(told), blocked ? "Save failed: no usable folder html-files/bert"
                                 : fifo  ? "Save failed: html-files/bert/run.html is not a regular file"
                                         : "Saved as html-files/bert/run.html");
        CloseBox();
        EXPECT_EQ(Popup(43000), nullptr);
        if (fifo) {
            EXPECT_TRUE(fs::is_fifo(root / "bert/run.html")) << "left as it stood";
        }
    }
}

TEST_F(SaveAs, APlantedLinkIsReplacedNotFollowed)
{
    Open(1);
    Go(31005, 0);
    const fs::path dir = GetRemoteModuleDirectory();
    fs::create_directories(dir / "html-files/bert");
    const fs::path outside = dir / "outside.txt";
    std::ofstream(outside) << "keep";
    fs::create_symlink(outside, dir / "html-files/bert/run.html");
    Hold();
    TypeOnTheKeyboard("RUN!");
    m_frame->onSaveResult(1, nullptr);
    CBaseSaveMsgBox* box = Held();
    ASSERT_NE(box, nullptr);
    Release();
    EXPECT_TRUE(GoneAfterTurns(box));
    EXPECT_EQ(Read(outside), "keep");
    EXPECT_FALSE(fs::is_symlink(dir / "html-files/bert/run.html"));
    EXPECT_TRUE(fs::is_regular_file(dir / "html-files/bert/run.html"));
    // Nothing but the report is left in the area.
    int entries = 0;
    for (const auto& e : fs::directory_iterator(dir / "html-files/bert")) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

// A folder that cannot be used and a report name taken by a folder each end
// in "Save failed" with nothing temporary left; OK then closes the box.
TEST_F(Save, AFailedSaveSaysSo)
{
    for (const bool fileAtArea : {true, false}) {
        SCOPED_TRACE(fileAtArea ? "a file where the area goes" : "a folder at the report's name");
        Open(1);
        Go(31005, 0);
        const fs::path root = fs::path(GetRemoteModuleDirectory()) / "html-files";
        fs::create_directories(root);
        if (fileAtArea) {
            std::ofstream(root / "bert") << "a file";
        } else {
            Hold();
        }
        m_frame->onSaveResult(0, nullptr);
        kit_test_pump();
        fs::path report;
        if (!fileAtArea) {
            CBaseSaveMsgBox* held = Held();
            ASSERT_NE(held, nullptr);
            report = held->path();
            fs::create_directories(report / "inside");
            Release();
        }
        CBaseSaveMsgBox* box = SavedBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->outcome(), -1);
        EXPECT_EQ(BoxText(box), "Save failed");
        if (fileAtArea) {
            EXPECT_EQ(Read(root / "bert"), "a file");
        } else {
            EXPECT_TRUE(fs::is_directory(report / "inside"));
            EXPECT_FALSE(fs::exists(report.string() + ".tmp"));
        }
        CloseBox();
        EXPECT_EQ(Popup(43000), nullptr) << "OK closes a failed box";
        TearDown();
        SetUp();
    }
}

// A failing sync: the earlier report of the name is left as it was and no
// temporary file stays. The seam calls of a whole save are counted once;
// the sync is the last but one (the rename follows it).
TEST_F(SaveAs, AFailingSyncKeepsTheEarlierReport)
{
    Open(1);
    Go(31005, 0);
    const fs::path area = fs::path(GetRemoteModuleDirectory()) / "html-files/bert";
    int calls = 0;
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failing" : "counting");
        Hold();
        TypeOnTheKeyboard("RUN!");
        m_frame->onSaveResult(1, nullptr);
        CBaseSaveMsgBox* box = Held();
        ASSERT_NE(box, nullptr);
        const int syncs = qostore_io_fsyncs();
        qostore_io_fail_at(fail ? calls - 1 : 0, EIO);
        Release();
        ASSERT_TRUE(GoneAfterTurns(box));
        if (!fail) {
            calls = qostore_io_calls();
            ASSERT_GE(calls, 3);
            std::ofstream(area / "run.html") << "earlier report";
            continue;
        }
        qostore_io_fail_at(0, 0);
        EXPECT_EQ(qostore_io_fsyncs(), syncs + 1);
        EXPECT_EQ(Read(area / "run.html"), "earlier report");
        EXPECT_FALSE(fs::exists(area / "run.html.tmp"));
    }
}

}  // namespace
