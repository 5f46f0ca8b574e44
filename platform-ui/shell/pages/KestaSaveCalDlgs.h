// The two dialogs that end a calibration: the question whether to keep it
// (Enter keeps it), and the wait for the platform's save program, which
// deletes the mark file when it has stored the calibration.
#pragma once

#include "gui/framework/CInfoDialog.h"

#include <chrono>
#include <sys/types.h>

class CKestaSaveCalConfirmDlg : public CInfoDialog {
public:
    CKestaSaveCalConfirmDlg(const char* title, const char* text, CWnd* owner);
    int onKeyDown(int scancode, unsigned int keyFlags) override;
};

// Ends with 1 once the mark is gone; with 0 (the mark removed, a failure
// shown) when the program cannot start, fails, ends while the mark stays a
// tick longer, or the time-out passes.
class CKestaSaveCalProcessDlg : public CInfoDialog {
public:
    // The time-out in seconds.
    static int SAVE_TIMEOUT_SEC;

    CKestaSaveCalProcessDlg(const char* title, const char* text, CWnd* owner);
    ~CKestaSaveCalProcessDlg() override;

    int onInitChild() override;
    int onTimer(int timerId) override;

    // "<root>/var/etc/tscal.mark", "<root>/usr/local/lib/ts/bin/flash_save_tscal".
    static void markPath(char* out, int size);
    static void programPath(char* out, int size);

    pid_t child() const { return m_child; }

private:
    void fail(const char* why);

    pid_t m_child = 0;
    std::chrono::steady_clock::time_point m_started;
    int m_bChildGone = 0;
    int m_iGoneTicks = 0;
};
