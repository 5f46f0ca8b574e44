// The stored forms of the packet-capture records: the setup and result
// elements ("pcapsetup", "pcapresult"), their HTML tables, the copy of a
// capture file beside a stored result, and the words of the setup's codes
// (PcapWords.def). Readers and writers answer 0 or -1; the tables answer 0
// and ignore the anchor.
#pragma once

#include "store/features/FeatureBlocks.h"

#include <mxml.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// The folder the network daemon writes its captures in: a setting, the
// value of KESTA_PCAP_DIR when it is an absolute path without "..", else
// "<root prefix>/tmp/pcap". A result copies only a capture inside it.
#define KESTA_PCAP_DIR_ENV "KESTA_PCAP_DIR"
std::string kesta_pcap_capture_dir();
// True for an absolute path of plain steps (no "", "." or "..") below the
// capture folder.
bool kesta_pcap_in_capture_dir(const char* path);
// Removes the file at path, never through a link; 0 also when it is not
// there.
int kesta_pcap_remove(const char* path);

enum EKestaPcapTable {
    KESTA_PCAP_BUFFER,
    KESTA_PCAP_TRUNCATION,
    KESTA_PCAP_FILTER,
    KESTA_PCAP_PROTOCOL,
    KESTA_PCAP_EVENT,
    KESTA_PCAP_COMBINATION,
};
// The stored word of a code, null for a code without one.
const char* kesta_pcap_word(EKestaPcapTable table, int code);
// The text the report shows for a code, null where it has none.
const char* kesta_pcap_text(EKestaPcapTable table, int code);
// The code of a stored word, comparing at most compared characters;
// fallback for null or a word of no row.
int kesta_pcap_code(EKestaPcapTable table, const char* word, int fallback, size_t compared = SIZE_MAX);

// The "Default" setup: automatic, 2m buffer, 1024 frames, filter disabled,
// the unit's MAC address as source and the next one as destination when
// the unit's about block is there, 192.168.0.101 to 192.168.0.102.
void kestainit_pcap_setup(stIPC_pcap_setup* setup);

// The writer checks the buffer-size and protocol codes before it makes the
// element: an unknown one fails it (step 99) and nothing is written. The
// reader finds "pcapsetup" anywhere below node; without it the record is
// unchanged.
int mxml_save_pcapsetup_v1(mxml_node_t* node, const stIPC_pcap_setup* setup);
int mxml_load_pcapsetup_v1(mxml_node_t* node, stIPC_pcap_setup* setup);

// Appends "pcapresult" with filename = name (a stored name). When the
// record names a capture, it is copied to "<filesDir>/<name>.pcap" (the
// folder made first) when it lies inside the capture folder, is a regular
// file and is reached without a link; otherwise, or when the copy fails,
// one error line is logged, no "<name>.pcap" is left and the element is
// written all the same.
int mxml_save_pcapresult_v1(mxml_node_t* node, const stIPC_pcap_result* result, const char* filesDir, const char* name);
int mxml_load_pcapresult_v1(mxml_node_t* node, stIPC_pcap_result* result);

// Copies source (a regular file, never through a link) to destination
// through "destination.tmp", in 64 KiB chunks, every write, the flush and
// the fsync checked, then renamed into place; a failure removes the
// temporary and leaves no destination. 0 or -1.
int save_pcapfile(const char* source, const char* destination);

int html_dumpsetup_pcap(const stIPC_pcap_setup* setup, FILE* out, const char* anchor, int size);
// With a files folder and a record whose filename is a stored name, the
// stored capture "<filesDir>/<filename>.pcap" is copied beside the report
// as "pcap-<filename>.pcap" first (not linked).
int html_dumpresult_pcap(const stIPC_pcap_result* result, FILE* out, const char* anchor, int size,
                         const char* filesDir);
