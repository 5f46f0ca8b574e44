// The option state of storage: one process-wide set of values that the
// option parser fills before anything else runs (StorageOptions.def).
#pragma once

#include <cstdint>
#include <string>

struct SCGIStorageArgs {
    int32_t help = 0;
    int32_t syslog = 0;
    int32_t toStdout = 0;
    // The operations, in the order they are dispatched.
    int32_t withtype = 0;
    int32_t moreinfo = 0;
    int32_t storelistall = 0;
    int32_t storelistscrc = 0;
    int32_t storelistprof = 0;
    int32_t storelistrslt = 0;
    int32_t storeload = 0;
    int32_t store2pdf = 0;
    int32_t store2txt = 0;
    int32_t store2csv = 0;
    int32_t store2usb = 0;
    int32_t storedelete = 0;
    int32_t storerename = 0;
    int32_t storelock = 0;
    std::string log;
    std::string outfile;
    std::string lang;
    std::string port;       // a port key
    std::string storetype;  // a store type key
    std::string name;
    std::string nameDst;
    int32_t lockSwitch = 0;
};

extern SCGIStorageArgs g_stCGIStorageArgs;
// Echoed in every answer line.
extern std::string g_szCGImod_module;
extern std::string g_szCGImod_mode;
// Drawn at start unless given: the number --moreinfo echoes and the number
// that names a run's temporary folders and converted files.
extern int32_t g_iArg_magicnum;
extern int32_t g_iArg_runrandom;
// Non-zero keeps the temporary folders of conversions.
extern int32_t g_bCGImod_debug;
// Non-zero: answer lines are XML elements; else calls of the page's script.
extern int32_t g_bCGImod_xmlout;

// Every value as at start (the numbers 0).
void kesta_cgi_args_reset();
// Fills the values from the long options of the command line. An option not
// in the table, or one that misses its argument, is reported on standard
// error and counted in the return; the last of a repeated option counts.
// The global option index is left as it was.
int kesta_cgi_args_parse(int argc, char** argv);
// A decimal integer from the start of text: 0 when none, clamped to int32.
int32_t kesta_cgi_number(const char* text);
