// Base of everything that applies committed parameter values (to the hardware
// or another engine object). Only the parameter manager schedules and runs
// executables; each runs at most once per transaction, scheduled dependencies first.
#pragma once

#include <atomic>
#include <vector>

#include "engine/core/ParamGroup.h"

// Execution priority. Levels 1 to 4 run in ascending order; 2 is the default.
// Level 0 makes the manager run a full reconfiguration.
enum eExecPriority {
    EXEC_PRIORITY_RECONFIG = 0,
    EXEC_PRIORITY_1 = 1,
    EXEC_PRIORITY_2 = 2,
    EXEC_PRIORITY_3 = 3,
    EXEC_PRIORITY_4 = 4,
};

// Global debug flag: set by the remote debug start command; traces dependency
// runs and executions. Defined once, in engine_core.
extern std::atomic<bool> g_bDebug;

class CExecutable {
public:
    CExecutable() = default;
    virtual ~CExecutable() = default;
    CExecutable(const CExecutable&) = delete;
    CExecutable& operator=(const CExecutable&) = delete;

    // Applies the parameters' current values of group 0.
    virtual bool Execute() = 0;
    // True while a change that Execute took is still to be carried out by
    // another thread (a trigger's or a sequence's next tick pass). Any thread
    // may ask; the base carries out everything in Execute.
    virtual bool IsPending() const { return false; }
    virtual eExecPriority getPriority() { return m_ePriority; }
    // When scheduled: clears the mark, runs the dependencies' ExecuteDependencies
    // in the order added, then Execute. Does nothing when not scheduled.
    virtual void ExecuteDependencies();

    const char* getName() const { return m_pName; }
    void setPriority(eExecPriority priority) { m_ePriority = priority; }
    bool getBlockInReconfig() const { return m_bBlockInReconfig; }
    void setBlockInReconfig() { m_bBlockInReconfig = true; }
    // Only the manager calls it.
    void ScheduleExec() { m_bScheduled = true; }
    bool IsScheduled() const { return m_bScheduled; }
    void AddDependency(CExecutable* exe) { m_dependencies.push_back(exe); }

protected:
    // Subclasses name themselves for the debug trace.
    void setName(const char* name) { m_pName = name; }

    const char* m_pName = "Unknown";
    eExecPriority m_ePriority = EXEC_PRIORITY_2;
    bool m_bBlockInReconfig = false;
    bool m_bScheduled = false;
    std::vector<CExecutable*> m_dependencies;

private:
    friend class CParamManager;
    bool m_bInScheduledSet[PARAM_GROUPS] = {};  // member of the manager's scheduled set
};
