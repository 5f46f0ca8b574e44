#include "platform-ui/shell/controls/KestaDiskStat.h"

#include <cstdio>

namespace {

uint32_t le32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

constexpr uint64_t kMB = 1048576;

}  // namespace

SKestaFsStat kestaFsStat(const unsigned char* diskinfo, int partition)
{
    const int at =
        partition >= 1 && partition <= 3 ? 12 + (partition - 1) * KESTA_FSSTAT_SIZE : KESTA_USBDISK_OFFSET + 4;
    const unsigned char* b = diskinfo + at;
    return SKestaFsStat{le32(b), le32(b + 4), le32(b + 8), le32(b + 12)};
}

int kestaPartPresent(const unsigned char* diskinfo, int partition)
{
    if (partition < 1 || partition > 3)
        return 0;
    return le32(diskinfo + 4 * (partition - 1)) != 0 ? 1 : 0;
}

int kestaUsbState(const unsigned char* diskinfo)
{
    return static_cast<int32_t>(le32(diskinfo + KESTA_USBDISK_OFFSET));
}

void GetFSFileSysType(const SKestaFsStat& s, char* out, int size)
{
    const char* name = s.type == 0xEF51 ? "EXT2(old)" : s.type == 0xEF53 ? "EXT2/EXT3" : "";
    std::snprintf(out, static_cast<size_t>(size), "%s", name);
}

void GetFSTotalSize(const SKestaFsStat& s, char* out, int size)
{
    std::snprintf(out, static_cast<size_t>(size), "%d MB",
                  static_cast<int>(static_cast<uint64_t>(s.blocks) * s.blockSize / kMB));
}

void GetFSFreeSize(const SKestaFsStat& s, char* out, int size)
{
    std::snprintf(out, static_cast<size_t>(size), "%d MB",
                  static_cast<int>(static_cast<uint64_t>(s.freeBlocks) * s.blockSize / kMB));
}

void GetFSUsedRatio(const SKestaFsStat& s, char* out, int size)
{
    if (s.blocks == 0) {
        out[0] = 0;
        return;
    }
    const int64_t used = static_cast<int64_t>(s.blocks) - static_cast<int64_t>(s.freeBlocks);
    const int r = static_cast<int>(used * 1000 / static_cast<int64_t>(s.blocks));
    std::snprintf(out, static_cast<size_t>(size), "%d.%d %%", r / 10, r % 10);
}
