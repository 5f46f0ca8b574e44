// ostrum end to end on a result save: the save key on the home page opens
// the name keyboard with the local time stamp, and "Apply" writes
// html-files/bert/<stamp>.html, the BERT report, which
// `storage --storelistall` then lists as "OTN/SDH/PDH BERT Result".
#include "apps/ostrum/tests/support/OstrumSession.h"

#include <dirent.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

using feldantest::Eventually;
using feldantest::Seconds;
using ostrumtest::kHomeButtons;

constexpr int kSaveKey = 59;

class OstrumResultSaveUi : public ostrumtest::OstrumSession {
protected:
    // The names in html-files/bert that are a time stamp and ".html".
    std::vector<std::string> Stamped() const
    {
        std::vector<std::string> names;
        DIR* dir = opendir((ModuleDirectory() + "/html-files/bert").c_str());
        if (!dir)
            return names;
        static const std::regex stamp("[0-9]{8}-[0-9]{6}\\.html");
        while (const dirent* entry = readdir(dir))
            if (std::regex_match(entry->d_name, stamp))
                names.push_back(entry->d_name);
        closedir(dir);
        return names;
    }
    // storage's listing of every stored file of the module, on this root.
    std::string StoreListAll() const
    {
        const std::string command =
            "KESTA_FAKEROOT='" + Root() + "' '" STORAGE_PROGRAM "' --stdout --storelistall --module 2g5 2>/dev/null";
        std::string out;
        if (FILE* p = popen(command.c_str(), "r")) {
            std::array<char, 4096> buf;
            size_t n;
            while ((n = fread(buf.data(), 1, buf.size(), p)) > 0)
                out.append(buf.data(), n);
            pclose(p);
        }
        return out;
    }
};

TEST_F(OstrumResultSaveUi, TheSaveKeyWritesTheBertReportThatStorageLists)
{
    Start();
    WaitForHome();
    ASSERT_TRUE(ScreenShows([](const guitest::CShot& shot) {
        const RECT ink = Ink(shot, kHomeButtons);
        return ink.right > ink.left;
    })) << "no home buttons";
    guitest::CShot home;
    ASSERT_TRUE(Shot(&home));
    {
        std::ofstream ctl(ControlPath());
        ctl << "key " << kSaveKey << "\n";
    }
    ostrumtest::SPoint apply{0, 0};
    ASSERT_TRUE(ostrumtest::TextKey("Apply", &apply));
    ASSERT_TRUE(Changes(home, RECT{apply.x - 5, apply.y - 5, apply.x + 5, apply.y + 5})) << "no name keyboard";
    Tap(apply.x, apply.y);
    ASSERT_TRUE(Eventually([&] { return Stamped().size() == 1; })) << "no report";
    const std::string name = Stamped().front();
    std::ifstream in(ModuleDirectory() + "/html-files/bert/" + name);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("<title>2G5 SDH/PDH BERT Results</title>"), std::string::npos) << text.str();
    EXPECT_NE(text.str().rfind("</html>\n"), std::string::npos);
    const std::string listing = StoreListAll();
    EXPECT_NE(listing.find("\"sdh-bert\", \"" + name + "\", \"\", \"OTN/SDH/PDH BERT Result\""), std::string::npos)
        << listing;
    EXPECT_NE(Terminate(), -1);
}

}  // namespace
