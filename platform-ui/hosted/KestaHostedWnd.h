// CKestaHostedWnd: the control an outside program draws into. Its first
// paint starts the program under a keeper (KestaKeptChild.h), in a process
// group of its own, with the control's screen rectangle as its argument;
// deleting the control has the keeper SIGKILL the program and everything it
// started or left behind, and waits for the keeper by process id. CKestaPackCapWnd and CKestaResultManWnd are its two programs
// (KestaHostedPrograms.def).
#pragma once

#include "platform-ui/shell/controls/KestaProgramWnd.h"

#include <sys/types.h>

struct SHostedProgram {
    const char* caption;
    const char* path;  // under the root prefix
    const char* name;
    int announce;  // start lines on standard output
};

enum class EHostedKind {
#define KESTA_HOSTED_PROGRAM(Kind, caption, path, name, announce) Kind,
#include "platform-ui/hosted/KestaHostedPrograms.def"
#undef KESTA_HOSTED_PROGRAM
};

const SHostedProgram& hostedProgram(EHostedKind kind);

class CKestaHostedWnd : public CKestaProgramWnd {
public:
    // How long the stop waits for the killed program (ms, polled every
    // 200 ms) before it logs "err" and goes on.
    static int STOP_WAIT_MS;

    explicit CKestaHostedWnd(EHostedKind kind);
    ~CKestaHostedWnd() override;

    int onPaint(CDC* dc) override;
    int onDeleteChild(int deleteAll) override;

    int isStarted() const { return m_bStarted; }
    int isShown() const { return m_bShown; }
    // The keeper's: the frame's child, which stands for the program (the
    // signals it gets go on to the program).
    pid_t getPid() const { return m_pid; }
    // "%d,%d,%d,%d": left, top + 60, right, bottom + 60 of a screen rectangle.
    static void argumentText(const RECT& screen, char* out, int size);

protected:
    // 0, or -1 when already started.
    int startProgram();
    // Ends the program and all it left, and waits for the keeper; 0.
    int stopProgram();
    int setShown(int shown);

private:
    const SHostedProgram& m_prog;
    int m_bStarted = 0;
    int m_bShown = 0;
    pid_t m_pid = -1;
    int m_stopFd = -1;  // closing it ends the keeper
};

class CKestaPackCapWnd : public CKestaHostedWnd {
public:
    CKestaPackCapWnd() : CKestaHostedWnd(EHostedKind::PackCap) {}
    virtual int showPackCap() { return setShown(1); }
    virtual int hidePackCap() { return setShown(0); }
    virtual int forkPackCapAPP() { return startProgram(); }
    virtual int stopPackCapAPP() { return stopProgram(); }
};

class CKestaResultManWnd : public CKestaHostedWnd {
public:
    CKestaResultManWnd() : CKestaHostedWnd(EHostedKind::ResultMan) {}
    virtual int showResultMan() { return setShown(1); }
    virtual int hideResultMan() { return setShown(0); }
    int forkResultManAPP() { return startProgram(); }
    int stopResultManAPP() { return stopProgram(); }
};
