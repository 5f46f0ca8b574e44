#include "platform/daemons/PanelSegment.h"

#include "platform/daemons/IpcUnit.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/shm.h>

namespace daemonsim {

std::string panelKeyPath(const std::string& root)
{
    return root + "/usr/local/kesta/share/res/keys/appres";
}

int panelPortSetsOf(int type)
{
    switch (type) {
    case 1:
    case 2:
    case 6:
    case 7:
    case 8:
    case 9: return 1;
    case 3:
    case 4:
    case 5: return 2;
    default: return 0;
    }
}

bool CPanelSegment::Create(const std::string& root, std::string* error)
{
    Remove();
    if (!segment_.Create(panelKeyPath(root), 117, kPanelSegmentSize, "panel segment", error))
        return false;
    void* at = shmat(segment_.Id(), nullptr, 0);
    if (at == reinterpret_cast<void*>(-1)) {
        *error = std::string("cannot attach the panel segment: ") + std::strerror(errno);
        Remove();
        return false;
    }
    base_ = static_cast<unsigned char*>(at);
    std::memset(base_, 0, kPanelSegmentSize);
    return true;
}

void CPanelSegment::Remove()
{
    if (base_)
        shmdt(base_);
    base_ = nullptr;
    segment_.Remove();
}

unsigned char* CPanelSegment::board(int slot) const
{
    return base_ && slot >= 0 && slot < kPanelBoards ? base_ + 764 + 1328 * slot : nullptr;
}

unsigned char* CPanelSegment::portSet(int slot, int index) const
{
    unsigned char* b = board(slot);
    return b && index >= 0 && index < 4 ? b + 272 + 264 * index : nullptr;
}

void CPanelSegment::SetValid(bool valid)
{
    if (base_)
        putLe32(base_ + 500, valid ? 1 : 0);
}

void CPanelSegment::SetBoard(int slot, const SPanelBoard& b)
{
    unsigned char* p = board(slot);
    if (!p)
        return;
    std::memset(p, 0, 1328);
    putLe32(p + 4, 1);
    putLe32(p + 8, static_cast<uint32_t>(b.type));
    std::memcpy(p + 12, b.serial.data(), std::min<size_t>(16, b.serial.size()));
    putLe32(p + 268, static_cast<uint32_t>(b.portSets));
}

void CPanelSegment::ClearBoard(int slot)
{
    if (unsigned char* p = board(slot))
        std::memset(p, 0, 1328);
}

void CPanelSegment::SetPortSet(int slot, int index, const SPanelPortSet& s)
{
    unsigned char* p = portSet(slot, index);
    if (!p)
        return;
    putLe32(p + 4, static_cast<uint32_t>(s.app));
    p[88] = static_cast<unsigned char>(s.status);
    p[89] = static_cast<unsigned char>(s.status >> 8);
    p[92] = s.withStart ? 1 : 0;
    p[94] = s.withElapsed ? 1 : 0;
    putLe32(p + 96, s.start);
    putLe32(p + 100, s.elapsed);
    std::memset(p + 104, 0, 16);
    std::memcpy(p + 104, s.rate.data(), std::min<size_t>(16, s.rate.size()));
}

uint32_t CPanelSegment::Health(int slot, int index) const
{
    const unsigned char* p = portSet(slot, index);
    return p ? getLe32(p + 56) : 0;
}

uint32_t CPanelSegment::ResetCause(int slot, int index) const
{
    const unsigned char* p = portSet(slot, index);
    return p ? getLe32(p + 60) : 0;
}

uint32_t CPanelSegment::Status(int slot, int index) const
{
    const unsigned char* p = portSet(slot, index);
    return p ? getLe32(p + 88) : 0;
}

int CPanelSegment::AppOf(int slot, int index) const
{
    const unsigned char* p = portSet(slot, index);
    return p ? static_cast<int32_t>(getLe32(p + 4)) : 0;
}

std::string CPanelSegment::Serial(int slot) const
{
    const unsigned char* p = board(slot);
    if (!p || !getLe32(p + 4))
        return {};
    const char* s = reinterpret_cast<const char*>(p + 12);
    return std::string(s, strnlen(s, 16));
}

int CPanelSegment::BoardType(int slot) const
{
    const unsigned char* p = board(slot);
    return p && getLe32(p + 4) ? static_cast<int32_t>(getLe32(p + 8)) : 0;
}

}  // namespace daemonsim
