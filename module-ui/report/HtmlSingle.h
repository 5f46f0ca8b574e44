// The report sections of the single measurements (jitter, wander, jitter
// tolerance and transfer, pulse mask) and the two that the results report
// borrows: the jitter maximum of both filters and the round-trip delay.
// Writers return 0; those with an image return -1 when it could not be
// saved (the rest of the section is written all the same).
#pragma once

#include <cstdint>
#include <cstdio>

class CFloatArrayResult;
class CUint32Result;

// Rx setup, the measurement's own rows, Tx setup (also while the
// transmitter only monitors).
int html_dumpsetup_brenn_jitter(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpsetup_brenn_jittermeas(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpsetup_brenn_mtj(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpsetup_brenn_jtf(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpsetup_brenn_pulse(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpsetup_brenn_wander(int port, FILE* stream, const char* anchor, unsigned int level);

int html_dumpresult_jitter(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_jitter_wexa(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_wander(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_mtj(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_jtf(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_pulse(int port, FILE* stream, const char* anchor, unsigned int level);
// Nothing while the delay has no state.
int html_dumpresult_rtd(int port, FILE* stream, const char* anchor, unsigned int level);

// One point row of the scans: frequency, value (or "*" while the count has
// not passed the index), mask and verdict. A tolerance of FLT_MAX lies
// beyond the generator: "&gt;" and its limit, a pass.
int html_dumpresult_mtjres(FILE* stream, uint32_t frequency, CFloatArrayResult* values, int index, CUint32Result* count,
                           float limit, float mask);
int html_dumpresult_jtfres(FILE* stream, uint32_t frequency, CFloatArrayResult* values, int index, CUint32Result* count,
                           float mask);
