// The boards of the Lumo chassis: board types by serial number and module
// text, the USB location, serial number and network interface of a slot,
// location texts (L-A-1), and the layout of the panel resource segment the
// chassis program owns (LumoPanelRes), read and written field by field.
//
// Every path (the sysfs tree, the segment's key file) lies under the root
// prefix. These functions never log; they answer 0 or -1 and leave their
// outputs empty, -1 or 0.0.0.0.
#pragma once

#include <cstdint>
#include <netinet/in.h>

constexpr int LUMO_BOARD_NUMBER = 6;
constexpr int LUMO_PORTSET_MAX = 4;
constexpr int LUMO_SN_SIZE = 16;  // serial characters, not terminated when full

// LumoPanelRes: 8,732 bytes, words 32-bit little-endian.
constexpr int LUMO_PANELRES_SIZE = 8732;
constexpr int LUMO_PANELRES_WORD0 = 0;
constexpr int LUMO_PANELRES_LOCK_PANEL = 4;
constexpr int LUMO_PANELRES_LOCK_BOARD = 20;     // + 16 * slot
constexpr int LUMO_PANELRES_LOCK_PORTSET = 116;  // + 16 * (4 * slot + portset)
constexpr int LUMO_PANELRES_LOCK_SIZE = 16;
constexpr int LUMO_PANELRES_VALID = 500;
constexpr int LUMO_PANELRES_INFO = 504;
constexpr int LUMO_PANELRES_INFO_SIZE = 256;
constexpr int LUMO_PANELRES_WORD760 = 760;
constexpr int LUMO_PANELRES_BOARDS = 764;  // + 1328 * slot

// LumoBoardRes: 1,328 bytes.
constexpr int LUMO_BOARDRES_SIZE = 1328;
constexpr int LUMO_BOARDRES_PRESENT = 4;
constexpr int LUMO_BOARDRES_TYPE = 8;
constexpr int LUMO_BOARDRES_SN = 12;
constexpr int LUMO_BOARDRES_PORTSETS = 268;
constexpr int LUMO_BOARDRES_PORTSET0 = 272;  // + 264 * portset

// LumoPortSetRes: 264 bytes.
constexpr int LUMO_PORTSETRES_SIZE = 264;
constexpr int LUMO_PORTSETRES_APPINDEX = 4;
constexpr int LUMO_PORTSETRES_HEALTH = 56;
constexpr int LUMO_PORTSETRES_RESETCAUSE = 60;
constexpr int LUMO_PORTSETRES_STATTYPE = 88;  // 16 bits
constexpr int LUMO_PORTSETRES_ST_FLAG = 92;
constexpr int LUMO_PORTSETRES_ET_FLAG = 94;
constexpr int LUMO_PORTSETRES_ST = 96;
constexpr int LUMO_PORTSETRES_ET = 100;
constexpr int LUMO_PORTSETRES_RATE = 104;  // 16 characters

// The little-endian words of the segment and its records.
uint32_t lumo_res_get32(const void* base, int offset);
void lumo_res_put32(void* base, int offset, uint32_t value);
uint16_t lumo_res_get16(const void* base, int offset);
// The record addresses inside a LumoPanelRes.
unsigned char* lumo_panelres_board(void* panel, int slot);
unsigned char* lumo_boardres_portset(void* board, int portset);

int lumo_boardres_sn2type(const char* serial);
int lumo_boardres_type2portsetnum(int type);
// text gets at least 8 bytes.
int lumo_boardres_type2modstr(int type, char* text);
int lumo_boardres_modstr2type(const char* text, int* type);
int lumo_boardres_ind2usbpath(int slot, int* bus, int* port, int* subport);
// serial gets LUMO_SN_SIZE + 1 bytes.
int lumo_boardres_ind2sn(int slot, char* serial);
// name gets 65 bytes; the addresses are in network order.
int lumo_boardres_ind2netif(int slot, char* name, in_addr_t* peer, in_addr_t* own);
// The peer of an own address: its last byte plus one, wrapping; 0.0.0.0 stays.
in_addr_t lumo_boardres_peeraddr(in_addr_t own);
// text gets at least 8 bytes.
int lumo_boardres_ind2locstr(int slot, int portset, char* text);
int lumo_boardres_locstr2ind(const char* text, int* slot, int* portset);

// "<root>/usr/local/kesta/share/res/keys/appres", project id 117.
const char* lumo_panelres_keyfile(char* buffer, int size);
constexpr int LUMO_PANELRES_PROJID = 117;
// Only an existing segment of at least LUMO_PANELRES_SIZE bytes is
// attached; the address or null.
void* lumo_panelres_shmat();
void lumo_panelres_shmdt(void* addr);
