/*
 * Checks, applies and prints scripted changes to the register bytes. validTickChange has to pass
 * first, because applyTickChange writes to the plane and indexes the value list without checks of
 * its own. Progress is kept in the change itself, as ticks left or the next list index, so each
 * call to applyTickChange moves it on by one tick.
 */
#include "platform/usb-server/TickChange.h"

#include "platform/usb-server/ModuleRegisters.h"

#include <cstdio>

namespace usbsim {

namespace {

constexpr uint32_t kSpace = 0x10000;

// Width 4 is a case of its own because shifting a 32-bit value by 32 bits is undefined. Width 2
// gives 0xFFFF.
uint32_t widthMask(uint8_t width)
{
    return width >= 4 ? 0xFFFFFFFFu : ((1u << (8 * width)) - 1u);
}

// Goes byte by byte, so neither alignment nor the host's byte order matters: bytes 0x34, 0x12 load
// as 0x1234.
uint32_t load(const uint8_t* plane, uint32_t address, uint8_t width)
{
    uint32_t v = 0;
    for (uint8_t i = 0; i < width; ++i)
        v |= static_cast<uint32_t>(plane[address + i]) << (8 * i);
    return v;
}

void store(uint8_t* plane, uint32_t address, uint8_t width, uint32_t v)
{
    for (uint8_t i = 0; i < width; ++i)
        plane[address + i] = static_cast<uint8_t>(v >> (8 * i));
}

const char* kindName(CTickChange::EKind kind)
{
    switch (kind) {
    case CTickChange::EKind::Add: return "add";
    case CTickChange::EKind::Xor: return "xor";
    case CTickChange::EKind::Sequence: return "seq";
    case CTickChange::EKind::Cycle: return "cycle";
    }
    return "?";
}

}  // namespace

bool validTickChange(const CTickChange& change, std::string* why)
{
    auto fail = [why](const char* text) {
        if (why)
            *why = text;
        return false;
    };
    if (change.width != 1 && change.width != 2 && change.width != 4)
        return fail("width must be 1, 2 or 4");
    // The first test also keeps the sum in the second from wrapping for an address near the top of
    // uint32_t. Address 0xFFFE with width 2 just fits; 0xFFFF does not.
    if (change.address >= kSpace || change.address + change.width > kSpace)
        return fail("address out of the register space");
    const uint32_t mask = widthMask(change.width);
    const bool list = change.kind == CTickChange::EKind::Sequence || change.kind == CTickChange::EKind::Cycle;
    if (list) {
        if (change.values.empty())
            return fail("a list needs at least one value");
        for (uint32_t v : change.values)
            if ((v & ~mask) != 0)
                return fail("value wider than the width");
    } else if ((change.operand & ~mask) != 0) {
        return fail("value wider than the width");
    }
    return true;
}

bool applyTickChange(CTickChange& change, uint8_t* plane)
{
    switch (change.kind) {
    case CTickChange::EKind::Add:
        // The mask wraps the sum, so an operand of all ones counts down: under a mask of 0xFFFF, 5
        // + 0xFFFF gives 4.
        store(plane, change.address, change.width,
              (load(plane, change.address, change.width) + change.operand) & counterMask(change.address, change.width));
        // 0 means endless and is not decremented. A count of 1 drops to 0 here and returns false,
        // after its change has been stored.
        return change.ticksLeft == 0 || --change.ticksLeft != 0;
    case CTickChange::EKind::Xor:
        store(plane, change.address, change.width, load(plane, change.address, change.width) ^ change.operand);
        return change.ticksLeft == 0 || --change.ticksLeft != 0;
    case CTickChange::EKind::Sequence:
        store(plane, change.address, change.width, change.values[change.next]);
        // With two values the calls return true, then false. After false, next is past the end of
        // the list, so the change must not be applied again.
        return ++change.next < change.values.size();
    case CTickChange::EKind::Cycle:
        store(plane, change.address, change.width, change.values[change.next]);
        change.next = (change.next + 1) % change.values.size();
        return true;
    }
    return true;
}

std::string describeTickChange(const CTickChange& change)
{
    char head[64];
    std::snprintf(head, sizeof head, "%s 0x%04X %u", kindName(change.kind), change.address, change.width);
    std::string text = head;
    char item[32];
    if (change.kind == CTickChange::EKind::Add || change.kind == CTickChange::EKind::Xor) {
        std::snprintf(item, sizeof item, " 0x%X", change.operand);
        text += item;
        if (change.ticksLeft != 0) {
            std::snprintf(item, sizeof item, " (ticks %u)", change.ticksLeft);
            text += item;
        }
    } else {
        for (uint32_t v : change.values) {
            std::snprintf(item, sizeof item, " 0x%X", v);
            text += item;
        }
        std::snprintf(item, sizeof item, " (next %zu)", change.next);
        text += item;
    }
    return text;
}

}  // namespace usbsim
