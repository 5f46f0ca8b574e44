#pragma once
// The frame buffer's System V shared memory: the 64-byte header, then the
// pixels. The program creates it exclusively; a segment already at the key
// belongs to someone else (or to a qvfb that was killed) and is left alone.

#include "platform/qvfb/QvfbLayout.h"

#include <sys/types.h>

#include <cstdint>
#include <string>

namespace qvfb {

class CQvfbSegment {
public:
    CQvfbSegment() = default;
    ~CQvfbSegment();  // detaches, never removes
    CQvfbSegment(const CQvfbSegment&) = delete;
    CQvfbSegment& operator=(const CQvfbSegment&) = delete;

    // Creates the segment (mode 0600), attaches it, clears the pixels and
    // writes the header with the magic last. 0, or -1 with *error.
    int Create(key_t key, const SQvfbHeader& header, std::string* error);

    uint8_t* Base() const { return base_; }
    const uint8_t* Pixels() const { return base_ ? base_ + kHeaderSize : nullptr; }
    int Id() const { return id_; }

    // Marks the segment for removal and detaches it.
    void Remove();

private:
    void Detach();

    int id_ = -1;
    uint8_t* base_ = nullptr;
};

}  // namespace qvfb
