// The widget library's tests: the framework's test frame on a running kit,
// recording the commands that reach it, and a parameter manager of the
// test's own without hardware.
#pragma once

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Trigger.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "kit/testing.h"
#include "module-ui/widgets/CGuiComboParameter.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/CGuiTabSheet.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace widgetstest {

// A MSG_COMMAND as the frame's onCommand saw it.
struct SCommand {
    unsigned int id, code;
    bool operator==(const SCommand& o) const { return id == o.id && code == o.code; }
};
void PrintTo(const SCommand& c, std::ostream* os);

// The test frame, recording every command.
class CRecordingFrame : public fwtest::CTestFrame {
public:
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    std::vector<SCommand> commands;
};

// A frame open over the kit's screen; pump() dispatches the posted messages.
class FrameFixture : public fwtest::FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void pump() { kit_test_pump(); }
    // The commands dispatched since the last call.
    std::vector<SCommand> taken();

    qvfb::test::CTempDir m_dir;
    CRecordingFrame* m_frame = nullptr;
};

// The frame with one page (window 41101 unless a fixture names another)
// that the widgets under test go on.
class PageFixture : public FrameFixture {
protected:
    explicit PageFixture(const char* name = "page", int id = 41101) : m_pPageName(name), m_nPageId(id) {}
    void SetUp() override;
    void TearDown() override;
    // Gives the widget its window as slot `index` of a grid would (30
    // pixels a slot, id 4000 + index), then dispatches and drops the commands.
    void Show(CGuiObject* w, int index = 2, int width = 300);

    fwtest::CTestMain* m_page = nullptr;

private:
    const char* m_pPageName;
    int m_nPageId;
};

// The entry ids of a combo box in list order, and the one it shows.
std::vector<int> ComboIds(CComboBox* combo);
int ComboCurrent(CComboBox* combo);
// The ids a drop-down widget offers, in list order.
std::vector<int> OfferedIds(const CGuiComboParameter& w);
std::string Caption(CWnd* w);

// Paints of one window while `step` runs.
template <class TStep>
int paintsDuring(CWnd* w, TStep step)
{
    kit_test_pump();
    kit_test_trace_start();
    step();
    kit_test_pump();
    KIT_TRACE_ENTRY entry;
    int paints = 0;
    for (int i = 0; kit_test_trace_get(i, &entry); ++i)
        if (entry.message == MSG_PAINT && entry.hwnd == w->getHwnd())
            ++paints;
    kit_test_trace_stop();
    return paints;
}

// A widget that counts its paints.
template <class TWidget>
class CCountingPaints : public TWidget {
public:
    using TWidget::TWidget;
    int onPaint(CDC* dc) override
    {
        ++paints;
        return TWidget::onPaint(dc);
    }
    int paints = 0;
};

// A trigger whose state changes and test starts the test makes.
class CManualTrigger : public CTrigger {
public:
    CManualTrigger() : CTrigger(nullptr) {}
    void Trigger() override {}
    bool Execute() override { return true; }
    void change(eTriggerState state)
    {
        std::lock_guard<COSMutex> hold(m_mutex);
        NotifyStatusClients(state);
    }
    // The clients' Start, as at a measurement start.
    void begin()
    {
        std::lock_guard<COSMutex> hold(m_mutex);
        BeginTest(nullptr, nullptr);
    }
};

// A widget of a given height whose validity the test sets; counts refreshes.
class CFakeWidget : public CGuiObject {
public:
    explicit CFakeWidget(int height = 27, bool valid = true, bool focus = true)
        : CGuiObject("w"), valid(valid), focus(focus)
    {
        setHeight(height);
    }
    bool IsValid() override { return valid; }
    bool CanFocus() override { return focus; }
    void updateData() override { ++updates; }
    void updateResult() override { ++results; }
    void onPrint() override { std::printf("w%d", getHeight()); }

    bool valid, focus;
    int updates = 0, results = 0;
};

// A sheet that counts refreshes and its windows; says busy when told.
class CFakeSheet : public CGuiTabSheet {
public:
    explicit CFakeSheet(const char* title = "sheet", int* deleted = nullptr) : CGuiTabSheet(title), m_pDeleted(deleted)
    {
    }
    ~CFakeSheet() override
    {
        if (getHwnd() != HWND_INVALID)
            destroyWindow(0);
        if (m_pDeleted)
            ++*m_pDeleted;
    }
    bool CanFocus() override { return false; }
    void updateData() override { ++updates; }
    void onPrint() override { std::printf("[%s]", getName()); }
    bool isBusy() override { return busy; }
    int updates = 0;
    bool busy = false;

private:
    int* m_pDeleted;
};

// Where a window is in its parent's client area; empty without a window.
inline RECT windowPlace(CWnd* w)
{
    RECT rc{0, 0, 0, 0};
    w->getWindowRect(&rc);
    return rc;
}

// One write transaction of one value on group 0; false when the vote refused it.
template <typename TParameter, typename TValue>
bool Commit(TParameter* parameter, TValue value)
{
    CParamManager* manager = parameter->getManager();
    manager->StartWrite(0);
    parameter->Write(value, 0);
    if (!manager->Vote(0)) {
        manager->Recover(0);
        return false;
    }
    manager->Execute(0);
    return true;
}

}  // namespace widgetstest
