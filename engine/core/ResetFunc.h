// An action run by the manager's Reset after every parameter was reset to its
// default and before they are committed and executed.
#pragma once

#include <cstdint>

class CParamManager;

class CResetFunc {
public:
    // Registers with the manager (under its registration lock).
    explicit CResetFunc(CParamManager* manager);
    virtual ~CResetFunc();
    CResetFunc(const CResetFunc&) = delete;
    CResetFunc& operator=(const CResetFunc&) = delete;

    // May write parameters with Write; the reset commits them with the rest.
    virtual void Reset(uint8_t group) = 0;

protected:
    CParamManager* m_pManager;
};
