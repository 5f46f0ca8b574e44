// The alarm injectors: each raises one alarm of one internal alarm number,
// by switching an alarm driver, raising an indicator on another block's
// executable or passing an overhead byte of one through a modifier. They
// enter their dispatcher from their constructors and leave it (and their
// target executables) in their destructors. The modifier and indicator
// kinds rerun their target at once on every switch.
#pragma once

#include <cstdint>

#include "engine/core/AlarmModifiers.h"

class CAlarmDriver;
class CAlarmInjectionExecutable;
class CBoolParameter;

class CAlarmExec {
public:
    // parameter: kept for the table's rows; nothing reads it.
    CAlarmExec(CAlarmInjectionExecutable* owner, int32_t type, CBoolParameter* parameter);
    virtual ~CAlarmExec();
    CAlarmExec(const CAlarmExec&) = delete;
    CAlarmExec& operator=(const CAlarmExec&) = delete;

    virtual void InjectOff() = 0;
    virtual void InjectContinuous() = 0;

    int32_t getAlarmType() const { return m_nType; }

protected:
    CAlarmInjectionExecutable* m_pOwner;
    int32_t m_nType;
    CBoolParameter* m_pParameter;
};

class CSimpleAlarmExec : public CAlarmExec {
public:
    CSimpleAlarmExec(CAlarmInjectionExecutable* owner, int32_t type, CAlarmDriver* driver, CBoolParameter* parameter);

    void InjectOff() override;
    void InjectContinuous() override;

private:
    CAlarmDriver* m_pDriver;
};

class CIndicatorAlarmExec : public CAlarmExec, public CAlarmIndicator {
public:
    CIndicatorAlarmExec(CAlarmInjectionExecutable* owner, int32_t type, CExecWithAlarmsExecutable* executable,
                        CBoolParameter* parameter);

    void InjectOff() override;
    void InjectContinuous() override;
};

class CByteAlarmModifyExec : public CAlarmExec, public CAlarmArrayModifier {
public:
    CByteAlarmModifyExec(CAlarmInjectionExecutable* owner, int32_t type, CUint8ArrayWithAlarmsExecutable* executable,
                         uint32_t index, uint8_t clear, uint8_t set, CBoolParameter* parameter);

    void InjectOff() override;
    void InjectContinuous() override;
};

class CByteAlarmMultiModifyExec : public CAlarmExec, public CAlarmMultiArrayModifier {
public:
    CByteAlarmMultiModifyExec(CAlarmInjectionExecutable* owner, int32_t type,
                              CUint8MultiArrayWithAlarmsExecutable* executable, uint32_t row, uint32_t column,
                              uint8_t clear, uint8_t set, CBoolParameter* parameter);

    void InjectOff() override;
    void InjectContinuous() override;
};

class CByteAlarmInvertExec : public CAlarmExec, public CAlarmArrayInverter {
public:
    CByteAlarmInvertExec(CAlarmInjectionExecutable* owner, int32_t type, CUint8ArrayWithAlarmsExecutable* executable,
                         uint32_t index, uint8_t invert, CBoolParameter* parameter);

    void InjectOff() override;
    void InjectContinuous() override;
};

class CUint8AlarmInvertExec : public CAlarmExec, public CAlarmUint8Inverter {
public:
    CUint8AlarmInvertExec(CAlarmInjectionExecutable* owner, int32_t type, CUint8WithAlarmsExecutable* executable,
                          uint8_t invert, CBoolParameter* parameter);

    void InjectOff() override;
    void InjectContinuous() override;
};
