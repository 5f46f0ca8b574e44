#include "engine/core/Registration.h"

#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"

CRegistration::CRegistration(Client client, std::initializer_list<CParameter*> parameters) : m_client(client)
{
    for (CParameter* p : parameters)
        Add(p);
}

CRegistration::CRegistration(Client client, const std::vector<CParameter*>& parameters) : m_client(client)
{
    for (CParameter* p : parameters)
        Add(p);
}

CRegistration::~CRegistration()
{
    for (CParameter* p : m_parameters)
        std::visit([p](auto* client) { p->Unregister(client); }, m_client);
}

void CRegistration::Add(CParameter* parameter)
{
    if (parameter == nullptr)
        return;
    m_parameters.push_back(parameter);
    std::visit([parameter](auto* client) { parameter->Register(client); }, m_client);
}

CGroupMember::CGroupMember(COrGroupAuto* group, CBoolParameter* member) : m_pOrGroup(group), m_pSelect(member)
{
    m_pOrGroup->Add(m_pSelect);
}

CGroupMember::CGroupMember(CEnumGroupAuto* group, CBoolParameter* select, CEnumParameter* value)
    : m_pEnumGroup(group), m_pSelect(select), m_pValue(value)
{
    m_pEnumGroup->Add(m_pSelect, m_pValue);
}

CGroupMember::~CGroupMember()
{
    if (m_pOrGroup != nullptr)
        m_pOrGroup->Remove(m_pSelect);
    else
        m_pEnumGroup->Remove(m_pSelect, m_pValue);
}
