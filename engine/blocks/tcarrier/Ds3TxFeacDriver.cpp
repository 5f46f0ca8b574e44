/*
 * Sends FEAC messages through four register ports: both sending methods turn their codes into
 * words and hand them to Start, which stops, loads and restarts the sender.
 */
#include "engine/blocks/tcarrier/Ds3TxFeacDriver.h"

#include "engine/hw/Port.h"

CDs3TxFeacDriver::CDs3TxFeacDriver(CPort8* on, CPort8* continuous, CPort16* word1, CPort16* word2)
    : m_pOn(on), m_pContinuous(continuous), m_pWord1(word1), m_pWord2(word2)
{
}

uint16_t CDs3TxFeacDriver::Word(uint8_t code)
{
    // Bits above the sixth are dropped; code 0x05 gives 0x0AFF.
    return static_cast<uint16_t>(((code & 0x3F) << 9) | 0xFF);
}

void CDs3TxFeacDriver::SetOff()
{
    m_pOn->Write(0);
}

void CDs3TxFeacDriver::SetCont(uint8_t code)
{
    Start(Word(code), Word(code), true);
}

void CDs3TxFeacDriver::SetSingle(uint8_t code1, uint8_t code2)
{
    Start(Word(code1), Word(code2), false);
}

void CDs3TxFeacDriver::Start(uint16_t word1, uint16_t word2, bool continuous)
{
    // Words and mode change only while sending is off.
    SetOff();
    m_pWord1->Write(word1);
    m_pWord2->Write(word2);
    m_pContinuous->Write(continuous ? 1 : 0);
    m_pOn->Write(1);
}
