#pragma once
// The delay page's tests: the framework's test frame on the kit's memory
// screen with the manual clock, the engine objects the page reads as
// objects of the test's own planted into both ports' slots, status events
// whose firings a queue records, and the close-popup messages the frame got.

#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "kit/testing.h"
#include "module-ui/widgets/tests/support/PageFrame.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDialog;
class CWnd;

namespace rtdtest {

using pagetest::CRecordingQueue;
using pagetest::CVoteWatch;

// The objects of one port.
struct SRtdObjects {
    explicit SRtdObjects(CParamManager* m, CResultManager* r, CStatusEventQueue* q);

    CBoolParameter measure, calMeasure, repeat, rx64k2m, rx64k1m5, rx56k1m5, optical;
    CLaserBoolParameter laser;
    CFloatParameter bitRate;
    CUint32Parameter calConst;
    CFloatResult time, maxTime, minTime, aveTime;
    CEnumResult state, calState;
    CUint32Result calTime;
    CBoolStatusEvent start, stop, calStart, calStop;
};

class CRtdBoard {
public:
    CRtdBoard();
    ~CRtdBoard();
    CRtdBoard(const CRtdBoard&) = delete;
    CRtdBoard& operator=(const CRtdBoard&) = delete;

    SRtdObjects& operator[](int port) { return *m_ports[port]; }
    // The firings since the last call.
    std::vector<CStatusEvent*> Fired();

private:
    template <class T>
    void plant(T** slots, int port, T* object);

    CParamManager m_managers[2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    CResultManager m_results;
    CRecordingQueue m_queue;
    std::unique_ptr<SRtdObjects> m_ports[2];
    std::vector<std::function<void()>> m_restore;
};

// Committed on group 0, as a finished transaction leaves it.
void Set(CBoolParameter& p, bool value);
void Set(CFloatParameter& p, float value);
// Written and validated (or invalidated) on group 0.
void Put(CEnumResult& r, int32_t value, bool valid = true);
void Put(CFloatResult& r, float value);

using pagetest::SClose;

class RtdPages : public pagetest::ClockedPages {
protected:
    void SetUp() override;
    void ReleaseObjects() override;

    void Open(CWnd* page, int id) { ClockedPages::Open(page, id, 600); }
    // The ids of the window's visible children among `ids`.
    static std::vector<int> Visible(CWnd* parent, const std::vector<int>& ids);

    std::unique_ptr<CRtdBoard> m_board;
};

}  // namespace rtdtest
