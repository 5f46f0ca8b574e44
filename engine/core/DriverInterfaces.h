// What the core's executables need of a driver. The hardware layer's drivers
// implement these over register ports; the core sees only the interface, so
// it builds and tests without that layer.
#pragma once

#include <cstdint>

// A byte-wide setting.
class CAbstractUint8Driver {
public:
    CAbstractUint8Driver() = default;
    virtual ~CAbstractUint8Driver() = default;
    CAbstractUint8Driver(const CAbstractUint8Driver&) = delete;
    CAbstractUint8Driver& operator=(const CAbstractUint8Driver&) = delete;

    // Writes 1 or 0.
    virtual void Set(bool value) = 0;
    virtual void Set(uint8_t value) = 0;
};

// A 16-bit setting.
class CAbstractUint16Driver {
public:
    CAbstractUint16Driver() = default;
    virtual ~CAbstractUint16Driver() = default;
    CAbstractUint16Driver(const CAbstractUint16Driver&) = delete;
    CAbstractUint16Driver& operator=(const CAbstractUint16Driver&) = delete;

    virtual void Set(uint16_t value) = 0;
};

// A row of byte settings reached by index.
class CAbstractUint8ArrayDriver {
public:
    CAbstractUint8ArrayDriver() = default;
    virtual ~CAbstractUint8ArrayDriver();
    CAbstractUint8ArrayDriver(const CAbstractUint8ArrayDriver&) = delete;
    CAbstractUint8ArrayDriver& operator=(const CAbstractUint8ArrayDriver&) = delete;

    virtual void Set(uint32_t index, uint8_t value) = 0;
    // Set(start + k, buffer[k]) for k from 0 to count - 1.
    virtual void Set(const uint8_t* buffer, uint32_t count, uint32_t start);
};
