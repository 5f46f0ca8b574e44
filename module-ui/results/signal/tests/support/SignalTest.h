#pragma once
// The signal sheets' tests. CPortObjects puts engine objects of the test's
// own (a parameter manager without rules and a result manager) into the
// slots of the per-instance arrays the sheets read, and puts the engine's
// back afterwards. SignalFixture runs the framework's test frame on the
// kit's memory screen with the manual clock: tick() is one sheet refresh.

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CGuiObjectGrid;

namespace signaltest {

class CPortObjects {
public:
    CPortObjects() = default;
    ~CPortObjects();
    CPortObjects(const CPortObjects&) = delete;
    CPortObjects& operator=(const CPortObjects&) = delete;

    // A new object in slot `port` of the array, the slot's object kept.
    template <class T, class... TArgs>
    T* place(T** array, int port, TArgs&&... args)
    {
        T* object = new T(std::forward<TArgs>(args)...);
        T* before = array[port];
        array[port] = object;
        m_restore.emplace_back([array, port, before, object] {
            array[port] = before;
            delete object;
        });
        return object;
    }
    CBoolParameter* flag(CBoolParameter** array, bool value, int port = 0);
    CEnumParameter* choice(CEnumParameter** array, int32_t count, int32_t value, int port = 0);
    // Results, valid with the value given.
    CFloatResult* number(CFloatResult** array, float value, int port = 0);
    CUint32Result* count32(CUint32Result** array, uint32_t value, int port = 0);
    CUint64Result* count64(CUint64Result** array, uint64_t value, int port = 0);
    CUint16Result* count16(CUint16Result** array, uint16_t value, int port = 0);
    CEnumResult* state(CEnumResult** array, int32_t value, int port = 0);
    CUint8ArrayResult* bytes(CUint8ArrayResult** array, const std::vector<uint8_t>& value, int port = 0);

    // One committed write of the test's own parameter.
    bool set(CBoolParameter* p, bool value);
    bool set(CEnumParameter* p, int32_t value);

private:
    CErrorLogger m_logger;
    CParamManager m_params{nullptr, &m_logger};
    CResultManager m_results;
    std::vector<std::function<void()>> m_restore;
};

class SignalFixture : public widgetstest::FrameFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    // Creates the sheet's window in the frame (id 61) and paints it.
    void show(CWnd* sheet, int width = 400, int height = 240);
    // One period of the sheets' timer (50 kit ticks), dispatched.
    void tick();
    // Paints of `w` over `ticks` periods.
    int paintsOver(CWnd* w, int ticks);

    CPortObjects m_port;
};

// The slots of a grid whose widgets have a window, in order.
std::vector<int> Shown(CGuiObjectGrid* grid, int count);

}  // namespace signaltest
