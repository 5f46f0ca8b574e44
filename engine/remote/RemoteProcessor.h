// Dispatcher of the remote-control interface: per-instance tables of command
// and query objects, and the write transaction of one remote line.
// Line operations run on the one remote-control thread; the tables are filled
// before that thread starts and emptied after it stopped, so lookups take no lock.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/WriteTransaction.h"
#include "engine/remote/RemoteSlots.h"

class CParamManager;
class CStatusEventQueueHead;
class CErrorLogger;
class COSSemaphore;
class CRemoteCommand;
class CRemoteQuery;
class CRemoteWriter;

// Told, on the remote-control thread, that remote writes were executed.
// Must not block.
class CRemoteProcessorClient {
public:
    virtual ~CRemoteProcessorClient() = default;
    virtual void RemoteUpdate() = 0;
};

class CRemoteProcessor {
public:
    static constexpr int INSTANCES = 2;

    // Takes the quit semaphore once, so that the next waiter blocks until Quit.
    // None of the pointers is owned; the managers and queues are per-instance
    // arrays of INSTANCES entries (an entry may be null when the engine runs one
    // instance).
    CRemoteProcessor(CParamManager** parameterManagers, CStatusEventQueueHead** statusEventQueues,
                     CErrorLogger* errorLogger, COSSemaphore* quitSemaphore, int commandSlots, int querySlots);
    // Registered objects are not touched: they go before the processor.
    virtual ~CRemoteProcessor();
    CRemoteProcessor(const CRemoteProcessor&) = delete;
    CRemoteProcessor& operator=(const CRemoteProcessor&) = delete;

    // One received line; true when it succeeded. The base knows only ":quit;".
    virtual bool processLine(const char* line, CRemoteWriter* writer);

    // A slot outside the tables is ignored. An object already there is
    // covered: it answers again once the new one leaves (CRemoteSlots).
    void RegisterCommand(int instance, int number, CRemoteCommand* command);
    void RegisterQuery(int instance, int number, CRemoteQuery* query);
    // The object leaves its number, whoever else registered there.
    void UnregisterCommand(int instance, int number, const CRemoteCommand* command);
    void UnregisterQuery(int instance, int number, const CRemoteQuery* query);
    // The slot empties, whatever it holds or covers.
    void UnregisterCommand(int instance, int number);
    void UnregisterQuery(int instance, int number);
    // Null for an empty slot or one outside the tables.
    CRemoteCommand* GetCommand(int instance, int number) const;
    CRemoteQuery* GetQuery(int instance, int number) const;

    void RegisterClient(CRemoteProcessorClient* client);
    // Clears the client only when it is the registered one.
    void UnregisterClient(CRemoteProcessorClient* client);

    // Called by every command before it writes a parameter of the instance: the
    // first call of a line opens the instance's write transaction (bank 0), later
    // ones join it. The transaction lock is held until ProcessEnd.
    void Writing(int instance);
    // Called by a command or query whose arguments the object refuses (an index,
    // row or column outside its shape): the line is abandoned and answers "FAIL".
    void FailLine();
    // The same for a refusal with a message of its own (a file name outside
    // the module directory): the message is the line's next reply. It is not
    // a rule's refusal, so the error logger keeps nothing of it.
    void FailLine(const std::string& message);
    bool LineFailed() const { return m_bLineFailed; }
    // What a wait asks once it has ended: the reason why the effect does not
    // stand after all (the vote of a status event refused it, the module link
    // went while the line waited), or null.
    using TUndone = std::function<const char*()>;
    // For a command whose effect another thread carries out (a test's start
    // or stop): the line is answered only once done() holds. Awaited at once
    // when the line holds no write transaction, so that the rest of the line
    // sees it done too; otherwise once ProcessEnd has ended the line's
    // transactions, which the other thread may need. The wait ends early on a
    // quit or a stop of the calling thread; after the done wait (10 s unless
    // a test shortens it) it fails the line with kNotDoneReason. Then a
    // reason from undone (when given) fails the line with it as its reply.
    void AwaitDone(std::function<bool()> done, TUndone undone = nullptr);
    // The same for an effect that a tick pass of the instance carries out;
    // the wait also ends once no such pass is coming (SetNoPassComing), but
    // not before ready() holds when given: a step that needs no pass (a
    // status event's vote on its own thread) is awaited all the same.
    void AwaitPass(int instance, const std::function<bool()>& done, TUndone undone = nullptr,
                   std::function<bool()> ready = nullptr);
    // What tells that no tick pass of an instance is coming (the engine's: a
    // tick standing still, or no tick thread); nothing by default. A lost
    // module link is not one: the passes go on without the module.
    void SetNoPassComing(std::function<bool(int instance)> noPass) { m_noPassComing = std::move(noPass); }
    void SetDoneWaitMs(unsigned long ms) { m_nDoneWaitMs = ms; }
    static constexpr const char* kNotDoneReason = "Not done in time";
    // The writer of the line being processed; processLine sets it for the
    // line's duration, null between lines.
    void SetLineWriter(CRemoteWriter* writer) { m_pLineWriter = writer; }
    // Ends the line: votes and executes, or rolls back, each written instance,
    // instance 0 first; tells the client once per executed instance; then the
    // waits AwaitDone left for it. True when ok, no FailLine, every vote
    // passed, the module got what was executed, and every wait ended in time
    // with its effect standing.
    bool ProcessEnd(bool ok);
    // For a command that may write the module outside the line's transaction
    // (a load, a reset), with what the calling thread had queued for it before
    // (ModuleQueuedByThisThread): when it queued more since, the line answers
    // once the module has answered a request sent after that (the tick source
    // polls it), so that a server that hangs cannot leave it unread behind an
    // OK, and a module link lost before or meanwhile fails the line with
    // "Module link lost". Waits as AwaitPass; a command that wrote nothing
    // waits for nothing.
    void AwaitModule(int instance, uint64_t queuedBefore);
    // kModuleLinkLostReason once the module link is lost, else null: an
    // undone for the waits whose effect needs the module.
    static const char* LinkLossUndone();

    // Releases the quit semaphore once and sets the quit flag.
    void Quit();
    bool ShouldQuit() const { return m_bQuit.load(); }
    // Every parameter of the instance back to its default, and its status
    // word cleared; the line answers once the tests it stopped have stopped.
    void Reset(int instance);

    CErrorLogger* getErrorLogger() const { return m_pErrorLogger; }
    CParamManager* getParamManager(int instance) const;
    CStatusEventQueueHead* getStatusEventQueue(int instance) const;
    int getCommandSlots() const { return m_nCommandSlots; }
    int getQuerySlots() const { return m_nQuerySlots; }

private:
    static bool ValidInstance(int instance) { return instance >= 0 && instance < INSTANCES; }
    // The reason as the line's next reply; the module link's loss only once a line.
    void Say(const std::string& reason);
    // Polls done() until it holds (true), a quit or stop comes (true) or the
    // time is up (false).
    bool WaitUntilDone(const std::function<bool()>& done);

    COSSemaphore* m_pQuitSemaphore;
    std::atomic<bool> m_bQuit;
    int m_nCommandSlots;
    int m_nQuerySlots;
    std::vector<CRemoteSlots<CRemoteCommand>> m_commands;  // one per instance
    std::vector<CRemoteSlots<CRemoteQuery>> m_queries;
    CErrorLogger* m_pErrorLogger;
    CRemoteProcessorClient* m_pClient;
    CParamManager** m_ppParameterManager;
    CStatusEventQueueHead** m_ppStatusEventQueue;
    std::optional<CWriteTransaction> m_transaction[INSTANCES];  // open while the line writes the instance
    struct SAwait {
        std::function<bool()> done;
        TUndone undone;
    };
    // After a wait that ended in time, the reason its effect does not stand, or null.
    static const char* Undone(const SAwait& wait);

    std::vector<SAwait> m_afterLine;  // waits for ProcessEnd
    unsigned long m_nDoneWaitMs = 10000;
    std::function<bool(int)> m_noPassComing;
    bool m_bLineFailed;
    bool m_bLinkLossSaid = false;  // the line's replies hold kModuleLinkLostReason
    CRemoteWriter* m_pLineWriter;
};

// The engine's processor of the remote-control language: scanner and LALR(1)
// parser over each line, closed by ProcessEnd.
class COrsaRemoteProcessor : public CRemoteProcessor {
public:
    COrsaRemoteProcessor(CErrorLogger* errorLogger, CParamManager** parameterManagers,
                         CStatusEventQueueHead** statusEventQueues, COSSemaphore* quitSemaphore, int commandSlots,
                         int querySlots);
    ~COrsaRemoteProcessor() override;

    bool processLine(const char* line, CRemoteWriter* writer) override;

    // Writes the message to the writer as one reply; the position is not shown.
    void error(const char* message, CRemoteWriter* writer);

    // Scanner state of the current line, between scan_string and destroy.
    void scan_string(const char* line);
    void destroy();
    void* scanner() const { return m_pScanner; }

protected:
    // Parses the scanned line against the language; 0 when the whole line was
    // accepted and every action succeeded. A test build swaps in its own grammar.
    virtual int onParse(CRemoteWriter* writer);

private:
    void* m_pScanner;  // the scanner's own state (yyscan_t)
};

// The measurement instance addressed by remote commands: 0 at start, set only by
// the port prefix (::1 is 0, ::2 is 1), kept across lines. Used by the
// remote-control thread only.
extern int nCurrentPort;
