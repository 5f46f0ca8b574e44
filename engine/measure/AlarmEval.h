// Alarm evaluators: once per tick, inside the alarm manager's pass, each
// decides from one hardware sample whether its alarm result is active, and
// only ever writes true (the manager cleared the state before).
//
// An evaluator is an executable of its enabling parameter: a bool parameter
// (on while true; a null one means always on) or an enumeration parameter with
// a list of values ended by -1 (on while the value is in the list). While on,
// it keeps its alarm result and samples registered, so only the alarms of the
// configured signal structure are evaluated and only their samples are read.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Executable.h"
#include "engine/measure/Evaluation.h"

class CAlarmManager;
class CAlarmResult;
class CBoolParameter;
class CEnumParameter;
class CBoolSample;
class CCountSample;
class CUint8Sample;
class CUint16Sample;
class CUint8Driver;
class CBoolResult;
class CRegistration;

class CAlarmEval : public CExecutable {
public:
    CAlarmEval(CAlarmManager* manager, CAlarmResult* alarm);
    // Kinds disable themselves in their own destructors (their Disable is
    // gone by the time this one runs); this only makes sure the manager lets go.
    ~CAlarmEval() override;

    // Run by the alarm manager once per tick, under its mutex.
    virtual void Evaluate() = 0;
    // Registers the alarm result, then this evaluator with the manager.
    virtual void Enable();
    // The reverse of Enable.
    virtual void Disable();

    bool IsEnabled() const { return m_bEnabled; }

protected:
    // Enables or disables when wanted differs from the enabled flag.
    void FollowWanted(bool wanted);
    // Execute of the two forms: the bool parameter when there is one, else the
    // enumeration parameter and its list; nothing with neither.
    void FollowEnablingForm(CBoolParameter* flag, CEnumParameter* value, const int32_t* list);
    // Construction of the bool form, from the kind's constructor once its
    // fields are set: registers on the parameter, or enables at once without one.
    void AttachBoolEnabling(CBoolParameter* flag);
    // The same, registered through the kind's registration (its last member),
    // which undoes it.
    void AttachBoolEnabling(CBoolParameter* flag, CRegistration& registration);
    // Construction of the enumeration form: registers on the parameter when
    // there is one; never enabled here.
    void AttachEnumEnabling(CEnumParameter* value);
    // Destruction: Disable when enabled (call from the kind's destructor).
    void DisableOnDestroy();

    CAlarmManager* m_pAlarmManager;
    CAlarmResult* m_pAlarmResult;
    bool m_bEnabled;
};

// The last counts of a window evaluator, newest last. The sum saturates at
// the largest 32-bit value instead of wrapping.
class CCountWindow {
public:
    explicit CCountWindow(uint32_t length);
    void Clear();
    // Drops the oldest count, appends this one, returns the sum of the window.
    uint32_t Push(uint32_t count);

private:
    std::vector<uint32_t> m_counts;
};

// Alarm while the bool sample is true.
class CBoolAlarmEval : public CAlarmEval {
public:
    CBoolAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CBoolSample* sample, CBoolParameter* flag);
    CBoolAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CBoolSample* sample, CEnumParameter* value,
                   const int32_t* list);
    ~CBoolAlarmEval() override;

    bool Execute() override;
    void Evaluate() override;
    void Enable() override;
    void Disable() override;

private:
    CBoolSample* m_pSample;
    CBoolParameter* m_pFlag;
    CEnumParameter* m_pValue;
    const int32_t* m_pList;
};

// Alarm while the counts of the last 10 ticks add up to more than the threshold.
class CGTAlarmEval : public CAlarmEval {
public:
    static const uint32_t kWindow = 10;

    CGTAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CCountSample* sample, uint32_t threshold,
                 CBoolParameter* flag);
    ~CGTAlarmEval() override;

    bool Execute() override;
    void Evaluate() override;
    void Enable() override;
    void Disable() override;

private:
    CCountSample* m_pSample;
    CBoolParameter* m_pFlag;
    CCountWindow m_window;
    uint32_t m_nThreshold;
};

// Alarm while the counts of the last 10 ticks add up to less than the
// threshold; so it reports during the first ticks after enabling.
class CLTAlarmEval : public CAlarmEval {
public:
    static const uint32_t kWindow = 10;

    CLTAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CCountSample* sample, uint32_t threshold,
                 CBoolParameter* flag);
    ~CLTAlarmEval() override;

    bool Execute() override;
    void Evaluate() override;
    void Enable() override;
    void Disable() override;

private:
    CCountSample* m_pSample;
    CBoolParameter* m_pFlag;
    CCountWindow m_window;
    uint32_t m_nThreshold;
};

// Alarm while the level sample reads below the threshold. Exactly one of the
// two samples is set.
class CLevelAlarmEval : public CAlarmEval {
public:
    CLevelAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CUint16Sample* sample, uint16_t threshold,
                    CBoolParameter* flag);
    CLevelAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CUint8Sample* sample, uint16_t threshold,
                    CBoolParameter* flag);
    CLevelAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CUint16Sample* sample, uint16_t threshold,
                    CEnumParameter* value, const int32_t* list);
    ~CLevelAlarmEval() override;

    bool Execute() override;
    void Evaluate() override;
    void Enable() override;
    void Disable() override;

private:
    CUint16Sample* m_pSample16;
    CUint8Sample* m_pSample8;
    CBoolParameter* m_pFlag;
    CEnumParameter* m_pValue;
    const int32_t* m_pList;
    uint16_t m_nThreshold;
};

// A level alarm that only counts while the amplifier is in the path: the
// level is below the threshold, the first driver reads back not 0 and the
// second reads back 1.
class CLevelAlarmAmp2Eval : public CAlarmEval {
public:
    CLevelAlarmAmp2Eval(CAlarmManager* manager, CAlarmResult* alarm, CUint16Sample* sample, uint16_t threshold,
                        CUint8Driver* first, CUint8Driver* second, CBoolParameter* flag);
    ~CLevelAlarmAmp2Eval() override;

    bool Execute() override;
    void Evaluate() override;
    void Enable() override;
    void Disable() override;

private:
    CUint16Sample* m_pSample;
    CBoolParameter* m_pFlag;
    uint16_t m_nThreshold;
    CUint8Driver* m_pFirst;
    CUint8Driver* m_pSecond;
};

// Alarm while the counts of the last N ticks add up to more than the high
// limit or less than the low limit. On while the enabling parameter (null:
// always) and the qualifying parameter (when given) are both true.
class CRangeAlarmEval : public CAlarmEval {
public:
    CRangeAlarmEval(CAlarmManager* manager, CAlarmResult* alarm, CCountSample* sample, uint32_t high, uint32_t low,
                    uint32_t length, CBoolParameter* flag, CBoolParameter* qualifier);
    ~CRangeAlarmEval() override;

    bool Execute() override;
    void Evaluate() override;
    void Enable() override;
    void Disable() override;

private:
    CCountSample* m_pSample;
    CBoolParameter* m_pFlag;
    CBoolParameter* m_pQualifier;
    uint32_t m_nLow;
    uint32_t m_nHigh;
    CCountWindow m_window;
};

// The continuous copy of an alarm into its ":CUR" result, run in the
// evaluation pass after the alarm pass of the same tick: true while the alarm
// is enabled and active, with the alarm's suppressed flag. The result reads
// as no value while the copy is switched off.
class CContAlarmEval : public CContEvaluation {
public:
    // A null bool parameter: always on.
    CContAlarmEval(CEvaluationManager* manager, CAlarmResult* alarm, CBoolResult* current, CBoolParameter* flag);
    // A null enumeration parameter: never on.
    CContAlarmEval(CEvaluationManager* manager, CAlarmResult* alarm, CBoolResult* current, CEnumParameter* value,
                   const int32_t* list);
    ~CContAlarmEval() override;

    void Evaluate() override;
    void InvalidateResults() override;

private:
    CAlarmResult* m_pAlarmResult;
    CBoolResult* m_pCurrent;
};
