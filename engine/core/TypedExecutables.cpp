#include "engine/core/TypedExecutables.h"

#include "engine/core/Parameter.h"

// Drivers are reached through their virtual operations only, so the core
// library needs nothing of the hardware layer at link time.

CBoolExecutable::CBoolExecutable(CBoolParameter* p, CAbstractUint8Driver* driver, uint8_t valueTrue, uint8_t valueFalse)
    : m_pParameter(p), m_pDriver(driver), m_nTrue(valueTrue), m_nFalse(valueFalse)
{
    setName("CBoolExecutable");
    m_pParameter->Register(this);
}

CBoolExecutable::~CBoolExecutable()
{
    m_pParameter->Unregister(this);
}

bool CBoolExecutable::Execute()
{
    m_pDriver->Set(m_pParameter->Read(0) ? m_nTrue : m_nFalse);
    return true;
}

CQualBoolExecutable::CQualBoolExecutable(CBoolParameter* q, CBoolParameter* p, CAbstractUint8Driver* driver,
                                         uint8_t valueTrue, uint8_t valueFalse)
    : CBoolExecutable(p, driver, valueTrue, valueFalse), m_pQualifier(q)
{
    setName("CQualBoolExecutable");
    m_pQualifier->Register(this);
}

CQualBoolExecutable::~CQualBoolExecutable()
{
    m_pQualifier->Unregister(this);
}

bool CQualBoolExecutable::Execute()
{
    if (!m_pQualifier->Read(0))
        return true;
    return CBoolExecutable::Execute();
}

CBool16Executable::CBool16Executable(CBoolParameter* p, CAbstractUint16Driver* driver, uint16_t valueTrue,
                                     uint16_t valueFalse)
    : m_pParameter(p), m_pDriver(driver), m_nTrue(valueTrue), m_nFalse(valueFalse)
{
    setName("CBool16Executable");
    m_pParameter->Register(this);
}

CBool16Executable::~CBool16Executable()
{
    m_pParameter->Unregister(this);
}

bool CBool16Executable::Execute()
{
    m_pDriver->Set(m_pParameter->Read(0) ? m_nTrue : m_nFalse);
    return true;
}

CEnumExecutable::CEnumExecutable(CEnumParameter* e, CAbstractUint8Driver* driver) : m_pParameter(e), m_pDriver(driver)
{
    setName("CEnumExecutable");
    m_pParameter->Register(this);
}

CEnumExecutable::~CEnumExecutable()
{
    m_pParameter->Unregister(this);
}

bool CEnumExecutable::Execute()
{
    m_pDriver->Set(static_cast<uint8_t>(m_pParameter->Read(0) & 0xFF));
    return true;
}

CQualEnumExecutable::CQualEnumExecutable(CBoolParameter* q, CEnumParameter* e, CAbstractUint8Driver* driver)
    : CEnumExecutable(e, driver), m_pQualifier(q)
{
    setName("CQualEnumExecutable");
    m_pQualifier->Register(this);
}

CQualEnumExecutable::~CQualEnumExecutable()
{
    m_pQualifier->Unregister(this);
}

bool CQualEnumExecutable::Execute()
{
    if (!m_pQualifier->Read(0))
        return true;
    return CEnumExecutable::Execute();
}

CUint8Executable::CUint8Executable(CUint8Parameter* p, CAbstractUint8Driver* driver)
    : m_pParameter(p), m_pDriver(driver)
{
    setName("CUint8Executable");
    m_pParameter->Register(this);
}

CUint8Executable::~CUint8Executable()
{
    m_pParameter->Unregister(this);
}

bool CUint8Executable::Execute()
{
    m_pDriver->Set(m_pParameter->Read(0));
    return true;
}

CUint8ArrayExecutable::CUint8ArrayExecutable(CUint8ArrayParameter* p, CAbstractUint8ArrayDriver* driver)
    : m_pParameter(p), m_pDriver(driver)
{
    setName("CUint8ArrayExecutable");
    m_pParameter->Register(this);
}

CUint8ArrayExecutable::~CUint8ArrayExecutable()
{
    m_pParameter->Unregister(this);
}

bool CUint8ArrayExecutable::Execute()
{
    const uint32_t len = m_pParameter->getLen();
    for (uint32_t i = 0; i < len; ++i)
        m_pDriver->Set(i, m_pParameter->Read(i, 0));
    return true;
}

CUint8MultiArrayExecutable::CUint8MultiArrayExecutable(CUint8MultiArrayParameter* p, CAbstractUint8ArrayDriver* driver,
                                                       CBoolParameter* enable)
    : m_pParameter(p), m_pDriver(driver), m_pEnable(enable)
{
    setName("CUint8MultiArrayExecutable");
    m_pParameter->Register(this);
    if (m_pEnable != nullptr)
        m_pEnable->Register(this);
}

CUint8MultiArrayExecutable::~CUint8MultiArrayExecutable()
{
    if (m_pEnable != nullptr)
        m_pEnable->Unregister(this);
    m_pParameter->Unregister(this);
}

bool CUint8MultiArrayExecutable::IsEnabled() const
{
    return m_pEnable == nullptr || m_pEnable->Read(0);
}

bool CUint8MultiArrayExecutable::Execute()
{
    if (!IsEnabled())
        return true;
    const uint32_t rows = m_pParameter->getRows();
    const uint32_t columns = m_pParameter->getColumns();
    for (uint32_t r = 0; r < rows; ++r) {
        for (uint32_t c = 0; c < columns; ++c)
            m_pDriver->Set(r * columns + c, m_pParameter->Read(r, c, 0));
    }
    return true;
}
