// CKestaBrowserWnd: the window the outside browser program draws into. Its
// first paint starts "<root>/usr/local/kesta/bin/kesta-browser" over the
// window's screen rectangle; deleting it stops the program (the kill marker,
// 4 s, SIGINT). One program runs for the whole process: one that still runs
// 5 s after its SIGINT is killed before another starts and when the frame
// ends. The frame's SIGCHLD step reaps it (reapBrowser).
#pragma once

#include "platform-ui/shell/controls/KestaProgramWnd.h"

#include <sys/types.h>

// The program's process id, or -1.
extern pid_t g_pidThisBrowser;

class CKestaBrowserWnd : public CKestaProgramWnd {
public:
    static constexpr int URL_SIZE = 256;
    // How long a stopped program may take to end before it is killed (ms).
    static int STOP_GRACE_MS;
    // The grace the kill marker gives the program before SIGINT (ms).
    static int MARKER_WAIT_MS;

    CKestaBrowserWnd(const char* caption, int flag, const char* homeURL, const char* startURL);
    ~CKestaBrowserWnd() override;

    // ---- in slot order ----
    virtual int forkBrowserAPP();
    virtual int stopBrowserAPP();
    virtual int showBrowser();
    virtual int hideBrowser();

    int onPaint(CDC* dc) override;
    int onDeleteChild(int deleteAll) override;

    int isRunning() const { return m_bRunning; }
    int isShown() const { return m_bShown; }

    // The program's path under the root prefix.
    static void programPath(char* out, int size);
    // Kills a program still running STOP_GRACE_MS after its SIGINT (or at
    // once with `now`) and reaps it; 0.
    static int endStoppedBrowser(int now);
    // Reaps a program that has ended, without waiting; 0.
    static int reapBrowser();

private:
    char m_szHome[URL_SIZE] = {};
    char m_szStart[URL_SIZE] = {};
    int m_bRunning = 0;
    int m_bShown = 0;
    [[maybe_unused]] int m_iFlag;  // given by the page, read by nothing
};
