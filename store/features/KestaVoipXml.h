// The stored forms of the VoIP records, shared by the profiles and the
// results: one XML element per record under the element passed in, its
// fields as attributes, and the HTML tables of the reports. Readers and
// writers answer 0 or -1; the tables answer 0 and ignore the anchor.
#pragma once

#include "store/features/FeatureBlocks.h"

#include <mxml.h>

#include <cstdio>
#include <string>

// The E.164 number of the "Default" IP-phone profile: a setting, the value
// of KESTA_VOIP_DEFAULT_E164 when set, else twelve zeros.
#define KESTA_VOIP_DEFAULT_E164_ENV "KESTA_VOIP_DEFAULT_E164"
std::string kesta_voip_default_e164();

// Most entries a record's events and traces hold; a record's count is taken
// as 0 below and as these above.
constexpr int KESTA_VOIP_MAX_EVENTS = 40;
constexpr int KESTA_VOIP_MAX_TRACES = 30;
int kesta_voip_event_count(const stIPC_VOIP_Result& r);
int kesta_voip_trace_count(const stIPC_VOIP_PhoneResult& r);

// The "Default" profiles' values.
void kestainit_voip_check_setup(stIPC_VOIP_Setup* setup);
void kestainit_voip_client_setup(stIPC_VOIP_Setup* setup);
void kestainit_voip_ipphone_setup(stIPC_VOIP_PhoneSetup* setup);

// A reader finds the first element of its name below node (-1, the record
// unchanged, when there is none), zeroes the record and reads it, absent
// attributes as their reading defaults. A writer appends the element; the
// IP phone's fails, writing nothing, when the password cannot be sealed.
int mxml_load_voip_check_setup_v1(mxml_node_t* node, stIPC_VOIP_Setup* setup);
int mxml_save_voip_check_setup_v1(mxml_node_t* node, const stIPC_VOIP_Setup* setup);
int mxml_load_voip_client_setup_v1(mxml_node_t* node, stIPC_VOIP_Setup* setup);
int mxml_save_voip_client_setup_v1(mxml_node_t* node, const stIPC_VOIP_Setup* setup);
int mxml_load_voip_hadrel_setup_v1(mxml_node_t* node, stIPC_VOIP_Setup* setup);
int mxml_save_voip_hadrel_setup_v1(mxml_node_t* node, const stIPC_VOIP_Setup* setup);
int mxml_load_voip_ipphone_setup_v1(mxml_node_t* node, stIPC_VOIP_PhoneSetup* setup);
int mxml_save_voip_ipphone_setup_v1(mxml_node_t* node, const stIPC_VOIP_PhoneSetup* setup);

// A result reader stops with -1 at the first named value that is missing,
// keeping what it read before; events and traces end at the first gap.
int mxml_load_voip_check_result_v1(mxml_node_t* node, stIPC_VOIP_Result* result);
int mxml_save_voip_check_result_v1(mxml_node_t* node, const stIPC_VOIP_Result* result);
int mxml_load_voip_client_result_v1(mxml_node_t* node, stIPC_VOIP_Result* result);
int mxml_save_voip_client_result_v1(mxml_node_t* node, const stIPC_VOIP_Result* result);
int mxml_load_voip_hadrel_result_v1(mxml_node_t* node, stIPC_VOIP_Result* result);
int mxml_save_voip_hadrel_result_v1(mxml_node_t* node, const stIPC_VOIP_Result* result);
int mxml_load_voip_ipphone_result_v1(mxml_node_t* node, stIPC_VOIP_PhoneResult* result);
int mxml_save_voip_ipphone_result_v1(mxml_node_t* node, const stIPC_VOIP_PhoneResult* result);

int html_dumpsetup_ipvoip_check(const stIPC_VOIP_Setup* setup, FILE* out, const char* anchor, int size);
int html_dumpsetup_ipvoip_client(const stIPC_VOIP_Setup* setup, FILE* out, const char* anchor, int size);
int html_dumpsetup_ipvoip_hadrel(const stIPC_VOIP_Setup* setup, FILE* out, const char* anchor, int size);
int html_dumpsetup_ipvoip_ipphone(const stIPC_VOIP_PhoneSetup* setup, FILE* out, const char* anchor, int size);

int html_dumpresult_ipvoip_check(const stIPC_VOIP_Result* result, FILE* out, const char* anchor, int size);
int html_dumpresult_ipvoip_client(const stIPC_VOIP_Result* result, FILE* out, const char* anchor, int size);
int html_dumpresult_ipvoip_hadrel(const stIPC_VOIP_Result* result, FILE* out, const char* anchor, int size);
int html_dumpresult_ipvoip_ipphone(const stIPC_VOIP_PhoneResult* result, FILE* out, const char* anchor, int size);
