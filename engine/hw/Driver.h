// Generic drivers: each wraps one register port (not owned) and turns a typed
// setting into the value the register needs. Writes only queue in the USB
// batch; the transaction (or whoever writes outside one) sends it.
#pragma once

#include <cstdint>

#include "engine/core/DriverInterfaces.h"

class CPort8;
class CPort16;
class CPort32;
class CPort8Array;

class CBoolDriver {
public:
    CBoolDriver(CPort8* port, uint8_t valueTrue, uint8_t valueFalse);
    virtual ~CBoolDriver();
    CBoolDriver(const CBoolDriver&) = delete;
    CBoolDriver& operator=(const CBoolDriver&) = delete;

    virtual void Set(bool value);

protected:
    CPort8* m_pPort;
    uint8_t m_nTrue;
    uint8_t m_nFalse;
};

class CUint8Driver : public CAbstractUint8Driver {
public:
    explicit CUint8Driver(CPort8* port);
    ~CUint8Driver() override;

    // Writes 1 or 0.
    void Set(bool value) override;
    void Set(uint8_t value) override;
    // The register's value (a write-only port answers from its shadow).
    virtual uint8_t ReadBack();
    // Ends the batch: for writes made outside a parameter transaction.
    virtual void SendNow();
    // Sends the writes queued so far, then waits ms milliseconds, so that
    // the wait happens on the hardware.
    void WaitOnHardware(unsigned long ms);

protected:
    CPort8* m_pPort;
};

class CUint16Driver : public CAbstractUint16Driver {
public:
    explicit CUint16Driver(CPort16* port);
    ~CUint16Driver() override;

    void Set(uint16_t value) override;

protected:
    CPort16* m_pPort;
};

class CUint32Driver {
public:
    explicit CUint32Driver(CPort32* port);
    virtual ~CUint32Driver();
    CUint32Driver(const CUint32Driver&) = delete;
    CUint32Driver& operator=(const CUint32Driver&) = delete;

    virtual void Set(uint32_t value);

protected:
    CPort32* m_pPort;
};

// Writes a pulse: 1, sent at once, held for the pulse time, then 0 (which
// leaves with the next end of batch). Blocks the caller for the pulse time.
class CUint8ResetDriver {
public:
    CUint8ResetDriver(CPort8* port, int32_t pulseMs);
    virtual ~CUint8ResetDriver();
    CUint8ResetDriver(const CUint8ResetDriver&) = delete;
    CUint8ResetDriver& operator=(const CUint8ResetDriver&) = delete;

    virtual void Reset();

protected:
    CPort8* m_pPort;
    int32_t m_nPulseMs;
};

class CUint8ArrayDriver : public CAbstractUint8ArrayDriver {
public:
    explicit CUint8ArrayDriver(CPort8Array* port);
    ~CUint8ArrayDriver() override;

    void Set(uint32_t index, uint8_t value) override;
    void Set(const uint8_t* buffer, uint32_t count, uint32_t start) override;

protected:
    CPort8Array* m_pPort;
};

class CAlarmDriver {
public:
    CAlarmDriver() = default;
    virtual ~CAlarmDriver();
    CAlarmDriver(const CAlarmDriver&) = delete;
    CAlarmDriver& operator=(const CAlarmDriver&) = delete;

    virtual void Set(bool on) = 0;
};

class CUint8AlarmDriver : public CAlarmDriver {
public:
    CUint8AlarmDriver(CPort8* port, uint8_t valueOn, uint8_t valueOff);
    ~CUint8AlarmDriver() override;

    void Set(bool on) override;

protected:
    CPort8* m_pPort;
    uint8_t m_nOn;
    uint8_t m_nOff;
};

class CUint16AlarmDriver : public CAlarmDriver {
public:
    CUint16AlarmDriver(CPort16* port, uint16_t valueOn, uint16_t valueOff);
    ~CUint16AlarmDriver() override;

    void Set(bool on) override;

protected:
    CPort16* m_pPort;
    uint16_t m_nOn;
    uint16_t m_nOff;
};
