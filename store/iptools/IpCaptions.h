// The captions of the FTP and HTTP reports and of the IP test pages: byte
// counts and speeds twice (bytes in binary multiples, the network caption;
// bits in decimal multiples, the telecom caption; IpCaptionLadders.def),
// times in ms, and test steps as words, each only once its step has started
// (in progress, failed or passed). Each writes a zero-terminated text into
// a buffer of at least KESTA_CAPTION_SIZE bytes and nothing into a null
// one; none allocates. 0, or -1 for a null buffer (the two-text ones: 0).
//
// Sizes are unsigned 64-bit byte counts, speeds signed 32-bit byte-per-second
// values widened to 64 bits. A count whose top bit is set is a negative
// daemon value (-1: not measured) and shows the idle text like a step that
// has not started: "&nbsp;" in the reports, the empty text on the pages (a
// null idle text is the empty one).
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t KESTA_CAPTION_SIZE = 128;
constexpr char KESTA_CAPTION_NBSP[] = "&nbsp;";
// The pages' idle text; no language changes it.
constexpr char KESTA_CAPTION_EMPTY[] = "";

int _nettest_size_to_netcap(uint64_t size, char* text, const char* idle = KESTA_CAPTION_NBSP);
int _nettest_size_to_telcap(uint64_t size, char* text, const char* idle = KESTA_CAPTION_NBSP);
int _nettest_speed_to_netcap(int64_t speed, char* text, const char* idle = KESTA_CAPTION_NBSP);
int _nettest_speed_to_telcap(int64_t speed, char* text, const char* idle = KESTA_CAPTION_NBSP);

// "In Progress...", "N/A", "FAILED" or "PASS" (the string table) for the
// steps 4, 2, 5 and 6, the idle text for any other.
int _ftptest_step_to_caption(int32_t step, char* text, const char* idle = KESTA_CAPTION_NBSP);
// "%d ms" once the step has started.
int _ftptest_time_to_caption(int32_t step, int32_t ms, char* text, const char* idle = KESTA_CAPTION_NBSP);
// Both ladders once the step has started, into each buffer that is not
// null; the idle text into each otherwise.
int _ftptest_size_to_caption(int32_t step, uint64_t size, char* nettext, char* teltext,
                             const char* idle = KESTA_CAPTION_NBSP);
int _ftptest_speed_to_caption(int32_t step, int32_t speed, char* nettext, char* teltext,
                              const char* idle = KESTA_CAPTION_NBSP);

// The HTTP record's: the same, its size a signed 32-bit value.
int _http_step_to_caption(int32_t step, char* text, const char* idle = KESTA_CAPTION_NBSP);
int _http_time_to_caption(int32_t step, int32_t ms, char* text, const char* idle = KESTA_CAPTION_NBSP);
int _http_size_to_caption(int32_t step, int32_t size, char* nettext, char* teltext,
                          const char* idle = KESTA_CAPTION_NBSP);
int _http_speed_to_caption(int32_t step, int32_t speed, char* nettext, char* teltext,
                           const char* idle = KESTA_CAPTION_NBSP);

// The TCP throughput pages': a validity word of 0 gives the empty text (both
// texts for the pairs). A time is ms as seconds with three decimals; a size
// is read unsigned (32 or 64 bits), a speed signed.
int _tcpthrpt_time2cap(int32_t valid, uint32_t ms, char* text);
int _tcpthrpt_size2cap(int32_t valid, uint32_t size, char* byteText, char* bitText);
int _tcpthrpt_bigsize2cap(int32_t valid, uint64_t size, char* byteText, char* bitText);
int _tcpthrpt_speed2cap(int32_t valid, int32_t speed, char* byteText, char* bitText);
