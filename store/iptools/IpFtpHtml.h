// The report tables of the FTP blocks and the status caption of a result.
// The anchor is not used; 0, or -1 for a null block or stream.
#pragma once

#include "store/iptools/IpCaptions.h"
#include "store/iptools/IpFtpBlocks.h"

#include <cstdio>

// The setup table: mode, server, file, login and, for an upload, the size;
// the password row shows a fixed mask whatever the password.
int html_dumpsetup_ftpget(const stIPC_FTPGET_setup* setup, FILE* out, const char* anchor, int size);
int html_dumpsetup_ftpput(const stIPC_FTPPUT_setup* setup, FILE* out, const char* anchor, int size);
// The status, times, size, line-rate (only when the direction's flag or
// with_linerate is exactly 1) and throughput tables.
int html_dumpresult_ftpget(const stIPC_FTPGET_result* result, FILE* out, const char* anchor, int size);
int html_dumpresult_ftpput(const stIPC_FTPPUT_result* result, FILE* out, const char* anchor, int size);

// "Test Abort", else "Error: Connection Down!", else "Error: Connection
// Error!", else the overall step's caption (IpCaptions.h, with its idle
// text), into text (KESTA_CAPTION_SIZE bytes). 0, or -1 for a null argument.
int _ftpget_overall_to_caption(const stIPC_FTPGET_result* result, char* text, const char* idle = KESTA_CAPTION_NBSP);
int _ftpput_overall_to_caption(const stIPC_FTPPUT_result* result, char* text, const char* idle = KESTA_CAPTION_NBSP);

// The mask shown for a password.
constexpr char KESTA_FTP_PASSWORD_MASK[] = "********";
