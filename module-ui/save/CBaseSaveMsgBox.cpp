/*
 * Shows a message box while a worker thread saves a report, and keeps it open until that thread
 * has ended. Creating the child windows starts the thread and a polling timer. Run calls SaveFile,
 * stores the outcome, clears m_bWorking and posts a message to the main frame, while the timer
 * waits for the end and shows a failure. writeReport makes the HTML file and leaves the reason for
 * a failure in m_failure.
 */
#include "module-ui/save/CBaseSaveMsgBox.h"

#include "base/qofs.h"
#include "base/qolog.h"
#include "engine/remote/RemoteServicePath.h"
#include "gui/framework/CMainFrame.h"
#include "module-ui/report/CHtmlBase.h"
#include "module-ui/widgets/CGuiProfile.h"
#include "store/StoreIo.h"
#include "store/strtable/QuorStrTable.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t kErr = 0;
constexpr int kTimerPoll = 1;
constexpr unsigned int kIdOk = 1;

// One hook for all boxes, atomic so that it can be set on one thread while another runs
// writeReport.
std::atomic<void (*)(CBaseSaveMsgBox*)> s_sectionHook{nullptr};

}  // namespace

// The name is copied, but the storage area is kept as a pointer and must outlive the box.
CBaseSaveMsgBox::CBaseSaveMsgBox(int port, char* text, const char* storageArea, char* name)
    : CInfoDialog("Information", text, 0, 0, nullptr), CThread(1), m_iPort(port), m_pStorageArea(storageArea)
{
    const char* from = name ? name : "";
    const size_t size = std::strlen(from) + 1;
    m_pName = new char[size];
    std::memcpy(m_pName, from, size);
}

CBaseSaveMsgBox::~CBaseSaveMsgBox()
{
    // The worker reads the name: joined before it goes.
    Stop(true);
    delete[] m_pName;
}

void CBaseSaveMsgBox::setSectionHook(void (*hook)(CBaseSaveMsgBox*))
{
    s_sectionHook.store(hook);
}

void CBaseSaveMsgBox::startWorker()
{
    if (m_bStarted)
        return;
    m_bStarted = true;
    // Set before the thread starts, so an early poll cannot take a worker that has not yet run for
    // a finished one.
    m_bWorking.store(true);
    Start(nullptr);
}

int CBaseSaveMsgBox::onCreateChild()
{
    const int ret = CInfoDialog::onCreateChild();
    startWorker();
    setTimer(kTimerPoll, 10);
    return ret;
}

int CBaseSaveMsgBox::onTimer(int timerId)
{
    if (timerId != kTimerPoll)
        return CInfoDialog::onTimer(timerId);
    if (!isWorkerRunning() && !m_bToldOutcome) {
        // Makes the outcome be told once; a success leaves the text as it is.
        m_bToldOutcome = true;
        killTimer(kTimerPoll);
        if (m_iOutcome.load() < 0)
            setInfoText(g_pSaveFailedStr);
    }
    return 0;
}

int CBaseSaveMsgBox::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    // The box belongs to its worker until the worker has ended.
    if (id == kIdOk && code == 0 && m_bStarted && !isWorkerRunning())
        endDialog(1, 0);
    return 0;
}

void CBaseSaveMsgBox::Run(void*)
{
    // The outcome is stored before the flag is cleared, so whoever sees the worker idle reads the
    // final outcome.
    m_iOutcome.store(SaveFile() == 0 ? 1 : -1);
    m_bWorking.store(false);
    // The frame deletes a box it keeps for its worker once told.
    CWnd::postWndMessage(AfxGetMainFrame(), MSG_BRENN_WORKER_ENDED, 0, 0);
}

std::string CBaseSaveMsgBox::savedAs() const
{
    return std::string(m_pStorageArea ? m_pStorageArea : "") + "/" + m_pName + ".html";
}

int CBaseSaveMsgBox::writeReport(CHtmlBase& document, bool tracePrint)
{
    const char* area = m_pStorageArea ? m_pStorageArea : "";
    m_path = GetRemoteModuleDirectory() + "/" + area + "/" + m_pName + ".html";
    // The name becomes part of a path: "a/b", ".." and an empty name are refused, while "a.b"
    // passes.
    if (m_pName[0] == '\0' || std::strchr(m_pName, '/') != nullptr || m_pName[0] == '.') {
        quorlog(kErr, "result name \"%s\" is not one plain file name", m_pName);
        m_failure = "the name is not one plain file name";
        return -1;
    }
    if (!CGuiProfile::CreatePath(area)) {
        quorlog(kErr, "no usable folder %s/%s", GetRemoteModuleDirectory().c_str(), area);
        m_failure = std::string("no usable folder ") + area;
        return -1;
    }
    if (tracePrint) {
        std::printf("sFilename=%s\n", m_path.c_str());
        std::fflush(stdout);
    }
    // Written beside the report and renamed over it once synced: an earlier
    // report of the name stays whole until then, and after any failure.
    CStoreFileWriter file;
    if (file.openReplace(m_path.c_str()) != 0) {
        // A folder or a FIFO at the report's name stays as it is.
        const bool notRegular = qo_not_regular(errno);
        // These calls may change errno, which is why it was read before them.
        std::printf("could not open %s\n", m_path.c_str());
        std::fflush(stdout);
        quorlog(kErr, "cannot open %s.tmp", m_path.c_str());
        m_failure = notRegular ? savedAs() + " is not a regular file" : "cannot write " + savedAs();
        return -1;
    }
    // Runs with the new file open but nothing yet written to it or renamed.
    if (void (*hook)(CBaseSaveMsgBox*) = s_sectionHook.load())
        hook(this);
    if (document.dumpToHTML(m_iPort, file.stream(), "2g5Sdh") != 0) {
        quorlog(kErr, "a section of %s failed", m_path.c_str());
        m_failure = "the report could not be made";
        return -1;
    }
    if (file.commit() != 0) {
        quorlog(kErr, "cannot write %s", m_path.c_str());
        m_failure = "cannot write " + savedAs();
        return -1;
    }
    return 0;
}
