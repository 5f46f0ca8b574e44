/*
 * Converts packet records between their 188-byte images and structs, one field at a time at fixed
 * offsets, so the struct's padding never matters. The read and write function of each record must
 * use the same offsets. Text is cut and ended on reading, while tag counts pass through unchanged
 * and are limited by kestaPCapTagCount.
 */
#include "platform-ui/pcap/KestaPCapFrameRecords.h"

#include "store/StoreWire.h"

#include <algorithm>
#include <cstring>

namespace {

// A text field copied whole but always ending in a zero.
void readText(const unsigned char* from, char* to, size_t size)
{
    // Reads the full size, so the image must have that many bytes here. A field with no zero in it
    // loses its last character: 16 characters of protocol come out as 15.
    std::memcpy(to, from, size);
    to[size - 1] = '\0';
}

void writeText(const char* from, unsigned char* to, size_t size)
{
    // Clearing first pads short text: "UDP" in a 16-byte field is 3 letters and 13 zeros. Text
    // that fills the field is written without an ending zero.
    std::memset(to, 0, size);
    std::memcpy(to, from, strnlen(from, size));
}

// Takes all three tags whatever the count says. Each is 16 bytes, so word 2 of tag 1 is at 16 + 8
// = 24.
void readTags(const unsigned char* from, SKestaPCapTag* tags)
{
    for (int t = 0; t < 3; ++t)
        for (int w = 0; w < 4; ++w)
            tags[t].words[w] = qostore_get32(from + 16 * t + 4 * w);
}

void writeTags(const SKestaPCapTag* tags, unsigned char* to)
{
    for (int t = 0; t < 3; ++t)
        for (int w = 0; w < 4; ++w)
            qostore_put32(to + 16 * t + 4 * w, tags[t].words[w]);
}

}  // namespace

// The first 4 bytes of the image are not read; the last field ends at 60 + 128 = 188.
void kestaPCapReadTrace(const unsigned char* image, _PCAP_FRAME_TRACE* out)
{
    out->time = qostore_get32(image + 4);
    out->isIPv6 = qostore_get32(image + 8);
    std::memcpy(out->source, image + 12, 16);
    std::memcpy(out->destination, image + 28, 16);
    readText(image + 44, out->protocol, sizeof out->protocol);
    readText(image + 60, out->info, sizeof out->info);
}

void kestaPCapWriteTrace(const _PCAP_FRAME_TRACE& in, unsigned char* image)
{
    std::memset(image, 0, KESTA_PCAP_FRAME_RECORD_SIZE);
    qostore_put32(image + 4, in.time);
    qostore_put32(image + 8, in.isIPv6);
    std::memcpy(image + 12, in.source, 16);
    std::memcpy(image + 28, in.destination, 16);
    writeText(in.protocol, image + 44, 16);
    writeText(in.info, image + 60, 128);
}

// Each tag block takes 48 bytes, which puts the second count at 88 + 48 = 136 and the end at 140 +
// 48 = 188.
void kestaPCapReadDetails(const unsigned char* image, _PCAP_FRAME_DETAILS* out)
{
    out->length = static_cast<uint32_t>(qostore_get32(image));
    out->time = qostore_get32(image + 4);
    std::memcpy(out->destination, image + 8, 6);
    std::memcpy(out->source, image + 14, 6);
    readText(image + 20, out->type, sizeof out->type);
    out->vlan_num = qostore_get32(image + 84);
    readTags(image + 88, out->vlan);
    out->mpls_num = qostore_get32(image + 136);
    readTags(image + 140, out->mpls);
}

void kestaPCapWriteDetails(const _PCAP_FRAME_DETAILS& in, unsigned char* image)
{
    std::memset(image, 0, KESTA_PCAP_FRAME_RECORD_SIZE);
    qostore_put32(image, static_cast<int32_t>(in.length));
    qostore_put32(image + 4, in.time);
    std::memcpy(image + 8, in.destination, 6);
    std::memcpy(image + 14, in.source, 6);
    writeText(in.type, image + 20, 64);
    qostore_put32(image + 84, in.vlan_num);
    writeTags(in.vlan, image + 88);
    qostore_put32(image + 136, in.mpls_num);
    writeTags(in.mpls, image + 140);
}

// For use before looping over vlan or mpls, which have three entries: a stored -1 gives 0 and a 7
// gives 3.
int kestaPCapTagCount(int32_t count)
{
    return std::clamp<int32_t>(count, 0, 3);
}
