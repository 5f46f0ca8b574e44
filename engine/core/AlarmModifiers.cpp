#include "engine/core/AlarmModifiers.h"

#include "engine/core/WithAlarmsExecutables.h"

CAlarmIndicator::CAlarmIndicator(CExecWithAlarmsExecutable* owner, int32_t alarmId)
    : m_pOwner(owner), m_nAlarmId(alarmId)
{
    m_pOwner->Register(this);
}

CAlarmIndicator::~CAlarmIndicator()
{
    m_pOwner->Unregister(this);
}

CUint8Modifier::CUint8Modifier(CUint8WithAlarmsExecutable* owner) : m_pOwner(owner)
{
    m_pOwner->Register(this);
}

CUint8Modifier::~CUint8Modifier()
{
    m_pOwner->Unregister(this);
}

CArrayModifier::CArrayModifier(CUint8ArrayWithAlarmsExecutable* owner) : m_pOwner(owner)
{
    m_pOwner->Register(this);
}

CArrayModifier::~CArrayModifier()
{
    m_pOwner->Unregister(this);
}

CMultiArrayModifier::CMultiArrayModifier(CUint8MultiArrayWithAlarmsExecutable* owner) : m_pOwner(owner)
{
    m_pOwner->Register(this);
}

CMultiArrayModifier::~CMultiArrayModifier()
{
    m_pOwner->Unregister(this);
}

namespace {
uint8_t Force(uint8_t value, uint8_t mask, uint8_t bits)
{
    return static_cast<uint8_t>((value & ~mask) | bits);
}

uint8_t Invert(uint8_t value, uint8_t mask)
{
    return static_cast<uint8_t>(value ^ mask);
}
}  // namespace

CAlarmUint8Modifier::CAlarmUint8Modifier(CUint8WithAlarmsExecutable* owner, uint8_t mask, uint8_t bits)
    : CUint8Modifier(owner), m_nMask(mask), m_nBits(bits)
{
}

uint8_t CAlarmUint8Modifier::Modify(uint8_t value)
{
    return m_bActive ? Force(value, m_nMask, m_nBits) : value;
}

CAlarmUint8Inverter::CAlarmUint8Inverter(CUint8WithAlarmsExecutable* owner, uint8_t mask)
    : CUint8Modifier(owner), m_nMask(mask)
{
}

uint8_t CAlarmUint8Inverter::Modify(uint8_t value)
{
    return m_bActive ? Invert(value, m_nMask) : value;
}

CAlarmArrayModifier::CAlarmArrayModifier(CUint8ArrayWithAlarmsExecutable* owner, uint32_t index, uint8_t mask,
                                         uint8_t bits)
    : CArrayModifier(owner), m_nIndex(index), m_nMask(mask), m_nBits(bits)
{
}

uint8_t CAlarmArrayModifier::Modify(uint32_t index, uint8_t value)
{
    return m_bActive && index == m_nIndex ? Force(value, m_nMask, m_nBits) : value;
}

CAlarmArrayInverter::CAlarmArrayInverter(CUint8ArrayWithAlarmsExecutable* owner, uint32_t index, uint8_t mask)
    : CArrayModifier(owner), m_nIndex(index), m_nMask(mask)
{
}

uint8_t CAlarmArrayInverter::Modify(uint32_t index, uint8_t value)
{
    return m_bActive && index == m_nIndex ? Invert(value, m_nMask) : value;
}

CAlarmMultiArrayModifier::CAlarmMultiArrayModifier(CUint8MultiArrayWithAlarmsExecutable* owner, uint32_t row,
                                                   uint32_t column, uint8_t mask, uint8_t bits)
    : CMultiArrayModifier(owner), m_nRow(row), m_nColumn(column), m_nMask(mask), m_nBits(bits)
{
}

uint8_t CAlarmMultiArrayModifier::Modify(uint32_t row, uint32_t column, uint8_t value)
{
    return m_bActive && row == m_nRow && column == m_nColumn ? Force(value, m_nMask, m_nBits) : value;
}

CAlarmMultiArrayInverter::CAlarmMultiArrayInverter(CUint8MultiArrayWithAlarmsExecutable* owner, uint32_t row,
                                                   uint32_t column, uint8_t mask)
    : CMultiArrayModifier(owner), m_nRow(row), m_nColumn(column), m_nMask(mask)
{
}

uint8_t CAlarmMultiArrayInverter::Modify(uint32_t row, uint32_t column, uint8_t value)
{
    return m_bActive && row == m_nRow && column == m_nColumn ? Invert(value, m_nMask) : value;
}
