// The stored forms of the WiFi records: one XML element per record, its
// fields as attributes (WifiAttrs.def), and the HTML tables of the reports.
// Writers append their element to the node given and answer 0 or -1;
// readers find their element anywhere below the node, never zero the
// record first (but for the scan's access-point records) and answer 0.
// Tables answer 0, ignore the anchor and escape every text they show.
#pragma once

#include "store/features/FeatureBlocks.h"

#include <mxml.h>

#include <cstdio>

// Most access points a scan holds: the room of the callers' record arrays.
constexpr int KESTA_WIFI_MAX_APS = 32;
// A count of access points as the records hold it: 0 below, 32 above.
int kesta_wifi_ap_count(int count);

// "scansetup": switch ("%d"; "on" reads 1, "off" 0, absent 1), essid, and
// timeout (absent 15).
int mxml_load_scansetup_v1(mxml_node_t* node, stIPC_WIFISCAN_setup* setup);
int mxml_save_scansetup_v1(mxml_node_t* node, const stIPC_WIFISCAN_setup* setup);

// "connsetup": the BSSID in the dash form and the key sealed; the writer
// fails, writing nothing, when the key cannot be sealed. A key that does
// not open reads empty; a plain one of an older file is taken as it is.
int mxml_load_connsetup_v1(mxml_node_t* node, stIPC_WIFICONN_setup* setup);
int mxml_save_connsetup_v1(mxml_node_t* node, const stIPC_WIFICONN_setup* setup);

// "wificonnresult": the BSSID in the colon form.
int mxml_load_wificonnresult_v1(mxml_node_t* node, stIPC_WIFICONN_result* status);
int mxml_save_wificonnresult_v1(mxml_node_t* node, const stIPC_WIFICONN_result* status);

// "wifiscanresult" with one child "AP<i>" per access point; records has
// room for 32. spare is not used. The reader zeroes the header's reserved
// word and record number, and each record before it reads it.
int mxml_load_wifiscanresult_v1(mxml_node_t* node, stIPC_WIFISCAN_result* header, const void* spare,
                                stIPC_WIFISCAN_aprec* records);
int mxml_save_wifiscanresult_v1(mxml_node_t* node, const stIPC_WIFISCAN_result* header, const void* spare,
                                const stIPC_WIFISCAN_aprec* records);

// The key is never shown: "******" stands for it when encryption is on.
int html_dumpsetup_wificonn(const stIPC_WIFICONN_setup* setup, FILE* out, const char* anchor, int size);
int html_dumpresult_wificonn(const stIPC_WIFICONN_result* status, FILE* out, const char* anchor, int size);
int html_dumpsetup_wifiscan(const stIPC_WIFISCAN_setup* setup, FILE* out, const char* anchor, int size);
// count records of records, in order (at most 32).
int html_dumpresult_wifiscan(const stIPC_WIFISCAN_result* header, int count, const stIPC_WIFISCAN_aprec* records,
                             FILE* out, const char* anchor, int size);
