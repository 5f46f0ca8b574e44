#pragma once
// The signal sheets' tests. CSlotObjects puts parameters of the test's own
// manager (no hardware, no rules) into the second port's slots of the
// engine's arrays, for summaries of values the test sets; the slots come
// back empty afterwards. SignalFrame runs the framework's test frame over
// the whole engine (every built block, on the USB stand-in) with the setup
// page and the signal sheets made as the module's factory makes them.

#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "kit/testing.h"
#include "module-ui/setup/CBrennSetupPage.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace signaltest {

constexpr int kPort = 1;

class CSlotObjects {
public:
    CSlotObjects() = default;
    ~CSlotObjects();
    CSlotObjects(const CSlotObjects&) = delete;
    CSlotObjects& operator=(const CSlotObjects&) = delete;

    // A parameter in slot 1 of the array, current value `v`.
    CEnumParameter* Enum(CEnumParameter** array, int32_t count, int32_t v);
    CBoolParameter* Bool(CBoolParameter** array, bool v);
    // Valid while `valid` reads true (null: always).
    CUint8Parameter* Uint8(CUint8Parameter** array, uint8_t v, CBoolParameter* valid = nullptr)
    {
        return place(array, new CUint8Parameter(&m_manager, nullptr, valid, v, 255, 0));
    }
    CUint8LimitedParameter* Uint8(CUint8LimitedParameter** array, uint8_t v, CBoolParameter* valid = nullptr)
    {
        return place(array, new CUint8LimitedParameter(&m_manager, nullptr, valid, v,
                                                       static_cast<CUint8Parameter*>(nullptr), uint8_t{0}));
    }

    // Valid while `valid` reads true, in entry `index` of the array (the
    // per-instance lists of several objects).
    CEnumParameter* Enum(CEnumParameter** array, int32_t count, int32_t v, CBoolParameter* valid, int index = kPort)
    {
        return place(array, new CEnumParameter(&m_manager, count, nullptr, valid, nullptr, v), index);
    }
    // Entry `index` of the array (the per-instance lists of several objects).
    CUint32Parameter* Uint32(CUint32Parameter** array, uint32_t v, CBoolParameter* valid = nullptr, int index = kPort)
    {
        return place(array, new CUint32Parameter(&m_manager, nullptr, valid, v, 0xFFFFFFFFu, 0), index);
    }
    // A parameter with the given limits.
    CUint8Parameter* Uint8(CUint8Parameter** array, uint8_t v, uint8_t min, uint8_t max, CBoolParameter* valid)
    {
        return place(array, new CUint8Parameter(&m_manager, nullptr, valid, v, max, min));
    }
    CParamManager* manager() { return &m_manager; }
    CErrorLogger* logger() { return &m_logger; }

private:
    template <class T>
    T* place(T** array, T* p, int index = kPort)
    {
        T* before = array[index];
        array[index] = p;
        m_restore.emplace_back([array, before, p, index] {
            array[index] = before;
            delete p;
        });
        return p;
    }

    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    std::vector<std::function<void()>> m_restore;
};

// This module refuses some settings outright (the E4 line, an external
// clock); the guard takes the rule with that message off the parameter while
// it lives, so the sheets' rows for them can be shown.
class CRuleLifted {
public:
    CRuleLifted(CParameter* parameter, const char* message);
    ~CRuleLifted();
    bool found() const { return m_pRule != nullptr; }

private:
    CParameter* m_pParameter;
    CRule* m_pRule = nullptr;
};

// Refuses every change of its parameter while it lives.
class CRefuse : public CRule {
public:
    explicit CRefuse(CParameter* p) : CRule("Refused by the test"), m_p(p) { p->Register(this); }
    ~CRefuse() override { m_p->Unregister(this); }
    bool Vote(uint8_t) override { return false; }

private:
    CParameter* m_p;
};

// The test frame's pages: the setup page and the signal sheets.
class CSignalFrame : public fwtest::CTestFrame {
public:
    CMainPage* allocMainPage(int pageId, void* params) override;
};

class SignalFrame : public fwtest::FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The page on top of port 0's stack.
    CMainPage* Top();
    CBrennSetupPage* SetupPage();
    // Opens a page as the module's factory would, on top of the stack.
    CMainPage* Open(int pageId);
    CDialog* Popup(int id) { return m_frame->getPopupDialog(id); }
    void ClosePopups();
    void Pump() { kit_test_pump(); }
    // Pumps until `done` holds (generous: 60 s).
    bool PumpUntil(const std::function<bool()>& done);
    // One transaction on instance 0: whether it was accepted.
    bool Write(const std::function<void()>& writes);

    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    CSignalFrame* m_frame = nullptr;
};

}  // namespace signaltest
