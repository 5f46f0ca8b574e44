// The three shared-memory rings to the VoIP daemon: the settings that name
// them and the programs around it, their attachment and the slots' ready
// words.
#pragma once

#include <cstdint>
#include <string>

constexpr int VOIP_RING_SLOTS = 30;
constexpr int VOIP_TRACE_SLOT_SIZE = 1284;
constexpr int VOIP_CMD_SLOT_SIZE = 1140;
constexpr int VOIP_RESULT_SLOT_SIZE = 584;

// Attached once per process and kept for its life; null while unattached.
extern uint8_t* g_traceMsg;
extern uint8_t* g_engineCmd;
extern uint8_t* g_engineResult;

// Settings, each from the environment variable named beside it: the ring
// keys (5679, 5680, 5681), the daemon's init script and the route tool (paths
// under the root prefix) and how long a command waits for its slot.
struct SVoipSettings {
    int32_t traceKey = 5679;   // KESTA_VOIP_TRACE_KEY
    int32_t cmdKey = 5680;     // KESTA_VOIP_CMD_KEY
    int32_t resultKey = 5681;  // KESTA_VOIP_RESULT_KEY
    std::string initScript;    // KESTA_VOIP_INIT_SCRIPT, "/usr/etc/init.d/voipd"
    std::string routeTool;     // KESTA_VOIP_ROUTE_TOOL, "/sbin/route"
    int cmdWaitMs = 50;        // KESTA_VOIP_CMD_WAIT_MS
};
// Read now; a value that is not a number, or a path that is not absolute or
// holds "..", keeps its default (logged).
SVoipSettings voipReadSettings();

// The segment of key with exactly size bytes, attached and zero-filled; one
// is created with mode 0600 when missing. An existing one is taken only when
// our user or root owns it and it has that size. Null otherwise.
uint8_t* CreateSharedMem(int32_t key, int size);

// A slot's ready word: read with acquire, written with release, so the rest
// of the slot is complete before the other side sees it set.
uint32_t voipSlotReady(const uint8_t* slot);
void voipSetSlotReady(uint8_t* slot, uint32_t value);
