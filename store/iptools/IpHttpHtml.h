// The report tables of the HTTP get blocks and the captions of a result.
// The anchor is not used; 0, or -1 for a null block or stream (a caption:
// for a null block or text).
#pragma once

#include "store/iptools/IpBlocks.h"
#include "store/iptools/IpCaptions.h"

#include <cstdio>

// The setup table: web mode "Test" and the page.
int html_dumpsetup_httpget(const stIPC_HTTPGET_setup* setup, FILE* out, const char* anchor, int size);
// The status and server, times, size, receive line-rate (only when
// with_rx_linerate or with_linerate is exactly 1) and throughput tables. The
// server shows only once the preparation passed; the transmit line rates
// are never shown.
int html_dumpresult_httpget(const stIPC_HTTPGET_result* result, FILE* out, const char* anchor, int size);

// "Test Abort", else "Error: Connection Down!", else "Error: Connection
// Error!", else the overall step's caption, into text (KESTA_CAPTION_SIZE).
// Each takes the idle text of IpCaptions.h.
int _httpget_overall_to_caption(const stIPC_HTTPGET_result* result, char* text, const char* idle = KESTA_CAPTION_NBSP);
// Header and data once the download has started, else the header alone;
// the sums are 64-bit, so two large 32-bit values never wrap.
int _httpget_totdattime_to_caption(const stIPC_HTTPGET_result* result, char* text,
                                   const char* idle = KESTA_CAPTION_NBSP);
int _httpget_totsize_to_caption(const stIPC_HTTPGET_result* result, char* nettext, char* teltext,
                                const char* idle = KESTA_CAPTION_NBSP);
