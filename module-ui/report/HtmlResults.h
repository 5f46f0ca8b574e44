// The results report's bit-error, performance-analysis and event-log
// sections of a port, and the event log's time texts.
#pragma once

#include <cstdint>
#include <cstdio>

class CEventStore;

int html_dumpresult_bert(int port, FILE* stream, const char* anchor, unsigned int level);
// Each analysis the port evaluates, near end before far end.
int html_dumpresult_perf(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpresult_g821(int port, FILE* stream, const char* anchor, unsigned int level, bool nearEnd);
int html_dumpresult_g826(int port, FILE* stream, const char* anchor, unsigned int level, bool nearEnd);
int html_dumpresult_g828(int port, FILE* stream, const char* anchor, unsigned int level, bool nearEnd);
int html_dumpresult_g829(int port, FILE* stream, const char* anchor, unsigned int level, bool nearEnd);
int html_dumpresult_m2100(int port, FILE* stream, const char* anchor, unsigned int level, bool nearEnd);
int html_dumpresult_m2101(int port, FILE* stream, const char* anchor, unsigned int level, bool nearEnd);
// The port's events from its store (an empty table without one).
int html_dumpresult_event(int port, FILE* stream, const char* anchor, unsigned int level);

// A time in ticks (absolute: after the port's start-time result's second) or
// a duration; with frames the same with the frames of the tick. The count of
// characters written.
int html_dumptime(int port, FILE* stream, uint32_t time, bool absolute);
int html_dumptime_ext(int port, FILE* stream, uint32_t time, uint32_t frame, bool absolute);

// Where the event section finds a port's event store: the main frame
// answers it in the program, tests and tools give their own.
using ReportEventStoreFn = CEventStore* (*)(int port);
void setReportEventStores(ReportEventStoreFn fn);
CEventStore* reportEventStore(int port);
