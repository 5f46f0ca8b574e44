// Engine objects of a test's own in port 0's slots: each slot gets its own
// object back when the holder ends.
#pragma once

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace reporttest {

// Lends objects to global slot arrays for the length of a test. Each replacement records a closure
// that puts the former pointer back, and objects handed to put are owned here too. The destructor
// runs the closures before the members are destroyed, so no slot still points at an owned object
// when that is deleted. The closures refer to the arrays themselves, which must therefore outlive
// the holder.
class CSlotObjects {
public:
    CSlotObjects() = default;
    CSlotObjects(const CSlotObjects&) = delete;
    CSlotObjects& operator=(const CSlotObjects&) = delete;
    ~CSlotObjects()
    {
        // Newest first, for slots replaced twice: with A and then B put over O, the undo restores
        // A, then O. The other order would end with A, which is about to be deleted.
        for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
            (*it)();
    }

    // Puts object (owned from now on) into the slot.
    template <typename T, size_t N>
    T* put(T* (&array)[N], T* object)
    {
        // The deleter remembers T, so one list can own objects of unrelated types and still delete
        // each as its own type.
        m_owned.push_back(std::shared_ptr<void>(object, [](void* p) { delete static_cast<T*>(p); }));
        T* before = array[0];
        array[0] = object;
        m_restore.push_back([&array, before] { array[0] = before; });
        return object;
    }
    // An empty slot for the holder's lifetime.
    template <typename T, size_t N>
    void clear(T* (&array)[N])
    {
        // Nothing is owned here: the former object is only set aside and comes back with the other
        // restores.
        T* before = array[0];
        array[0] = nullptr;
        m_restore.push_back([&array, before] { array[0] = before; });
    }

    template <size_t N>
    CBoolParameter* flag(CBoolParameter* (&array)[N], bool on)
    {
        return put(array, new CBoolParameter(&m_manager, nullptr, nullptr, on));
    }
    template <size_t N>
    CEnumParameter* choice(CEnumParameter* (&array)[N], int32_t value, int32_t count = 16)
    {
        return put(array, new CEnumParameter(&m_manager, count, nullptr, nullptr, nullptr, value));
    }
    template <size_t N>
    CFloatParameter* number(CFloatParameter* (&array)[N], float value)
    {
        return put(array, new CFloatParameter(&m_manager, nullptr, nullptr, value, 3.4e38f, -3.4e38f));
    }
    template <size_t N>
    CFloatResult* result(CFloatResult* (&array)[N], float value)
    {
        CFloatResult* r = put(array, new CFloatResult(nullptr, "T", false));
        r->Write(value, 0);
        return r;
    }
    template <size_t N>
    CFloatResult* invalid(CFloatResult* (&array)[N])
    {
        // Built just as in result(), but with no Write, which is the whole difference between the
        // two.
        return put(array, new CFloatResult(nullptr, "T", false));
    }
    template <size_t N>
    CEnumResult* state(CEnumResult* (&array)[N], int32_t value)
    {
        CEnumResult* r = put(array, new CEnumResult(nullptr, "T", nullptr, false));
        r->Write(value, 0);
        return r;
    }
    template <size_t N>
    CUint32Result* count(CUint32Result* (&array)[N], uint32_t value)
    {
        CUint32Result* r = put(array, new CUint32Result(nullptr, "T", false));
        r->Write(value, 0);
        return r;
    }
    // Valid once a value is written.
    template <size_t N>
    CFloatArrayResult* values(CFloatArrayResult* (&array)[N], const std::vector<float>& v, uint32_t size = 0)
    {
        // A size of 0 takes the vector's length. A larger one leaves the tail unwritten: two
        // values with size 5 make five entries, of which 0 and 1 are written.
        CFloatArrayResult* r = put(array, new CFloatArrayResult(nullptr, "T", size ? size : uint32_t(v.size()), false));
        for (size_t i = 0; i < v.size(); ++i)
            r->Write(uint32_t(i), v[i], 0);
        return r;
    }

private:
    // The order of these members matters: destruction runs from the last to the first, so the
    // owned parameters go while the manager they were built on, and the logger it points to, still
    // exist.
    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    std::vector<std::function<void()>> m_restore;
    std::vector<std::shared_ptr<void>> m_owned;
};

}  // namespace reporttest
