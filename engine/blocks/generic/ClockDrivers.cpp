/*
 * Sets the tick source with a single port write and loads the synthesisers with whole register
 * images. ClockImages.def is expanded here into constant arrays, and each named setter hands one
 * of them to Program. Program alone knows the port sequence, so a new clock setting needs an image
 * and a setter but no port code.
 */
#include "engine/blocks/generic/ClockDrivers.h"

#include "engine/hw/Port.h"

// Registers 9 to 22: the same in every image.
#define CLOCK_IMAGE_TAIL 0x01, 0x00, 0x04, 0x00, 0x10, 0x00, 0x40, 0x00, 0x00, 0x01, 0x00, 0x04, 0x00, 0x00
// A row supplies registers 0 to 8 and the tail the other 14, 9 + 14 = 23. A row one value short
// would still compile, but the tail would move down one register and register 22 would be zero.
#define CLOCK_IMAGE(Name, ...) const uint8_t Name[kClockImageRegisters] = {__VA_ARGS__, CLOCK_IMAGE_TAIL};
#include "engine/blocks/generic/ClockImages.def"
#undef CLOCK_IMAGE
#undef CLOCK_IMAGE_TAIL

CTickSrcDriver::CTickSrcDriver(CPort8* port) : m_pPort(port) {}

void CTickSrcDriver::SetInternal()
{
    m_pPort->Write(static_cast<uint8_t>(0));
}

void CTickSrcDriver::SetTx()
{
    m_pPort->Write(static_cast<uint8_t>(1));
}

CClockSynthDriver::CClockSynthDriver(CPort8* address, CPort8* writeData, CPort8* init)
    : m_pAddress(address), m_pWriteData(writeData), m_pInit(init)
{
}

void CClockSynthDriver::Program(const uint8_t* values, uint8_t count)
{
    // The loop index is the register number, so values must hold at least count bytes in register
    // order from 0.
    for (uint8_t r = 0; r < count; ++r) {
        m_pAddress->Write(r);
        m_pWriteData->Write(values[r]);
    }
    m_pInit->Write(static_cast<uint8_t>(1));
    m_pInit->SendNow();
    m_pInit->Write(static_cast<uint8_t>(0));
}

void CSampleClockDriver::SetDs1()
{
    Program(pDs1Values, kClockImageRegisters);
}

void CSampleClockDriver::SetDs3()
{
    Program(pDs3Values, kClockImageRegisters);
}

void CSampleClockDriver::SetE1()
{
    Program(pE1Values, kClockImageRegisters);
}

void CSampleClockDriver::SetE3()
{
    Program(pE3Values, kClockImageRegisters);
}

void CSampleClockDriver::SetSdh()
{
    Program(pSdhValues, kClockImageRegisters);
}

void CMeasClockDriver::SetAdcJitter()
{
    Program(pAdcJitterValues, kClockImageRegisters);
}

void CMeasClockDriver::SetPdhE1Wander()
{
    Program(pPdhE1WanderValues, kClockImageRegisters);
}

void CMeasClockDriver::SetPdhDs1Wander()
{
    Program(pPdhDs1WanderValues, kClockImageRegisters);
}

void CMeasClockDriver::SetPdhUnbalJitter()
{
    Program(pPdhUnbalJitterValues, kClockImageRegisters);
}

void CMeasClockDriver::SetSdhJitterAndWander()
{
    Program(pSdhJitterAndWanderValues, kClockImageRegisters);
}
