// The results report's results section and its layer sections: time,
// frequency, optical module, OTU, ODU, OPU, SDH section and paths, E4 to
// E1, DS3 and DS1. A layer writes its headed tables (rows of the port's
// results, each while its enable reads on) and returns 0.
#pragma once

#include <cstdio>

// "Results", then each section whose condition holds, in report order; the
// first non-zero answer of a section (a failed image), else 0.
int html_dumpresult_brenn(int port, FILE* stream, const char* anchor, unsigned int level);

int html_dumpresult_tim(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_freq(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_optical(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_otu(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_odu(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_opu(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_soh(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_hp(int port, FILE* stream, const char* anchor, unsigned int level);
// The low-order path's alarm seconds.
int html_dumpresult_lp(int port, FILE* stream, const char* anchor, unsigned int level);
// The error table only while the signal is framed.
int html_dumpresult_e4(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_e3(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_e2(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_e1(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_ds3(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_ds1(int port, FILE* stream, const char* anchor, unsigned int level);
