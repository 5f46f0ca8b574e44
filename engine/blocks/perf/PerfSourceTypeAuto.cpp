/*
 * Recalculates a type from its sources' flags: the constructor registers on the distinct flags,
 * and Calculate looks up the current type's flag and walks the order only if that flag is off.
 */
#include "engine/blocks/perf/PerfSourceTypeAuto.h"

#include <algorithm>
#include <utility>

#include "engine/core/Parameter.h"

// The registration takes its inputs from m_sources, as the parameter is already moved from;
// m_sources must therefore stay declared before m_registration.
CPerfSourceTypeAuto::CPerfSourceTypeAuto(CEnumParameter* type, CBoolParameter* measure,
                                         std::vector<SPerfTypeSource> sources, std::vector<int32_t> order)
    : CAuto(type), m_pMeasure(measure), m_sources(std::move(sources)), m_order(std::move(order)),
      m_registration(this, Inputs(m_sources))
{
}

std::vector<CParameter*> CPerfSourceTypeAuto::Inputs(const std::vector<SPerfTypeSource>& sources)
{
    std::vector<CParameter*> inputs;
    for (const SPerfTypeSource& s : sources)
        if (std::find(inputs.begin(), inputs.end(), s.source) == inputs.end())
            inputs.push_back(s.source);
    return inputs;
}

CBoolParameter* CPerfSourceTypeAuto::SourceOf(int32_t type) const
{
    for (const SPerfTypeSource& s : m_sources)
        if (s.type == type)
            return s.source;
    return nullptr;
}

void CPerfSourceTypeAuto::Calculate(uint8_t group)
{
    auto* type = static_cast<CEnumParameter*>(m_pOutput);
    int32_t t = type->Read(group);
    CBoolParameter* current = SourceOf(t);
    const bool running = m_pMeasure != nullptr && m_pMeasure->ReadNew(group);
    if (!running && current != nullptr && !current->ReadNew(group)) {
        // Each value in the order needs an entry in the sources, since SourceOf's result is used
        // unchecked. With flags 1 and 2 off and 3 on, order 1, 2, 3 turns type 1 into 3.
        for (int32_t candidate : m_order) {
            if (SourceOf(candidate)->ReadNew(group)) {
                t = candidate;
                break;
            }
        }
    }
    type->WriteCalc(t, group);
}
