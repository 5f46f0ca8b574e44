/*
 * Presents a run of bits in a parent register as a port value of its own. The constructor computes
 * the mask once; reads apply it before shifting down, and writes apply it after shifting up, so
 * neighbouring bits stay out of the result and keep their state. Read asks the parent directly,
 * while PreRead and Gather split that into a request and a later pick-up. The templates are
 * defined here, so only the pairs instantiated at the end can be linked.
 */
#include "engine/hw/BitPorts.h"

#include <type_traits>

namespace {

// Shifts and masks in 64 bits so that any first bit and width stay defined.
uint64_t fieldMask(uint8_t firstBit, uint8_t width, int bits)
{
    // Shifting a 64-bit value by 64 or more is undefined, hence the separate cases. First bit 2
    // and width 3 give 7, then 7 << 2 = 0x1C; bits beyond the register are cut off.
    uint64_t mask = width >= 64 ? ~uint64_t{0} : (uint64_t{1} << width) - 1;
    mask = firstBit >= 64 ? 0 : mask << firstBit;
    return bits >= 64 ? mask : mask & ((uint64_t{1} << bits) - 1);
}

uint64_t shiftDown(uint64_t value, uint8_t bits)
{
    return bits >= 64 ? 0 : value >> bits;
}

uint64_t shiftUp(uint64_t value, uint8_t bits)
{
    return bits >= 64 ? 0 : value << bits;
}

}  // namespace

template <typename TPort, typename TParent>
CBitPort<TPort, TParent>::CBitPort(TParent* parent, uint8_t firstBit, uint8_t width)
    : CFieldPort<TPort, TParent>(parent), m_nFirstBit(firstBit),
      m_nMask(std::is_same_v<TParent, CPort8> && width > 7
                  ? Mask{0xFF}
                  : static_cast<Mask>(fieldMask(firstBit, width, 8 * sizeof(Mask))))
{
}

template <typename TPort, typename TParent>
typename TPort::Value CBitPort<TPort, TParent>::Read()
{
    return static_cast<Value>(shiftDown(this->m_pParent->Read() & m_nMask, m_nFirstBit));
}
template <typename TPort, typename TParent>
void CBitPort<TPort, TParent>::PreRead()
{
    this->m_pParent->PreRead();
}
template <typename TPort, typename TParent>
typename TPort::Value CBitPort<TPort, TParent>::Gather()
{
    return static_cast<Value>(shiftDown(this->m_pParent->Gather() & m_nMask, m_nFirstBit));
}

template <typename TPort, typename TParent>
void CBitPort<TPort, TParent>::Write(Value value)
{
    std::lock_guard<std::recursive_mutex> lock(this->m_pParent->RegisterLock());
    // With mask 0x1C, a register at 0xFF and value 2, kept is 0xE3, the shifted value is 0x08 and
    // 0xEB is written. The lock spans both steps, so a write to another field under the same lock
    // cannot be lost in between.
    const uint64_t kept = this->m_pParent->Read() & ~uint64_t{m_nMask};
    this->m_pParent->Write(static_cast<Mask>(kept | (shiftUp(value, m_nFirstBit) & m_nMask)));
}

template class CBitPort<CPort8, CPort8>;
template class CBitPort<CPort8, CPort16>;
template class CBitPort<CPort16, CPort16>;
template class CBitPort<CPort8, CPort32>;
