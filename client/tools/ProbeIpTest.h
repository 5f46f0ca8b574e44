// What ipc-probe's IP tests share with each other, as the IP test tabs
// share their base: the root client and frame around a run, the port
// connected in its mode, the reports shown, and the result saved with the
// port's snapshot and the setup that ran.
#pragma once

#include <functional>
#include <string>

class CKestaNetClient;
class CKestaResult_IpTools;
class CProbeFrame;

// A root client with the port's network client opened, run(client, frame)
// and the clean-up; 1 when the port has no client or was not opened, else
// what run returns.
int probeIpTest(int port, const std::function<int(CKestaNetClient*, CProbeFrame&)>& run);
// A fresh unit's network setup connected, as the setup pages begin with it;
// prints whether it connected.
void probeConnect(CKestaNetClient* client, CProbeFrame& frame);
// The reports of type that arrived from index from on, field by field.
void probeShowReports(const CProbeFrame& frame, size_t from, int type);
// As the tab does before a save: the port's snapshot and the setup that
// ran, then saved under name. 0 when saved.
int probeSaveResult(CKestaNetClient* client, CKestaResult_IpTools* result, const void* setup, const std::string& name);
