#include "store/iptools/IpXmlParts.h"

#include "store/KestaMxml.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstring>

bool ip_text2addr(int family, const char* text, uint8_t* out)
{
    uint8_t address[16];
    if (!text || inet_pton(family, text, address) != 1)
        return false;
    std::memcpy(out, address, family == AF_INET6 ? 16 : 4);
    return true;
}

std::string ip_addr2text(int family, const uint8_t* in)
{
    char text[INET6_ADDRSTRLEN] = "";
    inet_ntop(family, in, text, sizeof text);
    return text;
}

bool ip_read_mac(const char* text, uint8_t* mac)
{
    unsigned v[6];
    char tail = 0;
    if (std::sscanf(text, "%2x:%2x:%2x:%2x:%2x:%2x%c", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &tail) != 6)
        return false;
    for (int i = 0; i < 6; ++i)
        mac[i] = static_cast<uint8_t>(v[i]);
    return true;
}

int ip_req_onoff(mxml_node_t* e, const char* attr, int step, int* out)
{
    const char* text = mxmlElementGetAttr(e, attr);
    if (!text)
        return step;
    if (std::strcmp(text, "on") == 0)
        *out = 1;
    else if (std::strcmp(text, "off") == 0)
        *out = 0;
    else
        return step + 1;
    return 0;
}

int ip_req_addr(mxml_node_t* e, const char* attr, int family, int step, uint8_t* out)
{
    const char* text = mxmlElementGetAttr(e, attr);
    if (!text)
        return step;
    return ip_text2addr(family, text, out) ? 0 : step + 1;
}

int ip_req_count(mxml_node_t* e, const char* attr, int step, int* out)
{
    if (!mxmlElementGetAttr(e, attr))
        return step;
    const int n = kestamxml_load_int(e, attr, 0);
    if (n < 0 || n > 2)
        return step + 1;
    *out = n;
    return 0;
}

mxml_node_t* ip_child(mxml_node_t* e, const char* name)
{
    return e ? mxmlFindElement(e, e, name, nullptr, nullptr, MXML_DESCEND_FIRST) : nullptr;
}

mxml_node_t* ip_new(mxml_node_t* parent, const char* name)
{
    return parent ? mxmlNewElement(parent, name) : nullptr;
}

void ip_set_int(mxml_node_t* e, const char* attr, long value)
{
    mxmlElementSetAttrf(e, attr, "%ld", value);
}

uint32_t ip_port_word(unsigned port)
{
    return (port >> 8 & 0xFF) | (port & 0xFF) << 8;
}

unsigned ip_word_port(uint32_t word)
{
    return (word & 0xFF) << 8 | (word >> 8 & 0xFF);
}
