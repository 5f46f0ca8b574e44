// Executables that write one parameter through one driver. Each registers on
// its parameters in the order given, names itself after its class and reads
// the committed values of group 0. Drivers are not owned: the hardware
// layer's CUint8Driver, CUint16Driver and array drivers, or any other
// implementation of the core's driver interfaces.
#pragma once

#include <cstdint>

#include "engine/core/DriverInterfaces.h"
#include "engine/core/Executable.h"

class CBoolParameter;
class CEnumParameter;
class CUint8Parameter;
class CUint8ArrayParameter;
class CUint8MultiArrayParameter;

class CBoolExecutable : public CExecutable {
public:
    CBoolExecutable(CBoolParameter* p, CAbstractUint8Driver* driver, uint8_t valueTrue, uint8_t valueFalse);
    ~CBoolExecutable() override;

    bool Execute() override;

protected:
    CBoolParameter* m_pParameter;
    CAbstractUint8Driver* m_pDriver;
    uint8_t m_nTrue;
    uint8_t m_nFalse;
};

// Writes nothing while the qualifier is false; registered on the qualifier too,
// so switching it on re-applies the value.
class CQualBoolExecutable : public CBoolExecutable {
public:
    CQualBoolExecutable(CBoolParameter* q, CBoolParameter* p, CAbstractUint8Driver* driver, uint8_t valueTrue,
                        uint8_t valueFalse);
    ~CQualBoolExecutable() override;

    bool Execute() override;

protected:
    CBoolParameter* m_pQualifier;
};

class CBool16Executable : public CExecutable {
public:
    CBool16Executable(CBoolParameter* p, CAbstractUint16Driver* driver, uint16_t valueTrue, uint16_t valueFalse);
    ~CBool16Executable() override;

    bool Execute() override;

protected:
    CBoolParameter* m_pParameter;
    CAbstractUint16Driver* m_pDriver;
    uint16_t m_nTrue;
    uint16_t m_nFalse;
};

// Writes the low 8 bits of the enumeration value.
class CEnumExecutable : public CExecutable {
public:
    CEnumExecutable(CEnumParameter* e, CAbstractUint8Driver* driver);
    ~CEnumExecutable() override;

    bool Execute() override;

protected:
    CEnumParameter* m_pParameter;
    CAbstractUint8Driver* m_pDriver;
};

class CQualEnumExecutable : public CEnumExecutable {
public:
    CQualEnumExecutable(CBoolParameter* q, CEnumParameter* e, CAbstractUint8Driver* driver);
    ~CQualEnumExecutable() override;

    bool Execute() override;

protected:
    CBoolParameter* m_pQualifier;
};

class CUint8Executable : public CExecutable {
public:
    CUint8Executable(CUint8Parameter* p, CAbstractUint8Driver* driver);
    ~CUint8Executable() override;

    bool Execute() override;

protected:
    CUint8Parameter* m_pParameter;
    CAbstractUint8Driver* m_pDriver;
};

// Writes every element, index 0 first.
class CUint8ArrayExecutable : public CExecutable {
public:
    CUint8ArrayExecutable(CUint8ArrayParameter* p, CAbstractUint8ArrayDriver* driver);
    ~CUint8ArrayExecutable() override;

    bool Execute() override;

protected:
    CUint8ArrayParameter* m_pParameter;
    CAbstractUint8ArrayDriver* m_pDriver;
};

// Writes every element row by row at index row * columns + column; nothing
// while an enable is given and false.
class CUint8MultiArrayExecutable : public CExecutable {
public:
    // enable may be null.
    CUint8MultiArrayExecutable(CUint8MultiArrayParameter* p, CAbstractUint8ArrayDriver* driver, CBoolParameter* enable);
    ~CUint8MultiArrayExecutable() override;

    bool Execute() override;

protected:
    bool IsEnabled() const;

    CUint8MultiArrayParameter* m_pParameter;
    CAbstractUint8ArrayDriver* m_pDriver;
    CBoolParameter* m_pEnable;
};
