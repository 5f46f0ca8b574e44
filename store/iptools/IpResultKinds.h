// One struct per row of IpResultKinds.def: what tells one IP test's result
// from another's. KestaResult_IpTest.h is written once over these.
#pragma once

#include "store/iptools/IpArpWizHtml.h"
#include "store/iptools/IpArpWizXml.h"
#include "store/iptools/IpDiscHtml.h"
#include "store/iptools/IpDiscXml.h"
#include "store/iptools/IpFtpHtml.h"
#include "store/iptools/IpFtpXml.h"
#include "store/iptools/IpHttpHtml.h"
#include "store/iptools/IpHttpXml.h"
#include "store/iptools/IpPingHtml.h"
#include "store/iptools/IpPingXml.h"
#include "store/iptools/IpTcpBlocks.h"
#include "store/iptools/IpTcpXml.h"
#include "store/iptools/IpTraceHtml.h"
#include "store/iptools/IpTraceXml.h"
#include "store/strtable/QuorStrTable.h"

#include <mxml.h>

#include <cstddef>
#include <cstdio>

// The form column of a row, or-ed together.
enum : unsigned {
    kIpStoreBlock = 1,    // the result part is the block getStoreBuffPtr gives
    kIpStrictResult = 2,  // a result section that does not read or write fails the document
    kIpV4ModeOnly = 4,    // the setup table has the IPv4 status only in the IPv4 network mode
    kIpNoTitle = 8,       // no document title of its own
};

// A report table of a kind: one that takes its part alone, one that also
// takes an IPv4 status, or none (the heading alone).
template <class Part>
int ip_kind_table(int (*table)(const Part*, FILE*, const char*, int), const Part* part, const stIPC_IPV4_result*,
                  FILE* out, const char* anchor, int size)
{
    return table(part, out, anchor, size);
}

template <class Part>
int ip_kind_table(int (*table)(const Part*, const stIPC_IPV4_result*, FILE*, const char*, int), const Part* part,
                  const stIPC_IPV4_result* ipv4, FILE* out, const char* anchor, int size)
{
    return table(part, ipv4, out, anchor, size);
}

template <class Part>
int ip_kind_table(std::nullptr_t, const Part*, const stIPC_IPV4_result*, FILE*, const char*, int)
{
    return 0;
}

// The titles are read when asked for: the language switch moves them.
#define IP_RESULT_KIND(Kind, SetupBlock, ResultPart, Type, SetupReader, SetupWriter, ResultReader, ResultWriter,       \
                       SetupTable, ResultTable, SetupHeading, SetupLink, ResultHeading, ResultLink, ResultIndex, Form) \
    struct Kind {                                                                                                      \
        using Setup = SetupBlock;                                                                                      \
        using Result = ResultPart;                                                                                     \
        static constexpr int kResultType = Type;                                                                       \
        static constexpr unsigned kForm = (Form);                                                                      \
        static int loadSetup(mxml_node_t* node, Setup* s) { return SetupReader(node, s); }                             \
        static int saveSetup(mxml_node_t* node, const Setup* s) { return SetupWriter(node, s); }                       \
        static int loadResult(mxml_node_t* node, Result* r) { return ResultReader(node, r); }                          \
        static int saveResult(mxml_node_t* node, const Result* r) { return ResultWriter(node, r); }                    \
        static int dumpSetup(const Setup* s, const stIPC_IPV4_result* ipv4, FILE* out, const char* anchor, int size)   \
        {                                                                                                              \
            return ip_kind_table(SetupTable, s, ipv4, out, anchor, size);                                              \
        }                                                                                                              \
        static int dumpResult(const Result* r, FILE* out, const char* anchor, int size)                                \
        {                                                                                                              \
            return ip_kind_table(ResultTable, r, nullptr, out, anchor, size);                                          \
        }                                                                                                              \
        static const char* setupHeading() { return SetupHeading; }                                                     \
        static const char* setupLink() { return SetupLink; }                                                           \
        static const char* resultHeading() { return ResultHeading; }                                                   \
        static const char* resultLink() { return ResultLink; }                                                         \
        static const char* resultIndex() { return ResultIndex; }                                                       \
    };
#include "store/iptools/IpResultKinds.def"
#undef IP_RESULT_KIND
