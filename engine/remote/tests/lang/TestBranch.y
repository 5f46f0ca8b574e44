// Test branch of the remote-control grammar: a few rows in the shape of the
// command tables, bound to the numbers of tests/lang/TestBranch.h, and one row
// per keyword value form (:JUMP:<keyword> <form>, command kFormBase + i).

%code {
#include "engine/remote/tests/lang/TestBranch.h"
}

%%

body
    : ':' K_VER '?'                      { REMOTE_QUERY(TestBranch::kQueryVersion); }
    | ':' K_SERIAL '?'                   { REMOTE_QUERY(TestBranch::kQuerySerial); }
    | ':' K_START                        { REMOTE_COMMAND(TestBranch::kCommandStart); }
    | ':' K_STOP                         { REMOTE_COMMAND(TestBranch::kCommandStop); }
    | ':' K_SONET boolVal                { REMOTE_COMMAND(TestBranch::kCommandSonet, $3); }
    | ':' K_SONET '?'                    { REMOTE_QUERY(TestBranch::kQuerySonet); }
    | ':' K_TRIG '?'                     { REMOTE_QUERY(TestBranch::kQueryTrig); }
    | ':' K_TRIG K_CONT                  { REMOTE_COMMAND(TestBranch::kCommandTrigMode, 0u); }
    | ':' K_TRIG K_TIMED ',' NUMBER ',' timeUnit
        {
            REMOTE_COMMAND(TestBranch::kCommandTrigMode, 1u);
            REMOTE_COMMAND(TestBranch::kCommandTrigStop, $5, $7);
        }
    | ':' K_TRIG K_AUTO ',' NUMBER '/' NUMBER '/' NUMBER '/' NUMBER ':' NUMBER ':' NUMBER ','
      NUMBER ',' timeUnit
        {
            REMOTE_COMMAND(TestBranch::kCommandTrigMode, 2u);
            REMOTE_COMMAND(TestBranch::kCommandTrigStart, $5, $7, $9, $11, $13, $15);
            REMOTE_COMMAND(TestBranch::kCommandTrigStop, $17, $19);
        }
    | ':' K_ERROR ':' K_LOG '?'          { REMOTE_QUERY_AT(0, TestBranch::kQueryErrorLog); }
    | ':' K_ERROR ':' K_LOG ':' K_COUNT '?' { REMOTE_QUERY_AT(0, TestBranch::kQueryErrorLogCount); }
    | ':' K_CONFIG ':' K_LOAD STRING     { REMOTE_COMMAND(TestBranch::kCommandConfigLoad, $5); }
    | ':' K_CONFIG ':' K_SAVE STRING     { REMOTE_COMMAND(TestBranch::kCommandConfigSave, $5); }
    | ':' K_DEBUG ':' K_UINT16 ':' K_DTX NUMBER ',' NUMBER
        { REMOTE_COMMAND(TestBranch::kCommandDebugDtx, 16u, $7, $9); }
    | ':' K_DEBUG ':' K_UINT16 ':' K_DTX NUMBER '?'
        { REMOTE_QUERY(TestBranch::kQueryDebugDtx, 16u, $7); }
    | ':' K_WEXA ':' K_MODE wexaOperatingMode { REMOTE_COMMAND(TestBranch::kCommandWexaMode, $5); }
    | ':' K_TX ':' K_SDH ':' K_RATE sdhRate { REMOTE_COMMAND(TestBranch::kTxSdhRate, $7); }
    | ':' K_TX ':' K_SDH ':' K_RATE '?'  { REMOTE_QUERY(TestBranch::kTxSdhRate); }
    | ':' K_RX ':' K_SDH ':' K_RATE sdhRate { REMOTE_COMMAND(TestBranch::kRxSdhRate, $7); }
    | ':' K_RX ':' K_SDH ':' K_RATE '?'  { REMOTE_QUERY(TestBranch::kRxSdhRate); }
    | ':' K_RX ':' K_PDH ':' K_2M ':' K_64K ':' K_TS pdh64klist
        { REMOTE_COMMAND(TestBranch::kCommandTs64k, $11); }
    | ':' K_RX ':' K_PDH ':' K_2M ':' K_56K ':' K_TS pdh56klist
        { REMOTE_COMMAND(TestBranch::kCommandTs56k, $11); }
    | ':' K_RX ':' K_RESULT ':' K_ADD STRING
        {
            if (!RemoteCallCheckedCommand(processor, nCurrentPort, TestBranch::kCommandResultAdd, $7)) {
                YYABORT;
            }
        }
    | ':' K_TX ':' K_OTU ':' K_FTFL ':' K_BACK ':' K_USER NUMBER '?'
        { REMOTE_QUERY(TestBranch::kFtflUser, $11); }
    | ':' K_TX ':' K_OTU ':' K_FTFL ':' K_BACK ':' K_USER NUMBER ',' NUMBER
        { REMOTE_COMMAND(TestBranch::kFtflUser, $11, $13); }
    | ':' K_TX ':' K_JIT ':' K_FREQ floatVal { REMOTE_COMMAND(TestBranch::kJitFreq, $7); }
    | ':' K_TX ':' K_JIT ':' K_FREQ '?'  { REMOTE_QUERY(TestBranch::kJitFreq); }
    | ':' K_RX ':' K_TCM ':' K_TRACE NUMBER ',' NUMBER '?'
        { REMOTE_QUERY(TestBranch::kTcmTrace, $7, $9); }
    | ':' K_RX ':' K_TCM ':' K_TRACE NUMBER ',' NUMBER ',' boolVal
        { REMOTE_COMMAND(TestBranch::kTcmTrace, $7, $9, $11); }
    | ':' K_RX ':' K_TCM ':' K_LABEL NUMBER ',' NUMBER ',' NUMBER
        { REMOTE_COMMAND(TestBranch::kTcmLabel, $7, $9, $11); }
    | ':' K_TX ':' K_ERROR ':' K_OTN ':' K_TCM ':' NUMBER ':' K_TYPE '?'
        { REMOTE_QUERY(RemoteTcmNumber(TestBranch::kQueryOtnTcmTypeBase, $10)); }
    | ':' K_TX ':' K_ERROR ':' K_OTN ':' K_TCM ':' NUMBER ':' K_TYPE errorOtnTcmType
        { REMOTE_COMMAND(RemoteTcmNumber(TestBranch::kCommandOtnTcmTypeBase, $10), $13); }
    ;

body

    : ':' K_JUMP ':' K_100MS alarmFlow { REMOTE_COMMAND(TestBranch::kFormBase + 0, $5); }
    | ':' K_JUMP ':' K_1S alarmLength { REMOTE_COMMAND(TestBranch::kFormBase + 1, $5); }
    | ':' K_JUMP ':' K_10S alarmMode { REMOTE_COMMAND(TestBranch::kFormBase + 2, $5); }
    | ':' K_JUMP ':' K_100S alarmOtnTcmType { REMOTE_COMMAND(TestBranch::kFormBase + 3, $5); }
    | ':' K_JUMP ':' K_1310NM alarmOtnType { REMOTE_COMMAND(TestBranch::kFormBase + 4, $5); }
    | ':' K_JUMP ':' K_1550NM alarmPdhType { REMOTE_COMMAND(TestBranch::kFormBase + 5, $5); }
    | ':' K_JUMP ':' K_1BYTE alarmSdhType { REMOTE_COMMAND(TestBranch::kFormBase + 6, $5); }
    | ':' K_JUMP ':' K_16BYTES alarmSonetType { REMOTE_COMMAND(TestBranch::kFormBase + 7, $5); }
    | ':' K_JUMP ':' K_1E_3 apsType { REMOTE_COMMAND(TestBranch::kFormBase + 8, $5); }
    | ':' K_JUMP ':' K_1E_4 wexaMode { REMOTE_COMMAND(TestBranch::kFormBase + 9, $5); }
    | ':' K_JUMP ':' K_2E_4 wexaOperatingMode { REMOTE_COMMAND(TestBranch::kFormBase + 10, $5); }
    | ':' K_JUMP ':' K_5E_4 auxLine { REMOTE_COMMAND(TestBranch::kFormBase + 11, $5); }
    | ':' K_JUMP ':' K_1E_5 clkPort { REMOTE_COMMAND(TestBranch::kFormBase + 12, $5); }
    | ':' K_JUMP ':' K_2E_5 clkSrc { REMOTE_COMMAND(TestBranch::kFormBase + 13, $5); }
    | ':' K_JUMP ':' K_5E_5 errorMode { REMOTE_COMMAND(TestBranch::kFormBase + 14, $5); }
    | ':' K_JUMP ':' K_1E_6 errorOtnTcmType { REMOTE_COMMAND(TestBranch::kFormBase + 15, $5); }
    | ':' K_JUMP ':' K_2E_6 errorOtnType { REMOTE_COMMAND(TestBranch::kFormBase + 16, $5); }
    | ':' K_JUMP ':' K_5E_6 errorPatternType { REMOTE_COMMAND(TestBranch::kFormBase + 17, $5); }
    | ':' K_JUMP ':' K_1E_7 errorPdhType { REMOTE_COMMAND(TestBranch::kFormBase + 18, $5); }
    | ':' K_JUMP ':' K_2E_7 errorRate { REMOTE_COMMAND(TestBranch::kFormBase + 19, $5); }
    | ':' K_JUMP ':' K_5E_7 errorSdhType { REMOTE_COMMAND(TestBranch::kFormBase + 20, $5); }
    | ':' K_JUMP ':' K_1E_8 errorSonetType { REMOTE_COMMAND(TestBranch::kFormBase + 21, $5); }
    | ':' K_JUMP ':' K_2E_8 extclk1m5LineCode { REMOTE_COMMAND(TestBranch::kFormBase + 22, $5); }
    | ':' K_JUMP ':' K_5E_8 extclk1m5LineLevel { REMOTE_COMMAND(TestBranch::kFormBase + 23, $5); }
    | ':' K_JUMP ':' K_1E_9 extclk2mLineCode { REMOTE_COMMAND(TestBranch::kFormBase + 24, $5); }
    | ':' K_JUMP ':' K_2E_9 extclk2mTerm { REMOTE_COMMAND(TestBranch::kFormBase + 25, $5); }
    | ':' K_JUMP ':' K_5E_9 extSrc { REMOTE_COMMAND(TestBranch::kFormBase + 26, $5); }
    | ':' K_JUMP ':' K_64BYTES hiRate { REMOTE_COMMAND(TestBranch::kFormBase + 27, $5); }
    | ':' K_JUMP ':' K_1IN8 hpTraceLen { REMOTE_COMMAND(TestBranch::kFormBase + 28, $5); }
    | ':' K_JUMP ':' K_1M5 jitterMeasFilter { REMOTE_COMMAND(TestBranch::kFormBase + 29, $5); }
    | ':' K_JUMP ':' K_140M lineType { REMOTE_COMMAND(TestBranch::kFormBase + 30, $5); }
    | ':' K_JUMP ':' K_2IN8 loRate { REMOTE_COMMAND(TestBranch::kFormBase + 31, $5); }
    | ':' K_JUMP ':' K_2M lpTraceLen { REMOTE_COMMAND(TestBranch::kFormBase + 32, $5); }
    | ':' K_JUMP ':' K_5M measClk { REMOTE_COMMAND(TestBranch::kFormBase + 33, $5); }
    | ':' K_JUMP ':' K_10M otnMap { REMOTE_COMMAND(TestBranch::kFormBase + 34, $5); }
    | ':' K_JUMP ':' K_1PPS otnRate { REMOTE_COMMAND(TestBranch::kFormBase + 35, $5); }
    | ':' K_JUMP ':' K_34M pdh140MFram { REMOTE_COMMAND(TestBranch::kFormBase + 36, $5); }
    | ':' K_JUMP ':' K_3IN24 pdh140MTerm { REMOTE_COMMAND(TestBranch::kFormBase + 37, $5); }
    | ':' K_JUMP ':' K_45M pdh1M5Fram { REMOTE_COMMAND(TestBranch::kFormBase + 38, $5); }
    | ':' K_JUMP ':' K_56K pdh1M5Idle { REMOTE_COMMAND(TestBranch::kFormBase + 39, $5); }
    | ':' K_JUMP ':' K_64K pdh1M5InjLoopEndHdslLong { REMOTE_COMMAND(TestBranch::kFormBase + 40, $5); }
    | ':' K_JUMP ':' K_8M pdh1M5InjLoopModeFdl { REMOTE_COMMAND(TestBranch::kFormBase + 41, $5); }
    | ':' K_JUMP ':' K_87_3 pdh1M5InjLoopModeHdslLong { REMOTE_COMMAND(TestBranch::kFormBase + 42, $5); }
    | ':' K_JUMP ':' K_2WIRE pdh1M5InjLoopModeHdslShort { REMOTE_COMMAND(TestBranch::kFormBase + 43, $5); }
    | ':' K_JUMP ':' K_4WIRE pdh1M5InjLoopModeInband { REMOTE_COMMAND(TestBranch::kFormBase + 44, $5); }
    | ':' K_JUMP ':' K_AB pdh1M5InjLoopType { REMOTE_COMMAND(TestBranch::kFormBase + 45, $5); }
    | ':' K_JUMP ':' K_ABCD pdh1M5InjLoopWiresHdslLong { REMOTE_COMMAND(TestBranch::kFormBase + 46, $5); }
    | ':' K_JUMP ':' K_ADD pdh1M5LineCode { REMOTE_COMMAND(TestBranch::kFormBase + 47, $5); }
    | ':' K_JUMP ':' K_AIS pdh1M5LineLevel { REMOTE_COMMAND(TestBranch::kFormBase + 48, $5); }
    | ':' K_JUMP ':' K_ALARM pdh1M5LoopEmul { REMOTE_COMMAND(TestBranch::kFormBase + 49, $5); }
    | ':' K_JUMP ':' K_ALAW pdh1M5VfABType { REMOTE_COMMAND(TestBranch::kFormBase + 50, $5); }
    | ':' K_JUMP ':' K_ALLOC pdh1M5VfCode { REMOTE_COMMAND(TestBranch::kFormBase + 51, $5); }
    | ':' K_JUMP ':' K_ALT pdh1M5VfMode { REMOTE_COMMAND(TestBranch::kFormBase + 52, $5); }
    | ':' K_JUMP ':' K_AMI pdh2MFram { REMOTE_COMMAND(TestBranch::kFormBase + 53, $5); }
    | ':' K_JUMP ':' K_AMP pdh2MLineCode { REMOTE_COMMAND(TestBranch::kFormBase + 54, $5); }
    | ':' K_JUMP ':' K_APS pdh2MTerm { REMOTE_COMMAND(TestBranch::kFormBase + 55, $5); }
    | ':' K_JUMP ':' K_ASYNC pdh2MVfABCD { REMOTE_COMMAND(TestBranch::kFormBase + 56, $5); }
    | ':' K_JUMP ':' K_WEXA pdh2MVfCode { REMOTE_COMMAND(TestBranch::kFormBase + 57, $5); }
    | ':' K_JUMP ':' K_AU pdh2MVfMode { REMOTE_COMMAND(TestBranch::kFormBase + 58, $5); }
    | ':' K_JUMP ':' K_AUDIBLE pdh34MFram { REMOTE_COMMAND(TestBranch::kFormBase + 59, $5); }
    | ':' K_JUMP ':' K_AU3 pdh34MLineCode { REMOTE_COMMAND(TestBranch::kFormBase + 60, $5); }
    | ':' K_JUMP ':' K_AU4 pdh34MTerm { REMOTE_COMMAND(TestBranch::kFormBase + 61, $5); }
    | ':' K_JUMP ':' K_AUTO pdh45MAutoMode { REMOTE_COMMAND(TestBranch::kFormBase + 62, $5); }
    | ':' K_JUMP ':' K_AUTOSAVE pdh45MFeac { REMOTE_COMMAND(TestBranch::kFormBase + 63, $5); }
    | ':' K_JUMP ':' K_AUX pdh45MFram { REMOTE_COMMAND(TestBranch::kFormBase + 64, $5); }
    | ':' K_JUMP ':' K_B1 pdh45MLineCode { REMOTE_COMMAND(TestBranch::kFormBase + 65, $5); }
    | ':' K_JUMP ':' K_B2 pdh45MLineLevel { REMOTE_COMMAND(TestBranch::kFormBase + 66, $5); }
    | ':' K_JUMP ':' K_B3 pdh45MLoopType { REMOTE_COMMAND(TestBranch::kFormBase + 67, $5); }
    | ':' K_JUMP ':' K_B3ZS pdh64kIdle { REMOTE_COMMAND(TestBranch::kFormBase + 68, $5); }
    | ':' K_JUMP ':' K_B8ZS pdh8MFram { REMOTE_COMMAND(TestBranch::kFormBase + 69, $5); }
    | ':' K_JUMP ':' K_BACK pdh8MLineCode { REMOTE_COMMAND(TestBranch::kFormBase + 70, $5); }
    | ':' K_JUMP ':' K_BAL pdh8MTerm { REMOTE_COMMAND(TestBranch::kFormBase + 71, $5); }
    | ':' K_JUMP ':' K_BAS perfG826Type { REMOTE_COMMAND(TestBranch::kFormBase + 72, $5); }
    | ':' K_JUMP ':' K_BDI perfG828Type { REMOTE_COMMAND(TestBranch::kFormBase + 73, $5); }
    | ':' K_JUMP ':' K_BEI perfG829Type { REMOTE_COMMAND(TestBranch::kFormBase + 74, $5); }
    | ':' K_JUMP ':' K_BIAE perfM2100Type { REMOTE_COMMAND(TestBranch::kFormBase + 75, $5); }
    | ':' K_JUMP ':' K_BIP perfM2101Type { REMOTE_COMMAND(TestBranch::kFormBase + 76, $5); }
    | ':' K_JUMP ':' K_BISO perfType { REMOTE_COMMAND(TestBranch::kFormBase + 77, $5); }
    | ':' K_JUMP ':' K_BIT portType { REMOTE_COMMAND(TestBranch::kFormBase + 78, $5); }
    | ':' K_JUMP ':' K_BITS prbsOver { REMOTE_COMMAND(TestBranch::kFormBase + 79, $5); }
    | ':' K_JUMP ':' K_BROAD prbsPatt { REMOTE_COMMAND(TestBranch::kFormBase + 80, $5); }
    | ':' K_JUMP ':' K_BRST ptrSeqType { REMOTE_COMMAND(TestBranch::kFormBase + 81, $5); }
    | ':' K_JUMP ':' K_BULK rsTraceLen { REMOTE_COMMAND(TestBranch::kFormBase + 82, $5); }
    | ':' K_JUMP ':' K_BURST rtdCalType { REMOTE_COMMAND(TestBranch::kFormBase + 83, $5); }
    | ':' K_JUMP ':' K_CAL sdhApsDec { REMOTE_COMMAND(TestBranch::kFormBase + 84, $5); }
    | ':' K_JUMP ':' K_C_BIT sdhAuIntType { REMOTE_COMMAND(TestBranch::kFormBase + 85, $5); }
    | ':' K_JUMP ':' K_CDU1 sdhAuMove { REMOTE_COMMAND(TestBranch::kFormBase + 86, $5); }
    | ':' K_JUMP ':' K_CDU2 sdhAuType { REMOTE_COMMAND(TestBranch::kFormBase + 87, $5); }
    | ':' K_JUMP ':' K_CHAN sdhRate { REMOTE_COMMAND(TestBranch::kFormBase + 88, $5); }
    | ':' K_JUMP ':' K_CLEAR sdhStm0eLineLevel { REMOTE_COMMAND(TestBranch::kFormBase + 89, $5); }
    | ':' K_JUMP ':' K_CLK sdhSts145mAutoMode { REMOTE_COMMAND(TestBranch::kFormBase + 90, $5); }
    | ':' K_JUMP ':' K_CLOC sdhSts1AutoMode { REMOTE_COMMAND(TestBranch::kFormBase + 91, $5); }
    | ':' K_JUMP ':' K_CNL sdhVcType { REMOTE_COMMAND(TestBranch::kFormBase + 92, $5); }
    | ':' K_JUMP ':' K_CNT sdhWaveLength { REMOTE_COMMAND(TestBranch::kFormBase + 93, $5); }
    | ':' K_JUMP ':' K_CODE sonetRate { REMOTE_COMMAND(TestBranch::kFormBase + 94, $5); }
    | ':' K_JUMP ':' K_COM sonetVcType { REMOTE_COMMAND(TestBranch::kFormBase + 95, $5); }
    | ':' K_JUMP ':' K_COMP thruType { REMOTE_COMMAND(TestBranch::kFormBase + 96, $5); }
    | ':' K_JUMP ':' K_CONFIG timeUnit { REMOTE_COMMAND(TestBranch::kFormBase + 97, $5); }
    | ':' K_JUMP ':' K_CONT txDs3LineLevelValue { REMOTE_COMMAND(TestBranch::kFormBase + 98, $5); }
    | ':' K_JUMP ':' K_COPY txLineLevelValue { REMOTE_COMMAND(TestBranch::kFormBase + 99, $5); }
    ;
