// Object numbers of the engine-wide branch (EngineWide.y) and of the service
// objects that RemoteServiceTable registers for every instance.
//
// Every branch of the grammar has a header like this one, <Branch>Numbers.h
// beside its <Branch>.y, and these rules hold for all of them:
// - Two enums per branch, e<Branch>Command and e<Branch>Query: commands and
//   queries are separate number spaces, so one number can name two objects.
// - An enumerator is "k", then "RemoteC" (command) or "RemoteQ" (query), then
//   the stem of the per-instance array that holds the object, as its block
//   names it: ppRemoteCTimed -> kRemoteCTimed, ppRemoteQSensSdhRate ->
//   kRemoteQSensSdhRate, ppCopyRxToTx -> kRemoteCCopyRxToTx. The letter follows
//   the space even where the array's name says otherwise
//   (ppRemoteQResultCollectorClear holds command kRemoteCResultCollectorClear).
// - An object with no array name takes its stem from the key of the parameter
//   it binds, the key's words capitalised and words that begin with a digit
//   kept as they are ("RX:APS:SENSOR" -> kRemoteQRxApsSensor, "RX:PDH:45M:CHAN"
//   -> kRemoteQRxPdh45MChan); a number with neither (no object takes it) from
//   its keyword path, leaving out the words in which the rows that share it
//   differ (:DEBUG:UINT8, :DEBUG:UINT16, :DEBUG:UINT32 -> kRemoteCDebugUint),
//   or from the SDH path where a SONET path shares it (:RX:SDH:STM64:SOH and
//   :RX:SONET:STS192:TOH -> kRemoteQRxSdhStm64Soh).
// - Rows numbered base + n (tandem connections 1 to 6) name the base, with the
//   suffix Base.
// - Each number is named once, in number order, with its path and who
//   registers it. A branch names the numbers its rows reach that no other
//   header names; rows reaching a number named elsewhere (the receiver's
//   :RX:RESULT and :RX:APS START rows reach the service objects below) use that
//   header's name.
// - Grammar actions, the code that registers an object and the tests use the
//   names, never the bare numbers.
#pragma once

enum eEngineWideCommand : int {
    kRemoteCConfigLoad = 0,                   // :CONFIG:LOAD <string>; service table
    kRemoteCConfigSave = 1,                   // :CONFIG:SAVE <string>; service table
    kRemoteCStart = 2,                        // :START; service table
    kRemoteCStop = 3,                         // :STOP; service table
    kRemoteCWexaOperatingMode = 4,            // :MODE:WEXA <boolVal>; generic receiver
    kRemoteCApsStart = 5,                     // :RX:APS START; service table
    kRemoteCApsStop = 6,                      // :RX:APS STOP; service table
    kRemoteCRtdStart = 7,                     // :RX:RTD:START; service table
    kRemoteCRtdStop = 8,                      // :RX:RTD:STOP; service table
    kRemoteCPulseStart = 9,                   // :RX:PULSE START; service table
    kRemoteCPulseStop = 10,                   // :RX:PULSE STOP; service table
    kRemoteCJitterMeasStart = 11,             // :RX:JIT START; service table
    kRemoteCJitterMeasStop = 12,              // :RX:JIT STOP; service table
    kRemoteCResultLoad = 13,                  // :RX:RESULT:LOAD <string>; service table
    kRemoteCResultSave = 14,                  // :RX:RESULT:SAVE <string>; service table
    kRemoteCResultCollectorAdd = 15,          // :RX:RESULT:ADD <string>; service table
    kRemoteCResultCollectorRemove = 16,       // :RX:RESULT:REMOVE <string>; service table
    kRemoteCResultCollectorClear = 17,        // :RX:RESULT:CLEAR; service table
    kRemoteCTimed = 18,                       // :TRIG CONT|TIMED|AUTO, the mode; service table
    kRemoteCRunTime = 19,                     // :TRIG TIMED|AUTO, run time and unit; service table
    kRemoteCStartTime = 20,                   // :TRIG AUTO, start date and time; service table
    kRemoteCDebugUint = 21,                   // :DEBUG:UINTn <number>,<number>; no object
    kRemoteCDebugSerial = 22,                 // :DEBUG:UINT32:SERIAL, :DEBUG:SERIAL; service table
    kRemoteCDebugDirectTx = 24,               // :DEBUG:UINTn:DTX, :DEBUG:DTX; service table
    kRemoteCDebugDirectRx = 25,               // :DEBUG:UINTn:DRX, :DEBUG:DRX; service table
    kRemoteCDebugSerialIgnore = 26,           // :DEBUG:SERIAL:IGNORE; service table
    kRemoteCDebugDirectTxIgnore = 28,         // :DEBUG:DTX:IGNORE; service table
    kRemoteCDebugDirectRxIgnore = 29,         // :DEBUG:DRX:IGNORE; service table
    kRemoteCDebugStart = 30,                  // :DEBUG:START; service table
    kRemoteCDebugAmp = 31,                    // :DEBUG:AMP <boolVal>; service table
    kRemoteCDebugRtdCal = 32,                 // :DEBUG:RTD:CAL <rtdCalType>; round-trip delay
    kRemoteCSonetMode = 35,                   // :SONET <boolVal>; generic receiver
    kRemoteCDebugTemp = 45,                   // :DEBUG:TEMP <boolVal>; generic receiver
    kRemoteCSeqMtjStart = 46,                 // :SEQ:MTJ:START; sequences
    kRemoteCSeqMtjStop = 47,                  // :SEQ:MTJ:STOP; sequences
    kRemoteCSeqJtfStart = 48,                 // :SEQ:JTF:START; sequences
    kRemoteCSeqJtfStop = 49,                  // :SEQ:JTF:STOP; sequences
    kRemoteCVf = 54,                          // :VF <boolVal>; generic receiver
    kRemoteCJitter = 55,                      // :JIT <boolVal>; generic receiver
    kRemoteCWander = 56,                      // :WAN <boolVal>; generic receiver
    kRemoteCJumpOnStart = 58,                 // :JUMP:START <boolVal>; generic receiver
    kRemoteCAudibleAlarm = 59,                // :AUDIBLE:ALARM <boolVal>; generic receiver
    kRemoteCAutoSave = 60,                    // :AUTOSAVE <boolVal>; generic receiver
    kRemoteCCopyRxToTx = 61,                  // :COPY:RX; coupler
    kRemoteCCopyTxToRx = 62,                  // :COPY:TX; coupler
    kRemoteCSensMeasClk = 107,                // :MEAS:CLK <measClk>; generic receiver
    kRemoteCWexaMode = 108,                   // :WEXA:MODE <wexaOperatingMode>; no object
    kRemoteCSensSts1CompatibilityMode = 193,  // :STS1:COMP <boolVal>; section receiver
    kRemoteCApsDebug = 506,                   // :DEBUG:APS <apsType>,<number>; APS
};

enum eEngineWideQuery : int {
    kRemoteQVer = 0,                          // :VER?; service table
    kRemoteQSerialNumber = 1,                 // :SERIAL?; service table
    kRemoteQWexaOperatingMode = 2,            // :MODE:WEXA?; generic receiver
    kRemoteQStatus = 3,                       // :STATUS?; service table
    kRemoteQStatusDs1Loop = 4,                // :STATUS:DS1:LOOP?; sequences
    kRemoteQDs1EmulStatus = 5,                // :STATUS:DS1:EMUL?; service table
    kRemoteQStatusDs3Loop = 6,                // :STATUS:DS3:LOOP?; sequences
    kRemoteQPtrStatus = 7,                    // :STATUS:PTR?; service table
    kRemoteQIsdnStatus = 8,                   // no row reaches it; service table
    kRemoteQStatusE1Loop = 9,                 // :STATUS:2M:LOOP?; sequences
    kRemoteQErrorLog = 10,                    // :ERROR:LOG?, instance 0 only; service table
    kRemoteQErrorLogCount = 11,               // :ERROR:LOG:COUNT?, instance 0 only; service table
    kRemoteQResultCollectorQuery = 12,        // :RX:RESULT?; service table
    kRemoteQResultCollectorList = 13,         // :RX:RESULT:LIST?; service table
    kRemoteQEvent = 14,                       // :RX:RESULT:EVENT?; service table
    kRemoteQEventCount = 15,                  // :RX:RESULT:EVENT:COUNT?; service table
    kRemoteQTimed = 16,                       // :TRIG?; service table
    kRemoteQDebugUint = 18,                   // :DEBUG:UINTn <number>?; no object
    kRemoteQDebugSerial = 19,                 // :DEBUG:UINT32:SERIAL <number>?; service table
    kRemoteQDebugDirectTx = 21,               // :DEBUG:UINTn:DTX <number>?; service table
    kRemoteQDebugDirectRx = 22,               // :DEBUG:UINTn:DRX <number>?; service table
    kRemoteQDebugRtdCal = 23,                 // :DEBUG:RTD:CAL?; round-trip delay
    kRemoteQSonetMode = 24,                   // :SONET?; generic receiver
    kRemoteQDebugTemp = 29,                   // :DEBUG:TEMP?; generic receiver
    kRemoteQDebugTime = 30,                   // :DEBUG:TIM?; service table
    kRemoteQDebugInfo = 31,                   // :DEBUG:INFO?; service table
    kRemoteQVf = 32,                          // :VF?; generic receiver
    kRemoteQJitter = 33,                      // :JIT?; generic receiver
    kRemoteQWander = 34,                      // :WAN?; generic receiver
    kRemoteQJumpOnStart = 36,                 // :JUMP:START?; generic receiver
    kRemoteQAudibleAlarm = 37,                // :AUDIBLE:ALARM?; generic receiver
    kRemoteQAutoSave = 38,                    // :AUTOSAVE?; generic receiver
    kRemoteQSensMeasClk = 87,                 // :MEAS:CLK?; generic receiver
    kRemoteQWexaMode = 88,                    // :WEXA:MODE?; no object
    kRemoteQSensSts1CompatibilityMode = 178,  // :STS1:COMP?; section receiver
};
