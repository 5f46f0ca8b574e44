// The coefficients of the jitter receiver's two high-pass filters (HP1,
// HP2), shared by every receive rate: each PDH rate that measures jitter on
// the line loads its own while its signal is on the line interface. When
// the line flag goes false nothing is written: the registers keep the last
// writer's values, and the next rate's executable overwrites them.
#pragma once

#include <cstdint>

#include "engine/core/Executable.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CUint32Driver;

template <uint32_t THp1, uint32_t THp2>
class CPdhJitFilterExecutable : public CExecutable {
public:
    static const uint32_t kHp1 = THp1;
    static const uint32_t kHp2 = THp2;

    // Writes HP1 then HP2 while the line flag is set; false when it is not.
    bool Execute() override;

protected:
    CPdhJitFilterExecutable(const char* name, CBoolParameter* line, CUint32Driver* hp1, CUint32Driver* hp2);

private:
    CBoolParameter* m_pLine;
    CUint32Driver* m_pHp1;
    CUint32Driver* m_pHp2;
    CRegistration m_registration;
};

extern template class CPdhJitFilterExecutable<108, 130581>;
extern template class CPdhJitFilterExecutable<108, 116736>;
extern template class CPdhJitFilterExecutable<10, 129600>;
extern template class CPdhJitFilterExecutable<70, 123008>;

// 34 Mbit/s: HP1 0x6C, HP2 0x1FE15.
class CE3JitFilterExecutable : public CPdhJitFilterExecutable<108, 130581> {
public:
    CE3JitFilterExecutable(CBoolParameter* line, CUint32Driver* hp1, CUint32Driver* hp2);
};

// 2 Mbit/s: HP1 0x6C, HP2 0x1C800.
class CE1JitFilterExecutable : public CPdhJitFilterExecutable<108, 116736> {
public:
    CE1JitFilterExecutable(CBoolParameter* line, CUint32Driver* hp1, CUint32Driver* hp2);
};

// 45 Mbit/s: HP1 0x0A, HP2 0x1FA40.
class CDs3JitFilterExecutable : public CPdhJitFilterExecutable<10, 129600> {
public:
    CDs3JitFilterExecutable(CBoolParameter* line, CUint32Driver* hp1, CUint32Driver* hp2);
};

// 1.5 Mbit/s: HP1 0x46, HP2 0x1E080.
class CDs1JitFilterExecutable : public CPdhJitFilterExecutable<70, 123008> {
public:
    CDs1JitFilterExecutable(CBoolParameter* line, CUint32Driver* hp1, CUint32Driver* hp2);
};
