// One struct per row of IpResultKinds.def: what tells one IP test's result
// from another's. KestaResult_IpTest.h is written once over these.
#pragma once

#include "store/iptools/IpFtpHtml.h"
#include "store/iptools/IpFtpXml.h"
#include "store/iptools/IpHttpHtml.h"
#include "store/iptools/IpHttpXml.h"
#include "store/iptools/IpPingHtml.h"
#include "store/iptools/IpPingXml.h"
#include "store/iptools/IpTraceHtml.h"
#include "store/iptools/IpTraceXml.h"
#include "store/strtable/QuorStrTable.h"

#include <mxml.h>

#include <cstdio>

// The titles are read when asked for: the language switch moves them.
#define IP_RESULT_KIND(Kind, SetupBlock, ResultBlock, Type, SetupReader, SetupWriter, ResultReader, ResultWriter, \
                       SetupTable, ResultTable, SetupHeading, SetupLink, ResultHeading, ResultLink, ResultIndex)  \
    struct Kind {                                                                                                 \
        using Setup = SetupBlock;                                                                                 \
        using Result = ResultBlock;                                                                               \
        static constexpr int kResultType = Type;                                                                  \
        static int loadSetup(mxml_node_t* node, Setup* s) { return SetupReader(node, s); }                        \
        static int saveSetup(mxml_node_t* node, const Setup* s) { return SetupWriter(node, s); }                  \
        static int loadResult(mxml_node_t* node, Result* r) { return ResultReader(node, r); }                     \
        static int saveResult(mxml_node_t* node, const Result* r) { return ResultWriter(node, r); }               \
        static int dumpSetup(const Setup* s, FILE* out, const char* anchor, int size)                             \
        {                                                                                                         \
            return SetupTable(s, out, anchor, size);                                                              \
        }                                                                                                         \
        static int dumpResult(const Result* r, FILE* out, const char* anchor, int size)                           \
        {                                                                                                         \
            return ResultTable(r, out, anchor, size);                                                             \
        }                                                                                                         \
        static const char* setupHeading() { return SetupHeading; }                                                \
        static const char* setupLink() { return SetupLink; }                                                      \
        static const char* resultHeading() { return ResultHeading; }                                              \
        static const char* resultLink() { return ResultLink; }                                                    \
        static const char* resultIndex() { return ResultIndex; }                                                  \
    };
#include "store/iptools/IpResultKinds.def"
#undef IP_RESULT_KIND
