// Guards that hold a registration for as long as they live, so that no
// teardown keeps a hand-written list of what to undo:
//   CRegistration  an executable, rule or auto registered on parameters
//   CGroupMember   a flag (or flag and value) added to a clock group
//
// A client keeps its guard as its last member, built from the same
// arguments as the members before it:
//
//   class CPortTypeAuto : public CAuto {
//       ...
//       CEnumParameter* m_pLine;
//       CEnumParameter* m_pSdhRate;
//       CRegistration m_registration;
//   };
//   CPortTypeAuto::CPortTypeAuto(CEnumParameter* line, CEnumParameter* sdhRate, CEnumParameter* portType)
//       : CAuto(portType), m_pLine(line), m_pSdhRate(sdhRate), m_registration(this, {line, sdhRate}) {}
//
// (or m_registration{this, {m_pLine, m_pSdhRate}} in the class where the
// parameter classes are complete). The registration then ends before the
// client's base is destroyed.
#pragma once

#include <initializer_list>
#include <variant>
#include <vector>

class CAuto;
class CBoolParameter;
class CEnumGroupAuto;
class CEnumParameter;
class CExecutable;
class COrGroupAuto;
class CParameter;
class CRule;

class CRegistration {
public:
    using Client = std::variant<CExecutable*, CRule*, CAuto*>;

    // Registers the client on the parameters in the order given; null ones
    // are skipped (an optional input).
    CRegistration(Client client, std::initializer_list<CParameter*> parameters);
    CRegistration(Client client, const std::vector<CParameter*>& parameters);
    // Unregisters from each parameter, in the same order.
    ~CRegistration();
    CRegistration(const CRegistration&) = delete;
    CRegistration& operator=(const CRegistration&) = delete;

    // Registers on one more parameter (null does nothing), undone with the rest.
    void Add(CParameter* parameter);

private:
    Client m_client;
    std::vector<CParameter*> m_parameters;
};

// One membership of a clock group: added at construction, removed at
// destruction (with the same arguments). Built as a table row of the block
// that owns the member, after the group exists and torn down before it.
class CGroupMember {
public:
    CGroupMember(COrGroupAuto* group, CBoolParameter* member);
    CGroupMember(CEnumGroupAuto* group, CBoolParameter* select, CEnumParameter* value);
    ~CGroupMember();
    CGroupMember(const CGroupMember&) = delete;
    CGroupMember& operator=(const CGroupMember&) = delete;

private:
    COrGroupAuto* m_pOrGroup = nullptr;
    CEnumGroupAuto* m_pEnumGroup = nullptr;
    CBoolParameter* m_pSelect;
    CEnumParameter* m_pValue = nullptr;
};
