#include "module-ui/widgets/CGuiBoolOrExecutable.h"

#include "engine/core/Parameter.h"

CGuiBoolOrExecutable::CGuiBoolOrExecutable(CWnd* target, unsigned long id, CBoolParameter* p1, CBoolParameter* p2,
                                           bool block)
    : CGuiBoolExecutable(target, id, p1, block), m_pParam2(p2)
{
    setName("CGuiBoolOrExecutable");
    if (m_pParam2)
        m_pParam2->Register(this);
}

CGuiBoolOrExecutable::~CGuiBoolOrExecutable()
{
    if (m_pParam2)
        m_pParam2->Unregister(this);
}

unsigned int CGuiBoolOrExecutable::getValueWord()
{
    // Second first, as the engine's order of reads.
    const bool second = m_pParam2 && m_pParam2->Read(0);
    const bool first = m_pParam && m_pParam->Read(0);
    return second || first ? 1 : 0;
}
