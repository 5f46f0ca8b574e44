// Test support for the network setup: documents from text, addresses as
// text, setups whose every stored field is set away from its default, and
// what a report writer writes.
#pragma once

#include "store/iptools/IpBlocks.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <mxml.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace iptest {

// A "data" element holding the elements of a text, or an empty one to
// save into; deleted with the object.
class CXmlDoc {
public:
    explicit CXmlDoc(const std::string& text);
    CXmlDoc();
    ~CXmlDoc();
    CXmlDoc(const CXmlDoc&) = delete;
    CXmlDoc& operator=(const CXmlDoc&) = delete;

    mxml_node_t* root() const { return m_root; }
    // The first element of the name, and one of its attributes (null when
    // either is missing).
    mxml_node_t* find(const char* element) const;
    const char* attr(const char* element, const char* name) const;
    std::string text() const;

private:
    mxml_node_t* m_doc = nullptr;
    mxml_node_t* m_root = nullptr;
};

std::string v4(const uint8_t* address);
std::string v6(const uint8_t* address);
std::string mac(const uint8_t* address);
void setV4(uint8_t* field, const char* text);
void setV6(uint8_t* field, const char* text);

// Every field the XML carries set to a value of its own, none a default.
void fillPppoe(stIPC_PPPoE_setup* b, const char* password = "p@ss w0rd");
void fillIpv4(stIPC_IPV4_setup* b);
void fillIpv6(stIPC_IPV6_setup* b);
void fillPort(stIPC_ETHPORT_setup* b);

// The attribute names of an element, in order.
std::vector<std::string> attrNames(mxml_node_t* e);

// What write puts into a stream.
std::string captured(const std::function<void(FILE*)>& write);

}  // namespace iptest
