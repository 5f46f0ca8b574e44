// One voted write transaction of a manager's group, for every writer outside
// the tick (a remote line, a status event, a loaded configuration, a widget):
//
//     CWriteTransaction transaction(manager, 0);  // StartWrite
//     parameter->Write(value, 0);
//     transaction.Commit();                       // Vote, then Execute or Recover
//
// Unless Execute ran, the destructor recovers: a return, a refused vote or an
// exception never leaves the group locked or half written.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

class CParamManager;

class CWriteTransaction {
public:
    // Starts the group's transaction (blocks while another thread holds it).
    CWriteTransaction(CParamManager* manager, uint8_t group);
    // Takes over the transaction the calling thread has already started.
    CWriteTransaction(CParamManager* manager, uint8_t group, std::adopt_lock_t);
    ~CWriteTransaction();
    CWriteTransaction(const CWriteTransaction&) = delete;
    CWriteTransaction& operator=(const CWriteTransaction&) = delete;

    // The manager's vote; the transaction stays open. A refusal's message (a
    // rule's, a limit's) goes to the manager's error logger, and to *refusal
    // too when given.
    bool Vote(std::string* refusal = nullptr);
    // The same vote with nothing logged (a trial of what a write would meet).
    bool Test(std::string* refusal);
    // Commits and applies; ends the transaction.
    void Execute();
    // Undoes the pending values; ends the transaction.
    void Recover();
    // Vote, then Execute when it passed and Recover when it did not; the vote.
    bool Commit();

    bool IsOpen() const { return m_bOpen; }
    CParamManager* getManager() const { return m_pManager; }

private:
    CParamManager* m_pManager;
    uint8_t m_nGroup;
    bool m_bOpen;
};
