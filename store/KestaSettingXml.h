// The platform's setting records: their factory defaults and their XML
// forms. Each returns 0, or -1 for a null record or node.
//
// Loading finds the record's element anywhere below the node (the first
// one) and never fails on attribute texts: a missing or unknown text gives
// the field its default, a text longer than its field is cut to it. Saving
// sets the data element's type and version first (but for the advanced-save
// record, which the result base also writes on an element of its own) and
// fails only when an element cannot be made.
#pragma once

#include "store/KestaRecords.h"

#include <mxml.h>

// The factory defaults; callers zero-fill first.
int init_kesta_globalsetting(stKesta_global_setting* record);
int init_kesta_screensetting(stKesta_screen_setting* screen);
int init_kesta_remoteaccess_setting(stKesta_remoteaccess_setting* record);
int init_kesta_advsavesetting(stKesta_Result_ADVInfo* record);
int init_kesta_profsetting(stKesta_profs_setting* record);
int init_kesta_netport_profnames(stKesta_netport_profnames* block);

// Element "kestaglobal-setting" with the child "screen_setting"; the chassis
// part as attributes of the element itself.
int mxml_load_kestaglobal(mxml_node_t* node, stKesta_global_setting* record);
int mxml_save_kestaglobal(mxml_node_t* data, const stKesta_global_setting* record);
int mxml_load_kestaglobal_lumospec(mxml_node_t* element, stKesta_global_lumospec* part);
int mxml_save_kestaglobal_lumospec(mxml_node_t* element, const stKesta_global_lumospec* part);

// Element "kestara-setting". A switch is off only for "off"; an absent
// password is the factory password of its user.
int mxml_load_remoteaccess_setting(mxml_node_t* node, stKesta_remoteaccess_setting* record);
int mxml_save_remoteaccess_setting(mxml_node_t* data, const stKesta_remoteaccess_setting* record);

// The eight attributes on element itself; loading zero-fills the record.
int mxml_load_kestaadvsavesetting(mxml_node_t* element, stKesta_Result_ADVInfo* record);
int mxml_save_kestaadvsavesetting(mxml_node_t* element, const stKesta_Result_ADVInfo* record);

// Element "kestaprofs-setting" with a child element for each port block. An
// absent name is "Default", an absent port element gives that port's
// defaults.
int mxml_load_kesta_profsetting(mxml_node_t* node, stKesta_profs_setting* record);
int mxml_save_kesta_profsetting(mxml_node_t* data, const stKesta_profs_setting* record);
int mxml_load_kesta_netport_profnames(mxml_node_t* element, stKesta_netport_profnames* block);
int mxml_save_kesta_netport_profnames(mxml_node_t* element, const stKesta_netport_profnames* block);
