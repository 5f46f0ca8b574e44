#include "platform/qvfb/QvfbLayout.h"

#include <cstdio>

namespace qvfb {

namespace {

// The words that publish the others to the other process: a release store
// and an acquire load of the aligned word, in the segment's byte order.
void PublishU32(uint8_t* p, uint32_t v)
{
    uint32_t word;
    StoreU32(reinterpret_cast<uint8_t*>(&word), v);
    __atomic_store_n(reinterpret_cast<uint32_t*>(p), word, __ATOMIC_RELEASE);
}

uint32_t AcquireU32(const uint8_t* p)
{
    const uint32_t word = __atomic_load_n(reinterpret_cast<const uint32_t*>(p), __ATOMIC_ACQUIRE);
    return LoadU32(reinterpret_cast<const uint8_t*>(&word));
}

std::string Name(const char* stem, int display, int app)
{
    char buf[96];
    std::snprintf(buf, sizeof buf, "/tmp/.qtvfb_%s-%d-%d", stem, display, app);
    return buf;
}

}  // namespace

std::string MousePipePath(int display, int app)
{
    return Name("mouse", display, app);
}
std::string KeyboardPipePath(int display, int app)
{
    return Name("keyboard", display, app);
}
std::string ControlPath(int display, int app)
{
    return Name("ctl", display, app);
}

key_t SegmentKey(int display, int app)
{
    return ftok(MousePipePath(display, app).c_str(), kKeyProject);
}

size_t SegmentSize(uint32_t width, uint32_t height)
{
    return kHeaderSize + static_cast<size_t>(width) * height * 2;
}

uint32_t LoadU32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}

void StoreU32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

void WriteHeader(uint8_t* base, const SQvfbHeader& h)
{
    StoreU32(base + kOffVersion, h.version);
    StoreU32(base + kOffWidth, h.width);
    StoreU32(base + kOffHeight, h.height);
    StoreU32(base + kOffDepth, h.depth);
    StoreU32(base + kOffLinestep, h.linestep);
    StoreU32(base + kOffDataOffset, h.dataOffset);
    StoreI32(base + kOffScreenLeft, h.screenLeft);
    StoreI32(base + kOffScreenTop, h.screenTop);
    StoreU32(base + kOffAppIndex, h.appIndex);
    StoreU32(base + kOffServerPid, h.serverPid);
    StoreI32(base + kOffUpdateLeft, h.updateLeft);
    StoreI32(base + kOffUpdateTop, h.updateTop);
    StoreI32(base + kOffUpdateRight, h.updateRight);
    StoreI32(base + kOffUpdateBottom, h.updateBottom);
    StoreU32(base + kOffUpdateCounter, h.updateCounter);
    PublishU32(base + kOffMagic, h.magic);
}

SQvfbHeader ReadHeader(const uint8_t* base)
{
    SQvfbHeader h;
    h.magic = AcquireU32(base + kOffMagic);
    h.version = LoadU32(base + kOffVersion);
    h.width = LoadU32(base + kOffWidth);
    h.height = LoadU32(base + kOffHeight);
    h.depth = LoadU32(base + kOffDepth);
    h.linestep = LoadU32(base + kOffLinestep);
    h.dataOffset = LoadU32(base + kOffDataOffset);
    h.screenLeft = LoadI32(base + kOffScreenLeft);
    h.screenTop = LoadI32(base + kOffScreenTop);
    h.appIndex = LoadU32(base + kOffAppIndex);
    h.serverPid = LoadU32(base + kOffServerPid);
    h.updateCounter = AcquireU32(base + kOffUpdateCounter);
    h.updateLeft = LoadI32(base + kOffUpdateLeft);
    h.updateTop = LoadI32(base + kOffUpdateTop);
    h.updateRight = LoadI32(base + kOffUpdateRight);
    h.updateBottom = LoadI32(base + kOffUpdateBottom);
    return h;
}

void PublishUpdate(uint8_t* base, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    StoreI32(base + kOffUpdateLeft, left);
    StoreI32(base + kOffUpdateTop, top);
    StoreI32(base + kOffUpdateRight, right);
    StoreI32(base + kOffUpdateBottom, bottom);
    PublishU32(base + kOffUpdateCounter, LoadU32(base + kOffUpdateCounter) + 1);
}

void EncodeMouse(const SMouseRecord& r, uint8_t out[kMouseRecordSize])
{
    StoreI32(out, r.x);
    StoreI32(out + 4, r.y);
    StoreU32(out + 8, r.buttons);
}

SMouseRecord DecodeMouse(const uint8_t in[kMouseRecordSize])
{
    return SMouseRecord{LoadI32(in), LoadI32(in + 4), LoadU32(in + 8)};
}

void EncodeKey(const SKeyRecord& r, uint8_t out[kKeyRecordSize])
{
    StoreU32(out, r.code);
    StoreU32(out + 4, r.state);
}

SKeyRecord DecodeKey(const uint8_t in[kKeyRecordSize])
{
    return SKeyRecord{LoadU32(in), LoadU32(in + 4)};
}

}  // namespace qvfb
