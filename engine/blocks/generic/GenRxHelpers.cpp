#include "engine/blocks/generic/GenRxHelpers.h"

#include "engine/core/Parameter.h"

CRegistration::CRegistration(CExecutable* executable, std::initializer_list<CParameter*> parameters)
    : m_pExecutable(executable)
{
    for (CParameter* p : parameters) {
        if (p != nullptr)
            m_parameters.push_back(p);
    }
    for (CParameter* p : m_parameters)
        p->Register(m_pExecutable);
}

CRegistration::~CRegistration()
{
    for (CParameter* p : m_parameters)
        p->Unregister(m_pExecutable);
}
