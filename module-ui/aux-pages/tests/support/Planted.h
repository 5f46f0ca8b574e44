// Engine objects a test puts into a port's slot for its lifetime: a bool or
// enumeration parameter, a current or history result; the slot's object is
// put back after.
#pragma once

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"

namespace auxtest {

template <class T>
class CPlantedSlot {
public:
    CPlantedSlot(T** slots, int index, T* object) : m_pSlot(&slots[index]), m_pSaved(slots[index])
    {
        *m_pSlot = object;
    }
    ~CPlantedSlot() { *m_pSlot = m_pSaved; }
    CPlantedSlot(const CPlantedSlot&) = delete;
    CPlantedSlot& operator=(const CPlantedSlot&) = delete;

private:
    T** m_pSlot;
    T* m_pSaved;
};

class CPlantedBool {
public:
    CPlantedBool(CBoolParameter** slots, int index, bool value)
        : m_param(&m_manager, "PLANTED", nullptr, value), m_slot(slots, index, &m_param)
    {
    }
    void Set(bool value)
    {
        m_param.Write(value, 0);
        m_param.Commit(0);
    }

private:
    CParamManager m_manager{nullptr, nullptr};
    CBoolParameter m_param;
    CPlantedSlot<CBoolParameter> m_slot;
};

class CPlantedEnum {
public:
    CPlantedEnum(CEnumParameter** slots, int index, int32_t count, int32_t value)
        : m_param(&m_manager, count, "PLANTED", nullptr, nullptr, value), m_slot(slots, index, &m_param)
    {
    }
    void Set(int32_t value)
    {
        m_param.Write(value, 0);
        m_param.Commit(0);
    }

private:
    CParamManager m_manager{nullptr, nullptr};
    CEnumParameter m_param;
    CPlantedSlot<CEnumParameter> m_slot;
};

// A result's state as an LED table reads it: -1 not valid, else its value;
// suppressed on request.
inline void plant(CBoolResult* r, int value, bool suppressed = false)
{
    if (value < 0)
        r->Invalidate(0);
    else
        r->Write(value != 0, 0);
    r->WriteSuppressed(suppressed, 0);
}

}  // namespace auxtest
