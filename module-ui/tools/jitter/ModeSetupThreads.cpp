/*
 * Moves a port's engine into or out of a measurement mode on a worker thread, with the parameters
 * to write taken from a table by kind. Request queues a direction with the tag of its please-wait
 * box; Run takes requests off the queue, lets Switch write them as one transaction and closes the
 * boxes. Trial makes the same writes but always takes them back, to learn whether they would be
 * accepted. A list of all live thread objects lets WaitForAll wait for them together.
 */
#include "module-ui/tools/jitter/ModeSetupThreads.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "module-ui/widgets/CConfigMsgBox.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <vector>

namespace {

constexpr uint8_t kBank = 0;
CBoolParameter* const* const NONE = nullptr;

// mode is written in both directions, extra only on entry and measure only on leaving. A null
// array means that the row does not use that parameter.
struct SRow {
    CBoolParameter* const* mode;
    CBoolParameter* const* measure;
    CBoolParameter* const* extra;
    bool extraValue;
};

// The Kind argument is dropped and Switch and Trial index by kind, so the rows must stand in the
// order of modesetup::EKind.
const SRow kRows[modesetup::KINDS] = {
#define SETUP_ROW(Kind, Mode, Measure, Extra, ExtraValue) {Mode, Measure, Extra, ExtraValue},
#include "module-ui/tools/jitter/ModeSetupRows.def"
#undef SETUP_ROW
};

void engineSleep(unsigned long ms)
{
    CThread::Sleep(ms);
}

// Atomic because worker threads load it while setSleep may replace it.
std::atomic<modesetup::SleepFn> g_sleep{engineSleep};

void settle()
{
    g_sleep.load()(modesetup::SETTLE_MS);
}

CBoolParameter* slot(CBoolParameter* const* array, int port)
{
    return array != nullptr ? array[port] : nullptr;
}

// The row's manager, or null when the port or a parameter it writes is not
// built (nothing can be switched then).
CParamManager* managerOf(const SRow& row, int port, bool on)
{
    if (port != 0 && port != 1)
        return nullptr;
    CBoolParameter* mode = slot(row.mode, port);
    if (mode == nullptr)
        return nullptr;
    // Only the parameters of the wanted direction count: a row whose measure parameter is missing
    // can still be switched on, but not off.
    if (on ? row.extra != nullptr && slot(row.extra, port) == nullptr
           : row.measure != nullptr && slot(row.measure, port) == nullptr)
        return nullptr;
    return mode->getManager();
}

// The direction's writes inside the open transaction.
void writeRow(const SRow& row, int port, bool on)
{
    // Uses the mode pointer unchecked, so managerOf must have returned a manager for the same row,
    // port and direction.
    slot(row.mode, port)->Write(on, kBank);
    if (on) {
        if (CBoolParameter* extra = slot(row.extra, port))
            extra->Write(row.extraValue, kBank);
    } else if (CBoolParameter* measure = slot(row.measure, port)) {
        measure->Write(false, kBank);
    }
}

std::mutex g_allMutex;
// A static inside the function exists from its first use, so even a thread object built during
// program start can register.
std::vector<CModeSetupThread*>& all()
{
    static std::vector<CModeSetupThread*> threads;
    return threads;
}

}  // namespace

CVfSetupThread* pVfSetupThread[2] = {nullptr, nullptr};

void modesetup::setSleep(SleepFn sleep)
{
    g_sleep.store(sleep != nullptr ? sleep : engineSleep);
}

CModeSetupThread::CModeSetupThread(modesetup::EKind kind, int port) : CThread(1), m_eKind(kind), m_nPort(port)
{
    std::lock_guard<std::mutex> lock(g_allMutex);
    all().push_back(this);
}

CModeSetupThread::~CModeSetupThread()
{
    {
        // The object leaves the list before it stops, and the lock is released first, so that
        // waiting for the thread does not block other users of the list.
        std::lock_guard<std::mutex> lock(g_allMutex);
        auto& threads = all();
        threads.erase(std::remove(threads.begin(), threads.end(), this), threads.end());
    }
    CThread::Stop(true);
}

void CModeSetupThread::Request(LPARAM tag)
{
    bool idle = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.emplace_back(m_bOn, tag);
        // The flag is read and set under one lock, so of several quick requests only the first
        // finds the thread idle. The others leave their entry to the loop already running.
        idle = !m_bLooping;
        m_bLooping = true;
    }
    // A run that has just taken its last request may still be ending: join
    // it, so that the box's start begins a new one.
    if (idle)
        WaitForStop();
}

void CModeSetupThread::Run(void*)
{
    for (bool first = true;; first = false) {
        std::vector<LPARAM> tags;
        bool on = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // The empty check and the clearing of m_bLooping share the lock with Request. A new
            // request is therefore either seen here or finds the flag cleared and joins this run;
            // it cannot slip in between.
            if (m_requests.empty()) {
                m_bLooping = false;
                return;
            }
            // The first run takes its own request; a later pass every
            // request queued meanwhile, in the newest one's direction.
            const size_t count = first ? 1 : m_requests.size();
            // The last entry taken sets the direction. If (off, t2) and (on, t3) arrive during the
            // first switch, the next pass switches on once and closes the boxes of both t2 and t3.
            for (size_t i = 0; i < count; ++i) {
                on = m_requests.front().first;
                tags.push_back(m_requests.front().second);
                m_requests.pop_front();
            }
        }
        // Runs outside the lock, so requests can be queued during the pauses.
        Switch(on);
        for (LPARAM tag : tags)
            CConfigMsgBox::postClose(modesetup::POPUP_PLEASE_WAIT, modesetup::END_RESULT, tag);
    }
}

// Pauses before and after the writes, even when there is no manager and nothing is written. Run
// closes the box afterwards in every case, refused or not.
void CModeSetupThread::Switch(bool on)
{
    settle();
    const SRow& row = kRows[m_eKind];
    if (CParamManager* manager = managerOf(row, m_nPort, on)) {
        manager->StartWrite(kBank);
        writeRow(row, m_nPort, on);
        // A refusal keeps the previous configuration, without a message.
        if (manager->Vote(kBank))
            manager->Execute(kBank);
        else
            manager->Recover(kBank);
    }
    settle();
}

bool CModeSetupThread::Trial(modesetup::EKind kind, int port, bool on)
{
    // The kind comes from the caller and indexes kRows, so it is checked here; managerOf checks
    // the port.
    if (kind < 0 || kind >= modesetup::KINDS)
        return false;
    const SRow& row = kRows[kind];
    CParamManager* manager = managerOf(row, port, on);
    if (manager == nullptr)
        return false;
    manager->StartWrite(kBank);
    writeRow(row, port, on);
    const bool accepted = manager->Test(kBank, nullptr);
    // Recover runs whatever the test says, so the trial leaves no change behind.
    manager->Recover(kBank);
    return accepted;
}

bool CModeSetupThread::WaitForAll(unsigned long ms)
{
    std::vector<CModeSetupThread*> threads;
    {
        // The list is copied so that the waits below run without holding its lock.
        std::lock_guard<std::mutex> lock(g_allMutex);
        threads = all();
    }
    // One deadline serves all threads: with 500 ms, if the first takes 300, the second has 200
    // left.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    bool ended = true;
    for (CModeSetupThread* t : threads) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // Past the deadline the remainder is negative and would turn into a huge unsigned wait, so
        // it is raised to 0. The loop goes on after a timeout, so each thread is still asked.
        if (!t->WaitForStop(static_cast<unsigned long>(std::max<long long>(left.count(), 0))))
            ended = false;
    }
    return ended;
}
