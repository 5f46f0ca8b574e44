/*
 * Shows a message box while a thread of its own writes a small HTML result page. Creating the box
 * starts the thread, which runs runSave and leaves its verdict in the atomic m_iOutcome; a poll
 * timer on the box picks that up and changes the text if the write failed. OK is swallowed until
 * the thread has ended, and the destructor ends the thread first, because it works on the box's
 * own members.
 */
#include "module-ui/neighbours/BrennSaveBox.h"

#include "engine/core/Thread.h"
#include "engine/remote/RemoteServicePath.h"
#include "module-ui/engine/ModulePath.h"
#include "module-ui/neighbours/BrennEventStores.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <random>

namespace {

constexpr int kTimerPoll = 1;
constexpr int kIdOk = 1;

// Writes all of text to fd; false on any failure.
bool writeAll(int fd, const std::string& text)
{
    // One write may take only part of the text. If 100 of 250 bytes go out, the next call starts
    // at byte 100 with 150 left; an interrupted call is simply repeated.
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A temporary file made exclusively beside the target, never through a link.
int makeTemp(int dir, std::string* name)
{
    std::random_device rd;
    for (int attempt = 0; attempt < 16; ++attempt) {
        // The name needs 15 bytes: 6 for the prefix, 8 hex digits and the closing zero.
        char buf[32];
        std::snprintf(buf, sizeof buf, ".save-%08x", static_cast<unsigned>(rd()));
        const int fd = ::openat(dir, buf, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            *name = buf;
            return fd;
        }
        // Only a name already taken is worth another draw; any other error would come back on each
        // try.
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

}  // namespace

class CBrennSaveThread : public CThread {
public:
    explicit CBrennSaveThread(CBrennSaveBox* box) : CThread(1), m_pBox(box) {}
    // Stopped in this destructor, while Run can still be dispatched to this class.
    ~CBrennSaveThread() override { Stop(true); }
    void Run(void*) override { m_pBox->runSave(); }

private:
    CBrennSaveBox* m_pBox;
};

CBrennSaveBox::CBrennSaveBox(int port, const char* message, const char* area, const char* fileName, bool resultWait)
    : CInfoDialog("Information", message, 0, 0, nullptr), m_iPort(port), m_area(area ? area : ""),
      m_name(fileName ? fileName : ""), m_bResultWait(resultWait)
{
    m_path = GetRemoteModuleDirectory() + "/" + m_area + "/" + m_name + ".html";
}

CBrennSaveBox::~CBrennSaveBox()
{
    // Joined before the box's members go.
    m_pThread.reset();
}

bool CBrennSaveBox::isWorkerRunning() const
{
    return m_pThread != nullptr && m_pThread->IsRunning();
}

void CBrennSaveBox::startSave()
{
    // The pointer stays set until the box is destroyed, so starting the save by hand and then
    // showing the box writes the page once, even if the thread has already ended.
    if (m_pThread != nullptr)
        return;
    m_pThread.reset(new CBrennSaveThread(this));
    m_pThread->Start(nullptr);
}

int CBrennSaveBox::onCreateChild()
{
    const int ret = CInfoDialog::onCreateChild();
    startSave();
    setTimer(kTimerPoll, 10);
    return ret;
}

int CBrennSaveBox::onTimer(int timerId)
{
    if (timerId != kTimerPoll)
        return CInfoDialog::onTimer(timerId);
    // The thread stores the outcome just before it ends, so a non-zero value can be seen while it
    // still runs; the box then waits for the next tick.
    const int outcome = m_iOutcome.load();
    if (outcome != 0 && !isWorkerRunning() && !m_bShownOutcome) {
        m_bShownOutcome = true;
        killTimer(kTimerPoll);
        // A failed write is told, never passed over as saved.
        if (outcome < 0)
            setInfoText("Saving the result failed");
    }
    return 0;
}

int CBrennSaveBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    // Without a thread nothing has been tried yet, so OK is swallowed then too. Once the thread
    // has ended OK goes through, whether or not the write worked.
    if (id == kIdOk && (m_pThread == nullptr || isWorkerRunning()))
        return 0;
    return CInfoDialog::onCommand(id, code, sender);
}

void CBrennSaveBox::runSave()
{
    if (m_bResultWait) {
        CThread::Sleep(200);
        // The result page reads the events up to the save.
        if (IBrennEventStores* stores = IBrennEventStores::ofFrame())
            stores->updateEventStores(m_iPort);
    }
    // 0 from writeResult becomes 1 here, because an outcome of 0 means not yet.
    m_iOutcome.store(writeResult(GetRemoteModuleDirectory(), m_area, m_name, m_iPort) == 0 ? 1 : -1);
}

int CBrennSaveBox::writeResult(const std::string& directory, const std::string& area, const std::string& name, int port)
{
    // The name must be a single path component that does not start with a dot, which also rules
    // out "..". CreatePath stands last, so it is not called for a refused name.
    if (name.empty() || name.find('/') != std::string::npos || name[0] == '.' || !CreatePath(area.c_str()))
        return -1;
    const std::string dirPath = directory + "/" + area;
    // The later steps go through this descriptor, so the temporary file and the final one share a
    // directory, as the rename needs.
    const int dir = ::open(dirPath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return -1;
    std::string temp;
    const int fd = makeTemp(dir, &temp);
    if (fd < 0) {
        ::close(dir);
        return -1;
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
    char head[512];
    std::snprintf(head, sizeof head,
                  "<html><head><title>%s</title></head><body>\n<h1>Result</h1>\n<p>Port: %d</p>\n<p>Name: %s</p>\n"
                  "<p>Time: %s</p>\n</body></html>\n",
                  name.c_str(), port + 1, name.c_str(), when);
    const std::string file = name + ".html";
    // Synced before the rename, so the final name does not come to stand for data still unwritten.
    bool ok = writeAll(fd, head) && ::fsync(fd) == 0;
    // The close stands left of the && so that it runs even after a failed write.
    ok = ::close(fd) == 0 && ok;
    // The rename replaces a link at the name; it never writes through it.
    ok = ok && ::renameat(dir, temp.c_str(), dir, file.c_str()) == 0;
    // After a failure the temporary file goes and an earlier page of that name stays as it was.
    // After the rename the directory is synced to make the new entry last; that call's answer does
    // not count.
    if (!ok)
        ::unlinkat(dir, temp.c_str(), 0);
    else
        ::fsync(dir);
    ::close(dir);
    return ok ? 0 : -1;
}
