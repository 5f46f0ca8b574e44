// Copies of the bytes the hardware captures every tick (section and path
// overhead, pointer bytes, timeslots, Sa bits, OTN overhead) from a byte-array
// sample into a byte-array result, for the overhead and timeslot pages and the
// remote interface. While a listed alarm says the bytes mean nothing, the
// result reads as no value and keeps its last bytes.
//
// The byte count must not exceed the size of the result or of the sample.
#pragma once

#include <cstdint>

#include "engine/measure/Evaluation.h"

class CAbstractUint8ArraySample;
class CAlarmResult;
class CBoolParameter;
class CUint8ArrayResult;
class CUint8Parameter;

// On every tick while enabled; a null enable parameter: on for good.
class CContUint8ArrayEval : public CContEvaluation {
public:
    CContUint8ArrayEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CUint8ArrayResult* result,
                        CAbstractUint8ArraySample* sample, uint32_t byteCount, CBoolParameter* enable);
    ~CContUint8ArrayEval() override;

    void Evaluate() override;
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

protected:
    // One pass: bytes 0 to count - 1, as they are or as 0/1.
    void CopyCapture(bool asFlags);

    CAlarmResult* const* m_ppInhibitList;
    CBoolParameter* m_pEnable;
    CUint8ArrayResult* m_pResult;
    CAbstractUint8ArraySample* m_pSample;
    uint32_t m_nByteCount;
};

// One channel's capture (the section overhead of one STM-1 of an STM-4 or
// STM-16): on while the enable parameter is true and the channel parameter
// names this channel (numbered from 1). A null enable parameter counts as true.
class CContUint8ChanArrayEval : public CContUint8ArrayEval {
public:
    CContUint8ChanArrayEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CUint8ArrayResult* result,
                            CAbstractUint8ArraySample* sample, uint32_t byteCount, CBoolParameter* enable,
                            CUint8Parameter* channel, uint8_t channelNumber);
    ~CContUint8ChanArrayEval() override;

    bool Execute() override;

private:
    CUint8Parameter* m_pChannel;
    uint8_t m_nChannel;
};

// Writes 1 for every byte that is not 0, and 0 for the others.
class CContChannelDataArrayEval : public CContUint8ArrayEval {
public:
    CContChannelDataArrayEval(CEvaluationManager* manager, CAlarmResult* const* inhibitList, CUint8ArrayResult* result,
                              CAbstractUint8ArraySample* sample, uint32_t byteCount, CBoolParameter* enable)
        : CContUint8ArrayEval(manager, inhibitList, result, sample, byteCount, enable)
    {
        setName("CContChannelDataArrayEval");
    }
    // Leaves the pass while its own Evaluate is still there.
    ~CContChannelDataArrayEval() override { DetachEnabling(); }

    void Evaluate() override;
};

// The same copy, only while a test of the trigger runs; a null enable
// parameter: a client of the trigger for good.
class CMeasUint8ArrayEval : public CMeasEvaluation {
public:
    CMeasUint8ArrayEval(CEvaluationManager* manager, CTrigger* trigger, CAlarmResult* const* inhibitList,
                        CUint8ArrayResult* result, CAbstractUint8ArraySample* sample, uint32_t byteCount,
                        CBoolParameter* enable);
    ~CMeasUint8ArrayEval() override;

    void Evaluate() override;
    void Enable() override;
    void Disable() override;
    void InvalidateResults() override;

private:
    CAlarmResult* const* m_ppInhibitList;
    CUint8ArrayResult* m_pResult;
    CAbstractUint8ArraySample* m_pSample;
    uint32_t m_nByteCount;
};
