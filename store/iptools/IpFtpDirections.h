// What tells the FTP download from the upload in their records: blocks,
// store types, the documents' root type, the forms of IpFtpXml.h and
// IpFtpHtml.h and the texts of the string table. KestaProfile_IpFtp.h and
// KestaResult_IpFtp.h are written once over these.
#pragma once

#include "store/iptools/IpFtpBlocks.h"

#include <mxml.h>

#include <cstdio>

struct SFtpGet {
    using Setup = stIPC_FTPGET_setup;
    using Result = stIPC_FTPGET_result;
    static constexpr int kProfileType = 10105;
    static constexpr int kResultType = 12104;
    static constexpr char kDocType[] = "ftpgetsetup";

    static int initSetup(Setup* s);
    static int loadSetup(mxml_node_t* node, Setup* s);
    static int saveSetup(mxml_node_t* node, const Setup* s);
    static int loadResult(mxml_node_t* node, Result* r);
    static int saveResult(mxml_node_t* node, const Result* r);
    static int dumpSetup(const Setup* s, FILE* out, int size);
    static int dumpResult(const Result* r, FILE* out, int size);

    // "FTP Download Measurement Setup", "FTP Download Setup" and the rest.
    static const char* measSetupTitle();
    static const char* setupTitle();
    static const char* setupIndexTitle();
    static const char* resultTitle();
    static const char* resultIndexTitle();
};

struct SFtpPut {
    using Setup = stIPC_FTPPUT_setup;
    using Result = stIPC_FTPPUT_result;
    static constexpr int kProfileType = 10106;
    static constexpr int kResultType = 12105;
    static constexpr char kDocType[] = "ftpputsetup";

    static int initSetup(Setup* s);
    static int loadSetup(mxml_node_t* node, Setup* s);
    static int saveSetup(mxml_node_t* node, const Setup* s);
    static int loadResult(mxml_node_t* node, Result* r);
    static int saveResult(mxml_node_t* node, const Result* r);
    static int dumpSetup(const Setup* s, FILE* out, int size);
    static int dumpResult(const Result* r, FILE* out, int size);

    static const char* measSetupTitle();
    static const char* setupTitle();
    static const char* setupIndexTitle();
    static const char* resultTitle();
    static const char* resultIndexTitle();
};
