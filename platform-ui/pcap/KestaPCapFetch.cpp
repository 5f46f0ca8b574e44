/*
 * Holds the pair of packet readers the result tabs call, the capture client's at first; a
 * replacement stays in force until the next call changes it.
 */
#include "platform-ui/pcap/KestaPCapFetch.h"

#include "client/KestaNetTestClient_netpcap.h"

namespace {

const SKestaPCapFetch kClient = {&CKestaNetTestClient_netpcap::getPCapResultFromFile,
                                 &CKestaNetTestClient_netpcap::getPcapPayloadFromFile};
SKestaPCapFetch g_fetch = kClient;

}  // namespace

const SKestaPCapFetch& kestaPCapFetch()
{
    return g_fetch;
}

SKestaPCapFetch kestaPCapSetFetch(const SKestaPCapFetch& fetch)
{
    // Copied before the change, so the caller can hand it back later to restore the earlier pair.
    const SKestaPCapFetch before = g_fetch;
    g_fetch.record = fetch.record ? fetch.record : kClient.record;
    g_fetch.payload = fetch.payload ? fetch.payload : kClient.payload;
    return before;
}
