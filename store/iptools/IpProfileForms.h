// One struct per row of IpProfileForms.def: what tells one IP test's
// profile from another's. KestaProfile_IpForm.h is written once over these.
#pragma once

#include "store/iptools/IpArpWizXml.h"
#include "store/iptools/IpFtpDefaults.h"
#include "store/iptools/IpFtpHtml.h"
#include "store/iptools/IpFtpXml.h"
#include "store/iptools/IpHttpDefaults.h"
#include "store/iptools/IpHttpHtml.h"
#include "store/iptools/IpHttpXml.h"
#include "store/iptools/IpPingHtml.h"
#include "store/iptools/IpPingXml.h"
#include "store/iptools/IpSetupDefaults.h"
#include "store/iptools/IpTcpXml.h"
#include "store/iptools/IpTraceHtml.h"
#include "store/iptools/IpTraceXml.h"
#include "store/strtable/QuorStrTable.h"

#include <mxml.h>

#include <cstdio>

// The titles are read when asked for: the language switch moves them.
#define IP_PROFILE_FORM(Form, SetupBlock, Type, RootType, Private, WriterChecked, Defaults, Reader, Writer, Title, \
                        IndexTitle, BodyHeading, BodyTable)                                                        \
    struct Form {                                                                                                  \
        using Setup = SetupBlock;                                                                                  \
        static constexpr int kProfileType = Type;                                                                  \
        static constexpr char kDocType[] = RootType;                                                               \
        static constexpr bool kPrivate = Private;                                                                  \
        static constexpr bool kWriterChecked = WriterChecked;                                                      \
        static constexpr int (*kBodyTable)(const Setup*, FILE*, const char*, int) = BodyTable;                     \
        static int initSetup(Setup* s) { return Defaults(s); }                                                     \
        static int loadSetup(mxml_node_t* node, Setup* s) { return Reader(node, s); }                              \
        static int saveSetup(mxml_node_t* node, const Setup* s) { return Writer(node, s); }                        \
        static const char* title() { return Title; }                                                               \
        static const char* indexTitle() { return IndexTitle; }                                                     \
        static const char* bodyHeading() { return BodyHeading; }                                                   \
    };
#include "store/iptools/IpProfileForms.def"
#undef IP_PROFILE_FORM
