// Registry of one measurement instance's parameters and owner of its voted
// write transaction:
//   StartWrite(g); Write/Copy...; Vote(g) (or Test(g, logger)); Execute(g) or Recover(g).
// Exactly one of Execute and Recover ends every transaction; writers hold it
// with CWriteTransaction, which recovers unless it was executed.
// Lock order: a group's transaction lock before the registration lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/ParamGroup.h"
#include "engine/core/Thread.h"

class CBatchSender;
class CBoolParameter;
class CParameter;
class CExecutable;
class CResetFunc;
class CErrorLogger;
class CRemoteWriter;
class CUsbArea;

class CParamManager final {
public:
    // Both may be null: a manager without a USB area has no hardware, one
    // without a logger reports nothing from Vote.
    CParamManager(CUsbArea* usbArea, CErrorLogger* logger);
    ~CParamManager();
    CParamManager(const CParamManager&) = delete;
    CParamManager& operator=(const CParamManager&) = delete;

    // Where Execute and Reset send the register writes their executables
    // queued (the USB area's batch). Set once by whoever assembles the engine,
    // before the first transaction; until then (and for a manager without
    // hardware) nothing is sent.
    void SetBatchSender(CBatchSender* sender) { m_pBatchSender = sender; }

    // Registration (under the registration lock).
    void Register(CParameter* parameter);
    void Unregister(CParameter* parameter);
    void Register(CResetFunc* resetFunc);
    void Unregister(CResetFunc* resetFunc);
    void RegisterResetExec(CExecutable* exe);
    void UnregisterResetExec(CExecutable* exe);
    void RegistrationWait();
    void RegistrationRelease();
    // The same pair as a guard: holds the registration lock for the caller's scope.
    std::unique_lock<COSMutex> RegistrationLock();

    // Transaction.
    // Blocks while another thread's transaction on the group is open. Not
    // recursive: a thread ends its transaction before starting another.
    void StartWrite(uint8_t group);
    // Adds the parameter to the group's changed set (once).
    void RegisterChange(CParameter* parameter, uint8_t group);
    // Votes every changed parameter; the first refusal ends with false. The
    // logger may be null (nothing is reported).
    bool Test(uint8_t group, CErrorLogger* logger);
    bool Vote(uint8_t group);
    // Commits, runs the scheduled executables by priority 1 to 4 (dependencies
    // first, each once), sends the USB batch, ends the transaction.
    void Execute(uint8_t group);
    // Puts every changed parameter back to its current value, ends the transaction.
    void Recover(uint8_t group);

    // Every parameter back to its default, reset functions, commit, and every
    // executable of priority 1 to 4 run. Takes the group's transaction lock for
    // its duration, unless the calling thread already holds it (a reset inside an
    // open transaction: the changed set is discarded and the transaction stays
    // open for the caller to end).
    void Reset(uint8_t group);
    // True while an executable of any parameter has a change still to carry
    // out on its own thread (CParameter::HasPendingChange). Any thread may ask.
    bool HasPendingChange();
    // First registered parameter with this name (exact match); null when none.
    CParameter* Find(const char* name) const;
    // Direct-writes the current value of every named parameter of source into the
    // parameter of the same name and kind here (a key may name two kinds), else
    // the first of that name; prints "Cannot find %s\n" for a missing one.
    // Opens no transaction. Returns true.
    bool Copy(CParamManager* source, uint8_t group);
    // Each registered parameter's Info in registration order.
    virtual void Info(CRemoteWriter* writer);

    // Configuration text ("OrsaConfig Start2" ... "OrsaConfig End"); a line goes
    // to the parameter of its key and of its type word's kind. The path
    // form saves through a fresh temporary file renamed over the file (mode
    // 0644), and loads only a regular file, opened without waiting: a FIFO
    // or a folder at the name fails the load.
    // A load resets the group and applies the text in one transaction;
    // a strict load of a text that is cut (its end line missing, even right
    // after the start line), does not fit or is refused by the vote returns
    // false with every value as it was before the load, applied again.
    bool Save(const char* path, uint8_t group);
    bool Save(std::ostream& stream, uint8_t group);
    bool Save(FILE* file, uint8_t group);
    bool Load(const char* path, uint8_t group, bool strict);
    bool Load(std::istream& stream, uint8_t group, bool strict);
    // The same, except that each parameter of `stopped` comes back false in
    // the same transaction, whatever the text holds: settings brought back
    // at power-on, where what transmits by itself comes back stopped with
    // the rest of its settings as saved.
    bool Load(std::istream& stream, uint8_t group, bool strict, const std::vector<CBoolParameter*>& stopped);

    CErrorLogger* getErrorLogger() const { return m_pErrorLogger; }
    CUsbArea* getUsbArea() const { return m_pUsbArea; }
    // Registration order. Read under the registration lock when other threads
    // may register at the same time.
    const std::vector<CParameter*>& getParameterList() const { return m_parameters; }
    const std::vector<CResetFunc*>& getResetFuncList() const { return m_resetFuncs; }
    const std::vector<CExecutable*>& getResetExecList() const { return m_resetExecs; }
    // True while the calling thread holds the group's transaction.
    bool InTransaction(uint8_t group) const;

private:
    void Schedule(CExecutable* exe, bool mark, uint8_t group);
    // Every parameter's current value set aside, and made pending again.
    void KeepValues(uint8_t group);
    void RestoreValues(uint8_t group);
    void RunPriorities(uint8_t group);
    void SendBatch();
    void ClearSets(uint8_t group);
    void EndTransaction(uint8_t group);

    CUsbArea* m_pUsbArea;
    CBatchSender* m_pBatchSender = nullptr;
    std::vector<CParameter*> m_changed[PARAM_GROUPS];
    std::vector<CExecutable*> m_scheduled[PARAM_GROUPS];
    std::vector<CParameter*> m_parameters;
    std::vector<CResetFunc*> m_resetFuncs;
    std::vector<CExecutable*> m_resetExecs;
    COSMutex m_registrationLock;
    COSMutex m_transactionLock[PARAM_GROUPS];
    CErrorLogger* m_pErrorLogger;
    std::atomic<std::thread::id> m_owner[PARAM_GROUPS];  // thread holding the transaction
};
