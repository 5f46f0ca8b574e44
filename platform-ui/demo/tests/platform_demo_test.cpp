// The platform frame end to end: platform_demo on a frame buffer of its own
// against the daemons' stand-in boots through the boot page, shows the home
// page, sends its heartbeat with its pid file written, and ends on SIGTERM
// leaving neither (also half-way through a touch calibration); with --page
// the page opens over home, and SIGINT runs the shutdown page before the
// program ends.
#include "base/kestacfg.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <sys/shm.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

using namespace guitest;

namespace {

bool until(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// The pixels of the rectangle that differ between two screenshots.
int differingIn(const CShot& a, const CShot& b, const RECT& rc)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            n += a.at(x, y) == b.at(x, y) ? 0 : 1;
    return n;
}

void copy(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    std::ofstream(to, std::ios::binary) << in.rdbuf();
}

// A root with the kit's resources and the English texts, the daemons'
// stand-in on it and platform_demo started with the given options.
class CDemoRun {
public:
    explicit CDemoRun(int app)
    {
        c.app = app;
        c.width = 800;
        c.height = 460;
        qvfb = std::make_unique<qvfb::test::CQvfbChild>(c);
    }
    // A second start runs on the same root with a new stand-in.
    bool start(const std::vector<std::string>& extra, std::string* error)
    {
        if (!qvfb->WaitUp()) {
            *error = "no frame buffer";
            return false;
        }
        if (!run)
            return makeRoot(error) && launch(extra, error);
        if (daemons)
            daemons->Stop();
        return launch(extra, error);
    }
    bool makeRoot(std::string* error)
    {
        run = std::make_unique<CRunRoot>("qvfb", c.display);
        root = run->path();
        for (const char* d : {"/usr/local/kesta", "/usr/local/kesta/lib", "/usr/local/kesta/share",
                              "/usr/local/kesta/share/res", "/usr/local/kesta/share/res/keys", "/tmp", "/tmp/var",
                              "/tmp/var/run", "/tmp/var/etc", "/home", "/home/kesta"})
            mkdir((root + d).c_str(), 0700);
        for (const char* d : {"bitmaps", "fonts"})
            if (symlink((std::string(GUI_TEST_RES_DIR "/res/") + d).c_str(),
                        (root + "/usr/local/kesta/share/res/" + d).c_str()) != 0) {
                *error = "no resource link";
                return false;
            }
        copy(PLATFORM_DEMO_EN_MODULE, root + "/usr/local/kesta/lib/kesta_strtable_en_table.so");
        return true;
    }
    bool launch(const std::vector<std::string>& extra, std::string* error)
    {
        daemons = std::make_unique<daemonsim::test::CDaemonsProcess>(root, scenario);
        daemons->SetExtraArgs(daemonArgs);
        if (!daemons->Start(error))
            return false;
        std::vector<std::string> args = {PLATFORM_DEMO_PROGRAM, "--appindex", std::to_string(c.app),
                                         "--kesta=127.0.0.1:" + std::to_string(daemons->EnginePort()),
                                         "--kesta-net=127.0.0.1:" + std::to_string(daemons->NetworkPort())};
        args.insert(args.end(), extra.begin(), extra.end());
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        std::vector<std::string> env = {"KESTA_FAKEROOT=" + root, "STORAGE_PATHPREF=" + root + "/home/kesta",
                                        "STOREPAGE_DBGLEVEL=err", "PAGESTACK_DBGLEVEL=err",
                                        "FRAMEEXEC_DBGLEVEL=err", "UISIGCAP_DBGLEVEL=err"};
        std::vector<char*> envp;
        for (char** e = environ; *e; ++e) {
            const std::string v(*e);
            bool ours = false;
            for (const auto& o : env)
                ours = ours || v.rfind(o.substr(0, o.find('=') + 1), 0) == 0;
            if (!ours)
                envp.push_back(*e);
        }
        for (auto& e : env)
            envp.push_back(&e[0]);
        envp.push_back(nullptr);
        log = root + "/platform.log";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int rc = posix_spawn(&pid, PLATFORM_DEMO_PROGRAM, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            *error = "no platform_demo";
            return false;
        }
        return true;
    }
    std::string logText() const
    {
        std::ifstream in(log);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Screenshots until one shows pixels other than the background in the page area.
    bool pageShown()
    {
        CShot& s = shot;
        return until([&] {
            const std::string path = qvfb->TempFile("shot" + std::to_string(++shots) + ".png");
            if (!qvfb->Control("dump " + path) || !until([&] { return exists(path); }) || !readPng(path, &s))
                return false;
            return s.countOther(RECT{150, 60, 800, 460}, s.at(799, 459)) > 1000;
        });
    }
    // The page shown and drawn whole: a dump taken while the kit paints it
    // shows a look no later dump has, so two dumps in a row that agree on
    // the rectangle show a paint that is done; shot holds the last.
    bool pageSettled(const RECT& rc)
    {
        return until([&] {
            if (!pageShown())
                return false;
            const CShot first = shot;
            return pageShown() && differingIn(first, shot, rc) == 0;
        });
    }

    qvfb::test::SChildConfig c;
    // The stand-in's scenario lines and options (a chassis: --panel).
    std::vector<std::string> scenario;
    std::vector<std::string> daemonArgs;
    std::unique_ptr<qvfb::test::CQvfbChild> qvfb;
    std::unique_ptr<CRunRoot> run;
    std::unique_ptr<daemonsim::test::CDaemonsProcess> daemons;
    std::string root, log;
    pid_t pid = -1;
    // A test that stopped early leaves no program running.
    ~CDemoRun()
    {
        if (pid > 0 && kill(pid, 0) == 0) {
            kill(pid, SIGKILL);
            waitFor(pid);
        }
    }
    int shots = 0;
    CShot shot;  // the last screenshot pageShown took
};

TEST(PlatformDemo, ShowsTheHomePageAndEndsOnTerm)
{
    CDemoRun demo(8);
    std::string error;
    ASSERT_TRUE(demo.start({}, &error)) << error;
    // The heartbeat arrives once a second; the home page follows the boot page.
    EXPECT_TRUE(demo.daemons->WaitFor(10000, 20000));
    const std::string pidFile = demo.root + "/tmp/var/run/uid-8.pid";
    EXPECT_TRUE(until([&] { return exists(pidFile); }));
    // The boot page loads every store first; its cells would pass for a page too.
    EXPECT_TRUE(until([&] { return demo.logText().find("goto home page...") != std::string::npos; })) << demo.logText();
    const std::string text = demo.logText();
    EXPECT_LT(text.find("all stores loaded!"), text.find("goto home page...")) << text;
    // The home page's first button: its green tab at the first place of the grid.
    EXPECT_TRUE(demo.pageShown());
    // The top bar above the page, in its own background colour.
    const uint16_t topBar = ((180 >> 3) << 11) | ((199 >> 2) << 5) | (232 >> 3);
    EXPECT_EQ(rgbOf(topBar), demo.shot.at(500, 30));
    kill(demo.pid, SIGTERM);
    EXPECT_EQ(0, waitFor(demo.pid));
    EXPECT_FALSE(exists(pidFile));
    EXPECT_EQ(0, demo.daemons->Stop());
}

TEST(PlatformDemo, OpensTheGivenPageOverHomeAndShutsDownThroughTheExitPage)
{
    CDemoRun demo(9);
    std::string error;
    ASSERT_TRUE(demo.start({"--page", "32204"}, &error)) << error;
    EXPECT_TRUE(until([&] { return demo.logText().find("goto set global page") != std::string::npos; }))
        << demo.logText();
    EXPECT_TRUE(demo.pageShown());
    const std::string before = demo.logText();
    EXPECT_LT(before.find("goto home page..."), before.find("goto set global page")) << "home first";
    kill(demo.pid, SIGINT);
    EXPECT_EQ(0, waitFor(demo.pid));
    const std::string after = demo.logText();
    EXPECT_EQ(std::string::npos, before.find("goto exit page..."));
    const size_t exitPage = after.find("goto exit page...");
    ASSERT_NE(std::string::npos, exitPage) << after;
    EXPECT_NE(std::string::npos, after.find("all stores saved!", exitPage)) << after;
    EXPECT_EQ(0, demo.daemons->Stop());
    char program[] = PLATFORM_DEMO_PROGRAM;
    char page[] = "--page";
    char zero[] = "0";
    char* bad[] = {program, page, zero, nullptr};
    pid_t refused = -1;
    ASSERT_EQ(0, posix_spawn(&refused, PLATFORM_DEMO_PROGRAM, nullptr, nullptr, bad, environ));
    EXPECT_EQ(2, waitFor(refused)) << "a page id outside 1..65535 is refused";
}

// The chassis of the demo's script: a board in every slot, their modes.
std::vector<std::string> chassisLines()
{
    std::ifstream in(CHASSIS_SCENARIO);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        if (!l.empty() && l[0] != '#')
            lines.push_back(l);
    return lines;
}

// Half-way through a touch calibration (the start tap and the first target
// taken), SIGTERM ends the program as on any other page.
TEST(PlatformDemo, EndsOnTermInTheMiddleOfATouchCalibration)
{
    CDemoRun demo(16);
    std::string error;
    ASSERT_TRUE(demo.start({"--page", "32203"}, &error)) << error;
    EXPECT_TRUE(until([&] { return demo.logText().find("goto set screen page...") != std::string::npos; }))
        << demo.logText();
    ASSERT_TRUE(demo.pageSettled(RECT{141, 63, 798, 458}));
    // The first target's corner: the page's top left, below the top bar and
    // right of the menu column, drawn once the start tap showed it.
    const RECT corner{142, 64, 180, 102};
    const SRgb background = demo.shot.at(400, 300);
    EXPECT_EQ(0, demo.shot.countOther(corner, background)) << "no target yet";
    ASSERT_TRUE(demo.qvfb->Control("tap 400 300"));
    EXPECT_TRUE(until([&] { return demo.pageShown() && demo.shot.countOther(corner, background) > 200; }))
        << "the first target shown";
    ASSERT_TRUE(demo.qvfb->Control("tap 161 83"));
    kill(demo.pid, SIGTERM);
    EXPECT_EQ(0, waitFor(demo.pid));
    EXPECT_EQ(0, demo.daemons->Stop());
}

// Advanced Tools' "IPTV" (the list's first place) with the management port
// down: the box that asks for a connection comes up over the page, white
// where the page was, and goes by itself, the list as it was; no IPTV page
// opens.
TEST(PlatformDemo, TheIptvEntryOnADownPortSaysToConnectFirst)
{
    CDemoRun demo(16);
    std::string error;
    ASSERT_TRUE(demo.start({"--page", "31104"}, &error)) << error;
    EXPECT_TRUE(until([&] { return demo.logText().find("goto advanced tools page...") != std::string::npos; }))
        << demo.logText();
    const RECT page{141, 63, 798, 458};
    ASSERT_TRUE(demo.pageSettled(page));
    const CShot list = demo.shot;
    const auto same = [&](const CShot& now) { return differingIn(now, list, page); };
    // The middle of the page between the list's rows, where the box's text lies.
    const RECT middle{300, 240, 500, 280};
    const SRgb white = rgbOf(0xFFFF);
    EXPECT_GT(list.countOther(middle, white), 200 * 40 / 2) << "no box yet";
    ASSERT_TRUE(demo.qvfb->Control("tap 300 115"));
    EXPECT_TRUE(until([&] { return demo.pageShown() && demo.shot.countOther(middle, white) < 200 * 40 / 4; }))
        << "the box over the page";
    EXPECT_TRUE(until([&] { return demo.pageShown() && same(demo.shot) == 0; })) << "gone by itself, the list shown";
    kill(demo.pid, SIGTERM);
    EXPECT_EQ(0, waitFor(demo.pid));
    EXPECT_EQ(0, demo.daemons->Stop());
}

TEST(PlatformDemo, ShowsTheChassisPanelListsItsTestModesAndReportsATap)
{
    CDemoRun demo(7);  // the test-mode lists are kept for applications 1 to 7
    demo.scenario = chassisLines();
    ASSERT_FALSE(demo.scenario.empty());
    demo.daemonArgs = {"--panel"};
    std::string error;
    ASSERT_TRUE(demo.start({"--page", "31013"}, &error)) << error;
    EXPECT_TRUE(until([&] { return demo.logText().find("test modes listed") != std::string::npos; })) << demo.logText();
    const std::string log = demo.logText();
    EXPECT_NE(std::string::npos, log.find("port set R-A-1 lists 2 test modes")) << log;
    EXPECT_NE(std::string::npos, log.find("sonet/oc192 \"OC-192 Test\"")) << log;
    EXPECT_NE(std::string::npos, log.find("port set R-C-1 lists 1 test modes")) << log;
    EXPECT_TRUE(demo.pageShown());
    // The 10G board's first port set, right of the panel's top row.
    ASSERT_TRUE(demo.qvfb->Control("tap 540 180"));
    EXPECT_TRUE(until([&] { return demo.logText().find("tapped") != std::string::npos; })) << demo.logText();
    EXPECT_NE(std::string::npos, demo.logText().find("port set (board=1, portset=0) tapped")) << demo.logText();
    kill(demo.pid, SIGTERM);
    EXPECT_EQ(0, waitFor(demo.pid));
    EXPECT_EQ(0, demo.daemons->Stop());
}

TEST(PlatformDemo, ShowsTheChassisSummary)
{
    CDemoRun demo(6);
    demo.scenario = chassisLines();
    demo.daemonArgs = {"--panel"};
    std::string error;
    ASSERT_TRUE(demo.start({"--page", "31014"}, &error)) << error;
    EXPECT_TRUE(until([&] { return demo.logText().find("summary of 3 applications") != std::string::npos; }))
        << demo.logText();
    EXPECT_TRUE(demo.pageShown());
    kill(demo.pid, SIGTERM);
    EXPECT_EQ(0, waitFor(demo.pid));
    EXPECT_EQ(0, demo.daemons->Stop());
}

// ---- saving, storage and power ----

// The lines of a scenario file, comments left out.
std::vector<std::string> scenarioLines(const char* file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);)
        if (!l.empty() && l[0] != '#')
            lines.push_back(l);
    return lines;
}

// The colour of the skin buttons' first image cell, as the screen shows it.
SRgb buttonColour(const char* image)
{
    CShot cell;
    if (!readPng(std::string(GUI_TEST_RES_DIR "/res/bitmaps/") + image, &cell))
        return SRgb{0, 0, 0};
    // The middle of the first of the three cells, clear of its border and digit.
    const SRgb c = cell.at(static_cast<int>(cell.width / 6), static_cast<int>(cell.height / 2));
    // Through the 16-bit screen.
    return rgbOf(static_cast<uint16_t>(((c.r >> 3) << 11) | ((c.g >> 2) << 5) | (c.b >> 3)));
}

// The files below a folder whose text holds the word.
std::vector<std::string> filesWith(const std::string& folder, const std::string& word)
{
    std::vector<std::string> found;
    std::function<void(const std::string&)> walk = [&](const std::string& dir) {
        DIR* d = opendir(dir.c_str());
        if (!d)
            return;
        while (dirent* e = readdir(d)) {
            const std::string name = e->d_name;
            if (name == "." || name == "..")
                continue;
            const std::string path = dir + "/" + name;
            struct stat st {};
            if (lstat(path.c_str(), &st) != 0)
                continue;
            if (S_ISDIR(st.st_mode)) {
                walk(path);
            } else if (S_ISREG(st.st_mode)) {
                std::ifstream in(path);
                std::stringstream text;
                text << in.rdbuf();
                if (text.str().find(word) != std::string::npos)
                    found.push_back(path);
            }
        }
        closedir(d);
    };
    walk(folder);
    return found;
}

bool homeShown(CDemoRun& demo)
{
    return until([&] { return demo.logText().find("goto home page...") != std::string::npos; });
}

TEST(PlatformDemo, TheSaveKeyAnswersThatThereIsNoResult)
{
    CDemoRun demo(11);
    std::string error;
    ASSERT_TRUE(demo.start({}, &error)) << error;
    ASSERT_TRUE(homeShown(demo)) << demo.logText();
    EXPECT_TRUE(demo.pageShown());
    ASSERT_TRUE(demo.qvfb->Control("key 59"));
    EXPECT_TRUE(until([&] { return demo.logText().find("No results available to save") != std::string::npos; }))
        << demo.logText();
    kill(demo.pid, SIGTERM);
    EXPECT_EQ(0, waitFor(demo.pid));
    EXPECT_EQ(0, demo.daemons->Stop());
}

TEST(PlatformDemo, TheLockKeyWithSaveScreenSetWritesAPicture)
{
    CDemoRun demo(12);
    std::string error;
    ASSERT_TRUE(demo.start({}, &error)) << error;
    const std::string screen = demo.root + "/home/kesta/screen";
    mkdir(screen.c_str(), 0700);
    ASSERT_TRUE(homeShown(demo)) << demo.logText();
    EXPECT_TRUE(demo.pageShown());
    // "Save Screen" for the lock key, in the global settings the stand-in
    // keeps in shared memory (word 30 of the record).
    const key_t key = ftok((demo.root + "/usr/local/kesta/share/res/keys/global").c_str(), 'V');
    const int id = shmget(key, 0, 0);
    ASSERT_GE(id, 0);
    auto* settings = static_cast<unsigned char*>(shmat(id, nullptr, 0));
    ASSERT_NE(reinterpret_cast<void*>(-1), static_cast<void*>(settings));
    const unsigned char on[4] = {1, 0, 0, 0};
    std::memcpy(settings + 120, on, sizeof on);
    shmdt(settings);
    ASSERT_TRUE(demo.qvfb->Control("key 62"));
    std::vector<std::string> pictures;
    EXPECT_TRUE(until([&] { return !(pictures = filesWith(screen, "PNG")).empty(); })) << demo.logText();
    ASSERT_EQ(1u, pictures.size());
    CShot picture;
    EXPECT_TRUE(readPng(pictures[0], &picture));
    EXPECT_EQ(800u, picture.width);
    EXPECT_EQ(460u, picture.height);
    kill(demo.pid, SIGTERM);
    EXPECT_EQ(0, waitFor(demo.pid));
    EXPECT_EQ(0, demo.daemons->Stop());
}

TEST(PlatformDemo, TheFilesPageShowsThePartitionsAndFormatAsksThenSwitches)
{
    CDemoRun demo(13);
    demo.scenario = scenarioLines(DEMO_SCENARIO);
    ASSERT_FALSE(demo.scenario.empty());
    std::string error;
    ASSERT_TRUE(demo.start({"--page", "33103"}, &error)) << error;
    mkdir((demo.root + "/var").c_str(), 0700);
    mkdir((demo.root + "/var/dev").c_str(), 0700);
    const std::string fifo = demo.root + "/var/dev/swswitch";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(until([&] { return demo.logText().find("goto files management page ...") != std::string::npos; }))
        << demo.logText();
    EXPECT_TRUE(demo.daemons->WaitFor(10010, 20000));
    EXPECT_TRUE(demo.pageShown());
    const SRgb gray = buttonColour("RCTB_BUTTONGRAY_3states.png");
    // The partitions' rows hold text once the report is in.
    CShot& s = demo.shot;
    EXPECT_TRUE(until([&] {
        return demo.pageShown() && s.countOther(RECT{320, 380, 790, 400}, s.at(790, 390)) > 100;
    }));
    const RECT format = inkBox(s, RECT{150, 420, 800, 460}, gray);
    ASSERT_GT(format.right, format.left) << "the Format button";
    ASSERT_TRUE(demo.qvfb->Control("tap " + std::to_string((format.left + format.right) / 2) + " " +
                                   std::to_string((format.top + format.bottom) / 2)));
    RECT yesNo{};
    EXPECT_TRUE(until([&] {
        if (!demo.pageShown())
            return false;
        yesNo = inkBox(s, RECT{0, 100, 800, 420}, gray);
        return yesNo.right - yesNo.left > 150;
    })) << "the question's two buttons";
    // Yes is the left one.
    ASSERT_TRUE(demo.qvfb->Control("tap " + std::to_string(yesNo.left + 20) + " " +
                                   std::to_string((yesNo.top + yesNo.bottom) / 2)));
    std::string got;
    EXPECT_TRUE(until([&] {
        char buf[256];
        ssize_t n;
        while ((n = read(reader, buf, sizeof buf)) > 0)
            got.append(buf, static_cast<size_t>(n));
        return got.find("SWITCH_TYPE") != std::string::npos;
    })) << demo.logText();
    EXPECT_EQ("NEW_SOFTWARE=\"FMT-SD3\"\nSWITCH_TYPE=\"SWITCH\"\n", got);
    close(reader);
    kill(demo.pid, SIGTERM);
    EXPECT_EQ(0, waitFor(demo.pid));
    EXPECT_EQ(0, demo.daemons->Stop());
}

TEST(PlatformDemo, ThePowerPageFollowsTheRecord)
{
    CDemoRun demo(14);
    demo.scenario = scenarioLines(DEMO_SCENARIO);
    std::string error;
    ASSERT_TRUE(demo.start({"--page", "32207"}, &error)) << error;
    EXPECT_TRUE(until([&] { return demo.logText().find("goto power information page...") != std::string::npos; }))
        << demo.logText();
    // It asks once a second.
    const uint64_t from = demo.daemons->NextSeq();
    daemonsim::test::SReceivedUnit first;
    ASSERT_TRUE(demo.daemons->WaitFor(10003, 20000, &first, from));
    EXPECT_TRUE(demo.daemons->WaitFor(10003, 20000, nullptr, first.seq + 1));
    // The battery rows are there while the record has a battery, gone without one.
    CShot& s = demo.shot;
    const RECT rows{170, 125, 790, 270};
    EXPECT_TRUE(until([&] { return demo.pageShown() && s.countOther(rows, s.at(795, 455)) > 300; }));
    ASSERT_EQ(0u, demo.daemons
                      ->Command("record 20003 01000000 01000000 01000000 00000000 00000000 00000000 "
                                "00000000 00000000 00000000")
                      .rfind("ok", 0));
    EXPECT_TRUE(until([&] { return demo.pageShown() && s.countOther(rows, s.at(795, 455)) == 0; }));
    kill(demo.pid, SIGTERM);
    EXPECT_EQ(0, waitFor(demo.pid));
    EXPECT_EQ(0, demo.daemons->Stop());
}

// The lowest row of the rectangle holding the colour, and that row's extent.
bool lowestRow(const CShot& s, const RECT& rc, SRgb colour, int* y, int* left, int* right)
{
    for (int row = rc.bottom - 1; row >= rc.top; --row) {
        int l = -1, r = -1;
        for (int x = rc.left; x < rc.right; ++x)
            if (s.at(x, row) == colour) {
                if (l < 0)
                    l = x;
                r = x;
            }
        if (l >= 0) {
            *y = row;
            *left = l;
            *right = r;
            return true;
        }
    }
    return false;
}

TEST(PlatformDemo, TheSignaturePadTakesTapsAndAsksForTheJobBeforeSaving)
{
    CDemoRun demo(15);
    std::string error;
    ASSERT_TRUE(demo.start({"--page", "33107"}, &error)) << error;
    EXPECT_TRUE(until([&] { return demo.logText().find("goto Signature Pad page...") != std::string::npos; }))
        << demo.logText();
    CShot& s = demo.shot;
    const SRgb white = rgbOf(0xFFFF);
    // The area: the rows whose longest white run is its width (texts have
    // shorter ones, the page's frame lines longer).
    RECT area{};
    EXPECT_TRUE(until([&] {
        if (!demo.pageShown())
            return false;
        area = RECT{0, 0, 0, 0};
        for (int y = 60; y < 460; ++y) {
            int best = 0, bestAt = 0, run = 0;
            for (int x = 0; x < 800; ++x) {
                run = s.at(x, y) == white ? run + 1 : 0;
                if (run > best) {
                    best = run;
                    bestAt = x - run + 1;
                }
            }
            if (best < 300 || best > 340)
                continue;
            if (area.bottom == 0)
                area = RECT{bestAt, y, bestAt + best, y + 1};
            area.bottom = y + 1;
        }
        return area.bottom - area.top >= 200;
    })) << "the white area";
    const POINT taps[] = {
        {area.left + 30, area.top + 40}, {area.left + 160, area.top + 120}, {area.left + 250, area.top + 200}};
    for (const POINT& p : taps)
        ASSERT_TRUE(demo.qvfb->Control("tap " + std::to_string(p.x) + " " + std::to_string(p.y)));
    // Save is the left one of the two green buttons below the area.
    int row = 0, left = 0, right = 0;
    ASSERT_TRUE(demo.pageShown());
    ASSERT_TRUE(lowestRow(s, RECT{140, area.bottom, 800, 460}, buttonColour("RCTB_BUTTONGREEN_3states.png"), &row,
                          &left, &right));
    ASSERT_TRUE(demo.qvfb->Control("tap " + std::to_string(left + 20) + " " + std::to_string(row - 10)));
    // The job information's OK: the left one of the dialog's bottom buttons,
    // whose row is the lowest blue one not of the page's buttons below.
    const int pageButtons = left;
    const SRgb gray = buttonColour("RCTB_BUTTONGRAY_3states.png");
    EXPECT_TRUE(until([&] {
        if (!demo.pageShown())
            return false;
        for (int y = 459; y > 60; --y) {
            int l = 0, r = 0, at = 0;
            if (!lowestRow(s, RECT{0, y, 800, y + 1}, gray, &at, &l, &r) || l == pageButtons)
                continue;
            row = y;
            left = l;
            right = r;
            return right - left > 150;
        }
        return false;
    }));
    ASSERT_TRUE(demo.qvfb->Control("tap " + std::to_string(left + 20) + " " + std::to_string(row - 10)));
    // The setting of a fresh root has no job ID: the pad says so and writes nothing.
    EXPECT_TRUE(until([&] { return demo.logText().find("Job ID is required") != std::string::npos; }))
        << demo.logText();
    EXPECT_FALSE(exists(demo.root + "/home/kesta/kesta-prof/advsave-setting/sig-files"));
    kill(demo.pid, SIGTERM);
    EXPECT_EQ(0, waitFor(demo.pid));
    EXPECT_EQ(0, demo.daemons->Stop());
}

}  // namespace

namespace {

// From the settings list: a tap on its second place opens the backlight
// page; the help key starts the browser's stand-in over the page, which
// records its arguments; the shutdown stops it with SIGINT.
TEST(PlatformDemo, TheSettingsListOpensByTapAndTheHelpKeyRunsTheBrowser)
{
    CDemoRun demo(14);
    std::string error;
    ASSERT_TRUE(demo.makeRoot(&error)) << error;
    mkdir((demo.root + "/usr/local/kesta/bin").c_str(), 0700);
    mkdir((demo.root + "/var").c_str(), 0700);
    mkdir((demo.root + "/var/etc").c_str(), 0700);
    const std::string browser = demo.root + "/usr/local/kesta/bin/kesta-browser";
    copy(KESTA_BROWSER_BIN, browser);
    chmod(browser.c_str(), 0700);
    ASSERT_TRUE(demo.start({"--page", "32101"}, &error)) << error;
    ASSERT_TRUE(until([&] { return demo.logText().find("goto setting page...") != std::string::npos; }))
        << demo.logText();
    EXPECT_TRUE(demo.pageShown());
    // The list's second place (Backlight) in the page area right of the menu.
    ASSERT_TRUE(demo.qvfb->Control("tap 632 118"));
    EXPECT_TRUE(until([&] { return demo.logText().find("goto set backlight page...") != std::string::npos; }))
        << demo.logText();
    ASSERT_TRUE(demo.qvfb->Control("key 61"));
    std::string recorded;
    auto browserLog = [&] {
        std::ifstream in(browser + ".log");
        std::stringstream s;
        s << in.rdbuf();
        return recorded = s.str();
    };
    EXPECT_TRUE(until([&] { return browserLog().find("started") != std::string::npos; })) << demo.logText();
    EXPECT_NE(std::string::npos, recorded.find("arg: --url-start\narg: http://127.0.0.1/en/helphome.html\n"))
        << recorded;
    EXPECT_NE(std::string::npos, recorded.find("env: export QUORFAKE_SCREEN_INDIRECT=\"1\"")) << recorded;
    kill(demo.pid, SIGINT);
    EXPECT_EQ(0, waitFor(demo.pid));
    EXPECT_TRUE(until([&] { return browserLog().find("ended: SIGINT") != std::string::npos; })) << recorded;
    EXPECT_EQ(0, demo.daemons->Stop());
}

// The packet capture page over the management port of the stand-in: a tap on
// Start sends the start with its run flag, the stand-in writes its capture
// file under the root and reports, Stop is drawn where Start was and the
// setup takes no tap; a tap on Stop sends the flag cleared, Start comes back
// and a tap on the Truncate box opens its list again.
TEST(PlatformDemo, ThePacketCapturePageStartsAndStopsTheStandInsCapture)
{
    CDemoRun demo(15);
    std::string error;
    ASSERT_TRUE(demo.start({"--page", "37051"}, &error)) << error;
    ASSERT_TRUE(until([&] {
        const std::string text = demo.logText();
        const size_t made = text.find("iPageID=37051");
        return made != std::string::npos && text.find("show mainpage done!", made) != std::string::npos;
    })) << demo.logText();
    const RECT button{669, 63, 789, 103}, below{400, 240, 656, 400};
    auto screen = [&](CShot* s) {
        const std::string path = demo.qvfb->TempFile("shot" + std::to_string(++demo.shots) + ".png");
        return demo.qvfb->Control("dump " + path) && until([&] { return exists(path); }) && readPng(path, s);
    };
    // The buttons' own colours: the first dump can still show what was on
    // screen before the page's tool box was painted.
    const SRgb green = buttonColour("RCTB_BUTTONGREEN_3states.png"), red = buttonColour("RCTB_BUTTONRED_3states.png");
    const int area = (button.right - button.left) * (button.bottom - button.top);
    auto inButton = [&](const CShot& s, SRgb colour) { return area - s.countOther(button, colour); };
    // The page's Start drawn over the tool box's background, and drawn
    // whole: the look after the stop must match it, and a dump taken while
    // the kit paints the button shows a look no later dump has. Two dumps
    // in a row that agree show a paint that is done.
    CShot before, again;
    ASSERT_TRUE(until([&] {
        return screen(&before) && before.countOther(button, before.at(664, 120)) > 2400 &&
               inButton(before, green) > 100 && screen(&again) && differingIn(before, again, button) == 0;
    }));
    auto tap = [&](const RECT& rc) {
        return demo.qvfb->Control("tap " + std::to_string((rc.left + rc.right) / 2) + " " +
                                  std::to_string((rc.top + rc.bottom) / 2));
    };
    auto runFlag = [&](uint64_t seq) {
        const std::vector<uint8_t> bytes = demo.daemons->UnitBytes(seq);
        return bytes.size() >= 36 ? bytes[32] | bytes[33] << 8 | bytes[34] << 16 | bytes[35] << 24 : -1;
    };
    daemonsim::test::SReceivedUnit start;
    ASSERT_TRUE(tap(button));
    ASSERT_TRUE(demo.daemons->WaitFor(10123, 20000, &start)) << demo.logText();
    EXPECT_EQ(1, runFlag(start.seq));
    std::vector<std::string> captures;
    EXPECT_TRUE(until([&] {
        captures.clear();
        if (DIR* d = opendir((demo.root + "/tmp/pcap").c_str())) {
            while (dirent* e = readdir(d))
                if (std::strstr(e->d_name, ".pcap"))
                    captures.push_back(e->d_name);
            closedir(d);
        }
        return captures.size() == 1;
    })) << "one capture file under the root";
    CShot running;
    ASSERT_TRUE(until([&] { return screen(&running) && differingIn(before, running, button) > 30; })) << "Stop drawn";
    ASSERT_TRUE(tap(RECT{400, 214, 656, 240}));
    CShot tapped;
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    ASSERT_TRUE(screen(&tapped));
    EXPECT_EQ(0, differingIn(running, tapped, below)) << "no list while the capture runs";

    daemonsim::test::SReceivedUnit stop;
    ASSERT_TRUE(tap(button));
    ASSERT_TRUE(demo.daemons->WaitFor(10123, 20000, &stop, start.seq + 1)) << demo.logText();
    EXPECT_EQ(0, runFlag(stop.seq));
    CShot stopped;
    EXPECT_TRUE(until([&] { return screen(&stopped) && differingIn(before, stopped, button) == 0; }))
        << demo.logText() << "\n(the log's end) Start again: " << differingIn(before, stopped, button)
        << " pixels differ, " << inButton(stopped, green) << " green and " << inButton(stopped, red)
        << " red (before: " << inButton(before, green) << " green)";
    ASSERT_TRUE(tap(RECT{400, 214, 656, 240}));
    CShot listed;
    EXPECT_TRUE(until([&] { return screen(&listed) && differingIn(stopped, listed, below) > 1000; }))
        << "the Truncate box's list opened";
    kill(demo.pid, SIGTERM);
    EXPECT_EQ(0, waitFor(demo.pid));
    EXPECT_EQ(0, demo.daemons->Stop());
}

TEST(PlatformDemo, OfferTcpAddsTheTcpTabToTheIpToolsPage)
{
    CDemoRun demo(16);
    const RECT tabs{141, 64, 656, 124};
    auto shown = [&](const std::vector<std::string>& extra, CShot* out) {
        std::string error;
        if (!demo.start(extra, &error))
            return false;
        const bool made = until([&] {
            const std::string text = demo.logText();
            const size_t at = text.find("iPageID=31101");
            return at != std::string::npos && text.find("show mainpage done!", at) != std::string::npos;
        });
        const bool drawn = made && demo.pageShown();
        *out = demo.shot;
        kill(demo.pid, SIGTERM);
        waitFor(demo.pid);
        demo.pid = -1;
        return drawn;
    };
    CShot stock, offered;
    ASSERT_TRUE(shown({"--page", "31101"}, &stock)) << demo.logText();
    ASSERT_TRUE(shown({"--page", "31101", "--offer-tcp"}, &offered)) << demo.logText();
    EXPECT_GT(differingIn(stock, offered, tabs), 200) << "another tab in the rows";
    EXPECT_EQ(0, demo.daemons->Stop());
}

}  // namespace
