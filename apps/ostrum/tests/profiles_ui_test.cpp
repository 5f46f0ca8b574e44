// ostrum end to end on the Profiles page (41117): "Save As" with "lab1"
// typed on the keyboard writes ostrum-prof/lab1 and its HTML copy
// html-files/ostrum-prof/lab1.html; settings changed over the remote port
// afterwards come back when "lab1" is picked from the list; and Ctrl-C
// (SIGINT) ends ostrum through its exit page, which leaves
// ostrum-prof/autosave with the settings of the moment; the next start
// brings them back with nothing transmitting that the user did not start.

#include "apps/ostrum/tests/support/OstrumSession.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

namespace {

using feldantest::Eventually;
using feldantest::Seconds;
using Replies = std::vector<std::string>;
using ostrumtest::kEntryHeight;
using ostrumtest::kFirstEntryY;
using ostrumtest::kHomeButtons;
using ostrumtest::kWhite;

// The home page's "Profiles", first in the fourth row.
constexpr int kProfilesX = ostrumtest::HomeButtonX(1), kProfilesY = ostrumtest::HomeButtonY(4);
// The page's list box at the right of its row (the grid's first row, 27
// pixels high, at the top of the client between the LED column and the
// common tool box), and its drop-down: the white ground, then the names,
// "Save", "Save As" and "Delete" from the first entry below the caption and
// the current name.
constexpr int kListX = 553, kListY = 74;
const RECT kCurrentName{455, 67, 640, 82};
constexpr int kDropGroundX = 310, kDropGroundY = 380;
constexpr int kEntryX = 450;

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool regularFile(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

class OstrumProfilesUi : public ostrumtest::OstrumSession {
protected:
    std::string Profiles() const { return ModuleDirectory() + "/ostrum-prof"; }

    void OpenProfiles()
    {
        Start({"--serial", "SN1"});
        WaitForHome();
        ASSERT_TRUE(ostrum->ConnectRemote());
        ASSERT_TRUE(ScreenShows([](const guitest::CShot& shot) {
            const RECT ink = Ink(shot, kHomeButtons);
            return ink.right > ink.left;
        })) << "no home buttons";
        Tap(kProfilesX, kProfilesY);
        ASSERT_TRUE(ostrum->WaitForError("goto profile page...", Seconds(20))) << ostrum->Error();
        ASSERT_TRUE(ScreenShows([](const guitest::CShot& s) { return s.at(kListX, kListY - 4) == kWhite; }))
            << "no profile list";
    }

    // The names the page lists, in the directory's order (as it reads them).
    std::vector<std::string> Listed() const
    {
        std::vector<std::string> names;
        DIR* dir = opendir(Profiles().c_str());
        if (!dir)
            return names;
        while (const dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.' && regularFile(Profiles() + "/" + entry->d_name))
                names.push_back(entry->d_name);
        closedir(dir);
        return names;
    }

    // Opens the drop-down and taps its entry.
    bool Pick(int entry)
    {
        Tap(kListX, kListY);
        if (!ScreenShows([](const guitest::CShot& s) { return s.at(kDropGroundX, kDropGroundY) == kWhite; }))
            return false;
        Tap(kEntryX, kFirstEntryY + entry * kEntryHeight);
        return ScreenShows([](const guitest::CShot& s) { return !(s.at(kDropGroundX, kDropGroundY) == kWhite); });
    }
};

TEST_F(OstrumProfilesUi, SaveAsLab1WritesBothFilesAndLoadingItRestoresTheSettings)
{
    OpenProfiles();
    // The first visit of an empty folder saves "Profile1".
    ASSERT_TRUE(Eventually([&] { return Listed() == std::vector<std::string>{"Profile1"}; }));
    ASSERT_EQ(ostrum->Remote(":TRIG TIMED,20,SEC;:AUDIBLE:ALARM FALSE;"), Replies{"OK"});

    // One name: "Save As" is the third entry.
    guitest::CShot first;
    ASSERT_TRUE(Shot(&first));
    ASSERT_TRUE(Pick(2)) << "no drop-down";
    ASSERT_TRUE(TypeOnKeyboard("lab1")) << "no name keyboard";
    // The page lists anew and shows "lab1" as the current name.
    ASSERT_TRUE(Changes(first, kCurrentName)) << "the list box still shows Profile1";
    const std::string profile = Profiles() + "/lab1";
    const std::string html = ModuleDirectory() + "/html-files/ostrum-prof/lab1.html";
    ASSERT_TRUE(Eventually([&] { return regularFile(profile) && regularFile(html); })) << "no lab1 files";
    const std::string saved = readFile(profile);
    EXPECT_NE(saved.find("Uint32Param TRIG:STOP:TIME V C 20\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("BoolParam AUDIBLE:ALARM I U 0\n"), std::string::npos) << saved;
    // The copy is the port's setup report: head, the setup section with the
    // timed run just set, tail.
    const std::string page = readFile(html);
    EXPECT_EQ(page.find("<head><title>2G5 SDH/PDH BERT Setup</title></head>\n<body>\n"
                        "<h1> <a id=\"2g5Sdh-setup\">Setup</a> </h1>\n"),
              page.find('\n', page.find('\n') + 1) + 1)
        << page;
    EXPECT_NE(page.find("<tr> <td>Mode</td> <td>Timed</td> </tr>"), std::string::npos) << page;
    EXPECT_NE(page.find("<tr> <td>Duration</td> <td>20</td> </tr>"), std::string::npos) << page;
    EXPECT_EQ(page.find("Results"), std::string::npos) << page;
    EXPECT_EQ(page.rfind("</body>\n</html>\n"), page.size() - 16) << page;

    // Changed over the remote port, then "lab1" picked again.
    ASSERT_EQ(ostrum->Remote(":TRIG CONT;:AUDIBLE:ALARM TRUE;"), Replies{"OK"});
    ASSERT_EQ(ostrum->Remote(":TRIG?;:AUDIBLE:ALARM?;"), (Replies{"CONT;", "TRUE;", "OK"}));
    const std::vector<std::string> names = Listed();
    ASSERT_EQ(names.size(), 2u);
    const int lab1 = names[0] == "lab1" ? 0 : 1;
    ASSERT_EQ(names[static_cast<size_t>(lab1)], "lab1");
    ASSERT_TRUE(Pick(lab1)) << "no drop-down";
    EXPECT_TRUE(Eventually([&] {
        return ostrum->Remote(":TRIG?;:AUDIBLE:ALARM?;") == Replies{"TIMED,0/0:0:20;", "FALSE;", "OK"};
    })) << ostrum->Remote(":TRIG?;:AUDIBLE:ALARM?;").front();
    EXPECT_EQ(readFile(profile), saved) << "loading leaves the file as it was";
    EXPECT_NE(Terminate(), -1);
}

TEST_F(OstrumProfilesUi, CtrlCLeavesTheAutosaveWithTheSettingsOfTheMoment)
{
    Start({"--serial", "SN1"});
    WaitForHome();
    ASSERT_TRUE(ostrum->ConnectRemote());
    const std::string autosave = Profiles() + "/autosave";
    ASSERT_FALSE(regularFile(autosave));
    ASSERT_EQ(ostrum->Remote(":TRIG TIMED,45,MIN;"), Replies{"OK"});
    ostrum->Signal(SIGINT);
    const int status = ostrum->WaitExit(Seconds(60));
    ASSERT_NE(status, -1) << "still running\n" << ostrum->Error();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << ostrum->Error();
    EXPECT_NE(ostrum->Error().find("goto exit page..."), std::string::npos) << ostrum->Error();
    ASSERT_TRUE(regularFile(autosave));
    const std::string text = readFile(autosave);
    EXPECT_EQ(text.rfind("OrsaConfig Start2\n", 0), 0u) << text;
    EXPECT_NE(text.find("Uint32Param TRIG:STOP:TIME V C 45\n"), std::string::npos) << text;
    EXPECT_NE(text.find("EnumParam TRIG:STOP:UNIT V C 1\n"), std::string::npos) << text;
}

// Settings saved at exit while an error injection, an alarm and both pointer
// sequences ran come back at the next start with all of them stopped, their
// types, rates and flows as saved, and the module's error generator never
// started: nothing goes onto the line before the user starts it.
TEST_F(OstrumProfilesUi, WhatRanAtExitComesBackStoppedWithItsSettings)
{
    const std::string runs = ":TX:ERROR?;:TX:ALARM?;:TX:SDH:AU:GEN?;:TX:SDH:TU:GEN?;";
    const std::string settings = ":TX:ERROR:MODE?;:TX:ERROR:FLOW?;:TX:ERROR:RATE?;:TX:ALARM:MODE?;:TX:ALARM:PDH:TYPE?;"
                                 ":TX:ALARM:FLOW?;:TX:LINE?;";
    const Replies kSettings = {"PATT;", "RATE;", "1E-4;", "PDH;", "2M:AIS;", "CONT;", "PDH;", "OK"};
    Start({"--serial", "SN1"});
    WaitForHome();
    ASSERT_TRUE(ostrum->ConnectRemote());
    ASSERT_EQ(ostrum->Remote(":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:TX:ERROR:MODE PATT;:TX:ERROR:FLOW RATE;"
                             ":TX:ERROR:RATE 1E-4;:TX:ERROR START;:TX:ALARM:MODE PDH;:TX:ALARM:PDH:TYPE 2M:AIS;"
                             ":TX:ALARM:FLOW CONT;:TX:ALARM START;:TX:SDH:AU:GEN TRUE;:TX:SDH:TU:GEN TRUE;"),
              Replies{"OK"});
    ASSERT_EQ(ostrum->Remote(runs), (Replies{"TRUE;", "TRUE;", "TRUE;", "TRUE;", "OK"}));
    ASSERT_EQ(ostrum->Remote(settings), kSettings);
    ostrum->Signal(SIGINT);
    const int status = ostrum->WaitExit(Seconds(60));
    ASSERT_TRUE(status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << ostrum->Error();
    const std::string text = readFile(Profiles() + "/autosave");
    for (const char* line : {"BoolParam TX:ERROR V C 1\n", "BoolParam TX:ALARM V C 1\n",
                             "BoolParam TX:SDH:AU:GEN V C 1\n", "BoolParam TX:SDH:TU:GEN V C 1\n"})
        ASSERT_NE(text.find(line), std::string::npos) << "saved running: " << line << text;

    NewProcess();
    Start({"--serial", "SN1"});
    WaitForHome();
    ASSERT_TRUE(ostrum->ConnectRemote());
    EXPECT_EQ(ostrum->Remote(runs), (Replies{"FALSE;", "FALSE;", "FALSE;", "FALSE;", "OK"}));
    EXPECT_EQ(ostrum->Remote(settings), kSettings);
    // The module's error generator 1 is not in rate mode and the pattern's
    // error insertion (transmit 0xD02 bit 2) is off.
    EXPECT_NE(ostrum->Control("errgen 0 1").find(" rate=0 "), std::string::npos) << ostrum->Control("errgen 0 1");
    EXPECT_EQ(ostrum->Control("written 0x0D02"), "ok 0x00\n");

    // Started by the user, the injection goes out as saved.
    ASSERT_EQ(ostrum->Remote(":TX:ERROR START;"), Replies{"OK"});
    EXPECT_TRUE(Eventually([&] { return ostrum->Control("errgen 0 1").find(" rate=1 ") != std::string::npos; }))
        << ostrum->Control("errgen 0 1");
    EXPECT_TRUE(Eventually([&] { return ostrum->Control("written 0x0D02") == "ok 0x04\n"; }))
        << ostrum->Control("written 0x0D02");
    EXPECT_NE(Terminate(), -1);
}

}  // namespace
