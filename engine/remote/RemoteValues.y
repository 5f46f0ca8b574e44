// Value forms of the remote-control language: each passes the code of the
// keyword sequence it accepts. A colon inside a form joins keywords as in a
// path. The forms that the language also admits without a value (errorPdhType,
// otnRate, ptrSeqType, sdhVcType, sonetVcType) have no empty alternative, here
// or in the tables: such a command is refused with a syntax error. Where a
// query answers a value by another name than its command's keyword, the form
// takes both. The forms that an engine table gives (remote_values.TABLES) are
// made of the table's rows by the build (gen_language.py) and are not written
// here.

%type <flag> boolVal
%type <real> floatVal
%type <number> pdh56klist pdh64klist alarmMode apsType wexaOperatingMode errorMode lineType otnMap sdhStm0eLineLevel
%type <number> sonetVcType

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

alarmMode
    : K_PDH                      { $$ = 0; }
    | K_DSN                      { $$ = 0; }
    | K_SDH                      { $$ = 1; }
    | K_SONET                    { $$ = 1; }
    | K_OTN                      { $$ = 2; }
    | K_OTN ':' K_TCM ':' NUMBER { $$ = RemoteCodePlus($5, 2); }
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

wexaOperatingMode
    : K_NORM  { $$ = 0; }
    | K_DS1   { $$ = 1; }
    | K_DS3   { $$ = 2; }
    | K_SONET { $$ = 3; }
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

lineType
    : K_PDH   { $$ = 0; }
    | K_DSN   { $$ = 0; }
    | K_SDH   { $$ = 1; }
    | K_SONET { $$ = 1; }
    | K_OTN   { $$ = 2; }
    ;

otnMap
    : K_ASYNC { $$ = 2; }
    | K_SYNC  { $$ = 1; }
    | K_PRBS  { $$ = 0; }
    ;

sdhStm0eLineLevel
    : K_HIGH    { $$ = 0; }
    | K_DSX     { $$ = 1; }
    | K_MON     { $$ = 2; }
    | K_MONITOR { $$ = 2; }
    | K_LOW     { $$ = 3; }
    ;

sonetVcType
    : K_VT15   { $$ = 0; }
    | K_VT2    { $$ = 2; }
    | K_STS1   { $$ = 3; }
    | K_STS3C  { $$ = 4; }
    | K_STS12C { $$ = 5; }
    | K_STS48C { $$ = 6; }
    ;

