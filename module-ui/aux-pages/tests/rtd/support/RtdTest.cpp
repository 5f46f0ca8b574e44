/*
 * Builds a set of parameters, results and status events for each port and swaps them into the
 * engine's global pointer tables while a board lives. The page finds its objects through those
 * tables, so the board must be made before the page and outlive it. Tests change the objects with
 * Set and Put and read what the page fired with Fired(). The RtdPages fixture makes a new board
 * for each test.
 */
#include "module-ui/aux-pages/tests/rtd/support/RtdTest.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/rtd/RtdRxParams.h"
#include "engine/blocks/rtd/RtdRxResults.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CDialog.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/aux-pages/BrennUiScheme.h"

#include <gtest/gtest.h>

#include <ostream>

namespace rtdtest {

// Members are built in the order the struct declares them, so optical exists before laser, and the
// flags before the events that take their addresses.
SRtdObjects::SRtdObjects(CParamManager* m, CResultManager* r, CStatusEventQueue* q)
    : measure(m, nullptr, nullptr, false), calMeasure(m, nullptr, nullptr, false), repeat(m, nullptr, nullptr, false),
      rx64k2m(m, nullptr, nullptr, false), rx64k1m5(m, nullptr, nullptr, false), rx56k1m5(m, nullptr, nullptr, false),
      optical(m, nullptr, nullptr, false), laser(m, nullptr, &optical),
      bitRate(m, nullptr, nullptr, 2048000.0f, 3.4e38f, -3.4e38f), calConst(m, nullptr, nullptr, 17, 0xFFFFFFFFu, 0),
      time(r, nullptr, false), maxTime(r, nullptr, false), minTime(r, nullptr, false), aveTime(r, nullptr, false),
      state(r, nullptr, nullptr, false), calState(r, nullptr, nullptr, false), calTime(r, nullptr, false),
      start(q, 0, &measure, true, 0), stop(q, 0, &measure, false, 0), calStart(q, 0, &calMeasure, true, 0),
      calStop(q, 0, &calMeasure, false, 0)
{
}

// T is deduced from both the table and the object, so the object's type must match the table's
// exactly; a derived class does not compile.
template <class T>
void CRtdBoard::plant(T** slots, int port, T* object)
{
    T* saved = slots[port];
    slots[port] = object;
    m_restore.push_back([slots, port, saved] { slots[port] = saved; });
}

CRtdBoard::CRtdBoard()
{
    for (int p : {0, 1}) {
        // Each port has its own parameter manager, but both share the result manager and the
        // queue, so Fired() mixes the ports' events and a test tells them apart by address.
        m_ports[p] = std::make_unique<SRtdObjects>(&m_managers[p], &m_results, &m_queue);
        SRtdObjects& o = *m_ports[p];
        plant(ppParameterManager, p, &m_managers[p]);
        plant(ppRtdParamMeasure, p, &o.measure);
        plant(ppRtdCalParamMeasure, p, &o.calMeasure);
        plant(ppParamRtdRepeat, p, &o.repeat);
        plant(ppParamRxContains64k2m, p, &o.rx64k2m);
        plant(ppParamRxContains64k1m5, p, &o.rx64k1m5);
        plant(ppParamRxContains56k1m5, p, &o.rx56k1m5);
        plant(ppParamTxOptical, p, &o.optical);
        plant(ppParamTxSdhLaser, p, &o.laser);
        plant(ppParamRxBitRate, p, &o.bitRate);
        plant(ppParamRtdCalConst, p, &o.calConst);
        plant(ppResultRtdTime, p, &o.time);
        plant(ppResultRtdMaxTime, p, &o.maxTime);
        plant(ppResultRtdMinTime, p, &o.minTime);
        plant(ppResultRtdAveTime, p, &o.aveTime);
        plant(ppResultRtdState, p, &o.state);
        plant(ppResultRtdCalState, p, &o.calState);
        plant(ppResultRtdCalTime, p, &o.calTime);
        plant(ppRtdStatusTrigStart, p, &o.start);
        plant(ppRtdStatusTrigStop, p, &o.stop);
        plant(ppRtdCalStatusTrigStart, p, &o.calStart);
        plant(ppRtdCalStatusTrigStop, p, &o.calStop);
    }
}

CRtdBoard::~CRtdBoard()
{
    // This runs before the members are destroyed, so no table is left pointing at a dead object.
    for (auto at = m_restore.rbegin(); at != m_restore.rend(); ++at)
        (*at)();
}

std::vector<CStatusEvent*> CRtdBoard::Fired()
{
    std::vector<CStatusEvent*> out;
    // The swap empties the queue, so a second call in a row returns nothing.
    out.swap(m_queue.fired);
    return out;
}

void Set(CBoolParameter& p, bool value)
{
    p.Write(value, 0);
    p.Commit(0);
}

void Set(CFloatParameter& p, float value)
{
    p.Write(value, 0);
    p.Commit(0);
}

void Put(CEnumResult& r, int32_t value, bool valid)
{
    // The value is written even when it is then marked invalid.
    r.Write(value, 0);
    if (valid)
        r.Validate(0);
    else
        r.Invalidate(0);
}

void Put(CFloatResult& r, float value)
{
    r.Write(value, 0);
    r.Validate(0);
}

void RtdPages::SetUp()
{
    ClockedPages::SetUp();
    // The module shell's tool-button size and images.
    g_stUIScheme.toolBoxButtonWidth = 120;
    g_stUIScheme.toolBoxButtonHeight = 40;
    InitBrennProfiles();
    m_board = std::make_unique<CRtdBoard>();
}

void RtdPages::ReleaseObjects()
{
    m_board.reset();
}

std::vector<int> RtdPages::Visible(CWnd* parent, const std::vector<int>& ids)
{
    std::vector<int> out;
    // An id without a child is left out just like a hidden one.
    for (int id : ids)
        if (CWnd* w = parent->getChild(id))
            if (w->isWindowVisible(0))
                out.push_back(id);
    return out;
}

}  // namespace rtdtest
