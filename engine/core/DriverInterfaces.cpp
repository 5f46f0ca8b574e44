/*
 * Supplies the default block write for array drivers, one indexed Set per byte; a count of zero
 * writes nothing.
 */
#include "engine/core/DriverInterfaces.h"

CAbstractUint8ArrayDriver::~CAbstractUint8ArrayDriver() = default;

void CAbstractUint8ArrayDriver::Set(const uint8_t* buffer, uint32_t count, uint32_t start)
{
    for (uint32_t k = 0; k < count; ++k)
        Set(start + k, buffer[k]);
}
