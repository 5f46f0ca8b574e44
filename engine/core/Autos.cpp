/*
 * Implements the rules that derive one output parameter from the pending values of others. An
 * input calls CAuto::Auto, whose guard leads to Calculate here; that reads the inputs with ReadNew
 * for the same group and passes the result to WriteCalc. Constructors or Add register the auto on
 * its inputs, and destructors or Remove undo it, so the inputs must outlive the auto. Constructing
 * an auto or changing a group's members writes nothing: the output changes only when Calculate
 * runs.
 */
#include "engine/core/Autos.h"

#include "engine/core/EnumList.h"
#include "engine/core/EraseAll.h"
#include "engine/core/Parameter.h"

namespace {
// The cast is unchecked. It holds because the autos that use it accept only a CBoolParameter as
// output in their constructors.
CBoolParameter* BoolOut(CParameter* out)
{
    return static_cast<CBoolParameter*>(out);
}
}  // namespace

CEnumListAuto::CEnumListAuto(CEnumParameter* e, const int32_t* list, CBoolParameter* out)
    : CAuto(out), m_pEnum(e), m_pList(list)
{
    m_pEnum->Register(this);
}

CEnumListAuto::~CEnumListAuto()
{
    m_pEnum->Unregister(this);
}

void CEnumListAuto::Calculate(uint8_t group)
{
    // A null or empty list matches nothing, so the output is then false. The list is read again on
    // each run, so the array must live as long as the auto.
    BoolOut(m_pOutput)->WriteCalc(EnumListContains(m_pList, m_pEnum->ReadNew(group)), group);
}

CBoolAndEnumListAuto::CBoolAndEnumListAuto(CBoolParameter* b, CEnumParameter* e, const int32_t* list,
                                           CBoolParameter* out, bool value)
    : CAuto(out), m_pBool(b), m_pEnum(e), m_pList(list), m_bValue(value)
{
    // Registering on both inputs lets a change of either one trigger the calculation, which reads
    // both afresh.
    m_pBool->Register(this);
    m_pEnum->Register(this);
}

CBoolAndEnumListAuto::~CBoolAndEnumListAuto()
{
    m_pEnum->Unregister(this);
    m_pBool->Unregister(this);
}

void CBoolAndEnumListAuto::Calculate(uint8_t group)
{
    // The bool is compared, not just tested: with m_bValue false, the output can be true only
    // while the input is false. On a mismatch the enumeration is not read at all.
    const bool value = m_pBool->ReadNew(group) == m_bValue && EnumListContains(m_pList, m_pEnum->ReadNew(group));
    BoolOut(m_pOutput)->WriteCalc(value, group);
}

CBoolAnd2EnumListAuto::CBoolAnd2EnumListAuto(CBoolParameter* b1, CBoolParameter* b2, CEnumParameter* e,
                                             const int32_t* list, CBoolParameter* out, bool value1, bool value2)
    : CAuto(out), m_pB1(b1), m_pB2(b2), m_pEnum(e), m_pList(list), m_bValue1(value1), m_bValue2(value2)
{
    m_pB1->Register(this);
    m_pB2->Register(this);
    m_pEnum->Register(this);
}

CBoolAnd2EnumListAuto::~CBoolAnd2EnumListAuto()
{
    m_pEnum->Unregister(this);
    m_pB2->Unregister(this);
    m_pB1->Unregister(this);
}

void CBoolAnd2EnumListAuto::Calculate(uint8_t group)
{
    // With value1 true and value2 false, b1 = true, b2 = false and a listed enumeration value give
    // true; b2 = true gives false whatever the enumeration holds.
    const bool value = m_pB1->ReadNew(group) == m_bValue1 && m_pB2->ReadNew(group) == m_bValue2 &&
                       EnumListContains(m_pList, m_pEnum->ReadNew(group));
    BoolOut(m_pOutput)->WriteCalc(value, group);
}

CTwoEnumListAuto::CTwoEnumListAuto(CEnumParameter* e1, const int32_t* list1, CEnumParameter* e2, const int32_t* list2,
                                   CBoolParameter* out)
    : CAuto(out), m_pEnum1(e1), m_pList1(list1), m_pEnum2(e2), m_pList2(list2)
{
    m_pEnum1->Register(this);
    m_pEnum2->Register(this);
}

CTwoEnumListAuto::~CTwoEnumListAuto()
{
    m_pEnum2->Unregister(this);
    m_pEnum1->Unregister(this);
}

void CTwoEnumListAuto::Calculate(uint8_t group)
{
    // Each enumeration is checked against its own list, so a value found only in the other list
    // does not count.
    const bool value =
        EnumListContains(m_pList1, m_pEnum1->ReadNew(group)) && EnumListContains(m_pList2, m_pEnum2->ReadNew(group));
    BoolOut(m_pOutput)->WriteCalc(value, group);
}

CBoolAndTwoEnumListAuto::CBoolAndTwoEnumListAuto(CBoolParameter* b, CEnumParameter* e1, const int32_t* list1,
                                                 CEnumParameter* e2, const int32_t* list2, CBoolParameter* out)
    : CAuto(out), m_pBool(b), m_pEnum1(e1), m_pList1(list1), m_pEnum2(e2), m_pList2(list2)
{
    m_pBool->Register(this);
    m_pEnum1->Register(this);
    m_pEnum2->Register(this);
}

CBoolAndTwoEnumListAuto::~CBoolAndTwoEnumListAuto()
{
    m_pEnum2->Unregister(this);
    m_pEnum1->Unregister(this);
    m_pBool->Unregister(this);
}

void CBoolAndTwoEnumListAuto::Calculate(uint8_t group)
{
    // Unlike the variants with a stored comparison value, this bool must be true for the output to
    // be true.
    const bool value = m_pBool->ReadNew(group) && EnumListContains(m_pList1, m_pEnum1->ReadNew(group)) &&
                       EnumListContains(m_pList2, m_pEnum2->ReadNew(group));
    BoolOut(m_pOutput)->WriteCalc(value, group);
}

CEqualAuto::CEqualAuto(CBoolParameter* in, CBoolParameter* out) : CAuto(out), m_pIn(in)
{
    m_pIn->Register(this);
}

CEqualAuto::~CEqualAuto()
{
    m_pIn->Unregister(this);
}

void CEqualAuto::Calculate(uint8_t group)
{
    BoolOut(m_pOutput)->WriteCalc(m_pIn->ReadNew(group), group);
}

CNotAuto::CNotAuto(CBoolParameter* in, CBoolParameter* out) : CAuto(out), m_pIn(in)
{
    m_pIn->Register(this);
}

CNotAuto::~CNotAuto()
{
    m_pIn->Unregister(this);
}

void CNotAuto::Calculate(uint8_t group)
{
    BoolOut(m_pOutput)->WriteCalc(!m_pIn->ReadNew(group), group);
}

COrAuto::COrAuto(CBoolParameter* a, CBoolParameter* b, CBoolParameter* out) : CAuto(out), m_pA(a), m_pB(b)
{
    m_pA->Register(this);
    m_pB->Register(this);
}

COrAuto::~COrAuto()
{
    m_pB->Unregister(this);
    m_pA->Unregister(this);
}

void COrAuto::Calculate(uint8_t group)
{
    // The second input is read only when the first is false; both are registered, so either can
    // still trigger a new calculation.
    BoolOut(m_pOutput)->WriteCalc(m_pA->ReadNew(group) || m_pB->ReadNew(group), group);
}

COr3Auto::COr3Auto(CBoolParameter* a, CBoolParameter* b, CBoolParameter* x, CBoolParameter* out)
    : CAuto(out), m_pA(a), m_pB(b), m_pX(x)
{
    m_pA->Register(this);
    m_pB->Register(this);
    m_pX->Register(this);
}

COr3Auto::~COr3Auto()
{
    m_pX->Unregister(this);
    m_pB->Unregister(this);
    m_pA->Unregister(this);
}

void COr3Auto::Calculate(uint8_t group)
{
    BoolOut(m_pOutput)->WriteCalc(m_pA->ReadNew(group) || m_pB->ReadNew(group) || m_pX->ReadNew(group), group);
}

COrListAuto::COrListAuto(CBoolParameter* const* members, CBoolParameter* out) : CAuto(out)
{
    // Stops at the first null entry, so the array must end with one. A null array gives no members
    // and an output that is false whenever calculated.
    for (; members != nullptr && *members != nullptr; ++members)
        m_members.push_back(*members);
    for (CBoolParameter* member : m_members)
        member->Register(this);
}

COrListAuto::~COrListAuto()
{
    for (CBoolParameter* member : m_members)
        member->Unregister(this);
}

void COrListAuto::Calculate(uint8_t group)
{
    // Starting from false makes an empty list yield false. Once one member is true, the remaining
    // ones are not read.
    bool value = false;
    for (CBoolParameter* member : m_members)
        value = value || member->ReadNew(group);
    BoolOut(m_pOutput)->WriteCalc(value, group);
}

CAndAuto::CAndAuto(CBoolParameter* a, CBoolParameter* b, CBoolParameter* out, bool valueA, bool valueB)
    : CAuto(out), m_pA(a), m_pB(b), m_bValueA(valueA), m_bValueB(valueB)
{
    m_pA->Register(this);
    m_pB->Register(this);
}

CAndAuto::~CAndAuto()
{
    m_pB->Unregister(this);
    m_pA->Unregister(this);
}

void CAndAuto::Calculate(uint8_t group)
{
    // Each input is matched with its wanted value, so negated terms need no extra CNotAuto: valueA
    // true and valueB false compute "a and not b".
    BoolOut(m_pOutput)->WriteCalc(m_pA->ReadNew(group) == m_bValueA && m_pB->ReadNew(group) == m_bValueB, group);
}

CAnd3Auto::CAnd3Auto(CBoolParameter* a, CBoolParameter* b, CBoolParameter* x, CBoolParameter* out, bool valueA,
                     bool valueB, bool valueX)
    : CAuto(out), m_pA(a), m_pB(b), m_pX(x), m_bValueA(valueA), m_bValueB(valueB), m_bValueX(valueX)
{
    m_pA->Register(this);
    m_pB->Register(this);
    m_pX->Register(this);
}

CAnd3Auto::~CAnd3Auto()
{
    m_pX->Unregister(this);
    m_pB->Unregister(this);
    m_pA->Unregister(this);
}

void CAnd3Auto::Calculate(uint8_t group)
{
    // For wanted values true, true, false, the inputs true, true, false give true, and a change in
    // any one of them gives false.
    const bool value =
        m_pA->ReadNew(group) == m_bValueA && m_pB->ReadNew(group) == m_bValueB && m_pX->ReadNew(group) == m_bValueX;
    BoolOut(m_pOutput)->WriteCalc(value, group);
}

CAnd4Auto::CAnd4Auto(CBoolParameter* a, CBoolParameter* b, CBoolParameter* x, CBoolParameter* y, CBoolParameter* out,
                     bool valueA, bool valueB, bool valueX, bool valueY)
    : CAuto(out), m_pA(a), m_pB(b), m_pX(x), m_pY(y), m_bValueA(valueA), m_bValueB(valueB), m_bValueX(valueX),
      m_bValueY(valueY)
{
    m_pA->Register(this);
    m_pB->Register(this);
    m_pX->Register(this);
    m_pY->Register(this);
}

CAnd4Auto::~CAnd4Auto()
{
    m_pY->Unregister(this);
    m_pX->Unregister(this);
    m_pB->Unregister(this);
    m_pA->Unregister(this);
}

void CAnd4Auto::Calculate(uint8_t group)
{
    // Same matching as the two- and three-input forms, stopping at the first input that differs
    // from its wanted value.
    const bool value = m_pA->ReadNew(group) == m_bValueA && m_pB->ReadNew(group) == m_bValueB &&
                       m_pX->ReadNew(group) == m_bValueX && m_pY->ReadNew(group) == m_bValueY;
    BoolOut(m_pOutput)->WriteCalc(value, group);
}

COrGroupAuto::COrGroupAuto(CBoolParameter* out) : CAuto(out) {}

COrGroupAuto::~COrGroupAuto()
{
    // Members still present are released here, so blocks need not call Remove before the group is
    // deleted, provided their parameters still exist.
    for (CBoolParameter* member : m_members)
        member->Unregister(this);
}

void COrGroupAuto::Calculate(uint8_t group)
{
    // A group without members calculates to false.
    bool value = false;
    for (CBoolParameter* member : m_members)
        value = value || member->ReadNew(group);
    BoolOut(m_pOutput)->WriteCalc(value, group);
}

void COrGroupAuto::Add(CBoolParameter* member)
{
    // Duplicates are not filtered: a member added twice is listed twice, which leaves the result
    // of the or unchanged.
    member->Register(this);
    m_members.push_back(member);
}

void COrGroupAuto::Remove(CBoolParameter* member)
{
    // Every occurrence leaves the list, so no entry remains that would still need the registration
    // dropped next.
    EraseAll(m_members, member);
    member->Unregister(this);
}

CEnumGroupAuto::CEnumGroupAuto(CEnumParameter* out, int32_t defaultValue) : CAuto(out), m_nDefault(defaultValue) {}

CEnumGroupAuto::~CEnumGroupAuto()
{
    // A parameter shared by several pairs is unregistered once per pair; the first call already
    // drops all of this auto's registrations on it.
    for (const auto& pair : m_pairs) {
        pair.first->Unregister(this);
        pair.second->Unregister(this);
    }
}

void CEnumGroupAuto::Calculate(uint8_t group)
{
    // Order decides between several true selectors. With default 4 and pairs (false, 7), (true,
    // 9), (true, 2), the loop stops at the second pair and writes 9; with no true selector it
    // writes 4.
    int32_t value = m_nDefault;
    for (const auto& pair : m_pairs) {
        if (pair.first->ReadNew(group)) {
            value = pair.second->ReadNew(group);
            break;
        }
    }
    static_cast<CEnumParameter*>(m_pOutput)->WriteCalc(value, group);
}

void CEnumGroupAuto::Add(CBoolParameter* select, CEnumParameter* value)
{
    // The value parameter is registered as well as the selector, so the output follows a new value
    // while its pair is selected.
    select->Register(this);
    value->Register(this);
    m_pairs.emplace_back(select, value);
}

// Looks on both sides of the remaining pairs, comparing parameters by address and not by value.
bool CEnumGroupAuto::Uses(const CParameter* param) const
{
    for (const auto& pair : m_pairs)
        if (pair.first == param || pair.second == param)
            return true;
    return false;
}

void CEnumGroupAuto::Remove(CBoolParameter* select, CEnumParameter* value)
{
    const auto pair = std::make_pair(select, value);
    // The pairs must be erased before Uses is asked; otherwise the removed pair would count as a
    // holder and its parameters would stay registered.
    EraseAll(m_pairs, pair);
    // Unregistering drops every registration of this auto on the parameter, so a
    // parameter that another pair still holds stays registered.
    if (!Uses(select))
        select->Unregister(this);
    // Checked separately from the selector: after removing (s1, v) while (s2, v) remains, s1 is
    // unregistered but v is kept.
    if (!Uses(value))
        value->Unregister(this);
}

CResetOnChangeAuto::CResetOnChangeAuto(CParameter* watched, CBoolParameter* out) : CAuto(out), m_pWatched(watched)
{
    m_pWatched->Register(this);
}

CResetOnChangeAuto::~CResetOnChangeAuto()
{
    m_pWatched->Unregister(this);
}

void CResetOnChangeAuto::Calculate(uint8_t group)
{
    // The watched parameter's value is never read; being called is the whole trigger, so the
    // result is false whatever the new value is.
    BoolOut(m_pOutput)->WriteCalc(false, group);
}
