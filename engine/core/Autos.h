// The generic autos the measurement blocks derive dependent settings with. Each
// reads the pending (new) values of its inputs and writes its output with
// WriteCalc; it registers itself on its inputs in its constructor (or in Add) and
// unregisters in its destructor (or in Remove), so it must be deleted before
// those parameters. Enumeration lists end with -1 and are not copied.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Auto.h"
#include "engine/core/Polarity.h"

class CParameter;
class CBoolParameter;
class CEnumParameter;

// out = e in list.
class CEnumListAuto : public CAuto {
public:
    CEnumListAuto(CEnumParameter* e, const int32_t* list, CBoolParameter* out);
    ~CEnumListAuto() override;
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pEnum;
    const int32_t* m_pList;
};

// out = (b == value) and e in list.
class CBoolAndEnumListAuto : public CAuto {
public:
    CBoolAndEnumListAuto(CBoolParameter* b, CEnumParameter* e, const int32_t* list, CBoolParameter* out, bool value);
    ~CBoolAndEnumListAuto() override;
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pBool;
    CEnumParameter* m_pEnum;
    const int32_t* m_pList;
    bool m_bValue;
};

// out = (b1 == value1) and (b2 == value2) and e in list.
class CBoolAnd2EnumListAuto : public CAuto {
public:
    CBoolAnd2EnumListAuto(CBoolParameter* b1, CBoolParameter* b2, CEnumParameter* e, const int32_t* list,
                          CBoolParameter* out, bool value1, bool value2);
    ~CBoolAnd2EnumListAuto() override;
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pB1;
    CBoolParameter* m_pB2;
    CEnumParameter* m_pEnum;
    const int32_t* m_pList;
    bool m_bValue1;
    bool m_bValue2;
};

// out = e1 in list 1 and e2 in list 2.
class CTwoEnumListAuto : public CAuto {
public:
    CTwoEnumListAuto(CEnumParameter* e1, const int32_t* list1, CEnumParameter* e2, const int32_t* list2,
                     CBoolParameter* out);
    ~CTwoEnumListAuto() override;
    void Calculate(uint8_t group) override;

private:
    CEnumParameter* m_pEnum1;
    const int32_t* m_pList1;
    CEnumParameter* m_pEnum2;
    const int32_t* m_pList2;
};

// out = b and e1 in list 1 and e2 in list 2.
class CBoolAndTwoEnumListAuto : public CAuto {
public:
    CBoolAndTwoEnumListAuto(CBoolParameter* b, CEnumParameter* e1, const int32_t* list1, CEnumParameter* e2,
                            const int32_t* list2, CBoolParameter* out);
    ~CBoolAndTwoEnumListAuto() override;
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pBool;
    CEnumParameter* m_pEnum1;
    const int32_t* m_pList1;
    CEnumParameter* m_pEnum2;
    const int32_t* m_pList2;
};

// out = in.
class CEqualAuto : public CAuto {
public:
    CEqualAuto(CBoolParameter* in, CBoolParameter* out);
    ~CEqualAuto() override;
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pIn;
};

// out = not in.
class CNotAuto : public CAuto {
public:
    CNotAuto(CBoolParameter* in, CBoolParameter* out);
    ~CNotAuto() override;
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pIn;
};

// out = a or b.
class COrAuto : public CAuto {
public:
    COrAuto(CBoolParameter* a, CBoolParameter* b, CBoolParameter* out);
    ~COrAuto() override;
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pA;
    CBoolParameter* m_pB;
};

// out = a or b or x.
class COr3Auto : public CAuto {
public:
    COr3Auto(CBoolParameter* a, CBoolParameter* b, CBoolParameter* x, CBoolParameter* out);
    ~COr3Auto() override;
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pA;
    CBoolParameter* m_pB;
    CBoolParameter* m_pX;
};

// out = any member true. The null-ended array is copied.
class COrListAuto : public CAuto {
public:
    COrListAuto(CBoolParameter* const* members, CBoolParameter* out);
    ~COrListAuto() override;
    void Calculate(uint8_t group) override;

private:
    std::vector<CBoolParameter*> m_members;
};

// out = (a == valueA) and (b == valueB).
class CAndAuto : public CAuto {
public:
    CAndAuto(CBoolParameter* a, CBoolParameter* b, CBoolParameter* out, bool valueA, bool valueB);
    ~CAndAuto() override;
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pA;
    CBoolParameter* m_pB;
    bool m_bValueA;
    bool m_bValueB;
};

class CAnd3Auto : public CAuto {
public:
    CAnd3Auto(CBoolParameter* a, CBoolParameter* b, CBoolParameter* x, CBoolParameter* out, bool valueA, bool valueB,
              bool valueX);
    ~CAnd3Auto() override;
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pA;
    CBoolParameter* m_pB;
    CBoolParameter* m_pX;
    bool m_bValueA;
    bool m_bValueB;
    bool m_bValueX;
};

class CAnd4Auto : public CAuto {
public:
    CAnd4Auto(CBoolParameter* a, CBoolParameter* b, CBoolParameter* x, CBoolParameter* y, CBoolParameter* out,
              bool valueA, bool valueB, bool valueX, bool valueY);
    ~CAnd4Auto() override;
    void Calculate(uint8_t group) override;

private:
    CBoolParameter* m_pA;
    CBoolParameter* m_pB;
    CBoolParameter* m_pX;
    CBoolParameter* m_pY;
    bool m_bValueA;
    bool m_bValueB;
    bool m_bValueX;
    bool m_bValueY;
};

// out = any member true; members are added and removed by the blocks built
// later. Neither Add nor Remove recalculates the output.
class COrGroupAuto : public CAuto {
public:
    explicit COrGroupAuto(CBoolParameter* out);
    ~COrGroupAuto() override;
    void Calculate(uint8_t group) override;

    void Add(CBoolParameter* member);
    // Removes every occurrence of the member.
    void Remove(CBoolParameter* member);

private:
    std::vector<CBoolParameter*> m_members;
};

// out = the enumeration of the first pair, in the order added, whose bool is
// true; the default when none is.
class CEnumGroupAuto : public CAuto {
public:
    CEnumGroupAuto(CEnumParameter* out, int32_t defaultValue);
    ~CEnumGroupAuto() override;
    void Calculate(uint8_t group) override;

    void Add(CBoolParameter* select, CEnumParameter* value);
    // Removes every equal pair.
    void Remove(CBoolParameter* select, CEnumParameter* value);

private:
    bool Uses(const CParameter* param) const;

    int32_t m_nDefault;
    std::vector<std::pair<CBoolParameter*, CEnumParameter*>> m_pairs;
};

// out = false whenever the watched parameter recalculates.
class CResetOnChangeAuto : public CAuto {
public:
    CResetOnChangeAuto(CParameter* watched, CBoolParameter* out);
    ~CResetOnChangeAuto() override;
    void Calculate(uint8_t group) override;

private:
    CParameter* m_pWatched;
};
