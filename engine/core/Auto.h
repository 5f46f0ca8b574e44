// Base of the autos: derives one output parameter from inputs inside a write
// transaction. A subclass registers itself on its inputs (CParameter::Register)
// in its constructor, unregisters in its destructor, and writes the output with
// WriteCalc, never Write.
#pragma once

#include <cstdint>

#include "engine/core/EnumList.h"
#include "engine/core/ParamGroup.h"

class CParameter;

class CAuto {
public:
    explicit CAuto(CParameter* output);
    virtual ~CAuto() = default;
    CAuto(const CAuto&) = delete;
    CAuto& operator=(const CAuto&) = delete;

    // Guarded entry point called by the inputs: prints "Circular %s %d %d\n" and
    // does nothing while this auto is calculating or its output was written
    // directly in the open transaction; otherwise runs Calculate.
    virtual void Auto(uint8_t group);
    // Reads the inputs' new values and writes the output.
    virtual void Calculate(uint8_t group) = 0;

    CParameter* getOutput() const { return m_pOutput; }

protected:
    CParameter* m_pOutput;
    bool m_bBusy[PARAM_GROUPS];
};
