// Value forms of the remote-control language: each passes the code of the
// keyword sequence it accepts. A colon inside a form joins keywords as in a
// path. The forms that the language also admits without a value (errorPdhType,
// otnRate, ptrSeqType, sdhVcType, sonetVcType) have no empty alternative here:
// such a command is refused with a syntax error. Where a query answers a
// value by another name than its command's keyword, the form takes both. The
// forms that an engine table gives (remote_values.TABLES) are made of the
// table's rows by the build (gen_language.py) and are not written here.

%type <flag> boolVal
%type <real> floatVal
%type <number> pdh56klist pdh64klist
%type <number> alarmFlow alarmLength alarmMode alarmOtnTcmType alarmOtnType alarmPdhType alarmSdhType alarmSonetType
%type <number> apsType wexaMode wexaOperatingMode auxLine clkPort clkSrc errorMode errorOtnTcmType errorOtnType
%type <number> errorPatternType errorPdhType errorRate errorSdhType errorSonetType extclk1m5LineCode extclk1m5LineLevel
%type <number> extclk2mLineCode extclk2mTerm extSrc hiRate hpTraceLen jitterMeasFilter lineType loRate lpTraceLen
%type <number> measClk otnMap otnRate pdh140MFram pdh140MTerm pdh1M5Fram pdh1M5Idle pdh1M5InjLoopEndHdslLong
%type <number> pdh1M5InjLoopModeFdl pdh1M5InjLoopModeHdslLong pdh1M5InjLoopModeHdslShort pdh1M5InjLoopModeInband
%type <number> pdh1M5InjLoopType pdh1M5InjLoopWiresHdslLong pdh1M5LineCode pdh1M5LineLevel pdh1M5LoopEmul pdh1M5VfABType
%type <number> pdh1M5VfCode pdh1M5VfMode pdh2MFram pdh2MLineCode pdh2MTerm pdh2MVfABCD pdh2MVfCode pdh2MVfMode
%type <number> pdh34MFram pdh34MLineCode pdh34MTerm pdh45MAutoMode pdh45MFram pdh45MLineCode pdh45MLineLevel
%type <number> pdh45MLoopType pdh64kIdle pdh8MFram pdh8MLineCode pdh8MTerm portType prbsOver ptrSeqType rsTraceLen
%type <number> sdhApsDec sdhAuIntType sdhAuMove sdhAuType sdhRate sdhStm0eLineLevel sdhSts145mAutoMode sdhSts1AutoMode
%type <number> sdhVcType sdhWaveLength sonetRate sonetVcType thruType timeUnit txDs3LineLevelValue txLineLevelValue

%%

// TRUE/FALSE, or the numbers 0 and 1; any other number abandons the line.
boolVal
    : K_TRUE  { $$ = true; }
    | K_FALSE { $$ = false; }
    | NUMBER
        {
            if ($1 > 1) {
                YYABORT;
            }
            $$ = $1 == 1;
        }
    ;

// A float, or a whole number: a float query answers 3 for 3.0.
floatVal
    : FLOAT
    | NUMBER { $$ = static_cast<float>($1); }
    ;

// Channel lists: a mask with bit n (modulo 32) set for each listed n.
pdh56klist
    : NUMBER                { $$ = RemoteListBit($1); }
    | pdh56klist ',' NUMBER { $$ = $1 | RemoteListBit($3); }
    ;

pdh64klist
    : NUMBER                { $$ = RemoteListBit($1); }
    | pdh64klist ',' NUMBER { $$ = $1 | RemoteListBit($3); }
    ;

alarmFlow
    : K_CONT  { $$ = 0; }
    | K_CNT   { $$ = 1; }
    | K_COUNT { $$ = 1; }
    ;

alarmLength
    : K_100MS { $$ = 0; }
    | K_1S    { $$ = 1; }
    | K_10S   { $$ = 2; }
    | K_100S  { $$ = 3; }
    ;

alarmMode
    : K_PDH                      { $$ = 0; }
    | K_DSN                      { $$ = 0; }
    | K_SDH                      { $$ = 1; }
    | K_SONET                    { $$ = 1; }
    | K_OTN                      { $$ = 2; }
    | K_OTN ':' K_TCM ':' NUMBER { $$ = RemoteCodePlus($5, 2); }
    ;

alarmOtnTcmType
    : K_OTU ':' K_TCM ':' K_AIS  { $$ = 0; }
    | K_OTU ':' K_TCM ':' K_IAE  { $$ = 1; }
    | K_OTU ':' K_TCM ':' K_BIAE { $$ = 2; }
    | K_OTU ':' K_TCM ':' K_BDI  { $$ = 3; }
    | K_OTU ':' K_TCM ':' K_OCI  { $$ = 4; }
    | K_OTU ':' K_TCM ':' K_LCK  { $$ = 5; }
    | K_OTU ':' K_TCM ':' K_LTC  { $$ = 6; }
    ;

alarmOtnType
    : K_OTN ':' K_LOS  { $$ = 0; }
    | K_OTU ':' K_LOF  { $$ = 1; }
    | K_OTU ':' K_LOM  { $$ = 2; }
    | K_OTU ':' K_AIS  { $$ = 3; }
    | K_OTU ':' K_IAE  { $$ = 4; }
    | K_OTU ':' K_BDI  { $$ = 6; }
    | K_OTU ':' K_BIAE { $$ = 5; }
    | K_OTU ':' K_TIM  { $$ = 7; }
    | K_ODU ':' K_AIS  { $$ = 8; }
    | K_ODU ':' K_OCI  { $$ = 9; }
    | K_ODU ':' K_LCK  { $$ = 10; }
    | K_ODU ':' K_BDI  { $$ = 11; }
    | K_ODU ':' K_TIM  { $$ = 12; }
    | K_OPU ':' K_PLM  { $$ = 13; }
    ;

alarmPdhType
    : K_140M ':' K_LOS { $$ = 0; }
    | K_140M ':' K_AIS { $$ = 1; }
    | K_140M ':' K_LOF { $$ = 2; }
    | K_140M ':' K_RDI { $$ = 3; }
    | K_34M ':' K_LOS  { $$ = 4; }
    | K_34M ':' K_AIS  { $$ = 5; }
    | K_34M ':' K_LOF  { $$ = 6; }
    | K_34M ':' K_RDI  { $$ = 7; }
    | K_8M ':' K_LOS   { $$ = 8; }
    | K_8M ':' K_AIS   { $$ = 9; }
    | K_8M ':' K_LOF   { $$ = 10; }
    | K_8M ':' K_RDI   { $$ = 11; }
    | K_2M ':' K_LOS   { $$ = 12; }
    | K_2M ':' K_AIS   { $$ = 13; }
    | K_2M ':' K_LOF   { $$ = 14; }
    | K_2M ':' K_RDI   { $$ = 15; }
    | K_45M ':' K_LOS  { $$ = 16; }
    | K_45M ':' K_AIS  { $$ = 17; }
    | K_45M ':' K_LOF  { $$ = 18; }
    | K_45M ':' K_YELL { $$ = 19; }
    | K_45M ':' K_IDLE { $$ = 20; }
    | K_1M5 ':' K_LOS  { $$ = 21; }
    | K_1M5 ':' K_AIS  { $$ = 22; }
    | K_1M5 ':' K_LOF  { $$ = 23; }
    | K_1M5 ':' K_YELL { $$ = 24; }
    ;

alarmSdhType
    : K_SDH ':' K_LOS           { $$ = 0; }
    | K_SDH ':' K_LOF           { $$ = 1; }
    | K_SDH ':' K_MS ':' K_AIS  { $$ = 2; }
    | K_SDH ':' K_RDI           { $$ = 3; }
    | K_SDH ':' K_RS ':' K_TIM  { $$ = 4; }
    | K_SDH ':' K_AU ':' K_LOP  { $$ = 5; }
    | K_SDH ':' K_AU ':' K_AIS  { $$ = 6; }
    | K_SDH ':' K_HP ':' K_UNEQ { $$ = 7; }
    | K_SDH ':' K_HP ':' K_PLM  { $$ = 8; }
    | K_SDH ':' K_HP ':' K_RDI  { $$ = 9; }
    | K_SDH ':' K_HP ':' K_TIM  { $$ = 10; }
    | K_SDH ':' K_TU ':' K_LOM  { $$ = 11; }
    | K_SDH ':' K_TU ':' K_LOP  { $$ = 12; }
    | K_SDH ':' K_TU ':' K_AIS  { $$ = 13; }
    | K_SDH ':' K_LP ':' K_UNEQ { $$ = 14; }
    | K_SDH ':' K_LP ':' K_PLM  { $$ = 15; }
    | K_SDH ':' K_LP ':' K_RDI  { $$ = 16; }
    | K_SDH ':' K_LP ':' K_RFI  { $$ = 17; }
    | K_SDH ':' K_LP ':' K_TIM  { $$ = 18; }
    ;

alarmSonetType
    : K_SONET ':' K_LOS             { $$ = 0; }
    | K_SONET ':' K_LOF             { $$ = 1; }
    | K_SONET ':' K_LINE ':' K_AIS  { $$ = 2; }
    | K_SONET ':' K_RDI             { $$ = 3; }
    | K_SONET ':' K_SECT ':' K_TIM  { $$ = 4; }
    | K_SONET ':' K_PATH ':' K_LOP  { $$ = 5; }
    | K_SONET ':' K_PATH ':' K_AIS  { $$ = 6; }
    | K_SONET ':' K_PATH ':' K_UNEQ { $$ = 7; }
    | K_SONET ':' K_PATH ':' K_PLM  { $$ = 8; }
    | K_SONET ':' K_PATH ':' K_RDI  { $$ = 9; }
    | K_SONET ':' K_PATH ':' K_TIM  { $$ = 10; }
    | K_SONET ':' K_VT ':' K_LOM    { $$ = 11; }
    | K_SONET ':' K_VT ':' K_LOP    { $$ = 12; }
    | K_SONET ':' K_VT ':' K_AIS    { $$ = 13; }
    | K_SONET ':' K_VT ':' K_UNEQ   { $$ = 14; }
    | K_SONET ':' K_VT ':' K_PLM    { $$ = 15; }
    | K_SONET ':' K_VT ':' K_RDI    { $$ = 16; }
    | K_SONET ':' K_VT ':' K_RFI    { $$ = 17; }
    | K_SONET ':' K_VT ':' K_TIM    { $$ = 18; }
    ;

apsType
    : K_MS ':' K_AIS   { $$ = 0; }
    | K_AU ':' K_AIS   { $$ = 1; }
    | K_TU ':' K_AIS   { $$ = 2; }
    | K_LINE ':' K_AIS { $$ = 0; }
    | K_PATH ':' K_AIS { $$ = 1; }
    | K_VT ':' K_AIS   { $$ = 2; }
    | K_2M ':' K_AIS   { $$ = 3; }
    | K_LOS            { $$ = 6; }
    | K_LOF            { $$ = 7; }
    | K_B1             { $$ = 8; }
    | K_B2             { $$ = 9; }
    | K_B3             { $$ = 10; }
    | K_SECT ':' K_BIP { $$ = 8; }
    | K_LINE ':' K_BIP { $$ = 9; }
    | K_PATH ':' K_BIP { $$ = 10; }
    ;

wexaMode
    : K_STANDARD { $$ = 0; }
    ;

wexaOperatingMode
    : K_NORM  { $$ = 0; }
    | K_DS1   { $$ = 1; }
    | K_DS3   { $$ = 2; }
    | K_SONET { $$ = 3; }
    ;

auxLine
    : K_HDB3           { $$ = 0; }
    | K_B8ZS           { $$ = 1; }
    | K_AMI ':' K_DATA { $$ = 2; }
    | K_AMI            { $$ = 2; }
    ;

clkPort
    : K_BAL   { $$ = 1; }
    | K_UNBAL { $$ = 0; }
    ;

clkSrc
    : K_INT            { $$ = 0; }
    | K_EXT            { $$ = 1; }
    | K_RX             { $$ = 2; }
    | K_OFF            { $$ = 3; }
    | K_SYS ':' K_1PPS { $$ = 4; }
    ;

errorMode
    : K_PATT                     { $$ = 0; }
    | K_PDH                      { $$ = 1; }
    | K_DSN                      { $$ = 1; }
    | K_SDH                      { $$ = 2; }
    | K_SONET                    { $$ = 2; }
    | K_OTN                      { $$ = 3; }
    | K_OTN ':' K_TCM ':' NUMBER { $$ = RemoteCodePlus($5, 3); }
    ;

errorOtnTcmType
    : K_OTU ':' K_TCM ':' K_BIP { $$ = 0; }
    | K_OTU ':' K_TCM ':' K_BEI { $$ = 1; }
    ;

errorOtnType
    : K_OTU ':' K_FAS             { $$ = 0; }
    | K_OTU ':' K_MFAS            { $$ = 1; }
    | K_OTU ':' K_BIP             { $$ = 2; }
    | K_OTU ':' K_BEI             { $$ = 3; }
    | K_OTU ':' K_COR ':' K_FEC   { $$ = 4; }
    | K_OTU ':' K_UNCOR ':' K_FEC { $$ = 5; }
    | K_ODU ':' K_BIP             { $$ = 6; }
    | K_ODU ':' K_BEI             { $$ = 7; }
    ;

errorPatternType
    : K_OV ':' K_BIT { $$ = 1; }
    | K_BIT          { $$ = 0; }
    ;

errorPdhType
    : K_140M ':' K_CODE { $$ = 0; }
    | K_140M ':' K_FAS  { $$ = 1; }
    | K_34M ':' K_CODE  { $$ = 2; }
    | K_34M ':' K_FAS   { $$ = 3; }
    | K_8M ':' K_CODE   { $$ = 4; }
    | K_8M ':' K_FAS    { $$ = 5; }
    | K_2M ':' K_CODE   { $$ = 6; }
    | K_2M ':' K_FAS    { $$ = 7; }
    | K_2M ':' K_CRC    { $$ = 8; }
    | K_2M ':' K_REI    { $$ = 9; }
    | K_45M ':' K_CODE  { $$ = 10; }
    | K_45M ':' K_FAS   { $$ = 11; }
    | K_45M ':' K_CPAR  { $$ = 13; }
    | K_45M ':' K_PAR   { $$ = 12; }
    | K_45M ':' K_REI   { $$ = 14; }
    | K_1M5 ':' K_CODE  { $$ = 15; }
    | K_1M5 ':' K_FAS   { $$ = 16; }
    | K_1M5 ':' K_CRC   { $$ = 17; }
    ;

errorRate
    : K_1E_3 { $$ = 0; }
    | K_1E_4 { $$ = 3; }
    | K_2E_4 { $$ = 2; }
    | K_5E_4 { $$ = 1; }
    | K_1E_5 { $$ = 6; }
    | K_2E_5 { $$ = 5; }
    | K_5E_5 { $$ = 4; }
    | K_1E_6 { $$ = 9; }
    | K_2E_6 { $$ = 8; }
    | K_5E_6 { $$ = 7; }
    | K_1E_7 { $$ = 12; }
    | K_2E_7 { $$ = 11; }
    | K_5E_7 { $$ = 10; }
    | K_1E_8 { $$ = 15; }
    | K_2E_8 { $$ = 14; }
    | K_5E_8 { $$ = 13; }
    | K_1E_9 { $$ = 18; }
    | K_2E_9 { $$ = 17; }
    | K_5E_9 { $$ = 16; }
    ;

errorSdhType
    : K_SDH ':' K_FAS          { $$ = 0; }
    | K_SDH ':' K_B1           { $$ = 1; }
    | K_SDH ':' K_B2           { $$ = 2; }
    | K_SDH ':' K_MS ':' K_REI { $$ = 3; }
    | K_SDH ':' K_B3           { $$ = 4; }
    | K_SDH ':' K_HP ':' K_REI { $$ = 5; }
    | K_SDH ':' K_LP ':' K_BIP { $$ = 6; }
    | K_SDH ':' K_LP ':' K_REI { $$ = 7; }
    ;

errorSonetType
    : K_SONET ':' K_FAS            { $$ = 0; }
    | K_SONET ':' K_SECT ':' K_BIP { $$ = 1; }
    | K_SONET ':' K_LINE ':' K_BIP { $$ = 2; }
    | K_SONET ':' K_LINE ':' K_REI { $$ = 3; }
    | K_SONET ':' K_PATH ':' K_BIP { $$ = 4; }
    | K_SONET ':' K_PATH ':' K_REI { $$ = 5; }
    | K_SONET ':' K_VT ':' K_BIP   { $$ = 6; }
    | K_SONET ':' K_VT ':' K_REI   { $$ = 7; }
    ;

extclk1m5LineCode
    : K_B8ZS { $$ = 0; }
    | K_AMI  { $$ = 1; }
    ;

extclk1m5LineLevel
    : K_TERM { $$ = 0; }
    | K_MON  { $$ = 1; }
    | K_HIZ  { $$ = 2; }
    ;

extclk2mLineCode
    : K_HDB3 { $$ = 0; }
    | K_AMI  { $$ = 1; }
    ;

extclk2mTerm
    : K_TERM { $$ = 0; }
    | K_MON  { $$ = 1; }
    | K_HIZ  { $$ = 2; }
    ;

extSrc
    : K_1M5            { $$ = 0; }
    | K_2M             { $$ = 1; }
    | K_1M5 ':' K_DATA { $$ = 2; }
    | K_2M ':' K_DATA  { $$ = 3; }
    ;

hiRate
    : K_2M   { $$ = 0; }
    | K_34M  { $$ = 1; }
    | K_140M { $$ = 2; }
    | K_45M  { $$ = 4; }
    | K_1M5  { $$ = 3; }
    | K_8M   { $$ = 5; }
    ;

hpTraceLen
    : K_64BYTES { $$ = 1; }
    | K_16BYTES { $$ = 0; }
    ;

jitterMeasFilter
    : K_HP1LP { $$ = 0; }
    | K_HP2LP { $$ = 1; }
    ;

lineType
    : K_PDH   { $$ = 0; }
    | K_DSN   { $$ = 0; }
    | K_SDH   { $$ = 1; }
    | K_SONET { $$ = 1; }
    | K_OTN   { $$ = 2; }
    ;

loRate
    : K_56K  { $$ = 0; }
    | K_64K  { $$ = 1; }
    | K_2M   { $$ = 2; }
    | K_34M  { $$ = 3; }
    | K_140M { $$ = 4; }
    | K_45M  { $$ = 6; }
    | K_1M5  { $$ = 5; }
    | K_8M   { $$ = 7; }
    ;

lpTraceLen
    : K_64BYTES { $$ = 1; }
    | K_16BYTES { $$ = 0; }
    ;

measClk
    : K_INT          { $$ = 0; }
    | K_TX ':' K_CLK { $$ = 1; }
    | K_EXT          { $$ = 2; }
    ;

otnMap
    : K_ASYNC { $$ = 2; }
    | K_SYNC  { $$ = 1; }
    | K_PRBS  { $$ = 0; }
    ;

otnRate
    : K_OTU1 { $$ = 0; }
    ;

pdh140MFram
    : K_UNFRAM { $$ = 0; }
    | K_G751   { $$ = 1; }
    ;

pdh140MTerm
    : K_TERM { $$ = 0; }
    | K_MON  { $$ = 1; }
    ;

pdh1M5Fram
    : K_UNFRAM { $$ = 0; }
    | K_SF     { $$ = 1; }
    | K_ESF    { $$ = 2; }
    ;

pdh1M5Idle
    : K_AIS  { $$ = 0; }
    | K_IDLE { $$ = 1; }
    ;

pdh1M5InjLoopEndHdslLong
    : K_NET { $$ = 0; }
    | K_CPE { $$ = 1; }
    ;

pdh1M5InjLoopModeFdl
    : K_LINE { $$ = 0; }
    | K_PAYL { $$ = 1; }
    ;

pdh1M5InjLoopModeHdslLong
    : K_HTUC  { $$ = 0; }
    | K_HTU_C { $$ = 0; }
    | K_H4R1  { $$ = 1; }
    | K_H4R2  { $$ = 2; }
    | K_H4R3  { $$ = 3; }
    | K_HTUR  { $$ = 4; }
    | K_HTU_R { $$ = 4; }
    ;

pdh1M5InjLoopModeHdslShort
    : K_NLOC { $$ = 0; }
    | K_NDU1 { $$ = 1; }
    | K_NDU2 { $$ = 2; }
    | K_NREM { $$ = 3; }
    | K_CREM { $$ = 4; }
    | K_CDU1 { $$ = 5; }
    | K_CDU2 { $$ = 6; }
    | K_CLOC { $$ = 7; }
    ;

pdh1M5InjLoopModeInband
    : K_CSU            { $$ = 0; }
    | K_NIU ':' K_FAC1 { $$ = 1; }
    | K_NIU ':' K_FAC2 { $$ = 2; }
    ;

pdh1M5InjLoopType
    : K_IN               { $$ = 0; }
    | K_FDL              { $$ = 1; }
    | K_HDSL ':' K_SHORT { $$ = 2; }
    | K_HDSL ':' K_LONG  { $$ = 4; }
    | K_USER             { $$ = 3; }
    ;

pdh1M5InjLoopWiresHdslLong
    : K_4WIRE { $$ = 0; }
    | K_2WIRE { $$ = 1; }
    ;

pdh1M5LineCode
    : K_B8ZS { $$ = 0; }
    | K_AMI  { $$ = 1; }
    ;

pdh1M5LineLevel
    : K_TERM { $$ = 0; }
    | K_MON  { $$ = 1; }
    | K_HIZ  { $$ = 2; }
    ;

pdh1M5LoopEmul
    : K_CSU { $$ = 0; }
    | K_NIU { $$ = 1; }
    ;

pdh1M5VfABType
    : K_ONHOOK  { $$ = 0; }
    | K_OFFHOOK { $$ = 1; }
    | K_WINK    { $$ = 2; }
    | K_USER    { $$ = 3; }
    ;

pdh1M5VfCode
    : K_ULAW { $$ = 0; }
    | K_ALAW { $$ = 1; }
    ;

pdh1M5VfMode
    : K_TALK { $$ = 0; }
    | K_TONE { $$ = 1; }
    ;

pdh2MFram
    : K_UNFRAM { $$ = 0; }
    | K_PCM31  { $$ = 1; }
    | K_PCM31C { $$ = 2; }
    | K_PCM30  { $$ = 3; }
    | K_PCM30C { $$ = 4; }
    ;

pdh2MLineCode
    : K_HDB3 { $$ = 0; }
    | K_AMI  { $$ = 1; }
    ;

pdh2MTerm
    : K_TERM { $$ = 0; }
    | K_MON  { $$ = 1; }
    | K_HIZ  { $$ = 2; }
    ;

pdh2MVfABCD
    : K_IDLE  { $$ = 0; }
    | K_SEIZE { $$ = 1; }
    | K_USER  { $$ = 2; }
    ;

pdh2MVfCode
    : K_ULAW { $$ = 0; }
    | K_ALAW { $$ = 1; }
    ;

pdh2MVfMode
    : K_TALK { $$ = 0; }
    | K_TONE { $$ = 1; }
    ;

pdh34MFram
    : K_UNFRAM { $$ = 0; }
    | K_G751   { $$ = 1; }
    ;

pdh34MLineCode
    : K_HDB3 { $$ = 0; }
    | K_AMI  { $$ = 1; }
    ;

pdh34MTerm
    : K_TERM { $$ = 0; }
    | K_MON  { $$ = 1; }
    ;

pdh45MAutoMode
    : K_DS1  { $$ = 0; }
    | K_DS3  { $$ = 1; }
    | K_AUTO { $$ = 2; }
    ;

pdh45MFram
    : K_UNFRAM { $$ = 0; }
    | K_M13    { $$ = 1; }
    | K_C_BIT  { $$ = 2; }
    ;

pdh45MLineCode
    : K_B3ZS { $$ = 0; }
    | K_AMI  { $$ = 1; }
    ;

pdh45MLineLevel
    : K_HIGH { $$ = 0; }
    | K_DSX  { $$ = 1; }
    | K_MON  { $$ = 2; }
    | K_LOW  { $$ = 3; }
    ;

pdh45MLoopType
    : K_NIU  { $$ = 0; }
    | K_LINE { $$ = 1; }
    ;

pdh64kIdle
    : K_AIS  { $$ = 0; }
    | K_IDLE { $$ = 1; }
    ;

pdh8MFram
    : K_UNFRAM { $$ = 0; }
    | K_G751   { $$ = 1; }
    ;

pdh8MLineCode
    : K_HDB3 { $$ = 0; }
    | K_AMI  { $$ = 1; }
    ;

pdh8MTerm
    : K_TERM { $$ = 0; }
    | K_MON  { $$ = 1; }
    ;

portType
    : K_EL  { $$ = 0; }
    | K_OPT { $$ = 1; }
    ;

prbsOver
    : K_OFF          { $$ = 0; }
    | K_RS ':' K_DCC { $$ = 1; }
    | K_MS ':' K_DCC { $$ = 2; }
    | K_E1           { $$ = 3; }
    | K_E2           { $$ = 4; }
    | K_N1           { $$ = 5; }
    | K_N2           { $$ = 6; }
    | K_F2           { $$ = 7; }
    ;

ptrSeqType
    : K_BAS               { $$ = 0; }
    | K_SING ':' K_ALT    { $$ = 1; }
    | K_REG ':' K_ADD     { $$ = 2; }
    | K_REG ':' K_CNL     { $$ = 3; }
    | K_DBL ':' K_ALT     { $$ = 4; }
    | K_BURST             { $$ = 5; }
    | K_TRANS ':' K_BURST { $$ = 6; }
    | K_87_3              { $$ = 7; }
    | K_87_3 ':' K_ADD    { $$ = 8; }
    | K_87_3 ':' K_CNL    { $$ = 9; }
    | K_PER ':' K_ADD     { $$ = 10; }
    | K_PER ':' K_CNL     { $$ = 11; }
    ;

rsTraceLen
    : K_1BYTE   { $$ = 0; }
    | K_16BYTES { $$ = 1; }
    ;

sdhApsDec
    : K_LINEAR { $$ = 0; }
    | K_RING   { $$ = 1; }
    ;

sdhAuIntType
    : K_CONT { $$ = 0; }
    | K_SING { $$ = 1; }
    ;

sdhAuMove
    : K_INC { $$ = 0; }
    | K_DEC { $$ = 1; }
    | K_NEW { $$ = 2; }
    ;

sdhAuType
    : K_AU4 { $$ = 1; }
    | K_AU3 { $$ = 0; }
    ;

sdhRate
    : K_STM1  { $$ = 0; }
    | K_STM4  { $$ = 1; }
    | K_STM16 { $$ = 2; }
    | K_STM0  { $$ = 3; }
    ;

sdhStm0eLineLevel
    : K_HIGH    { $$ = 0; }
    | K_DSX     { $$ = 1; }
    | K_MON     { $$ = 2; }
    | K_MONITOR { $$ = 2; }
    | K_LOW     { $$ = 3; }
    ;

sdhSts145mAutoMode
    : K_DS1 { $$ = 0; }
    | K_DS3 { $$ = 1; }
    ;

sdhSts1AutoMode
    : K_STS1  { $$ = 0; }
    | K_VT15  { $$ = 1; }
    | K_VT1_5 { $$ = 1; }
    ;

sdhVcType
    : K_TU11_VC11 { $$ = 0; }
    | K_TU12_VC11 { $$ = 1; }
    | K_VC12      { $$ = 2; }
    | K_VC3       { $$ = 3; }
    | K_VC4       { $$ = 4; }
    | K_VC4_4C    { $$ = 5; }
    | K_VC4_16C   { $$ = 6; }
    ;

sdhWaveLength
    : K_1310NM { $$ = 0; }
    | K_1550NM { $$ = 1; }
    ;

sonetRate
    : K_STS3  { $$ = 0; }
    | K_STS12 { $$ = 1; }
    | K_STS48 { $$ = 2; }
    | K_STS1  { $$ = 3; }
    ;

sonetVcType
    : K_VT15   { $$ = 0; }
    | K_VT2    { $$ = 2; }
    | K_STS1   { $$ = 3; }
    | K_STS3C  { $$ = 4; }
    | K_STS12C { $$ = 5; }
    | K_STS48C { $$ = 6; }
    ;

thruType
    : K_NORM  { $$ = 0; }
    | K_PAYL  { $$ = 1; }
    | K_TRANS { $$ = 2; }
    | K_DROP  { $$ = 3; }
    ;

timeUnit
    : K_SEC { $$ = 0; }
    | K_MIN { $$ = 1; }
    | K_HR  { $$ = 2; }
    | K_DAY { $$ = 3; }
    ;

txDs3LineLevelValue
    : K_HI     { $$ = 0; }
    | K_DSX    { $$ = 1; }
    | K_DSX450 { $$ = 2; }
    | K_DSX900 { $$ = 3; }
    ;

txLineLevelValue
    : K_HI  { $$ = 0; }
    | K_DSX { $$ = 1; }
    ;
