// Invalidation of all results of an instance when a parameter whose change
// makes the measured values meaningless is executed.
#pragma once

#include "engine/core/Executable.h"

class CResultManager;
class CParameter;

// Invalidates every result of its instance (group 0). Keeps the name "Unknown"
// and registers on no parameter itself: CResultsInvalidator binds it.
class CResultsExecutable : public CExecutable {
public:
    explicit CResultsExecutable(CResultManager* manager);
    bool Execute() override;

private:
    CResultManager* m_pManager;
};

// Registers the executable on the parameter; the destructor unregisters it.
class CResultsInvalidator {
public:
    CResultsInvalidator(CResultsExecutable* exe, CParameter* parameter);
    virtual ~CResultsInvalidator();
    CResultsInvalidator(const CResultsInvalidator&) = delete;
    CResultsInvalidator& operator=(const CResultsInvalidator&) = delete;

private:
    CResultsExecutable* m_pExe;
    CParameter* m_pParameter;
};

// Per instance: the results executable bound to ppResultManager's entry.
extern CResultsExecutable* ppResultsExecutable[2];

// For each instance below count (at most 2): a results executable on the
// instance's result manager (which must exist already).
void AppExecutableManagerCtor(int count);
// Deletes both slots' executables where present.
void AppExecutableManagerDtor();
