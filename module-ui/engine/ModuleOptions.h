// Module options shared by the engine programs: the settings they fill and
// their parser. The hardware-layer settings (serial number, resource location,
// test-mode name and number) live in engine/hw/ModuleGlobals.h.
#pragma once

#include <cstdint>

// Application index from --appindex; the remote-control port is 27015 plus it.
extern int g_iAppIndex;
// --recal: measure every DAC calibration afresh and rewrite its file.
extern bool g_bReCalibrate;
// --kesta A.B.C.D[:PORT]: the platform engine daemon that ostrum's frame talks
// to (host order; default 127.0.0.1:6001). feldan takes and ignores it.
extern uint32_t kestaEngineAddr;
extern int kestaEnginePort;

// Parses the module options into the settings and derives g_nTestMode.
// 0 when every option was taken; 1 when --help was among them (and nothing
// was wrong); -1 when an option outside the table was met (getopt_long has
// reported it; parsing went on); -2 when a value was refused (message on
// standard error): the settings must not be used then.
int brenn_args_parse(int argc, char** argv);
// The module options, one line each, for a usage text.
extern const char* const kBrennOptionsUsage;

// Reads a --kesta value: with four numbers the address, with a fifth after
// ':' the port too; fewer than four change nothing. A number above 255 or a
// port outside 1 to 65535 refuses the whole value with a warning on standard
// error, and both settings stay. False when refused.
bool BrennParseKesta(const char* text, uint32_t* addr, int* port);

// Test mode of a test-mode name and resource location: 0 single on port 1,
// 1 single on port 2, 2 dual, 3 jitter.
int BrennTestMode(const char* testmode, const char* resloc);
// Measurement instances of the current test mode: 2 in the dual mode, else 1.
int BrennInstanceCount();
// TCP port of the remote-control listener: 27015 plus the application index.
unsigned short BrennRemotePort();
// A serial number names one file of the calibration directory: no '/' in it.
bool BrennSerialUsable(const char* serial);
