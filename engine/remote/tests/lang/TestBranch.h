// Object numbers of the test branch of the remote-control grammar.
#pragma once

namespace TestBranch {

// Rows as the engine-wide table numbers them.
constexpr int kQueryVersion = 0;         // :VER?
constexpr int kQuerySerial = 1;          // :SERIAL?
constexpr int kCommandStart = 2;         // :START
constexpr int kCommandStop = 3;          // :STOP
constexpr int kCommandSonet = 35;        // :SONET <boolVal>
constexpr int kQuerySonet = 24;          // :SONET?
constexpr int kQueryTrig = 16;           // :TRIG?
constexpr int kCommandTrigMode = 18;     // :TRIG CONT|TIMED|AUTO (mode first)
constexpr int kCommandTrigStop = 19;     // run time and unit
constexpr int kCommandTrigStart = 20;    // six date and time numbers
constexpr int kQueryErrorLog = 10;       // :ERROR:LOG? (always instance 0)
constexpr int kQueryErrorLogCount = 11;  // :ERROR:LOG:COUNT? (always instance 0)
constexpr int kCommandConfigLoad = 0;    // :CONFIG:LOAD <string>
constexpr int kCommandConfigSave = 1;    // :CONFIG:SAVE <string>
constexpr int kCommandDebugDtx = 24;     // :DEBUG:UINT16:DTX <number>,<number> (16, address, value)
constexpr int kQueryDebugDtx = 21;       // :DEBUG:UINT16:DTX <number>? (16, address)

// Test rows with numbers of their own.
constexpr int kTxSdhRate = 100;              // :TX:SDH:RATE <sdhRate> and :TX:SDH:RATE?
constexpr int kRxSdhRate = 101;              // :RX:SDH:RATE <sdhRate> and :RX:SDH:RATE?
constexpr int kCommandTs64k = 102;           // :RX:PDH:2M:64K:TS <pdh64klist>
constexpr int kCommandTs56k = 103;           // :RX:PDH:2M:56K:TS <pdh56klist>
constexpr int kCommandResultAdd = 104;       // :RX:RESULT:ADD <string> (its result counts)
constexpr int kFtflUser = 105;               // :TX:OTU:FTFL:BACK:USER <number>? and <number>,<number>
constexpr int kJitFreq = 106;                // :TX:JIT:FREQ <float> and :TX:JIT:FREQ?
constexpr int kTcmTrace = 107;               // :RX:TCM:TRACE <n>,<n>? and <n>,<n>,<boolVal>
constexpr int kTcmLabel = 109;               // :RX:TCM:LABEL <n>,<n>,<n>
constexpr int kCommandWexaMode = 108;        // :WEXA:MODE <wexaOperatingMode> (no object in the engine)
constexpr int kQueryOtnTcmTypeBase = 476;    // :TX:ERROR:OTN:TCM:n:TYPE?
constexpr int kCommandOtnTcmTypeBase = 488;  // :TX:ERROR:OTN:TCM:n:TYPE <errorOtnTcmType>

// :JUMP:<keyword> <form>: command kFormBase + i for the i-th keyword value form.
constexpr int kFormBase = 200;

}  // namespace TestBranch
