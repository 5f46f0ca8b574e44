// The front page's looped session, run as written against a started feldan
// with the loop cable plugged: the shell session's lines over a raw socket,
// and the Python session with pyvisa-py. The port in the texts becomes the
// test's own. A reply shown is matched word for word, with each number a
// number that is 0 where the text shows 0 and not 0 where it shows another
// (the counts move with the timing), a ratio in the exponent form where the
// text shows one, "*" and "NA" as they stand, and "..." for text left out
// (support/DocSessions.h).

#include "apps/feldan/tests/support/DocSessions.h"
#include "apps/feldan/tests/support/FeldanProcess.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using feldantest::CFeldan;
using feldantest::CTempDir;
using feldantest::Lines;
using feldantest::MatchesShown;
using feldantest::ReadFile;
using feldantest::Seconds;

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

void ExpectShown(const std::string& got, const std::string& shown)
{
    EXPECT_TRUE(MatchesShown(got, shown)) << "got:   " << got << "\nshown: " << shown;
}

// The lines of the indented code block that begins with the given line.
std::vector<std::string> IndentedBlock(const std::vector<std::string>& readme, const std::string& first)
{
    std::vector<std::string> block;
    for (size_t i = 0; i < readme.size(); ++i) {
        if (readme[i] != "    " + first)
            continue;
        for (size_t k = i; k < readme.size() && readme[k].rfind("    ", 0) == 0; ++k)
            block.push_back(readme[k].substr(4));
        break;
    }
    return block;
}

std::vector<std::string> FencedBlock(const std::vector<std::string>& readme, const std::string& fence)
{
    std::vector<std::string> block;
    bool in = false;
    for (const std::string& l : readme) {
        if (in && l == "```")
            break;
        if (in)
            block.push_back(l);
        in = in || l == fence;
    }
    return block;
}

const std::string kReadme = std::string(OSTRUM_SOURCE_DIR) + "/README.md";

class ReadmeSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        readme = Lines(ReadFile(kReadme));
        ASSERT_FALSE(readme.empty()) << kReadme;
        feldan.SetEnv("OSTRUM_USB_SERVER_LOOP", "on");
        ASSERT_TRUE(feldan.Start({}));
        ASSERT_TRUE(feldan.WaitForOutput("Setup Complete\n")) << feldan.Output() << feldan.Error();
        port = std::to_string(feldan.RemotePort());
    }

    void TearDown() override
    {
        feldan.Signal(SIGTERM);
        feldan.WaitExit();
    }

    std::vector<std::string> readme;
    CTempDir module;
    CFeldan feldan{module.Path()};
    std::string port;
};

TEST_F(ReadmeSession, ShellSessionOverARawSocket)
{
    const std::vector<std::string> block = IndentedBlock(readme, "$ nc -C 127.0.0.1 27015");
    ASSERT_GT(block.size(), 4u) << "no shell session in " << kReadme;
    ASSERT_TRUE(feldan.ConnectRemote());
    ExpectShown(feldan.Greeting(), block[1]);
    size_t i = 2;
    while (i < block.size()) {
        const std::string line = block[i++];
        ASSERT_EQ(line.rfind(":", 0), 0u) << "a typed line begins with ':': " << line;
        std::vector<std::string> shown;
        while (i < block.size() && block[i].rfind(":", 0) != 0)
            shown.push_back(block[i++]);
        // Typed a few seconds apart: a result read follows a measured second.
        std::this_thread::sleep_for(std::chrono::milliseconds(line.find('?') != std::string::npos ? 3000 : 500));
        SCOPED_TRACE(line);
        const std::vector<std::string> replies = feldan.Remote(line);
        ASSERT_EQ(replies.size(), shown.size());
        for (size_t k = 0; k < shown.size(); ++k)
            ExpectShown(replies[k], shown[k]);
    }
}

// The first python3 that has pyvisa-py, or empty.
std::string PythonWithPyvisa()
{
    for (const char* python : {"python3", "/usr/bin/python3"}) {
        const std::string probe = std::string(python) + " -c 'import pyvisa, pyvisa_py' >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0)
            return python;
    }
    return "";
}

TEST_F(ReadmeSession, PythonSessionWithPyvisa)
{
    const std::vector<std::string> block = FencedBlock(readme, "```python");
    ASSERT_GT(block.size(), 5u) << "no Python session in " << kReadme;
    const std::string python = PythonWithPyvisa();
    if (python.empty())
        GTEST_SKIP() << "pyvisa-py is not installed (apt-get install python3-pyvisa-py, as scripts/install-deps "
                        "does): the Python session is not run";

    // The output each print shows in its comment, in order.
    std::vector<std::string> shown;
    std::string script;
    for (const std::string& l : block) {
        script += Replace(l, "27015", port) + "\n";
        const size_t comment = l.find("  # ");
        if (l.rfind("print(", 0) == 0 && comment != std::string::npos)
            shown.push_back(l.substr(comment + 4));
    }
    const std::string path = module.Path() + "/session.py";
    std::ofstream(path) << script;
    const std::string command = "timeout 60 " + python + " " + path + " 2>" + module.Path() + "/session.err";
    FILE* run = ::popen(command.c_str(), "r");
    ASSERT_NE(run, nullptr);
    std::string out;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, run)) > 0;)
        out.append(buffer, n);
    const int status = ::pclose(run);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out << ReadFile(module.Path() + "/session.err");
    const std::vector<std::string> printed = Lines(out);
    ASSERT_EQ(printed.size(), shown.size()) << out;
    for (size_t k = 0; k < shown.size(); ++k)
        ExpectShown(printed[k], shown[k]);
}

}  // namespace
