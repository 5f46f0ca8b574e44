// The summary tab's tests: port 0's slots of engine arrays taken over by
// parameters and results of the test's own, with a manager of its own.
#pragma once

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"

#include <functional>
#include <vector>

namespace summarytest {

// Port 0's slot of an array holds a parameter of the test's own until the
// end of the test.
class CSlots {
public:
    ~CSlots()
    {
        for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
            (*it)();
    }
    template <class T, class... Args>
    T* Own(T** array, Args... args)
    {
        return Put(array, new T(&manager, args...));
    }
    // A result without a manager.
    template <class T>
    T* OwnResult(T** array)
    {
        return Put(array, new T(nullptr, "T", false));
    }
    template <class T>
    T* Put(T** array, T* p)
    {
        T* before = array[0];
        array[0] = p;
        m_restore.emplace_back([array, before, p] {
            array[0] = before;
            delete p;
        });
        return p;
    }
    template <class TParam, class TValue>
    bool Set(TParam* p, TValue value)
    {
        manager.StartWrite(0);
        p->Write(value, 0);
        if (!manager.Vote(0)) {
            manager.Recover(0);
            return false;
        }
        manager.Execute(0);
        return true;
    }

    CErrorLogger logger;
    CParamManager manager{nullptr, &logger};

private:
    std::vector<std::function<void()>> m_restore;
};

}  // namespace summarytest
