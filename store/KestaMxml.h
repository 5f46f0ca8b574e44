// Readers and writers of the attribute kinds that recur in stored records.
// Each returns 0; a null output makes the call do nothing. Comparisons are
// case-sensitive. Written texts fit 8 bytes, MAC addresses 18.
#pragma once

#include <mxml.h>

#include <cstdint>
#include <ctime>

// "on" 1, anything else (null included) 0; non-zero "on", zero "off".
int kestamxml_load_onoffsel(const char* text, int* out);
int kestamxml_save_onoffsel(int value, char* out);
// "yes" 1, anything else 0; non-zero "yes", zero "no".
int kestamxml_load_yesnosel(const char* text, int* out);
int kestamxml_save_yesnosel(int value, char* out);
// Ethernet flow control: "off" 1, "tx" 2, "rx" 3, "both" 4, anything else 0;
// written back the same way, any other value "unknown".
int kestamxml_load_ethflwctrl(const char* text, int* out);
int kestamxml_save_ethflwctrl(int value, char* out);
// MAC address choice: "manual" 2, anything else 1; 2 "manual", else "default".
int kestamxml_load_mactype(const char* text, int* out);
int kestamxml_save_mactype(int value, char* out);
// Six bytes from "XX:XX:XX:XX:XX:XX" (zeros unless all six are read); written
// in upper-case hexadecimal (out emptied first, written when both are given).
int kestamxml_load_macaddr(const char* text, uint8_t* mac);
int kestamxml_save_macaddr(const uint8_t* mac, char* out);

// Time attributes "Y-MM-DD:hh-mm-ss" in local time. Saving: 0, or -1 with
// step 1 without element, 2 without attribute name, 3 without time. Loading
// sets *out to 0 first: 0, or -1 with step 1 without element, 2 without
// attribute name, 11 when the attribute is absent, 12 when it does not hold
// six numbers. The C library decides summer time, so a time reads back as
// it was written all year.
int kestamxml_save_time(mxml_node_t* element, const char* attr, const time_t* t);
int kestamxml_load_time(mxml_node_t* element, const char* attr, time_t* out);

// The attribute copied into a zero-terminated field of size bytes, cut to
// it when longer: 1, or 0 leaving the field as it was when the attribute is
// absent (or element null).
int kestamxml_load_text(mxml_node_t* element, const char* attr, char* out, unsigned size);
// The attribute as a decimal number read the way atoi does (0 for text
// that is none), clamped to the int32 range; fallback when it is absent.
int kestamxml_load_int(mxml_node_t* element, const char* attr, int fallback);
// The first element of the name anywhere below node (node itself
// excluded); null for a null node.
mxml_node_t* kestamxml_find(mxml_node_t* node, const char* name);
// Marks data as a document of the record of typeKey, version "1.0", and
// adds the record's element to it (null when it cannot be made); data
// itself when element is null. Null for a null data.
mxml_node_t* kestamxml_new_record(mxml_node_t* data, const char* typeKey, const char* element);
// Sets the attribute to "on" or "off".
void kestamxml_set_onoff(mxml_node_t* element, const char* attr, int value);
// Sets the attribute to the value in decimal.
void kestamxml_set_int(mxml_node_t* element, const char* attr, int value);
void kestamxml_set_llong(mxml_node_t* element, const char* attr, long long value);
