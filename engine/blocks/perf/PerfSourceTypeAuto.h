// The type auto every standard has: moves its type off a source that has
// gone to the first one left in the standard's order; with none left the
// type stays. While a test runs the type stays too, so that a source going
// off mid-test is not refused by the type's lock. The standards' autos are
// thin subclasses that give their sources and order.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Auto.h"
#include "engine/core/Registration.h"

class CBoolParameter;
class CEnumParameter;

// A type value and the flag that says its source is there.
struct SPerfTypeSource {
    int32_t type;
    CBoolParameter* source;
};

class CPerfSourceTypeAuto : public CAuto {
public:
    // order: the values tried when the type's source has gone; a type
    // beyond the sources is kept. Registered on each source once, in order.
    CPerfSourceTypeAuto(CEnumParameter* type, CBoolParameter* measure, std::vector<SPerfTypeSource> sources,
                        std::vector<int32_t> order);
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* SourceOf(int32_t type) const;
    static std::vector<CParameter*> Inputs(const std::vector<SPerfTypeSource>& sources);

    CBoolParameter* m_pMeasure;
    std::vector<SPerfTypeSource> m_sources;
    std::vector<int32_t> m_order;
    CRegistration m_registration;
};
