// ipc-probe's arp: the ARP wizard of a port run as the IP test tab runs
// it, and its result saved with the port's snapshot.
#pragma once

#include <string>

// Opens and connects the port, probes the profile's range of its subnet
// one address after the other (10113), adds each record the daemon
// answers (20111) at the address's place, then saves the result with the
// port's snapshot under name. 0 when the whole range was probed and saved.
int probeArp(int port, const std::string& name);
