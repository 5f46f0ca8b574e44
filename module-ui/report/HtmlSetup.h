// The report's setup section: how the port was set up when the report was
// written, the receiver's and (unless it only monitors) the transmitter's
// hierarchy, interface, structure, payload and pattern, then the
// measurement settings. A row shows while its parameter is valid.
#pragma once

#include <cstdio>

int html_dumpsetup_brenn(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpsetup_signal(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpsetup_hierarchy(int port, FILE* stream, const char* anchor, unsigned int level, bool rx);
int html_dumpsetup_interface_rx(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpsetup_interface_tx(int port, FILE* stream, const char* anchor, unsigned int level);
int html_dumpsetup_structure(int port, FILE* stream, const char* anchor, unsigned int level, bool rx);
int html_dumpsetup_payload(int port, FILE* stream, const char* anchor, unsigned int level, bool rx);
int html_dumpsetup_pattern(int port, FILE* stream, const char* anchor, unsigned int level, bool rx);
int html_dumpsetup_measurement(int port, FILE* stream, const char* anchor, unsigned int level);
