#pragma once
// What the frame-buffer program and the kit's "qvfb" engines share: the
// names of the pipes and of the control FIFO, the shared-memory key, the
// 64-byte header in front of the pixels and the pipe records. Everything
// that crosses the process boundary is written and read byte by byte,
// little-endian, so the layout never depends on a structure's padding.

#include <sys/ipc.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace qvfb {

// ---- Names (n = display number, a = application index) ----
std::string MousePipePath(int display, int app);     // "/tmp/.qtvfb_mouse-n-a", also the key's anchor
std::string KeyboardPipePath(int display, int app);  // "/tmp/.qtvfb_keyboard-n-a"
std::string ControlPath(int display, int app);       // "/tmp/.qtvfb_ctl-n-a"

constexpr int kKeyProject = 98;  // 'b', the ftok project id
// ftok(MousePipePath(display, app), 98); -1 when the mouse pipe does not exist.
key_t SegmentKey(int display, int app);

// ---- Shared-memory header ----
constexpr uint32_t kMagic = 0x42465651u;  // the bytes "QVFB"
constexpr uint32_t kVersion = 1;
constexpr uint32_t kDepth = 16;
constexpr size_t kHeaderSize = 64;

enum EHeaderOffset : size_t {
    kOffMagic = 0,
    kOffVersion = 4,
    kOffWidth = 8,
    kOffHeight = 12,
    kOffDepth = 16,
    kOffLinestep = 20,
    kOffDataOffset = 24,
    kOffScreenLeft = 28,
    kOffScreenTop = 32,
    kOffAppIndex = 36,
    kOffServerPid = 40,
    kOffUpdateCounter = 44,
    kOffUpdateLeft = 48,
    kOffUpdateTop = 52,
    kOffUpdateRight = 56,
    kOffUpdateBottom = 60,
};

// The fields the frame-buffer program writes at start.
struct SQvfbHeader {
    uint32_t magic = kMagic;
    uint32_t version = kVersion;
    uint32_t width = 0;
    uint32_t height = 0;
    uint32_t depth = kDepth;
    uint32_t linestep = 0;
    uint32_t dataOffset = kHeaderSize;
    int32_t screenLeft = 0;
    int32_t screenTop = 0;
    uint32_t appIndex = 0;
    uint32_t serverPid = 0;
    uint32_t updateCounter = 0;
    int32_t updateLeft = 0;  // right and bottom exclusive
    int32_t updateTop = 0;
    int32_t updateRight = 0;
    int32_t updateBottom = 0;
};

// Bytes of a segment for a W x H screen.
size_t SegmentSize(uint32_t width, uint32_t height);

uint32_t LoadU32(const uint8_t* p);
void StoreU32(uint8_t* p, uint32_t v);
inline int32_t LoadI32(const uint8_t* p)
{
    return static_cast<int32_t>(LoadU32(p));
}
inline void StoreI32(uint8_t* p, int32_t v)
{
    StoreU32(p, static_cast<uint32_t>(v));
}

// Writes every field; the magic goes last, after a release fence, so a
// reader that sees the magic sees the rest.
void WriteHeader(uint8_t* base, const SQvfbHeader& h);
// Reads every field (the counter first, then the rectangle).
SQvfbHeader ReadHeader(const uint8_t* base);

// The kit's side of an update: the rectangle, then the counter incremented.
void PublishUpdate(uint8_t* base, int32_t left, int32_t top, int32_t right, int32_t bottom);

// ---- Pixels: little-endian RGB 5-6-5 ----
inline uint16_t LoadPixel(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline void StorePixel(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// The kit's expansion: each field as the top of its byte, the low bits set.
struct SRgb {
    uint8_t r, g, b;
};
inline SRgb PixelToRgb(uint16_t v)
{
    return SRgb{static_cast<uint8_t>(((v >> 11) << 3) | 7), static_cast<uint8_t>((((v >> 5) & 0x3F) << 2) | 3),
                static_cast<uint8_t>(((v & 0x1F) << 3) | 7)};
}
inline uint16_t RgbToPixel(uint8_t r, uint8_t g, uint8_t b)
{
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

// ---- Pipe records ----
constexpr size_t kMouseRecordSize = 12;
constexpr size_t kKeyRecordSize = 8;
constexpr uint32_t kButtonLeft = 1u << 0;
constexpr uint32_t kButtonRight = 1u << 1;
constexpr uint32_t kButtonMiddle = 1u << 2;
constexpr uint32_t kButtonMask = kButtonLeft | kButtonRight | kButtonMiddle;
constexpr uint32_t kKeyCodeMin = 1;
constexpr uint32_t kKeyCodeMax = 255;
constexpr uint32_t kKeyPressed = 1;
constexpr uint32_t kKeyReleased = 0;

struct SMouseRecord {
    int32_t x = 0;
    int32_t y = 0;
    uint32_t buttons = 0;
};
struct SKeyRecord {
    uint32_t code = 0;
    uint32_t state = 0;
};

void EncodeMouse(const SMouseRecord& r, uint8_t out[kMouseRecordSize]);
SMouseRecord DecodeMouse(const uint8_t in[kMouseRecordSize]);
void EncodeKey(const SKeyRecord& r, uint8_t out[kKeyRecordSize]);
SKeyRecord DecodeKey(const uint8_t in[kKeyRecordSize]);

}  // namespace qvfb
