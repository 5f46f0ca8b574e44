// The stored forms of the IPTV records: the analysis setup's element
// "iptvsetup" and its HTML table, shared by the analysis profile and the
// analysis result; the analysis result's three elements of formatted values
// (IptvTsSummary.def, IptvStreamsSummary.def, IptvDetails.def), the result
// form they read back into and the HTML report drawn from that form. The
// probe records store and show nothing of their own. Readers and writers
// answer 0 or -1; the tables answer 0 and ignore the anchor unless said.
#pragma once

#include "store/features/FeatureBlocks.h"

#include <mxml.h>

#include <cstdio>

// A new analysis profile's values.
void kestainit_iptvanalys_setup(stIPTV_analys_setup* setup);

// Appends "iptvsetup"; -1 for a null argument or when it cannot be made.
int mxml_save_iptvanalys_setup_v1(mxml_node_t* parent, const stIPTV_analys_setup* setup);
// The first "iptvsetup" below top (-1, the record unchanged, without one):
// the record zeroed, then read, absent attributes as a new profile's values.
int mxml_load_iptvanalys_setup_v1(mxml_node_t* top, stIPTV_analys_setup* setup);
int html_dumpsetup_ipiptv_analys(const stIPTV_analys_setup* setup, FILE* out, const char* anchor, int fontSize);

// Nothing; 0.
int mxml_save_iptvprobe_setup_v1(mxml_node_t* parent, const stIPC_IPTV_probe* probe);
int mxml_load_iptvprobe_setup_v1(mxml_node_t* top, stIPC_IPTV_probe* probe);
int html_dumpsetup_ipiptv_probe(const stIPC_IPTV_probe* probe, FILE* out, const char* anchor, int fontSize);
int mxml_save_iptvprobe_result_v1(mxml_node_t* parent, const stIPC_IPTV_probe* probe);
int mxml_load_iptvprobe_result_v1(mxml_node_t* top, stIPC_IPTV_probe* probe);
int html_dumpresult_ipiptv_probe(const stIPC_IPTV_probe* probe, FILE* out, const char* anchor, int fontSize);

// Appends the three elements of the program the report's index chooses;
// -1, with no attribute set, when an element cannot be made.
int mxml_save_iptvanalys_result_v1(mxml_node_t* parent, const stIPC_IPTV_analys* report);
// The form cleared, then read element by element in its field order: -1
// without the first element, or at the first attribute missing, with what
// was read before kept.
int mxml_load_iptvanalys_result_v1(mxml_node_t* top, stIPTV_analys_result* form);
// The form as the elements saved from the report would read back.
void kesta_iptv_fill_result(const stIPC_IPTV_analys* report, stIPTV_analys_result* form);
// The report's sections, all under one anchor id: anchor joined with "IPTV".
int html_dumpresult_ipiptv_analys(const stIPTV_analys_result* form, FILE* out, const char* anchor, int fontSize);
