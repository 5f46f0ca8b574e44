// An IP test result of a port with the snapshot of its network setup and
// network status, as a test tab takes it before saving: a ping result
// (store type 12101, "ipping-result") whose own blocks stay zero.
#pragma once

class CKestaProfile_NetSetup;
class CKestaResult_NetStat;
class CStoreOBJ_base;

// A new test result of the port (the management-port kind on 1002).
CStoreOBJ_base* iprec_new_test_result(int port);
// The status of a port connected over IPv4 by DHCP, as the daemon reports it.
void iprec_connect_ipv4(CKestaResult_NetStat* status);
// getNetStatOBJ(1), fillSetup and fillResult on a result iprec_new_test_result
// made: 0, -1 for another object.
int iprec_take_snapshot(CStoreOBJ_base* result, CKestaProfile_NetSetup* setup, CKestaResult_NetStat* status);
