/*
 * Finds the port's IPTV client at construction and checks addresses and ports typed as text. The
 * client comes from the base's network client, so it is null when that is missing or holds another
 * client type. The multicast check rests on the address check, asking it for the first number
 * alone.
 */
#include "platform-ui/iptv/KestaIPTVTest_Base.h"

#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_iptv.h"

#include <cstdio>

namespace {

CKestaNetTestClient_iptv* iptvClientOf(CKestaNetClient* net)
{
    return net ? dynamic_cast<CKestaNetTestClient_iptv*>(net->getClient_iptv()) : nullptr;
}

}  // namespace

CKestaIPTVTest_Base::CKestaIPTVTest_Base(const char* name, int port, int tabNumber,
                                         const _QUORCTRL_TABCONTROLITEM* tabs)
    : CKestaIpTools_Base(name, port, tabNumber, tabs), m_pIptvClient(iptvClientOf(m_pNetClient))
{
}

CKestaIPTVTest_Base::CKestaIPTVTest_Base(const char* name, int port) : CKestaIPTVTest_Base(name, port, 0, nullptr) {}

int CKestaIPTVTest_Base::_IsIpAddress(const char* text, int* a, int* b, int* c, int* d)
{
    if (!text)
        return 0;
    int n[4];
    if (std::sscanf(text, "%d.%d.%d.%d", &n[0], &n[1], &n[2], &n[3]) != 4)
        return 0;
    // All four numbers are checked before the first is stored, so a failed call leaves the
    // caller's integers untouched.
    for (const int v : n)
        if (v < 0 || v > 255)
            return 0;
    int* out[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i)
        if (out[i])
            *out[i] = n[i];
    return 1;
}

int CKestaIPTVTest_Base::_IsMulticastIpAddress(const char* text)
{
    int first = 0;
    // 239 & 240 gives 224 and passes; 240 & 240 gives 240 and fails.
    return _IsIpAddress(text, &first, nullptr, nullptr, nullptr) == 1 && (first & 240) == 224 ? 1 : 0;
}

int CKestaIPTVTest_Base::_IsPortNumber(const char* text)
{
    int port = 0;
    if (!text || std::sscanf(text, "%d", &port) != 1)
        return 0;
    return port >= 0 && port <= 65535 ? 1 : 0;
}
