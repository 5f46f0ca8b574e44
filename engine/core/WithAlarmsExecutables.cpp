#include "engine/core/WithAlarmsExecutables.h"

#include "engine/core/AlarmModifiers.h"
#include "engine/core/EraseAll.h"
#include "engine/core/Parameter.h"

CExecWithAlarmsExecutable::CExecWithAlarmsExecutable()
{
    setName("CExecWithAlarmsExecutable");
}

void CExecWithAlarmsExecutable::Register(CAlarmIndicator* indicator)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_indicators.push_back(indicator);
}

void CExecWithAlarmsExecutable::Unregister(CAlarmIndicator* indicator)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    EraseAll(m_indicators, indicator);
}

bool CExecWithAlarmsExecutable::AnyIndicatorOn()
{
    // Every indicator is asked, in order, even after one answered on.
    bool on = false;
    for (CAlarmIndicator* indicator : m_indicators) {
        if (indicator->IsOn())
            on = true;
    }
    return on;
}

CBoolWithAlarmsExecutable::CBoolWithAlarmsExecutable(CBoolParameter* p, CAbstractUint8Driver* driver, uint8_t valueOn,
                                                     uint8_t valueOff)
    : m_pParameter(p), m_pDriver(driver), m_nOn(valueOn), m_nOff(valueOff)
{
    setName("CBoolWithAlarmsExecutable");
    m_pParameter->Register(this);
}

CBoolWithAlarmsExecutable::~CBoolWithAlarmsExecutable()
{
    m_pParameter->Unregister(this);
}

bool CBoolWithAlarmsExecutable::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    const bool alarmOn = AnyIndicatorOn();
    m_pDriver->Set(m_pParameter->Read(0) && !alarmOn ? m_nOn : m_nOff);
    return true;
}

CUint8WithAlarmsExecutable::CUint8WithAlarmsExecutable(CUint8Parameter* p, CAbstractUint8Driver* driver,
                                                       CBoolParameter* enable)
    : CUint8Executable(p, driver), m_pEnable(enable)
{
    setName("CUint8WithAlarmsExecutable");
    if (m_pEnable != nullptr)
        m_pEnable->Register(this);
}

CUint8WithAlarmsExecutable::~CUint8WithAlarmsExecutable()
{
    if (m_pEnable != nullptr)
        m_pEnable->Unregister(this);
}

bool CUint8WithAlarmsExecutable::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (m_pEnable != nullptr && !m_pEnable->Read(0))
        return true;
    uint8_t value = m_pParameter->Read(0);
    for (CUint8Modifier* modifier : m_modifiers)
        value = modifier->Modify(value);
    m_pDriver->Set(value);
    return true;
}

void CUint8WithAlarmsExecutable::Register(CUint8Modifier* modifier)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_modifiers.push_back(modifier);
}

void CUint8WithAlarmsExecutable::Unregister(CUint8Modifier* modifier)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    EraseAll(m_modifiers, modifier);
}

CUint8ArrayWithAlarmsExecutable::CUint8ArrayWithAlarmsExecutable(CUint8ArrayParameter* p,
                                                                 CAbstractUint8ArrayDriver* driver,
                                                                 CBoolParameter* enable)
    : CUint8ArrayExecutable(p, driver), m_pEnable(enable)
{
    setName("CUint8ArrayWithAlarmsExecutable");
    if (m_pEnable != nullptr)
        m_pEnable->Register(this);
}

CUint8ArrayWithAlarmsExecutable::~CUint8ArrayWithAlarmsExecutable()
{
    if (m_pEnable != nullptr)
        m_pEnable->Unregister(this);
}

bool CUint8ArrayWithAlarmsExecutable::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (m_pEnable != nullptr && !m_pEnable->Read(0))
        return true;
    const uint32_t len = m_pParameter->getLen();
    for (uint32_t i = 0; i < len; ++i) {
        uint8_t value = m_pParameter->Read(i, 0);
        for (CArrayModifier* modifier : m_modifiers)
            value = modifier->Modify(i, value);
        m_pDriver->Set(i, value);
    }
    return true;
}

void CUint8ArrayWithAlarmsExecutable::Register(CArrayModifier* modifier)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_modifiers.push_back(modifier);
}

void CUint8ArrayWithAlarmsExecutable::Unregister(CArrayModifier* modifier)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    EraseAll(m_modifiers, modifier);
}

CUint8MultiArrayWithAlarmsExecutable::CUint8MultiArrayWithAlarmsExecutable(CUint8MultiArrayParameter* p,
                                                                           CAbstractUint8ArrayDriver* driver,
                                                                           CBoolParameter* enable)
    : CUint8MultiArrayExecutable(p, driver, enable)
{
    setName("CUint8MultiArrayWithAlarmsExecutable");
}

CUint8MultiArrayWithAlarmsExecutable::~CUint8MultiArrayWithAlarmsExecutable() = default;

bool CUint8MultiArrayWithAlarmsExecutable::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (!IsEnabled())
        return true;
    const uint32_t rows = m_pParameter->getRows();
    const uint32_t columns = m_pParameter->getColumns();
    for (uint32_t r = 0; r < rows; ++r) {
        for (uint32_t c = 0; c < columns; ++c) {
            uint8_t value = m_pParameter->Read(r, c, 0);
            for (CMultiArrayModifier* modifier : m_modifiers)
                value = modifier->Modify(r, c, value);
            m_pDriver->Set(r * columns + c, value);
        }
    }
    return true;
}

void CUint8MultiArrayWithAlarmsExecutable::Register(CMultiArrayModifier* modifier)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_modifiers.push_back(modifier);
}

void CUint8MultiArrayWithAlarmsExecutable::Unregister(CMultiArrayModifier* modifier)
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    EraseAll(m_modifiers, modifier);
}
