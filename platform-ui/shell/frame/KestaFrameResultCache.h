// CKestaFrameResultCache: the cache of unsaved result reports, one file per
// name under "<root>/home/unsavedresult": entries of a 16-byte little-endian
// header {type, port, magic, size} and the payload.
//
// The frame owns one and its cache operations forward here; the file of a
// name and what a replayed entry does are asked of the frame
// (getUnsavedResultCacheFile, result2Memory), which a subclass may change.
// User-interface thread only.
#pragma once

#include <cstddef>

class CKestaMainFrame;

class CKestaFrameResultCache {
public:
    explicit CKestaFrameResultCache(CKestaMainFrame& frame) : m_frame(frame) {}

    // The file of a cache name into the 256 bytes at buf, making the folder
    // when it is missing: 1, or 0 for a name that is no stored name.
    static int fileOf(const char* name, char* buf, size_t size);
    // Appends one entry; 0, or -1.
    int cache(int type, int port, const void* data, int size, const char* name);
    // Replays each entry up to the first that is none; 1 when the file was read.
    int replay(const char* name);
    // 0, or -1.
    int remove(const char* name);
    // 1 when the file exists.
    int exists(const char* name);

private:
    CKestaMainFrame& m_frame;
};
