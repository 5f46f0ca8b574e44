// The IP test records the network clients hold: the network setup of a port
// (store type 10101), its network status (store type 12100), each with its
// management-port variant, the IP test result base and the ping,
// trace-route, ARP-wizard and network-discovery records (store/iptools).
#pragma once

#include "store/KestaStore_Result.h"
#include "store/iptools/KestaProfile_DarAdaDisc.h"
#include "store/iptools/KestaProfile_IpArpWiz.h"
#include "store/iptools/KestaProfile_IpPing.h"
#include "store/iptools/KestaProfile_IpTraceRT.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_DarAdaDisc.h"
#include "store/iptools/KestaResult_IpArpWiz.h"
#include "store/iptools/KestaResult_IpPing.h"
#include "store/iptools/KestaResult_IpTools.h"
#include "store/iptools/KestaResult_IpTraceRT.h"
#include "store/iptools/KestaResult_NetStat.h"
