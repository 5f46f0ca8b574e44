#pragma once
// The trace and TCM pages' headless cases: the frame of OtnTest.h over the
// test's own objects, with helpers that select a tab as a tap does and read
// tab titles, printed widgets and the commands posted to the frame.

#include "module-ui/tools/otn/tests/support/OtnTest.h"
#include "module-ui/tools/otn/tests/support/TraceObjects.h"

#include "engine/core/Executable.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/CTabSheetTabCtrl.h"

#include <memory>
#include <string>
#include <vector>

namespace otntest {

// Counts the executions (one for each executed transaction) of the
// parameters it watches.
class CCountRuns : public CExecutable {
public:
    explicit CCountRuns(std::vector<CParameter*> watched);
    ~CCountRuns() override;
    bool Execute() override
    {
        ++runs;
        return true;
    }
    int runs = 0;

private:
    std::vector<CParameter*> m_watched;
};

class TracePageFrame : public OtnFrame {
protected:
    void SetUp() override;
    void TearDown() override;

    // Selects tab `slot` of the control as a tap on it does; its sheet.
    static CGuiTabSheet* Select(CTabSheetTabCtrl& tabs, CTabSheetTabCtrl::CTabParameter* entry);
    // The titles on the control's strip, in order.
    static std::vector<std::string> Titles(CTabControl& tabs);
    static std::string Printed(CGuiObject* w);
    // The commands (0x2001) posted to the frame while `step` runs.
    int RefreshesDuring(const std::function<void()>& step);

    COtnObjects m_objects;
    std::unique_ptr<CTraceObjects> m_trace;
};

}  // namespace otntest
