// The save boxes: an information box titled "Information" with its message
// and its own save thread, which writes the result page of the port as
// "%s/%s/%s.html" (module directory, storage area, file name) through a
// temporary file renamed over it. OK ends the box with 1 only once the
// thread has ended.
#pragma once

#include "gui/framework/CInfoDialog.h"
#include "module-ui/neighbours/BrennBusyPopup.h"

#include <atomic>
#include <memory>
#include <string>

class CBrennSaveThread;

class CBrennSaveBox : public CInfoDialog, public IBrennBusyPopup {
public:
    CBrennSaveBox(int port, const char* message, const char* area, const char* fileName, bool resultWait);
    ~CBrennSaveBox() override;

    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;
    bool isWorkerRunning() const override;

    // Starts the save thread (once); showing the box starts it too.
    void startSave();
    // 1 written, -1 failed, 0 not yet.
    int outcome() const { return m_iOutcome.load(); }
    const std::string& path() const { return m_path; }

    // Writes the page into directory/area/name.html; 0, or -1.
    static int writeResult(const std::string& directory, const std::string& area, const std::string& name, int port);

private:
    friend class CBrennSaveThread;
    void runSave();

    int m_iPort;
    std::string m_area, m_name, m_path;
    bool m_bResultWait;
    bool m_bShownOutcome = false;
    std::atomic<int> m_iOutcome{0};
    std::unique_ptr<CBrennSaveThread> m_pThread;
};

#define BRENN_SAVE_BOX(Class, Wait)                                              \
    class Class : public CBrennSaveBox {                                         \
    public:                                                                      \
        Class(int port, const char* message, const char* area, const char* name) \
            : CBrennSaveBox(port, message, area, name, Wait)                     \
        {                                                                        \
        }                                                                        \
    };
BRENN_SAVE_BOX(CSaveMsgBox, true)
BRENN_SAVE_BOX(CSaveJitterMsgBox, false)
BRENN_SAVE_BOX(CSaveMtjMsgBox, false)
BRENN_SAVE_BOX(CSaveJtfMsgBox, false)
BRENN_SAVE_BOX(CSaveWanderMsgBox, false)
BRENN_SAVE_BOX(CSavePulseMsgBox, false)
#undef BRENN_SAVE_BOX
