// A pointer sequencer's program RAM (512 words of 32 bits) and its reset.
// Each Add... writes the words of one instruction from an address on and
// returns the next free address; addresses wrap at 512.
#pragma once

#include <cstdint>

class CPort8;
class CPort16;
class CPort32;

class CPointerDriver {
public:
    static const uint16_t kRamWords = 512;

    // Instruction words: the operation in bits 31 to 28, the operand below.
    static const uint32_t kNop = 0x00000000;
    static const uint32_t kInc = 0x10000000;
    static const uint32_t kDec = 0x20000000;
    static const uint32_t kNdf = 0x30000000;     // bits 9..0: the new pointer
    static const uint32_t kJump = 0x40000000;    // bits 8..0: the target
    static const uint32_t kLoad = 0x80000000;    // bits 27..0: the count
    static const uint32_t kJumpNz = 0xC0000000;  // bits 8..0: the target
    static const uint32_t kPointerMask = 0x3FF;
    static const uint32_t kTargetMask = 0x1FF;
    static const uint32_t kCountMask = 0xFFFFFFF;

    CPointerDriver(CPort32* data, CPort16* address, CPort8* write, CPort8* reset);
    virtual ~CPointerDriver();
    CPointerDriver(const CPointerDriver&) = delete;
    CPointerDriver& operator=(const CPointerDriver&) = delete;

    // Holds the sequencer stopped at address 0.
    void Reset();
    // Lets it run from address 0.
    void Release();
    // The word to the data register, the address, then the write strobe.
    uint16_t Set(uint16_t address, uint32_t word);

    uint16_t AddNop(uint16_t address);
    uint16_t AddIncrement(uint16_t address);
    uint16_t AddDecrement(uint16_t address);
    // The NDF word, then the same value in a plain word.
    uint16_t AddNdf(uint16_t address, uint32_t pointer);
    uint16_t AddLoad(uint16_t address, uint32_t count);
    uint16_t AddJump(uint16_t address, uint16_t target);
    uint16_t AddJumpNZ(uint16_t address, uint16_t target);
    // n steps: n NOPs for n up to 1, else LOAD n - 2 and a JUMPNZ onto itself.
    uint16_t AddWait(uint16_t address, uint32_t n);

private:
    CPort32* m_pData;
    CPort16* m_pAddress;
    CPort8* m_pWrite;
    CPort8* m_pReset;
};
