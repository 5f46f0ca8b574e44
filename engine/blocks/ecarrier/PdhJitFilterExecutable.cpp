#include "engine/blocks/ecarrier/PdhJitFilterExecutable.h"

#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

template <uint32_t THp1, uint32_t THp2>
CPdhJitFilterExecutable<THp1, THp2>::CPdhJitFilterExecutable(const char* name, CBoolParameter* line, CUint32Driver* hp1,
                                                             CUint32Driver* hp2)
    : m_pLine(line), m_pHp1(hp1), m_pHp2(hp2), m_registration(this, {line})
{
    setName(name);
}

template <uint32_t THp1, uint32_t THp2>
bool CPdhJitFilterExecutable<THp1, THp2>::Execute()
{
    if (!m_pLine->Read(0))
        return false;
    m_pHp1->Set(kHp1);
    m_pHp2->Set(kHp2);
    return true;
}

template class CPdhJitFilterExecutable<108, 130581>;
template class CPdhJitFilterExecutable<108, 116736>;
template class CPdhJitFilterExecutable<10, 129600>;
template class CPdhJitFilterExecutable<70, 123008>;

CE3JitFilterExecutable::CE3JitFilterExecutable(CBoolParameter* line, CUint32Driver* hp1, CUint32Driver* hp2)
    : CPdhJitFilterExecutable("CE3JitFilterExecutable", line, hp1, hp2)
{
}

CE1JitFilterExecutable::CE1JitFilterExecutable(CBoolParameter* line, CUint32Driver* hp1, CUint32Driver* hp2)
    : CPdhJitFilterExecutable("CE1JitFilterExecutable", line, hp1, hp2)
{
}

CDs3JitFilterExecutable::CDs3JitFilterExecutable(CBoolParameter* line, CUint32Driver* hp1, CUint32Driver* hp2)
    : CPdhJitFilterExecutable("CDs3JitFilterExecutable", line, hp1, hp2)
{
}

CDs1JitFilterExecutable::CDs1JitFilterExecutable(CBoolParameter* line, CUint32Driver* hp1, CUint32Driver* hp2)
    : CPdhJitFilterExecutable("CDs1JitFilterExecutable", line, hp1, hp2)
{
}
