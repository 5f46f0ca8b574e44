// CBaseSaveMsgBox: the box "Saving file as <name>" over the worker thread
// that writes the port's measurement as an HTML report into
// "<module folder>/<storage area>/<name>.html" (SaveBoxes.def gives the
// leaves). Showing the box starts the worker; a box that is not shown has
// its worker started by its owner. OK ends the box with 1 only once the
// worker has ended; a failed save replaces the text by "Save failed".
//
// Threads: the worker reads the engine's results, the frame's event stores
// and the members set at construction; the outcome and the running flag
// are atomic. The object outlives its worker: the destructors join it.
#pragma once

#include "engine/core/Thread.h"
#include "gui/framework/CInfoDialog.h"
#include "module-ui/widgets/BrennBusyPopup.h"

#include <atomic>
#include <string>

class CHtmlBase;

class CBaseSaveMsgBox : public CInfoDialog, public CThread, public IBrennBusyPopup {
public:
    // storageArea is kept by pointer (one of the fixed area texts); name is
    // copied.
    CBaseSaveMsgBox(int port, char* text, const char* storageArea, char* name);
    ~CBaseSaveMsgBox() override;

    // The dialog's controls, then the worker.
    int onCreateChild() override;
    // OK (1, code 0) ends the box with 1 once the worker has ended.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int onTimer(int timerId) override;
    // The worker: SaveFile.
    void Run(void*) override;
    // Writes the report; 0, or -1 with the failure logged.
    virtual int SaveFile() = 0;

    bool isWorkerRunning() const override { return m_bWorking.load(); }
    // Starts the worker once (showing the box does).
    void startWorker();
    // 1 written, -1 failed, 0 not yet.
    int outcome() const { return m_iOutcome.load(); }
    // The report's path once the worker has built it.
    const std::string& path() const { return m_path; }
    // Where the report went, relative to the module folder
    // ("html-files/bert/NAME.html").
    std::string savedAs() const;
    // Why a failed save failed, once the worker has ended ("" otherwise).
    const std::string& failure() const { return m_failure; }
    const char* storageArea() const { return m_pStorageArea; }
    int port() const { return m_iPort; }

    // Test seam: called by the worker with the report open, before its
    // sections are written.
    static void setSectionHook(void (*hook)(CBaseSaveMsgBox* box));

protected:
    // The writing shared by the six boxes: folder, file, document, commit.
    int writeReport(CHtmlBase& document, bool tracePrint);

private:
    int m_iPort;
    const char* m_pStorageArea;
    char* m_pName;
    std::string m_path;
    std::string m_failure;  // written by the worker before it ends
    std::atomic<bool> m_bWorking{false};
    std::atomic<int> m_iOutcome{0};
    bool m_bStarted = false;
    bool m_bToldOutcome = false;
};
