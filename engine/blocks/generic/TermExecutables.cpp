#include "engine/blocks/generic/TermExecutables.h"

#include "engine/core/Parameter.h"

namespace {

enum { TERM_TERM = 0, TERM_MON = 1, TERM_HIZ = 2 };

}  // namespace

CE1TermExecutable::CE1TermExecutable(CBoolParameter* line, CEnumParameter* termination, CTermDriver* driver, eTerm user)
    : CE1TermExecutable("CE1TermExecutable", line, termination, driver, user)
{
}

CE1TermExecutable::CE1TermExecutable(const char* name, CBoolParameter* line, CEnumParameter* termination,
                                     CTermDriver* driver, eTerm user)
    : m_pLine(line), m_pTermination(termination), m_pDriver(driver), m_eUser(user),
      m_registration(this, {line, termination})
{
    setName(name);
}

bool CE1TermExecutable::Execute()
{
    if (!m_pLine->Read(0)) {
        m_pDriver->Set(m_eUser, false);
        return true;
    }
    switch (m_pTermination->Read(0)) {
    case TERM_TERM:
    case TERM_MON: m_pDriver->Set(m_eUser, true); break;
    case TERM_HIZ: m_pDriver->Set(m_eUser, false); break;
    default: break;
    }
    return true;
}

CDs1TermExecutable::CDs1TermExecutable(CBoolParameter* line, CEnumParameter* level, CTermDriver* driver, eTerm user)
    : CE1TermExecutable("CDs1TermExecutable", line, level, driver, user)
{
}
