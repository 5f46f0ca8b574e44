// Engine-wide commands: every top-level keyword other than TX and RX. Each
// row calls the object registered under its number (EngineWideNumbers.h) on
// the selected instance; the error-log queries always address instance 0. The
// rows whose numbers no object takes in this engine (:WEXA:MODE, :DEBUG:UINTn
// without an area keyword) make their call like any other and so fail the line.

%code {
#include "engine/remote/grammar/EngineWideNumbers.h"
}

%%

body
    : ':' K_VER '?'                              { REMOTE_QUERY(kRemoteQVer); }
    | ':' K_SERIAL '?'                           { REMOTE_QUERY(kRemoteQSerialNumber); }
    | ':' K_START                                { REMOTE_COMMAND(kRemoteCStart); }
    | ':' K_STOP                                 { REMOTE_COMMAND(kRemoteCStop); }
    | ':' K_MODE ':' K_WEXA '?'                  { REMOTE_QUERY(kRemoteQWexaOperatingMode); }
    | ':' K_MODE ':' K_WEXA boolVal              { REMOTE_COMMAND(kRemoteCWexaOperatingMode, $5); }
    | ':' K_SONET boolVal                        { REMOTE_COMMAND(kRemoteCSonetMode, $3); }
    | ':' K_SONET '?'                            { REMOTE_QUERY(kRemoteQSonetMode); }
    | ':' K_AUDIBLE ':' K_ALARM '?'              { REMOTE_QUERY(kRemoteQAudibleAlarm); }
    | ':' K_AUDIBLE ':' K_ALARM boolVal          { REMOTE_COMMAND(kRemoteCAudibleAlarm, $5); }
    | ':' K_JUMP ':' K_START '?'                 { REMOTE_QUERY(kRemoteQJumpOnStart); }
    | ':' K_JUMP ':' K_START boolVal             { REMOTE_COMMAND(kRemoteCJumpOnStart, $5); }
    | ':' K_AUTOSAVE '?'                         { REMOTE_QUERY(kRemoteQAutoSave); }
    | ':' K_AUTOSAVE boolVal                     { REMOTE_COMMAND(kRemoteCAutoSave, $3); }
    | ':' K_MEAS ':' K_CLK '?'                   { REMOTE_QUERY(kRemoteQSensMeasClk); }
    | ':' K_MEAS ':' K_CLK measClk               { REMOTE_COMMAND(kRemoteCSensMeasClk, $5); }
    | ':' K_WEXA ':' K_MODE wexaOperatingMode    { REMOTE_COMMAND(kRemoteCWexaMode, $5); }
    | ':' K_WEXA ':' K_MODE '?'                  { REMOTE_QUERY(kRemoteQWexaMode); }
    | ':' K_COPY ':' K_RX                        { REMOTE_COMMAND(kRemoteCCopyRxToTx); }
    | ':' K_COPY ':' K_TX                        { REMOTE_COMMAND(kRemoteCCopyTxToRx); }
    | ':' K_STS1 ':' K_COMP '?'                  { REMOTE_QUERY(kRemoteQSensSts1CompatibilityMode); }
    | ':' K_STS1 ':' K_COMP boolVal              { REMOTE_COMMAND(kRemoteCSensSts1CompatibilityMode, $5); }
    | ':' K_STATUS '?'                           { REMOTE_QUERY(kRemoteQStatus); }
    | ':' K_STATUS ':' K_DS1 ':' K_LOOP '?'      { REMOTE_QUERY(kRemoteQStatusDs1Loop); }
    | ':' K_STATUS ':' K_DS1 ':' K_EMUL '?'      { REMOTE_QUERY(kRemoteQDs1EmulStatus); }
    | ':' K_STATUS ':' K_DS3 ':' K_LOOP '?'      { REMOTE_QUERY(kRemoteQStatusDs3Loop); }
    | ':' K_STATUS ':' K_2M ':' K_LOOP '?'       { REMOTE_QUERY(kRemoteQStatusE1Loop); }
    | ':' K_STATUS ':' K_PTR '?'                 { REMOTE_QUERY(kRemoteQPtrStatus); }
    | ':' K_SEQ ':' K_MTJ ':' K_START            { REMOTE_COMMAND(kRemoteCSeqMtjStart); }
    | ':' K_SEQ ':' K_MTJ ':' K_STOP             { REMOTE_COMMAND(kRemoteCSeqMtjStop); }
    | ':' K_SEQ ':' K_JTF ':' K_START            { REMOTE_COMMAND(kRemoteCSeqJtfStart); }
    | ':' K_SEQ ':' K_JTF ':' K_STOP             { REMOTE_COMMAND(kRemoteCSeqJtfStop); }
    | ':' K_VF boolVal                           { REMOTE_COMMAND(kRemoteCVf, $3); }
    | ':' K_VF '?'                               { REMOTE_QUERY(kRemoteQVf); }
    | ':' K_JIT boolVal                          { REMOTE_COMMAND(kRemoteCJitter, $3); }
    | ':' K_JIT '?'                              { REMOTE_QUERY(kRemoteQJitter); }
    | ':' K_WAN boolVal                          { REMOTE_COMMAND(kRemoteCWander, $3); }
    | ':' K_WAN '?'                              { REMOTE_QUERY(kRemoteQWander); }
    | ':' K_CONFIG ':' K_LOAD STRING             { REMOTE_COMMAND(kRemoteCConfigLoad, $5); }
    | ':' K_CONFIG ':' K_SAVE STRING             { REMOTE_COMMAND(kRemoteCConfigSave, $5); }
    ;

// Register access: the access width comes first, then the address and, for a
// write, the value.
body
    : ':' K_DEBUG ':' K_UINT8 NUMBER ',' NUMBER             { REMOTE_COMMAND(kRemoteCDebugUint, 8u, $5, $7); }
    | ':' K_DEBUG ':' K_UINT8 NUMBER '?'                    { REMOTE_QUERY(kRemoteQDebugUint, 8u, $5); }
    | ':' K_DEBUG ':' K_UINT8 ':' K_DTX NUMBER ',' NUMBER   { REMOTE_COMMAND(kRemoteCDebugDirectTx, 8u, $7, $9); }
    | ':' K_DEBUG ':' K_UINT8 ':' K_DTX NUMBER '?'          { REMOTE_QUERY(kRemoteQDebugDirectTx, 8u, $7); }
    | ':' K_DEBUG ':' K_UINT8 ':' K_DRX NUMBER ',' NUMBER   { REMOTE_COMMAND(kRemoteCDebugDirectRx, 8u, $7, $9); }
    | ':' K_DEBUG ':' K_UINT8 ':' K_DRX NUMBER '?'          { REMOTE_QUERY(kRemoteQDebugDirectRx, 8u, $7); }
    | ':' K_DEBUG ':' K_UINT16 ':' K_DTX NUMBER ',' NUMBER  { REMOTE_COMMAND(kRemoteCDebugDirectTx, 16u, $7, $9); }
    | ':' K_DEBUG ':' K_UINT16 ':' K_DTX NUMBER '?'         { REMOTE_QUERY(kRemoteQDebugDirectTx, 16u, $7); }
    | ':' K_DEBUG ':' K_UINT16 ':' K_DRX NUMBER ',' NUMBER  { REMOTE_COMMAND(kRemoteCDebugDirectRx, 16u, $7, $9); }
    | ':' K_DEBUG ':' K_UINT16 ':' K_DRX NUMBER '?'         { REMOTE_QUERY(kRemoteQDebugDirectRx, 16u, $7); }
    | ':' K_DEBUG ':' K_UINT16 NUMBER ',' NUMBER            { REMOTE_COMMAND(kRemoteCDebugUint, 16u, $5, $7); }
    | ':' K_DEBUG ':' K_UINT16 NUMBER '?'                   { REMOTE_QUERY(kRemoteQDebugUint, 16u, $5); }
    | ':' K_DEBUG ':' K_UINT32 ':' K_DTX NUMBER ',' NUMBER  { REMOTE_COMMAND(kRemoteCDebugDirectTx, 32u, $7, $9); }
    | ':' K_DEBUG ':' K_UINT32 ':' K_DTX NUMBER '?'         { REMOTE_QUERY(kRemoteQDebugDirectTx, 32u, $7); }
    | ':' K_DEBUG ':' K_UINT32 ':' K_DRX NUMBER ',' NUMBER  { REMOTE_COMMAND(kRemoteCDebugDirectRx, 32u, $7, $9); }
    | ':' K_DEBUG ':' K_UINT32 ':' K_DRX NUMBER '?'         { REMOTE_QUERY(kRemoteQDebugDirectRx, 32u, $7); }
    | ':' K_DEBUG ':' K_UINT32 NUMBER ',' NUMBER            { REMOTE_COMMAND(kRemoteCDebugUint, 32u, $5, $7); }
    | ':' K_DEBUG ':' K_UINT32 NUMBER '?'                   { REMOTE_QUERY(kRemoteQDebugUint, 32u, $5); }
    | ':' K_DEBUG ':' K_UINT32 ':' K_SERIAL NUMBER ',' NUMBER
        { REMOTE_COMMAND(kRemoteCDebugSerial, 32u, $7, $9); }
    | ':' K_DEBUG ':' K_UINT32 ':' K_SERIAL NUMBER '?'      { REMOTE_QUERY(kRemoteQDebugSerial, 32u, $7); }
    | ':' K_DEBUG ':' K_TIM '?'                             { REMOTE_QUERY(kRemoteQDebugTime); }
    | ':' K_DEBUG ':' K_DTX NUMBER                          { REMOTE_COMMAND(kRemoteCDebugDirectTx, $5); }
    | ':' K_DEBUG ':' K_DRX NUMBER                          { REMOTE_COMMAND(kRemoteCDebugDirectRx, $5); }
    | ':' K_DEBUG ':' K_SERIAL NUMBER                       { REMOTE_COMMAND(kRemoteCDebugSerial, $5); }
    | ':' K_DEBUG ':' K_DTX ':' K_IGNORE NUMBER             { REMOTE_COMMAND(kRemoteCDebugDirectTxIgnore, $7); }
    | ':' K_DEBUG ':' K_DRX ':' K_IGNORE NUMBER             { REMOTE_COMMAND(kRemoteCDebugDirectRxIgnore, $7); }
    | ':' K_DEBUG ':' K_SERIAL ':' K_IGNORE NUMBER          { REMOTE_COMMAND(kRemoteCDebugSerialIgnore, $7); }
    | ':' K_DEBUG ':' K_START                               { REMOTE_COMMAND(kRemoteCDebugStart); }
    | ':' K_DEBUG ':' K_AMP boolVal                         { REMOTE_COMMAND(kRemoteCDebugAmp, $5); }
    | ':' K_DEBUG ':' K_APS apsType ',' NUMBER              { REMOTE_COMMAND(kRemoteCApsDebug, $5, $7); }
    | ':' K_DEBUG ':' K_RTD ':' K_CAL '?'                   { REMOTE_QUERY(kRemoteQDebugRtdCal); }
    | ':' K_DEBUG ':' K_RTD ':' K_CAL rtdCalType            { REMOTE_COMMAND(kRemoteCDebugRtdCal, $7); }
    | ':' K_DEBUG ':' K_INFO '?'                            { REMOTE_QUERY(kRemoteQDebugInfo); }
    | ':' K_DEBUG ':' K_TEMP boolVal                        { REMOTE_COMMAND(kRemoteCDebugTemp, $5); }
    | ':' K_DEBUG ':' K_TEMP '?'                            { REMOTE_QUERY(kRemoteQDebugTemp); }
    ;

// The one engine-wide error logger, whatever port the line selected.
body
    : ':' K_ERROR ':' K_LOG '?'                  { REMOTE_QUERY_AT(0, kRemoteQErrorLog); }
    | ':' K_ERROR ':' K_LOG ':' K_COUNT '?'      { REMOTE_QUERY_AT(0, kRemoteQErrorLogCount); }
    ;

// Trigger mode (with the mode code), then the start date and time and the run
// time with its unit, in that order.
body
    : ':' K_TRIG '?'                             { REMOTE_QUERY(kRemoteQTimed); }
    | ':' K_TRIG K_CONT                          { REMOTE_COMMAND(kRemoteCTimed, 0u); }
    | ':' K_TRIG K_TIMED ',' NUMBER ',' timeUnit
        {
            REMOTE_COMMAND(kRemoteCTimed, 1u);
            REMOTE_COMMAND(kRemoteCRunTime, $5, $7);
        }
    | ':' K_TRIG K_AUTO ',' NUMBER '/' NUMBER '/' NUMBER '/' NUMBER ':' NUMBER ':' NUMBER ','
      NUMBER ',' timeUnit
        {
            // A start date that cannot be converted writes no start time; the
            // line goes on with the mode and the run time.
            REMOTE_COMMAND(kRemoteCTimed, 2u);
            REMOTE_COMMAND(kRemoteCStartTime, $5, $7, $9, $11, $13, $15);
            REMOTE_COMMAND(kRemoteCRunTime, $17, $19);
        }
    ;
