// The stored forms of the Bluetooth scan and pair settings and their
// defaults. The pair setting is one element "bthpair" whose fields are
// attributes; its link key is written sealed (StoreSecret.h). The scan
// setting is stored as nothing at all.
#pragma once

#include "store/features/FeatureBlocks.h"

#include <mxml.h>

// Zero the record and set its defaults; 0, -1 for a null record.
int kestainit_bthscan_setting(stIPC_bthscan_setting* setting);
int kestainit_bthpair_setting(stIPC_bthpair_setting* setting);

// Nothing is written or read; 0.
int mxml_load_bthscan_setting_v1(mxml_node_t* node, stIPC_bthscan_setting* setting);
int mxml_save_bthscan_setting_v1(mxml_node_t* node, const stIPC_bthscan_setting* setting);

// The reader finds the first "bthpair" below node: -1, the record
// unchanged, without node, record or element; -1 with the record zeroed
// when pair_bdaddr is there but holds no six hex groups. A link key that
// does not open (another unit's, changed) reads as none (with_key 0).
int mxml_load_bthpair_setting_v1(mxml_node_t* node, stIPC_bthpair_setting* setting);
// Appends "bthpair": -1 without record or node, when the element cannot be
// made, or when a link key cannot be sealed (then nothing is written).
int mxml_save_bthpair_setting_v1(mxml_node_t* node, const stIPC_bthpair_setting* setting);
