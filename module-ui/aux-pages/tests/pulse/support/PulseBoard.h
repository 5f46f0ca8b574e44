#pragma once
// The pulse-mask page's tests: the results and sample arrays of every type
// on both ports, the running flag and its status events as objects of the
// test's own planted into their slots, and where a template point lies.

#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace pulsetest {

constexpr int kWidth = 600, kHeight = 420;

class CRecordingQueue : public CStatusEventQueue {
public:
    void AddEvent(CStatusEvent* event) override { fired.push_back(event); }
    std::vector<CStatusEvent*> fired;
};

// The results of one type on one port.
struct SPulseObjects {
    explicit SPulseObjects(CResultManager* r)
        : level(r, nullptr, false), verdict(r, nullptr, nullptr, false), pos{{r, nullptr, false},
                                                                             {r, nullptr, false},
                                                                             {r, nullptr, false},
                                                                             {r, nullptr, false},
                                                                             {r, nullptr, false}},
          neg{{r, nullptr, false}, {r, nullptr, false}, {r, nullptr, false}, {r, nullptr, false}, {r, nullptr, false}}
    {
    }
    CFloatResult level;
    CEnumResult verdict;
    CFloatResult pos[5];  // width, over, rise, under, fall
    CFloatResult neg[5];
    std::unique_ptr<CFloatArrayResult> posSamples, negSamples;
};

struct SPulseSlots {
    CFloatResult** pos[5];
    CFloatResult** neg[5];
    CFloatResult** level;
    CEnumResult** verdict;
    CFloatArrayResult** posSamples;
    CFloatArrayResult** negSamples;
};

inline const SPulseSlots kSlots[4] = {
    {{ppResult2MPosPulseWidth, ppResult2MPosPulseOver, ppResult2MPosPulseRise, ppResult2MPosPulseUnder,
      ppResult2MPosPulseFall},
     {ppResult2MNegPulseWidth, ppResult2MNegPulseOver, ppResult2MNegPulseRise, ppResult2MNegPulseUnder,
      ppResult2MNegPulseFall},
     ppResult2MLevel,
     ppResult2MPulsePass,
     ppResult2MPosPulse,
     ppResult2MNegPulse},
    {{ppResult34MPosPulseWidth, ppResult34MPosPulseOver, ppResult34MPosPulseRise, ppResult34MPosPulseUnder,
      ppResult34MPosPulseFall},
     {ppResult34MNegPulseWidth, ppResult34MNegPulseOver, ppResult34MNegPulseRise, ppResult34MNegPulseUnder,
      ppResult34MNegPulseFall},
     ppResult34MLevel,
     ppResult34MPulsePass,
     ppResult34MPosPulse,
     ppResult34MNegPulse},
    {{ppResult45MPosPulseWidth, ppResult45MPosPulseOver, ppResult45MPosPulseRise, ppResult45MPosPulseUnder,
      ppResult45MPosPulseFall},
     {ppResult45MNegPulseWidth, ppResult45MNegPulseOver, ppResult45MNegPulseRise, ppResult45MNegPulseUnder,
      ppResult45MNegPulseFall},
     ppResult45MLevel,
     ppResult45MPulsePass,
     ppResult45MPosPulse,
     ppResult45MNegPulse},
    {{ppResult1M5PosPulseWidth, ppResult1M5PosPulseOver, ppResult1M5PosPulseRise, ppResult1M5PosPulseUnder,
      ppResult1M5PosPulseFall},
     {ppResult1M5NegPulseWidth, ppResult1M5NegPulseOver, ppResult1M5NegPulseRise, ppResult1M5NegPulseUnder,
      ppResult1M5NegPulseFall},
     ppResult1M5Level,
     ppResult1M5PulsePass,
     ppResult1M5PosPulse,
     ppResult1M5NegPulse},
};

class CPulseBoard {
public:
    CPulseBoard()
    {
        for (int p : {0, 1}) {
            measure[p] = std::make_unique<CBoolParameter>(&m_managers[p], nullptr, nullptr, false);
            start[p] = std::make_unique<CBoolStatusEvent>(&queue, 0, measure[p].get(), true, 0);
            stop[p] = std::make_unique<CBoolStatusEvent>(&queue, 0, measure[p].get(), false, 0);
            plant(ppPulseParamMeasure, p, measure[p].get());
            plant(ppPulseStatusTrigStart, p, start[p].get());
            plant(ppPulseStatusTrigStop, p, stop[p].get());
            for (int t = 0; t < 4; ++t) {
                auto& o = objects[p][t];
                o = std::make_unique<SPulseObjects>(&m_results);
                const SPulseSlots& s = kSlots[t];
                for (int i = 0; i < 5; ++i) {
                    plant(s.pos[i], p, &o->pos[i]);
                    plant(s.neg[i], p, &o->neg[i]);
                }
                plant(s.level, p, &o->level);
                plant(s.verdict, p, &o->verdict);
                plant(s.posSamples, p, static_cast<CFloatArrayResult*>(nullptr));
                plant(s.negSamples, p, static_cast<CFloatArrayResult*>(nullptr));
            }
        }
    }
    ~CPulseBoard()
    {
        for (auto at = m_restore.rbegin(); at != m_restore.rend(); ++at)
            (*at)();
    }
    CPulseBoard(const CPulseBoard&) = delete;
    CPulseBoard& operator=(const CPulseBoard&) = delete;

    // A sample array of the type's sign, valid or not, planted in its slot.
    void Samples(int port, int type, bool positive, const std::vector<float>& values, bool valid = true)
    {
        auto& o = *objects[port][type];
        auto& owned = positive ? o.posSamples : o.negSamples;
        owned = std::make_unique<CFloatArrayResult>(&m_results, nullptr, uint32_t(values.size()), false);
        for (size_t i = 0; i < values.size(); ++i)
            owned->Write(uint32_t(i), values[i], 0);
        if (valid)
            owned->Validate(0);
        else
            owned->Invalidate(0);
        (positive ? kSlots[type].posSamples : kSlots[type].negSamples)[port] = owned.get();
    }

    // Declared before the objects that use them, so they go last.
    CRecordingQueue queue;

private:
    CParamManager m_managers[2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    CResultManager m_results;

public:
    std::unique_ptr<CBoolParameter> measure[2];
    std::unique_ptr<CBoolStatusEvent> start[2], stop[2];
    std::unique_ptr<SPulseObjects> objects[2][4];

private:
    template <class T>
    void plant(T** slots, int port, T* object)
    {
        T* saved = slots[port];
        slots[port] = object;
        m_restore.push_back([slots, port, saved] { slots[port] = saved; });
    }

    std::vector<std::function<void()>> m_restore;
};

inline void Put(CFloatResult& r, float value)
{
    r.Write(value, 0);
    r.Validate(0);
}

inline void Put(CEnumResult& r, int32_t value)
{
    r.Write(value, 0);
    r.Validate(0);
}

// A point of a curve in the page's graph, from the template's own numbers.
struct SPixel {
    int x, y;
};
inline SPixel At(float time, float level, float window, float vScale, float offset)
{
    const float scale = float(kWidth - 2) / window;
    return {int(std::trunc(1 + double(time * scale))), int(std::trunc(244 - double(offset) - double(level * vScale)))};
}

}  // namespace pulsetest
