// The XML form of the setup blocks. A loader is given the parent element
// and finds its own element among the parent's descendants; a saver appends
// its element to the parent. A loader that finds its element clears the
// block first, so a step that goes wrong keeps what was read before it and
// zero in the rest (the VLAN part, read last, too).
//
// Savers, and the PPPoE and Ethernet-port loaders, return 0 or -1 (null
// arguments, no element); the IPv4, IPv6 and VLAN loaders always return 0
// and log the step that went wrong. The PPPoE password is written in the
// store's protected form (StoreSecret.h): its saver fails rather than write
// it in the clear, and its loader takes the protected form or an older
// plain text.
#pragma once

#include "store/iptools/IpBlocks.h"

#include <mxml.h>

int mxml_load_pppoesetup_v1(mxml_node_t* node, stIPC_PPPoE_setup* block);
int mxml_save_pppoesetup_v1(mxml_node_t* node, const stIPC_PPPoE_setup* block);
int mxml_load_ipv4setup_v1(mxml_node_t* node, stIPC_IPV4_setup* block);
int mxml_save_ipv4setup_v1(mxml_node_t* node, const stIPC_IPV4_setup* block);
int mxml_load_ipv6setup_v1(mxml_node_t* node, stIPC_IPV6_setup* block);
int mxml_save_ipv6setup_v1(mxml_node_t* node, const stIPC_IPV6_setup* block);
int mxml_load_ethportsetup_v1(mxml_node_t* node, stIPC_ETHPORT_setup* block);
int mxml_save_ethportsetup_v1(mxml_node_t* node, const stIPC_ETHPORT_setup* block);

// The VLAN part: count and the four tags. A count outside 0 to 4 is
// refused (count 0, four default tags); four children are always written.
int mxml_load_vlansetup(mxml_node_t* node, int* count, st8021Q_VlanInfo* tags);
int mxml_save_vlansetup(mxml_node_t* node, int count, const st8021Q_VlanInfo* tags);
// Count 0 and every tag protocol 0, priority 0, VLAN id 244.
void __vlan_setup_init(int* count, st8021Q_VlanInfo* tags);

// The VLAN part of a PPPoE, IPv4 or IPv6 block, as tags and back.
template <class Block>
void ip_get_vlans(const Block& block, int* count, st8021Q_VlanInfo tags[4])
{
    *count = block.vlan_num();
    for (int i = 0; i < 4; ++i)
        for (uint32_t k = 0; k < st8021Q_VlanInfo::kSize; ++k)
            tags[i].wire[k] = block.vlan_tags()[i * st8021Q_VlanInfo::kSize + k];
}
template <class Block>
void ip_put_vlans(Block* block, int count, const st8021Q_VlanInfo tags[4])
{
    block->set_vlan_num(count);
    for (int i = 0; i < 4; ++i)
        for (uint32_t k = 0; k < st8021Q_VlanInfo::kSize; ++k)
            block->vlan_tags()[i * st8021Q_VlanInfo::kSize + k] = tags[i].wire[k];
}

// The hex form of DHCP option bytes: "01-AB". Text holds at least three
// characters a byte; at most the 64 bytes of an option field are written.
int _ipv4setup_dhcpopt_bin2hext(int length, const unsigned char* bytes, char* text);
// Reads pairs of hexadecimal digits, each optionally followed by one "-",
// into bytes (64 bytes: the option field), stopping when it is full;
// *length is the count read.
int _ipv4setup_dhcpopt_hext2bin(const char* text, int* length, unsigned char* bytes);

// The DHCP server port word: the port in network order in its first two
// bytes.
uint32_t ip_port_word(unsigned port);
unsigned ip_word_port(uint32_t word);
