// The type of each injection layer against the signal sent: while the
// layer is selected, a committed type the new structure cannot carry is
// replaced by the layer's fallback (which is not tested again); while it is
// not, the type keeps its value. A type the user writes is left to the rules.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;
class CParameter;

// The common steps; a layer adds which values the structure allows and its fallback.
class CInjTypeAuto : public CAuto {
public:
    CInjTypeAuto(CBoolParameter* layer, CEnumParameter* type);
    void Calculate(uint8_t group) override;

protected:
    virtual bool Allowed(int32_t v, uint8_t group) const = 0;
    virtual int32_t Fallback(int32_t v, uint8_t group) const = 0;

private:
    CBoolParameter* m_pLayer;
};

// The structure as the SDH types see it.
struct SInjSdhInputs {
    CEnumParameter* line;
    CEnumParameter* auType;
    CEnumParameter* vcType;
    CEnumParameter* through;
};

// The PDH levels present, by the new high and low rates.
struct SInjPdhInputs {
    CEnumParameter* line;
    CBoolParameter* containsPdh;
    CEnumParameter* hiRate;
    CEnumParameter* loRate;
    CEnumParameter* framing140m;
    CEnumParameter* framing34m;
    CEnumParameter* framing8m;
    CEnumParameter* framing2m;
    CEnumParameter* framing45m;
    CEnumParameter* framing1m5;
};

// A type over the inputs of its structure, registered on the layer, the
// inputs and whatever else its recalculation follows.
template <typename Inputs>
class CInjInputsTypeAuto : public CInjTypeAuto {
protected:
    CInjInputsTypeAuto(CBoolParameter* layer, const Inputs& in, CEnumParameter* type,
                       const std::vector<CParameter*>& watched)
        : CInjTypeAuto(layer, type), m_in(in), m_registration(this, watched)
    {
    }

    const Inputs m_in;

private:
    CRegistration m_registration;
};

class CInjAlarmSdhTypeAuto : public CInjInputsTypeAuto<SInjSdhInputs> {
public:
    CInjAlarmSdhTypeAuto(CBoolParameter* layer, const SInjSdhInputs& in, CEnumParameter* type);

private:
    bool Allowed(int32_t v, uint8_t group) const override;
    int32_t Fallback(int32_t v, uint8_t group) const override;
};

class CInjAlarmPdhTypeAuto : public CInjInputsTypeAuto<SInjPdhInputs> {
public:
    CInjAlarmPdhTypeAuto(CBoolParameter* layer, const SInjPdhInputs& in, CEnumParameter* type);

private:
    bool Allowed(int32_t v, uint8_t group) const override;
    int32_t Fallback(int32_t v, uint8_t group) const override;
};

// The error types also follow the flow (and on SDH the bulk setting).
class CInjErrorSdhTypeAuto : public CInjInputsTypeAuto<SInjSdhInputs> {
public:
    CInjErrorSdhTypeAuto(CBoolParameter* layer, const SInjSdhInputs& in, CBoolParameter* bulk, CEnumParameter* flow,
                         CEnumParameter* type);

private:
    bool Allowed(int32_t v, uint8_t group) const override;
    int32_t Fallback(int32_t v, uint8_t group) const override;
};

class CInjErrorPdhTypeAuto : public CInjInputsTypeAuto<SInjPdhInputs> {
public:
    CInjErrorPdhTypeAuto(CBoolParameter* layer, const SInjPdhInputs& in, CEnumParameter* flow, CEnumParameter* type);

private:
    bool Allowed(int32_t v, uint8_t group) const override;
    int32_t Fallback(int32_t v, uint8_t group) const override;
};

class CInjErrorPatternTypeAuto : public CInjTypeAuto {
public:
    CInjErrorPatternTypeAuto(CBoolParameter* layer, CEnumParameter* line, CBoolParameter* overEn,
                             CEnumParameter* through, CEnumParameter* flow, CEnumParameter* type);

private:
    bool Allowed(int32_t v, uint8_t group) const override;
    int32_t Fallback(int32_t v, uint8_t group) const override;

    CEnumParameter* m_pLine;
    CBoolParameter* m_pOverEn;
    CEnumParameter* m_pThrough;
    CRegistration m_registration;
};
