// The stored forms of the dial-up block of the Bluetooth phone (element
// "bthdial") and of the data card (element "datacarddial"), and their
// defaults. The fields are attributes (DialUpAttrs.def); the password is
// written sealed (StoreSecret.h).
//
// The defaults that are not the unit's own are settings, environment
// variables read at each use (DialUpPresets.def): the Bluetooth carrier
// preset name, access-point name, user and password (empty unless set), and
// the two DNS servers both dial-up profiles fall back on, whose defaults are
// documentation addresses so that no outside resolver is named. A DNS
// setting that is no IPv4 address keeps its default.
#pragma once

#include "store/iptools/IpBlocks.h"

#include <mxml.h>

#include <cstdint>
#include <string>

enum EKestaDialUpPreset {
#define DIALUP_PRESET(id, setting, value) KESTA_DIALUP_##id,
#include "store/features/DialUpPresets.def"
#undef DIALUP_PRESET
};
// The preset's value: its setting when set, else its default.
std::string kesta_dialup_preset(EKestaDialUpPreset preset);
// The first (which 1) or second (2) default DNS server, network order, into
// address (4 bytes).
void kesta_dialup_default_dns(int which, uint8_t* address);
// Each DNS server of the block that is 0 becomes its default.
void kesta_dialup_fill_dns(stIPC_DialUp_setup* block);

// Zero the block and set its defaults; 0, -1 for a null block.
int kestainit_bthdialup_setting(stIPC_DialUp_setup* block);
int kestainit_dcarddialup_setting(stIPC_DialUp_setup* block);

// A reader finds the first element of its name below node: -1, the block
// unchanged, without node, block or element; else the block is zeroed and
// read, absent attributes as zeros. A password that does not open (another
// unit's, changed) reads empty.
int mxml_load_bthdialup_setting_v1(mxml_node_t* node, stIPC_DialUp_setup* block);
int mxml_load_dcarddialup_setting_v1(mxml_node_t* node, stIPC_DialUp_setup* block);
// A writer appends its element: -1 without block or node, when the element
// cannot be made, or when the password cannot be sealed (nothing written).
int mxml_save_bthdialup_setting_v1(mxml_node_t* node, const stIPC_DialUp_setup* block);
int mxml_save_dcarddialup_setting_v1(mxml_node_t* node, const stIPC_DialUp_setup* block);
