// The fiber scope on the shell's test frame: the scope's stand-ins installed
// under the test's root (where the program settings point), the scope
// directory there, no pause after a capture command, and the process-wide
// naming state as at program start. Nothing the page started outlives a test.
#pragma once

#include "platform-ui/fiberscope/KestaFiberScopePage.h"
#include "platform-ui/shell/tests/support/ShellTest.h"

#include <string>
#include <vector>

namespace fstest {

class FsShellTest : public shelltest::ShellTest {
protected:
    void prepare() override;
    void TearDown() override;

    // Opens page 31202 over home; the page, or null.
    CKestaFiberScopePage* openPage();
    void closePage();
    CKestaFiberScopePage* page();
    // The page's tab child (101, 102, 103) after the tab came to the front.
    CWnd* enterTab(int tabId);
    // The scope directory (with its trailing slash) and a file in it.
    std::string dir() const;
    void putPicture(const std::string& file, const std::string& data = "picture") const;
    // The directory's entries, sorted, without ".", ".." and the capture
    // stand-in's partial picture.
    std::vector<std::string> entries() const;
    // A program under the root that logs its name to drivers.log and then
    // runs the stand-in: the setting's value.
    std::string loggingProgram(const std::string& name, const std::string& standIn);
    std::vector<std::string> lines(const std::string& rel) const;
    // The text and title of the frame's popup dialog with the id ("" when none).
    std::string popupText(int id);
    std::string popupTitle(int id);
    void closePopups();
    // Waits up to 5 s for a file below the root.
    bool waitForFile(const std::string& rel);
    static std::string caption(CWnd* parent, int id);
    static bool visible(CWnd* parent, int id);
};

// Whether a process id still names a process (a reaped child does not).
bool processThere(int pid);

}  // namespace fstest
