/*
 * Keeps the command and query tables of each instance and turns the writes of one remote line into
 * a transaction per instance. While a line runs, Writing() opens transactions, FailLine() marks
 * the line and AwaitDone() either waits at once or stores its wait. ProcessEnd() then votes,
 * executes or rolls back, runs the stored waits, returns the line's result and clears the line's
 * state, so it has to close each line before the next one begins. Quitting is a flag plus one
 * semaphore release.
 */
#include "engine/remote/RemoteProcessor.h"

#include <chrono>
#include <cstring>

#include "engine/core/ParamManager.h"
#include "engine/core/StatusEvent.h"
#include "engine/core/Thread.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/UsbArea.h"
#include "engine/remote/RemoteWriter.h"

CRemoteProcessor::CRemoteProcessor(CParamManager** parameterManagers, CStatusEventQueueHead** statusEventQueues,
                                   CErrorLogger* errorLogger, COSSemaphore* quitSemaphore, int commandSlots,
                                   int querySlots)
    : m_pQuitSemaphore(quitSemaphore), m_bQuit(false), m_nCommandSlots(commandSlots > 0 ? commandSlots : 0),
      m_nQuerySlots(querySlots > 0 ? querySlots : 0),
      m_commands(INSTANCES, CRemoteSlots<CRemoteCommand>(m_nCommandSlots)),
      m_queries(INSTANCES, CRemoteSlots<CRemoteQuery>(m_nQuerySlots)), m_pErrorLogger(errorLogger), m_pClient(nullptr),
      m_ppParameterManager(parameterManagers), m_ppStatusEventQueue(statusEventQueues), m_bLineFailed(false),
      m_pLineWriter(nullptr)
{
    // Held from here on: whoever waits on the semaphore next blocks until Quit.
    if (m_pQuitSemaphore) {
        m_pQuitSemaphore->Wait();
    }
}

CRemoteProcessor::~CRemoteProcessor() = default;

// The base knows one line, matched as a whole; any other text, or a null line, is refused.
bool CRemoteProcessor::processLine(const char* line, CRemoteWriter* /*writer*/)
{
    if (line && std::strcmp(line, ":quit;") == 0) {
        Quit();
        return true;
    }
    return false;
}

void CRemoteProcessor::RegisterCommand(int instance, int number, CRemoteCommand* command)
{
    if (ValidInstance(instance)) {
        m_commands[instance].Register(number, command);
    }
}

void CRemoteProcessor::RegisterQuery(int instance, int number, CRemoteQuery* query)
{
    if (ValidInstance(instance)) {
        m_queries[instance].Register(number, query);
    }
}

void CRemoteProcessor::UnregisterCommand(int instance, int number, const CRemoteCommand* command)
{
    if (ValidInstance(instance)) {
        m_commands[instance].Unregister(number, command);
    }
}

void CRemoteProcessor::UnregisterQuery(int instance, int number, const CRemoteQuery* query)
{
    if (ValidInstance(instance)) {
        m_queries[instance].Unregister(number, query);
    }
}

void CRemoteProcessor::UnregisterCommand(int instance, int number)
{
    if (ValidInstance(instance)) {
        m_commands[instance].Clear(number);
    }
}

void CRemoteProcessor::UnregisterQuery(int instance, int number)
{
    if (ValidInstance(instance)) {
        m_queries[instance].Clear(number);
    }
}

CRemoteCommand* CRemoteProcessor::GetCommand(int instance, int number) const
{
    return ValidInstance(instance) ? m_commands[instance].Get(number) : nullptr;
}

CRemoteQuery* CRemoteProcessor::GetQuery(int instance, int number) const
{
    return ValidInstance(instance) ? m_queries[instance].Get(number) : nullptr;
}

void CRemoteProcessor::RegisterClient(CRemoteProcessorClient* client)
{
    m_pClient = client;
}

void CRemoteProcessor::UnregisterClient(CRemoteProcessorClient* client)
{
    // A client that has since been replaced cannot remove its successor.
    if (m_pClient == client) {
        m_pClient = nullptr;
    }
}

CParamManager* CRemoteProcessor::getParamManager(int instance) const
{
    if (!ValidInstance(instance) || !m_ppParameterManager) {
        return nullptr;
    }
    return m_ppParameterManager[instance];
}

CStatusEventQueueHead* CRemoteProcessor::getStatusEventQueue(int instance) const
{
    if (!ValidInstance(instance) || !m_ppStatusEventQueue) {
        return nullptr;
    }
    return m_ppStatusEventQueue[instance];
}

void CRemoteProcessor::Writing(int instance)
{
    CParamManager* manager = getParamManager(instance);
    if (!manager) {
        return;
    }
    // Only the first write on an instance opens its transaction; a second emplace would destroy
    // the open one with the line's earlier writes still in it.
    if (!m_transaction[instance]) {
        m_transaction[instance].emplace(manager, 0);
    }
}

void CRemoteProcessor::FailLine()
{
    m_bLineFailed = true;
}

void CRemoteProcessor::FailLine(const std::string& message)
{
    Say(message);
    FailLine();
}

void CRemoteProcessor::Say(const std::string& reason)
{
    // The loss once, however many parts of the line it failed; a refusal
    // without a message fails the line with nothing to say.
    const bool link = reason == kModuleLinkLostReason;
    if (m_pLineWriter && !reason.empty() && !(link && m_bLinkLossSaid)) {
        m_pLineWriter->Write(reason);
    }
    m_bLinkLossSaid = m_bLinkLossSaid || link;
}

const char* CRemoteProcessor::Undone(const SAwait& wait)
{
    return wait.undone ? wait.undone() : nullptr;
}

void CRemoteProcessor::AwaitDone(std::function<bool()> done, TUndone undone)
{
    SAwait wait{std::move(done), std::move(undone)};
    // With a transaction open the line's changes are not executed yet, so waiting here could run
    // out its time on work that has not begun. An open transaction of any instance defers the wait
    // to ProcessEnd().
    for (const std::optional<CWriteTransaction>& transaction : m_transaction) {
        if (transaction) {
            m_afterLine.push_back(std::move(wait));
            return;
        }
    }
    if (!WaitUntilDone(wait.done)) {
        FailLine(kNotDoneReason);
    } else if (const char* why = Undone(wait)) {
        FailLine(why);
    }
}

void CRemoteProcessor::AwaitPass(int instance, const std::function<bool()>& done, TUndone undone,
                                 std::function<bool()> ready)
{
    // The test may run in ProcessEnd(), after this call has returned, so everything it uses is
    // captured by value. It also comes true when no pass is coming for the instance, provided
    // ready is empty or agrees.
    const std::function<bool(int)> noPass = m_noPassComing;
    AwaitDone([done, noPass, instance, ready] { return done() || (noPass && noPass(instance) && (!ready || ready())); },
              std::move(undone));
}

bool CRemoteProcessor::WaitUntilDone(const std::function<bool()>& done)
{
    const unsigned long kPollMs = 5;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_nDoneWaitMs);
    // The condition is tested before the clock, so work already done passes even with a limit of
    // 0. Work that finishes after 12 ms is noticed at the poll near 15 ms.
    while (!done()) {
        // Nobody is left to read the answer.
        if (ShouldQuit() || CThread::StopRequested())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        CThread::Sleep(kPollMs);
    }
    return true;
}

const char* CRemoteProcessor::LinkLossUndone()
{
    // A lost link makes the wait in AwaitModule() end early as done; this reason then turns that
    // into a failed line.
    return ModuleLinkLost() ? kModuleLinkLostReason : nullptr;
}

void CRemoteProcessor::AwaitModule(int instance, uint64_t queuedBefore)
{
    // An unchanged count means that this thread queued nothing for the module, so there is no
    // answer to wait for.
    if (ModuleQueuedByThisThread() == queuedBefore) {
        return;
    }
    const uint64_t mark = ModuleRequestMark();
    AwaitPass(
        instance, [mark] { return ModuleLinkLost() || ModuleAnsweredAfter(mark); }, LinkLossUndone);
}

bool CRemoteProcessor::ProcessEnd(bool ok)
{
    bool result = ok && !m_bLineFailed;
    // Not FailLine: its flag would fail the next line.
    const auto fail = [this, &result](const char* reason) {
        Say(reason);
        result = false;
    };
    // Instances are settled in ascending order, and one already executed stays executed if a later
    // vote fails.
    for (int i = 0; i < INSTANCES; ++i) {
        std::optional<CWriteTransaction>& transaction = m_transaction[i];
        if (!transaction) {
            continue;
        }
        if (result && transaction->Vote()) {
            // Taken before Execute() and compared for a difference, so drops from earlier lines do
            // not count against this one.
            const uint64_t dropped = CUsbArea::DroppedByThisThread();
            transaction->Execute();
            if (m_pClient) {
                m_pClient->RemoteUpdate();
            }
            // The settings are taken, but the module never got them (or never
            // answered while an executable waited on it): no OK.
            if (CUsbArea::DroppedByThisThread() != dropped) {
                fail(kModuleLinkLostReason);
            }
        } else {
            // A failed vote of instance 0 also rolls back instance 1 unvoted.
            transaction->Recover();
            result = false;
        }
        transaction.reset();
    }
    std::vector<SAwait> waits;
    // The swap empties the member, so no wait carries over to the next line. The waits run even if
    // the line has already failed, each with its own time limit.
    waits.swap(m_afterLine);
    for (const SAwait& wait : waits) {
        if (!WaitUntilDone(wait.done)) {
            fail(kNotDoneReason);
        } else if (const char* why = Undone(wait)) {
            fail(why);
        }
    }
    m_bLineFailed = false;
    // Cleared after the waits, so that a link loss already reported for a transaction is not
    // repeated by them.
    m_bLinkLossSaid = false;
    return result;
}

void CRemoteProcessor::Quit()
{
    // Released once however many quit commands come: a second release would
    // let a later waiter through without a quit.
    if (m_bQuit.exchange(true)) {
        return;
    }
    if (m_pQuitSemaphore) {
        m_pQuitSemaphore->Release();
    }
}

void CRemoteProcessor::Reset(int instance)
{
    CParamManager* manager = getParamManager(instance);
    if (manager) {
        // The count has to be read before the reset, as AwaitModule() compares it with the count
        // afterwards to see whether the reset queued anything.
        const uint64_t queued = ModuleQueuedByThisThread();
        manager->Reset(0);
        AwaitModule(instance, queued);
    }
    if (CStatusEventQueueHead* queue = getStatusEventQueue(instance)) {
        queue->Reset();
    }
    // A test the reset stopped ends at its trigger's next pass.
    if (manager) {
        AwaitPass(instance, [manager] { return !manager->HasPendingChange(); });
    }
}
