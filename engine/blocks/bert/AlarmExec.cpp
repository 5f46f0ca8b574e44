/*
 * Switches single alarms on and off for a dispatcher, which each injector enters on construction
 * and leaves on destruction. The driver kind just sets its driver. The other kinds record the new
 * state in their indicator or modifier base and then execute the target, so the change takes
 * effect at once.
 */
#include "engine/blocks/bert/AlarmExec.h"

#include "engine/blocks/bert/AlarmInjectionExecutable.h"
#include "engine/core/WithAlarmsExecutables.h"
#include "engine/hw/Driver.h"

// Register() gets the object before its derived part exists, so it may keep the pointer but must
// not call the inject methods yet.
CAlarmExec::CAlarmExec(CAlarmInjectionExecutable* owner, int32_t type, CBoolParameter* parameter)
    : m_pOwner(owner), m_nType(type), m_pParameter(parameter)
{
    m_pOwner->Register(type, this);
}

CAlarmExec::~CAlarmExec()
{
    // The dispatcher has to outlive its injectors, since it is called here.
    m_pOwner->Unregister(this);
}

CSimpleAlarmExec::CSimpleAlarmExec(CAlarmInjectionExecutable* owner, int32_t type, CAlarmDriver* driver,
                                   CBoolParameter* parameter)
    : CAlarmExec(owner, type, parameter), m_pDriver(driver)
{
}

void CSimpleAlarmExec::InjectOff()
{
    m_pDriver->Set(false);
}

void CSimpleAlarmExec::InjectContinuous()
{
    m_pDriver->Set(true);
}

// One alarm number serves both sides: the dispatcher's entry and the indicator on the target.
CIndicatorAlarmExec::CIndicatorAlarmExec(CAlarmInjectionExecutable* owner, int32_t type,
                                         CExecWithAlarmsExecutable* executable, CBoolParameter* parameter)
    : CAlarmExec(owner, type, parameter), CAlarmIndicator(executable, type)
{
}

void CIndicatorAlarmExec::InjectOff()
{
    m_bOn = false;
    // Both bases have an m_pOwner. The qualified name picks the target executable; CAlarmExec's is
    // the dispatcher.
    CAlarmIndicator::m_pOwner->Execute();
}

void CIndicatorAlarmExec::InjectContinuous()
{
    m_bOn = true;
    CAlarmIndicator::m_pOwner->Execute();
}

// The modifier base is built after CAlarmExec and destroyed before it, so it is gone when the
// dispatcher entry is removed.
CByteAlarmModifyExec::CByteAlarmModifyExec(CAlarmInjectionExecutable* owner, int32_t type,
                                           CUint8ArrayWithAlarmsExecutable* executable, uint32_t index, uint8_t clear,
                                           uint8_t set, CBoolParameter* parameter)
    : CAlarmExec(owner, type, parameter), CAlarmArrayModifier(executable, index, clear, set)
{
}

void CByteAlarmModifyExec::InjectOff()
{
    // The state must change before the run, or the target would execute with the old one.
    SetActive(false);
    CArrayModifier::m_pOwner->Execute();
}

void CByteAlarmModifyExec::InjectContinuous()
{
    SetActive(true);
    CArrayModifier::m_pOwner->Execute();
}

CByteAlarmMultiModifyExec::CByteAlarmMultiModifyExec(CAlarmInjectionExecutable* owner, int32_t type,
                                                     CUint8MultiArrayWithAlarmsExecutable* executable, uint32_t row,
                                                     uint32_t column, uint8_t clear, uint8_t set,
                                                     CBoolParameter* parameter)
    : CAlarmExec(owner, type, parameter), CAlarmMultiArrayModifier(executable, row, column, clear, set)
{
}

void CByteAlarmMultiModifyExec::InjectOff()
{
    SetActive(false);
    // The qualifier selects the multi-array target, not the dispatcher.
    CMultiArrayModifier::m_pOwner->Execute();
}

void CByteAlarmMultiModifyExec::InjectContinuous()
{
    SetActive(true);
    CMultiArrayModifier::m_pOwner->Execute();
}

// Takes one invert value where the modify kind takes a clear and a set value.
CByteAlarmInvertExec::CByteAlarmInvertExec(CAlarmInjectionExecutable* owner, int32_t type,
                                           CUint8ArrayWithAlarmsExecutable* executable, uint32_t index, uint8_t invert,
                                           CBoolParameter* parameter)
    : CAlarmExec(owner, type, parameter), CAlarmArrayInverter(executable, index, invert)
{
}

void CByteAlarmInvertExec::InjectOff()
{
    SetActive(false);
    CArrayModifier::m_pOwner->Execute();
}

void CByteAlarmInvertExec::InjectContinuous()
{
    SetActive(true);
    CArrayModifier::m_pOwner->Execute();
}

// Needs no index, because the target is a single value and not an array.
CUint8AlarmInvertExec::CUint8AlarmInvertExec(CAlarmInjectionExecutable* owner, int32_t type,
                                             CUint8WithAlarmsExecutable* executable, uint8_t invert,
                                             CBoolParameter* parameter)
    : CAlarmExec(owner, type, parameter), CAlarmUint8Inverter(executable, invert)
{
}

void CUint8AlarmInvertExec::InjectOff()
{
    SetActive(false);
    CUint8Modifier::m_pOwner->Execute();
}

void CUint8AlarmInvertExec::InjectContinuous()
{
    // Set before Execute(), so this very run already passes through the active inverter.
    SetActive(true);
    CUint8Modifier::m_pOwner->Execute();
}
