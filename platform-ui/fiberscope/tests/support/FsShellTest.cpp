#include "platform-ui/fiberscope/tests/support/FsShellTest.h"

#include "gui/framework/CDialog.h"
#include "gui/framework/CInfoDialog.h"
#include "platform-ui/fiberscope/KestaFS_Capture.h"
#include "platform-ui/fiberscope/KestaFiberScope.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fstest {

namespace {

// The one id under which the page is made, looked up and closed.
constexpr int kPage = 31202;

}  // namespace

// Signal 0 sends nothing and only asks whether the process exists. An error other than ESRCH, such
// as a lack of permission, still means that it does, and so does a child not yet reaped. Ids of 0
// and below are turned away because kill() would take them for groups of processes.
bool processThere(int pid)
{
    return pid > 0 && (kill(pid, 0) == 0 || errno != ESRCH);
}

void FsShellTest::prepare()
{
    g_stKestaFSSettings = SKestaFSSettings{};
    // No pause between commands, so the tests don't wait for it.
    g_stKestaFSSettings.commandPauseMs = 0;
    g_FSFocusTabId = 101;
    g_bFSCapturing = 0;
    g_FSCheckedFiles = 0;
    std::snprintf(g_FSProfile__prefix, sizeof g_FSProfile__prefix, "Cap");
    m_gFSProfile__starting = m_gFSProfile__sequence = 1;
    for (const char* d : {"/usr/local/bin", "/dev", "/home/root"})
        mkdir(m_root.file(d).c_str(), 0700);
    const struct {
        const char* name;
        const char* bin;
    } programs[] = {{"insmod_fs", FS_INSMOD_BIN},
                    {"rmmod_fs", FS_RMMOD_BIN},
                    {"fscapture", FS_CAPTURE_BIN},
                    {"fdisplay", FS_DISPLAY_BIN}};
    for (const auto& p : programs)
        symlink(p.bin, m_root.file(std::string("/usr/local/bin/") + p.name).c_str());
    // Child processes inherit this, so a started program can learn where the test's root lies.
    setenv("KESTA_FAKEROOT", m_root.path().c_str(), 1);
    // Values from the calling environment or an earlier test would otherwise reach the programs.
    unsetenv("FDISPLAY_STAY");
    unsetenv("FSCAPTURE_SCENARIO");
    unsetenv("FDISPLAY_LOG");
}

void FsShellTest::TearDown()
{
    closePopups();
    if (m_frame && m_frame->getMainPage(kPage))
        closePage();
    // Catches a capture that is still running when no page was left to end it.
    CKestaFS_Capture::stopCapture();
    unsetenv("KESTA_FAKEROOT");
    unsetenv("FDISPLAY_STAY");
    unsetenv("FSCAPTURE_SCENARIO");
    // Needed after a test that made the directory read-only.
    chmod(dir().c_str(), 0700);
    g_stKestaFSSettings = SKestaFSSettings{};
    ShellTest::TearDown();
}

CKestaFiberScopePage* FsShellTest::openPage()
{
    m_frame->pages = [](int id, void*) -> CMainPage* {
        return id == kPage ? new CKestaFiberScopePage("Fiber Scope") : nullptr;
    };
    // The frame asks the factory set above for the page, so that has to be in place first.
    m_frame->gotoPage(kPage, nullptr, 0, 0, 0, 0);
    settle();
    return page();
}

void FsShellTest::closePage()
{
    if (CKestaFiberScopePage* p = page())
        p->closePage(1);
    settle();
}

CKestaFiberScopePage* FsShellTest::page()
{
    return dynamic_cast<CKestaFiberScopePage*>(m_frame->getMainPage(kPage));
}

// Tab ids and child window ids run in the same order from their Setup values, so one offset serves
// both. Returns null when the page isn't open; use the pointer only until the next tab change.
CWnd* FsShellTest::enterTab(int tabId)
{
    CKestaFiberScopePage* p = page();
    if (!p)
        return nullptr;
    p->onTabChangeNotify(tabId, tabId - CKestaFiberScopePage::TAB_SETUP);
    settle();
    return p->getChild(tabId - CKestaFiberScopePage::TAB_SETUP + CKestaFiberScopePage::IDC_SETUP);
}

std::string FsShellTest::dir() const
{
    return m_root.file("/home/root/kesta-rslt/fiberscope/");
}

void FsShellTest::putPicture(const std::string& file, const std::string& data) const
{
    // mkdir() makes one level at a time, so the parent comes first. Failing on a directory that
    // exists does no harm.
    mkdir(m_root.file("/home/root/kesta-rslt").c_str(), 0700);
    mkdir(dir().c_str(), 0700);
    std::ofstream(dir() + file, std::ios::binary) << data;
}

std::vector<std::string> FsShellTest::entries() const
{
    std::vector<std::string> names;
    if (DIR* d = opendir(dir().c_str())) {
        while (const dirent* e = readdir(d))
            // The capture stand-in writes each picture through this name; a
            // kill in the middle of a write leaves it behind.
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0 &&
                std::strcmp(e->d_name, "fscapture.raw.part") != 0)
                names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string FsShellTest::loggingProgram(const std::string& name, const std::string& standIn)
{
    const std::string rel = "/usr/local/bin/logged-" + name;
    m_root.put(rel, "#!/bin/sh\necho " + name + " >> '" + m_root.file("/drivers.log") + "'\nexec '" + standIn +
                        "' \"$@\"\n");
    chmod(m_root.file(rel).c_str(), 0700);
    return rel;
}

// A missing file gives no lines, which is how a test sees that no driver program ran.
std::vector<std::string> FsShellTest::lines(const std::string& rel) const
{
    std::vector<std::string> out;
    std::ifstream in(m_root.file(rel));
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// No popup and a popup without text both give "", so a check for "" can't tell them apart.
std::string FsShellTest::popupText(int id)
{
    CDialog* d = m_frame->getPopupDialog(id);
    return d ? caption(d, CInfoDialog::IDC_INFOTEXT) : "";
}

std::string FsShellTest::popupTitle(int id)
{
    CDialog* d = m_frame->getPopupDialog(id);
    char text[256] = "";
    if (d)
        d->getCaption(text, sizeof text);
    return text;
}

void FsShellTest::closePopups()
{
    if (!m_frame)
        return;
    // Looks again after each close, so further dialogs under the same id are closed too.
    for (int id : {30072, 30073})
        while (CDialog* d = m_frame->getPopupDialog(id)) {
            CDialog::closeDialog(d, 0, 1);
            settle();
        }
}

// Up to 500 tries 10 ms apart, about 5 s in all. Only the file's existence is checked, and the
// shell isn't settled meanwhile.
bool FsShellTest::waitForFile(const std::string& rel)
{
    for (int i = 0; i < 500; ++i) {
        if (access(m_root.file(rel).c_str(), F_OK) == 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// A null parent or a missing child gives "", so a comparison fails instead of crashing.
std::string FsShellTest::caption(CWnd* parent, int id)
{
    char text[600] = {};
    if (CWnd* child = parent ? parent->getChild(id) : nullptr)
        child->getCaption(text, sizeof text);
    return text;
}

bool FsShellTest::visible(CWnd* parent, int id)
{
    CWnd* child = parent ? parent->getChild(id) : nullptr;
    return child && child->isWindowVisible(0);
}

}  // namespace fstest
