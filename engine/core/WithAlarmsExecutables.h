// Executables that let alarm injection alter what they write: each value passes
// through the modifiers registered with the executable (or an alarm indicator
// turns the output off) without touching the user's settings. Modifiers act in
// registration order, and every element is written on every run, so a run
// after an injection ends restores the configured output.
//
// Besides the transaction, the injection and the DS1 loop emulation run
// Execute directly from their own threads; each executable serialises its runs
// and its modifier list with a lock of its own, so a direct run never
// interleaves with a transaction's run of the same executable.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/core/TypedExecutables.h"

class CAlarmIndicator;
class CUint8Modifier;
class CArrayModifier;
class CMultiArrayModifier;

class CExecWithAlarmsExecutable : public CExecutable {
public:
    CExecWithAlarmsExecutable();

    // Indicators are not owned; kept in registration order.
    void Register(CAlarmIndicator* indicator);
    void Unregister(CAlarmIndicator* indicator);

protected:
    // True when any registered indicator is on (asked in registration order).
    bool AnyIndicatorOn();

    std::vector<CAlarmIndicator*> m_indicators;
    std::recursive_mutex m_lock;
};

// Writes the value for on while p is true and no indicator is on, else the value for off.
class CBoolWithAlarmsExecutable : public CExecWithAlarmsExecutable {
public:
    CBoolWithAlarmsExecutable(CBoolParameter* p, CAbstractUint8Driver* driver, uint8_t valueOn, uint8_t valueOff);
    ~CBoolWithAlarmsExecutable() override;

    bool Execute() override;

protected:
    CBoolParameter* m_pParameter;
    CAbstractUint8Driver* m_pDriver;
    uint8_t m_nOn;
    uint8_t m_nOff;
};

class CUint8WithAlarmsExecutable : public CUint8Executable {
public:
    // enable may be null; while it is false nothing is written.
    CUint8WithAlarmsExecutable(CUint8Parameter* p, CAbstractUint8Driver* driver, CBoolParameter* enable);
    ~CUint8WithAlarmsExecutable() override;

    bool Execute() override;
    void Register(CUint8Modifier* modifier);
    void Unregister(CUint8Modifier* modifier);

protected:
    std::vector<CUint8Modifier*> m_modifiers;
    CBoolParameter* m_pEnable;
    std::recursive_mutex m_lock;
};

class CUint8ArrayWithAlarmsExecutable : public CUint8ArrayExecutable {
public:
    // enable may be null; while it is false nothing is written.
    CUint8ArrayWithAlarmsExecutable(CUint8ArrayParameter* p, CAbstractUint8ArrayDriver* driver, CBoolParameter* enable);
    ~CUint8ArrayWithAlarmsExecutable() override;

    bool Execute() override;
    void Register(CArrayModifier* modifier);
    void Unregister(CArrayModifier* modifier);

protected:
    std::vector<CArrayModifier*> m_modifiers;
    CBoolParameter* m_pEnable;
    std::recursive_mutex m_lock;
};

class CUint8MultiArrayWithAlarmsExecutable : public CUint8MultiArrayExecutable {
public:
    // enable may be null; while it is false nothing is written.
    CUint8MultiArrayWithAlarmsExecutable(CUint8MultiArrayParameter* p, CAbstractUint8ArrayDriver* driver,
                                         CBoolParameter* enable);
    ~CUint8MultiArrayWithAlarmsExecutable() override;

    bool Execute() override;
    void Register(CMultiArrayModifier* modifier);
    void Unregister(CMultiArrayModifier* modifier);

protected:
    std::vector<CMultiArrayModifier*> m_modifiers;
    std::recursive_mutex m_lock;
};
