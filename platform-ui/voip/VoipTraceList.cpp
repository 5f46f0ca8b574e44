/*
 * Turns the trace ring into a packed list of entries, and that list into fixed-size file records.
 * Both steps rest on the field table in VoipTraceRecord.def, which is expanded once into copy
 * instructions and once into compile-time checks. The ring is only read: ready words stay set, so
 * a slot can be collected again.
 */
#include "platform-ui/voip/VoipTraceList.h"

#include "platform-ui/voip/VoipRings.h"
#include "store/features/FeatureBlocks.h"

#include <cstddef>

#include <cstring>

namespace {

// Here offset is the field's place in the file record, while entryOffset is its place in
// SVoipTraceEntry.
struct STraceField {
    size_t offset, size;
    size_t entryOffset;
};

const STraceField kFields[] = {
#define KESTA_VOIP_TRACE_FIELD(name, offset, size) {offset, size, offsetof(SVoipTraceEntry, name)},
#include "platform-ui/voip/VoipTraceRecord.def"
#undef KESTA_VOIP_TRACE_FIELD
};

#define KESTA_VOIP_TRACE_FIELD(name, offset, size)                                                                \
    static_assert(sizeof(SVoipTraceEntry::name) == (size) && stIPC_VOIP_TraceMsg::name##_width == (size), #name); \
    static_assert((offset) + (size) <= VOIP_TRACE_RECORD_SIZE, #name " within the record");
#include "platform-ui/voip/VoipTraceRecord.def"
#undef KESTA_VOIP_TRACE_FIELD

void copyField(char* to, const uint8_t* from, size_t size)
{
    // The last byte is kept for the terminator: an 80-byte header yields at most 79 characters.
    std::memcpy(to, from, size - 1);
    to[size - 1] = '\0';
}

}  // namespace

int voipTraceCollect(const uint8_t* ring, SVoipTraceEntry* out)
{
    if (!ring || !out)
        return 0;
    int n = 0;
    for (int i = 0; i < VOIP_RING_SLOTS; ++i) {
        const uint8_t* slot = ring + i * VOIP_TRACE_SLOT_SIZE;
        if (!voipSlotReady(slot))
            continue;
        // Entries are packed by n, not by slot: with slots 0 and 4 ready, they land in out[0] and
        // out[1].
        copyField(out[n].header, slot + stIPC_VOIP_TraceMsg::header_offset, VOIP_TRACE_HEADER_SIZE);
        copyField(out[n].message, slot + stIPC_VOIP_TraceMsg::message_offset, VOIP_TRACE_MESSAGE_SIZE);
        ++n;
    }
    return n;
}

std::string voipTraceRecords(const SVoipTraceEntry* entries, int n)
{
    std::string out(static_cast<size_t>(n > 0 ? n : 0) * VOIP_TRACE_RECORD_SIZE, '\0');
    for (int i = 0; i < n; ++i) {
        const auto* entry = reinterpret_cast<const char*>(&entries[i]);
        for (const STraceField& f : kFields) {
            const char* text = entry + f.entryOffset;
            // Equal lengths on both sides keep the string's size, so the rest of a field stays
            // zero. Entry 2 starts at byte 2560.
            out.replace(i * VOIP_TRACE_RECORD_SIZE + f.offset, strnlen(text, f.size), text, strnlen(text, f.size));
        }
    }
    return out;
}
