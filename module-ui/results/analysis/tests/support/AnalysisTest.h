#pragma once
// The analysis and graph tabs' tests: engine objects of the test's own put
// into port 0's slots of the per-instance arrays while they live (the slots
// come back as they were), an event store fed through an engine log, and
// the framework's test frame on the kit's memory screen with the manual
// clock.

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/Result.h"
#include "engine/measure/Trigger.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "kit/testing.h"
#include "module-ui/widgets/BrennEventStores.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CTabSheetPageCtrl.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace analysistest {

constexpr int kPort = 0;

// Booleans of the test's own manager in port 0's slots of the arrays given,
// all false at first; the slots of any other array stay as they are.
class CFlags {
public:
    explicit CFlags(std::initializer_list<CBoolParameter**> arrays, int port = kPort);
    ~CFlags();
    CFlags(const CFlags&) = delete;
    CFlags& operator=(const CFlags&) = delete;

    // Commits the value; false for an array the flags do not hold.
    bool Set(CBoolParameter** array, bool value);
    void SetAll(bool value);

private:
    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    std::vector<std::pair<CBoolParameter**, CBoolParameter*>> m_flags;
    std::vector<CBoolParameter*> m_before;
    int m_nPort;
};

// A result of the test's own in port 0's slot of an array while it lives.
template <class TResult>
class CSlot {
public:
    template <class... TArgs>
    CSlot(TResult** array, TArgs... args) : m_array(array), m_before(array[kPort]), m_result(nullptr, args...)
    {
        array[kPort] = &m_result;
    }
    ~CSlot() { m_array[kPort] = m_before; }
    CSlot(const CSlot&) = delete;
    CSlot& operator=(const CSlot&) = delete;
    TResult* operator->() { return &m_result; }
    TResult* get() { return &m_result; }

private:
    TResult** m_array;
    TResult* m_before;
    TResult m_result;
};

// The indexes a page control's entries offer now (non-null and valid).
std::vector<int> Offered(const std::function<CTabSheetPageCtrl::CPageParameter*(int)>& page, int count);
// The selector's size; -1 without a selector.
int SelectorCount(CTabSheetPageCtrl* pages);

// A trigger whose measurement start the test makes.
class CManualTrigger : public CTrigger {
public:
    CManualTrigger() : CTrigger(nullptr) {}
    void Trigger() override {}
    bool Execute() override { return true; }
    void begin();
};

// The test frame with port 0's engine-event store, as the module frame has it.
class CStoresFrame : public fwtest::CTestFrame, public IBrennEventStores {
public:
    explicit CStoresFrame(CEventStore* store) : m_pStore(store) {}
    void updateEventStores(int) override {}
    CEventStore* getEventStore(int port) const override { return port == kPort ? m_pStore : nullptr; }

private:
    CEventStore* m_pStore;
};

class AnalysisFrame : public fwtest::FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void pump() { kit_test_pump(); }
    // One period of the sheets' timer on the manual clock.
    void tick();
    // A measurement start: the store emptied.
    void begin();
    // Events through the engine log into the store.
    void add(std::initializer_list<CEvent*> events);

    CManualTrigger m_trigger;
    CEventLog m_log;
    CEventStore m_store{5000, &m_trigger, &m_log};
    qvfb::test::CTempDir m_dir;
    fwtest::CTestFrame* m_frame = nullptr;
};

}  // namespace analysistest
