// The spectrum engine's start, stop and connection: one analyser at a time,
// so the state is process-wide. The engine is our child, started by argument
// vector in a private folder (mode 0700) under the root, where it connects to
// the local stream socket "SERVERSOCK". User-interface thread only.
#pragma once

#include "platform-ui/wsa/WsaRecord.h"

#include <sys/types.h>

#include <functional>
#include <string>

// 0 = 2.4 GHz band, 1 = 5 GHz band (the page's constructor and band radios).
extern int s_band;
// The listening socket and the engine's accepted connection; -1: none.
extern int mainEngineSock;
extern int sockFd;

struct SWsaModuleImage {
    const char* path;  // under the root prefix
    const char* arg0;
};
extern const SWsaModuleImage moduleImage[1];

struct SWsaEngineSettings {
    // The socket's private folder; empty: "/var/run/wsa" under the root prefix.
    std::string socketDir;
    // Mounts the USB file system ("mount -t usbfs none /proc/bus/usb");
    // empty: "/bin/mount" under the root prefix.
    std::string mountTool;
    // How long the start waits for the engine's connection.
    int connectWaitMs = 5000;
    // The restart's pause; null: sleeps.
    std::function<void(int ms)> pause;
};
SWsaEngineSettings& wsaEngineSettings();

// Mounts, listens, starts the engine for s_band and waits for its connection
// (at most connectWaitMs, less when the engine ends). false: no engine (the
// reason printed), nothing left open or running.
bool StartAppEngines();
// Closes the connection and the listening socket, kills the engine and reaps it.
void StopAppEngines();

// The engine child, 0 when none runs.
pid_t wsaEnginePid();
// The connection's record buffer.
wsa::CRecordReader& wsaEngineReader();
// Whether a connecting peer is ours: our child, or a process of our user.
bool wsaPeerAccepted(pid_t peerPid, uid_t peerUid, pid_t child, uid_t self);
// The socket's path ("<folder>/SERVERSOCK").
std::string wsaSocketPath();
