// The storage records of the engine daemon: report 20010 (the three SD card
// partitions and the USB drive) and 20011 (the USB drive alone, laid out as
// the last 68 bytes of 20010), and the texts of one file-system statistics
// block (the 64-byte i386 statfs record). Sizes are formed in 64 bits.
#pragma once

#include <cstdint>

constexpr int KESTA_DISKINFO_SIZE = 272;
constexpr int KESTA_USBDISK_SIZE = 68;
constexpr int KESTA_USBDISK_OFFSET = 204;
constexpr int KESTA_FSSTAT_SIZE = 64;

// The fields of a statistics block the windows read.
struct SKestaFsStat {
    uint32_t type;
    uint32_t blockSize;
    uint32_t blocks;
    uint32_t freeBlocks;
};

// The block of partition 1 to 3 of a 20010 copy, or of its USB drive (0).
SKestaFsStat kestaFsStat(const unsigned char* diskinfo, int partition);
// Word 0 to 2: partition present; the USB state at byte 204.
int kestaPartPresent(const unsigned char* diskinfo, int partition);
int kestaUsbState(const unsigned char* diskinfo);

// "EXT2(old)", "EXT2/EXT3" or empty.
void GetFSFileSysType(const SKestaFsStat& s, char* out, int size);
// "%d MB" of the total and the free blocks.
void GetFSTotalSize(const SKestaFsStat& s, char* out, int size);
void GetFSFreeSize(const SKestaFsStat& s, char* out, int size);
// "%d.%d %%" of the used part, one decimal; empty for no blocks.
void GetFSUsedRatio(const SKestaFsStat& s, char* out, int size);
