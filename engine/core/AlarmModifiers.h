// Alarm indicators and modifiers: the switches through which alarm injection
// alters a with-alarms executable's output. Each registers with its owner on
// construction and unregisters on destruction; the injection sets the flag and
// then runs the owner's Execute itself.
#pragma once

#include <atomic>
#include <cstdint>

class CExecWithAlarmsExecutable;
class CUint8WithAlarmsExecutable;
class CUint8ArrayWithAlarmsExecutable;
class CUint8MultiArrayWithAlarmsExecutable;

// Stands for one kind of injected alarm; a subclass adds the switch that sets
// the on flag and runs the owner.
class CAlarmIndicator {
public:
    CAlarmIndicator(CExecWithAlarmsExecutable* owner, int32_t alarmId);
    virtual ~CAlarmIndicator();
    CAlarmIndicator(const CAlarmIndicator&) = delete;
    CAlarmIndicator& operator=(const CAlarmIndicator&) = delete;

    virtual bool IsOn() { return m_bOn; }

    int32_t getAlarmId() const { return m_nAlarmId; }

protected:
    CExecWithAlarmsExecutable* m_pOwner;
    // Written by the switching thread, read by the owner's Execute.
    std::atomic<bool> m_bOn{false};
    int32_t m_nAlarmId;
};

class CUint8Modifier {
public:
    explicit CUint8Modifier(CUint8WithAlarmsExecutable* owner);
    virtual ~CUint8Modifier();
    CUint8Modifier(const CUint8Modifier&) = delete;
    CUint8Modifier& operator=(const CUint8Modifier&) = delete;

    // The value to write instead of value.
    virtual uint8_t Modify(uint8_t value) = 0;

    bool IsActive() const { return m_bActive; }
    void SetActive(bool active) { m_bActive = active; }

protected:
    CUint8WithAlarmsExecutable* m_pOwner;
    std::atomic<bool> m_bActive{false};
};

class CArrayModifier {
public:
    explicit CArrayModifier(CUint8ArrayWithAlarmsExecutable* owner);
    virtual ~CArrayModifier();
    CArrayModifier(const CArrayModifier&) = delete;
    CArrayModifier& operator=(const CArrayModifier&) = delete;

    virtual uint8_t Modify(uint32_t index, uint8_t value) = 0;

    bool IsActive() const { return m_bActive; }
    void SetActive(bool active) { m_bActive = active; }

protected:
    CUint8ArrayWithAlarmsExecutable* m_pOwner;
    std::atomic<bool> m_bActive{false};
};

class CMultiArrayModifier {
public:
    explicit CMultiArrayModifier(CUint8MultiArrayWithAlarmsExecutable* owner);
    virtual ~CMultiArrayModifier();
    CMultiArrayModifier(const CMultiArrayModifier&) = delete;
    CMultiArrayModifier& operator=(const CMultiArrayModifier&) = delete;

    virtual uint8_t Modify(uint32_t row, uint32_t column, uint8_t value) = 0;

    bool IsActive() const { return m_bActive; }
    void SetActive(bool active) { m_bActive = active; }

protected:
    CUint8MultiArrayWithAlarmsExecutable* m_pOwner;
    std::atomic<bool> m_bActive{false};
};

// Forcing modifiers write (value AND NOT mask) OR bits while active; bits
// outside the mask are set as well. Inverters write value XOR mask.

class CAlarmUint8Modifier : public CUint8Modifier {
public:
    CAlarmUint8Modifier(CUint8WithAlarmsExecutable* owner, uint8_t mask, uint8_t bits);

    uint8_t Modify(uint8_t value) override;

protected:
    uint8_t m_nMask;
    uint8_t m_nBits;
};

class CAlarmUint8Inverter : public CUint8Modifier {
public:
    CAlarmUint8Inverter(CUint8WithAlarmsExecutable* owner, uint8_t mask);

    uint8_t Modify(uint8_t value) override;

protected:
    uint8_t m_nMask;
};

class CAlarmArrayModifier : public CArrayModifier {
public:
    CAlarmArrayModifier(CUint8ArrayWithAlarmsExecutable* owner, uint32_t index, uint8_t mask, uint8_t bits);

    uint8_t Modify(uint32_t index, uint8_t value) override;

protected:
    uint32_t m_nIndex;
    uint8_t m_nMask;
    uint8_t m_nBits;
};

class CAlarmArrayInverter : public CArrayModifier {
public:
    CAlarmArrayInverter(CUint8ArrayWithAlarmsExecutable* owner, uint32_t index, uint8_t mask);

    uint8_t Modify(uint32_t index, uint8_t value) override;

protected:
    uint32_t m_nIndex;
    uint8_t m_nMask;
};

class CAlarmMultiArrayModifier : public CMultiArrayModifier {
public:
    CAlarmMultiArrayModifier(CUint8MultiArrayWithAlarmsExecutable* owner, uint32_t row, uint32_t column, uint8_t mask,
                             uint8_t bits);

    uint8_t Modify(uint32_t row, uint32_t column, uint8_t value) override;

protected:
    uint32_t m_nRow;
    uint32_t m_nColumn;
    uint8_t m_nMask;
    uint8_t m_nBits;
};

class CAlarmMultiArrayInverter : public CMultiArrayModifier {
public:
    CAlarmMultiArrayInverter(CUint8MultiArrayWithAlarmsExecutable* owner, uint32_t row, uint32_t column, uint8_t mask);

    uint8_t Modify(uint32_t row, uint32_t column, uint8_t value) override;

protected:
    uint32_t m_nRow;
    uint32_t m_nColumn;
    uint8_t m_nMask;
};
