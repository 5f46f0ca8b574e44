#include "platform-ui/shell/pages/KestaSaveCalDlgs.h"

#include "base/kestacfg.h"
#include "gui/framework/FrameworkLog.h"
#include "platform-ui/shell/controls/KestaChildProcess.h"
#include "store/strtable/QuorStrTable.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

int CKestaSaveCalProcessDlg::SAVE_TIMEOUT_SEC = 60;

namespace {

constexpr int kNoButtons = -1;
constexpr int kTickPeriod = 100;  // 1 s
constexpr int kFailInfoId = 30073;

}  // namespace

// ---- confirmation ----

CKestaSaveCalConfirmDlg::CKestaSaveCalConfirmDlg(const char* title, const char* text, CWnd* owner)
    : CInfoDialog(title, text, kNoButtons, 0, owner)
{
}

int CKestaSaveCalConfirmDlg::onKeyDown(int scancode, unsigned int keyFlags)
{
    const int rc = CDialog::onKeyDown(scancode, keyFlags);
    if (scancode == SCANCODE_ENTER)
        endDialog(1, 0);
    return rc;
}

// ---- saving ----

CKestaSaveCalProcessDlg::CKestaSaveCalProcessDlg(const char* title, const char* text, CWnd* owner)
    : CInfoDialog(title, text, kNoButtons, 0, owner)
{
}

CKestaSaveCalProcessDlg::~CKestaSaveCalProcessDlg()
{
    killTimer(getID());
    if (m_child > 0 && !m_bChildGone && waitpid(m_child, nullptr, WNOHANG) == 0) {
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
    }
}

void CKestaSaveCalProcessDlg::markPath(char* out, int size)
{
    std::snprintf(out, static_cast<size_t>(size), "%s/var/etc/tscal.mark", kesta_fakeroot);
}

void CKestaSaveCalProcessDlg::programPath(char* out, int size)
{
    std::snprintf(out, static_cast<size_t>(size), "%s/usr/local/lib/ts/bin/flash_save_tscal", kesta_fakeroot);
}

int CKestaSaveCalProcessDlg::onInitChild()
{
    CInfoDialog::onInitChild();
    if (m_child != 0)
        return 0;
    char mark[512], program[512];
    markPath(mark, sizeof mark);
    programPath(program, sizeof program);
    const int fd = open(mark, O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0)
        close(fd);
    m_started = std::chrono::steady_clock::now();
    setTimer(getID(), kTickPeriod);
    quorlog(2, "Save calibration to flash.");
    static const char kNever[] = "Save calibration never reach here!\n";
    char* const argv[] = {program, nullptr};
    const pid_t pid = kestaForkChild([&] {
        execv(program, argv);
        ssize_t ignored = write(2, kNever, sizeof kNever - 1);
        (void)ignored;
    });
    if (pid < 0) {
        // No child to wait for: the wait ends at the first tick.
        m_child = -1;
        m_bChildGone = 1;
        return 0;
    }
    m_child = pid;
    return 0;
}

void CKestaSaveCalProcessDlg::fail(const char* why)
{
    quorlog(0, "Save calibration failed: %s", why);
    killTimer(getID());
    // A program that overran its time is stopped, not left behind.
    if (m_child > 0 && !m_bChildGone) {
        kill(m_child, SIGKILL);
        waitpid(m_child, nullptr, 0);
        m_bChildGone = 1;
    }
    char mark[512];
    markPath(mark, sizeof mark);
    unlink(mark);
    endDialog(0, 0);
    if (CWnd* owner = getOwner())
        if (CWnd::isValidCWnd(owner))
            owner->popInfoDialog(kFailInfoId, g_strWarning, "Saving the calibration failed!", MB_OK, 0, owner, 0, 0);
}

int CKestaSaveCalProcessDlg::onTimer(int timerId)
{
    if (timerId != getID())
        return CInfoDialog::onTimer(timerId);
    if (m_child == 0)
        return 0;
    char mark[512];
    markPath(mark, sizeof mark);
    struct stat st {};
    const bool markThere = lstat(mark, &st) == 0;
    if (m_child > 0 && !m_bChildGone) {
        int status = 0;
        const pid_t got = waitpid(m_child, &status, WNOHANG);
        if (got == m_child || (got < 0 && errno == ECHILD)) {
            m_bChildGone = 1;
            if (got == m_child && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
                fail("the save program failed");
                return 0;
            }
        }
    }
    if (!markThere) {
        quorlog(2, "Save calibration done!");
        killTimer(getID());
        endDialog(1, 0);
        return 0;
    }
    if (m_bChildGone && ++m_iGoneTicks > 1) {
        fail(m_child > 0 ? "the save program ended and left the mark" : "the save program could not start");
        return 0;
    }
    if (std::chrono::steady_clock::now() - m_started >= std::chrono::seconds(SAVE_TIMEOUT_SEC)) {
        fail("time-out");
        return 0;
    }
    quorlog(2, "Save calibration in progress ...");
    return 0;
}
