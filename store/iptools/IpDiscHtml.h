// The report tables of the network discovery: the setup with its method
// line, whose addresses are the subnet indexes past the network of an IPv4
// status ("0.0.0.0" without one), and the result's summary, device and
// network tables. Texts that came from the devices are escaped. The
// anchor is not used; 0, or -1 for a null block or stream.
#pragma once

#include "store/iptools/IpBlocks.h"

#include <cstdio>
#include <string>

int html_dumpsetup_nwdisc(const stIPC_NWDISC_setup* setup, const stIPC_IPV4_result* status, FILE* out,
                          const char* anchor, int size);
int html_dumpresult_nwdisc(const stIPC_NWDISC_result* result, FILE* out, const char* anchor, int size);
// The method line's text: the way devices are found, then the phases.
std::string kesta_disc_methods(const stIPC_NWDISC_setup& setup);
