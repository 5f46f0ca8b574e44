#pragma once
// The skyline's tests. CSkyObjects puts engine objects of the test's own
// (booleans without rules or autos, results) into the slots of every array
// the skyline's table names, and the port's "SONET" flag, for the ports
// given; the slots come back empty afterwards. SColumnOnPage is a built
// column as the cases read it.

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "module-ui/results/skyline/CSDHSkyline.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace skylinetest {

class CSkyObjects {
public:
    explicit CSkyObjects(std::initializer_list<int> ports = {0});
    ~CSkyObjects();
    CSkyObjects(const CSkyObjects&) = delete;
    CSkyObjects& operator=(const CSkyObjects&) = delete;

    // Commits the value; false when the slot holds no flag of ours.
    bool Set(CBoolParameter** array, bool value, int port = 0);
    // Every flag of ours at the port.
    void SetAll(bool value, int port = 0);
    // Every result of ours at the port valid, false and 0, not suppressed.
    void Clear(int port = 0);
    // The slot empty until the objects go (a block that lacks the object).
    template <class T>
    void Empty(T** array, int port = 0)
    {
        T* held = array[port];
        array[port] = nullptr;
        m_restore.emplace_back([array, port, held] { array[port] = held; });
    }

    // ---- what the table's rows install; public for the row macros ----
    void Install(std::nullptr_t, int) {}
    void Install(CBoolParameter** array, int port);
    void Install(CBoolResult** array, int port);
    void Install(CUint32Result** array, int port);
    void Install(CUint64Result** array, int port);

private:
    template <class T, class... TArgs>
    T* put(T** array, int port, TArgs... args);
    const char* name();

    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    CResultManager m_results;
    std::deque<std::string> m_names;  // stable: the results keep the names
    std::vector<std::function<void()>> m_restore;
    std::vector<std::pair<int, CBoolParameter*>> m_flags;
    std::vector<std::pair<int, std::function<void()>>> m_clear;
};

struct SColumnOnPage {
    std::string title;
    bool valid;
    std::vector<std::string> labels;  // the valid bars', top down
    std::vector<CSkylineBox*> bars;   // the same bars
};

// The columns built, in slot order.
std::vector<SColumnOnPage> Columns(const CSDHSkyline& sky);
// The titles of the columns built.
std::vector<std::string> Titles(const CSDHSkyline& sky);

}  // namespace skylinetest
