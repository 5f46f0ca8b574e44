#include "engine/blocks/ecarrier/ETermExecutables.h"

#include "engine/core/Parameter.h"

namespace {

// "TERM" and "MON".
constexpr int32_t kTerminated = 0;
constexpr int32_t kMonitor = 1;

}  // namespace

CE4TermExecutable::CE4TermExecutable(CBoolParameter* line, CTermDriver* driver)
    : m_pLine(line), m_pDriver(driver), m_registration(this, {line})
{
    setName("CE4TermExecutable");
}

bool CE4TermExecutable::Execute()
{
    m_pDriver->Set(TERM_E4, m_pLine->Read(0));
    return true;
}

CE3TermExecutable::CE3TermExecutable(CBoolParameter* line, CEnumParameter* termination, CTermDriver* driver)
    : m_pLine(line), m_pTermination(termination), m_pDriver(driver), m_registration(this, {line, termination})
{
    setName("CE3TermExecutable");
}

bool CE3TermExecutable::Execute()
{
    if (!m_pLine->Read(0)) {
        m_pDriver->Set(TERM_E3, false);
        return true;
    }
    const int32_t termination = m_pTermination->Read(0);
    if (termination != kTerminated && termination != kMonitor)
        return false;
    m_pDriver->Set(TERM_E3, true);
    return true;
}
