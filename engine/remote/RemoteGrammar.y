// The remote-control language: line frame, port prefix and the processor's
// own commands. The build joins this file with RemoteValues.y (the value
// forms) and every branch (grammar/*.y, and the rules the build makes of the
// rows of grammar/*.def): the declarations of all files (the text before each
// file's "%%" line) come first, then all rules. A branch adds the commands of
// one top-level keyword as alternatives of `body`, for instance
//     body: ':' K_TX ':' K_SDH ':' K_RATE sdhRate { REMOTE_COMMAND(n, $7); } ;
// Actions address the instance in nCurrentPort through REMOTE_QUERY and
// REMOTE_COMMAND (REMOTE_QUERY_AT for the rows bound to one instance); a call
// that finds no object, or whose object fails the line, abandons the line.
// Every action runs as soon as its production is recognised, so the commands of
// a line act, and the queries reply, in the order in which they stand.

%require "3.8"
%language "c++"
%skeleton "lalr1.cc"
%define api.namespace {Engine}
%define api.parser.class {COrsaRemoteParser}
%define api.value.type {CRemoteValue}
%define api.location.type {CRemoteLocation}
%define parse.error verbose
%locations
%expect 0
%start line
%parse-param {COrsaRemoteProcessor& processor} {CRemoteWriter* writer}
%lex-param {COrsaRemoteProcessor& processor} {CRemoteWriter* writer}

%code requires {
#include "engine/remote/RemoteValue.h"

class COrsaRemoteProcessor;
class CRemoteWriter;
}

%code {
#include "engine/remote/RemoteActions.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/RemoteScanner.h"

#define yylex Enginelex

#define REMOTE_QUERY_AT(instance, ...) \
    do { if (!RemoteCallQuery(processor, writer, instance, __VA_ARGS__)) YYABORT; } while (0)
#define REMOTE_QUERY(...) REMOTE_QUERY_AT(nCurrentPort, __VA_ARGS__)
#define REMOTE_COMMAND_AT(instance, ...) \
    do { if (!RemoteCallCommand(processor, instance, __VA_ARGS__)) YYABORT; } while (0)
#define REMOTE_COMMAND(...) REMOTE_COMMAND_AT(nCurrentPort, __VA_ARGS__)
// A command whose own result counts: a refusal fails the line.
#define REMOTE_CHECKED_COMMAND(number, text) \
    do { if (!RemoteCallCheckedCommand(processor, nCurrentPort, number, text)) YYABORT; } while (0)

// A test build of the grammar names its own namespace.
#ifndef REMOTE_GRAMMAR_NAMESPACE
#define REMOTE_GRAMMAR_NAMESPACE Engine
#endif

namespace {

// The values a parser state expects (the build makes the rows beside the
// parser), named where the message would otherwise name none: a refused
// value's reply says what is accepted.
struct SValueHint {
    int state;
    const char* values;
};

const SValueHint kValueHints[] = {
#define REMOTE_VALUE_HINT(state, values) {state, values},
#include "RemoteValueHints.inc"
#undef REMOTE_VALUE_HINT
    {-1, nullptr},  // a grammar with no value forms has no rows
};

}  // namespace

void REMOTE_GRAMMAR_NAMESPACE::COrsaRemoteParser::error(const location_type&, const std::string& message) {
    std::string text = message;
    if (text.find(", expecting ") == std::string::npos && yystack_.size() != 0) {
        const int state = static_cast<int>(yystack_[0].state);
        for (const SValueHint& hint : kValueHints) {
            if (hint.values != nullptr && hint.state == state) {
                text += ", expecting ";
                text += hint.values;
                break;
            }
        }
    }
    processor.error(text.c_str(), writer);
}
}

// Token names are what the syntax-error texts show; their order is the order
// in which those texts list expected tokens.
%token END 0 "end of line"
%token K_100MS "100MS"
%token K_1S "1S"
%token K_10S "10S"
%token K_100S "100S"
%token K_1310NM "1310NM"
%token K_1550NM "1550NM"
%token K_1BYTE "1BYTE"
%token K_16BYTES "16BYTES"
%token K_1E_3 "1E-3"
%token K_1E_4 "1E-4"
%token K_2E_4 "2E-4"
%token K_5E_4 "5E-4"
%token K_1E_5 "1E-5"
%token K_2E_5 "2E-5"
%token K_5E_5 "5E-5"
%token K_1E_6 "1E-6"
%token K_2E_6 "2E-6"
%token K_5E_6 "5E-6"
%token K_1E_7 "1E-7"
%token K_2E_7 "2E-7"
%token K_5E_7 "5E-7"
%token K_1E_8 "1E-8"
%token K_2E_8 "2E-8"
%token K_5E_8 "5E-8"
%token K_1E_9 "1E-9"
%token K_2E_9 "2E-9"
%token K_5E_9 "5E-9"
%token K_64BYTES "64BYTES"
%token K_1IN8 "1IN8"
%token K_1M5 "1M5"
%token K_140M "140M"
%token K_2IN8 "2IN8"
%token K_2M "2M"
%token K_5M "5M"
%token K_10M "10M"
%token K_1PPS "1PPS"
%token K_34M "34M"
%token K_3IN24 "3IN24"
%token K_45M "45M"
%token K_56K "56K"
%token K_64K "64K"
%token K_8M "8M"
%token K_87_3 "87_3"
%token K_2WIRE "2WIRE"
%token K_4WIRE "4WIRE"
%token K_AB "AB"
%token K_ABCD "ABCD"
%token K_ADD "ADD"
%token K_AIS "AIS"
%token K_ALARM "ALARM"
%token K_ALAW "ALAW"
%token K_ALLOC "ALLOC"
%token K_ALT "ALT"
%token K_AMI "AMI"
%token K_AMP "AMP"
%token K_APS "APS"
%token K_ASYNC "ASYNC"
%token K_WEXA "WEXA"
%token K_AU "AU"
%token K_AUDIBLE "AUDIBLE"
%token K_AU3 "AU3"
%token K_AU4 "AU4"
%token K_AUTO "AUTO"
%token K_AUTOSAVE "AUTOSAVE"
%token K_AUX "AUX"
%token K_B1 "B1"
%token K_B2 "B2"
%token K_B3 "B3"
%token K_B3ZS "B3ZS"
%token K_B8ZS "B8ZS"
%token K_BACK "BACK"
%token K_BAL "BAL"
%token K_BAS "BAS"
%token K_BDI "BDI"
%token K_BEI "BEI"
%token K_BIAE "BIAE"
%token K_BIP "BIP"
%token K_BISO "BISO"
%token K_BIT "BIT"
%token K_BITS "BITS"
%token K_BROAD "BROAD"
%token K_BRST "BRST"
%token K_BULK "BULK"
%token K_BURST "BURST"
%token K_CAL "CAL"
%token K_C_BIT "C-BIT"
%token K_CDU1 "CDU1"
%token K_CDU2 "CDU2"
%token K_CHAN "CHAN"
%token K_CLEAR "CLEAR"
%token K_CLK "CLK"
%token K_CLOC "CLOC"
%token K_CNL "CNL"
%token K_CNT "CNT"
%token K_CODE "CODE"
%token K_COM "COM"
%token K_COMP "COMP"
%token K_CONFIG "CONFIG"
%token K_CONT "CONT"
%token K_COPY "COPY"
%token K_COR "COR"
%token K_COUNT "COUNT"
%token K_CPAR "CPAR"
%token K_CPE "CPE"
%token K_CRC "CRC"
%token K_CREM "CREM"
%token K_CSU "CSU"
%token K_DALY "DALY"
%token K_DEBUG "DEBUG"
%token K_DAPI "DAPI"
%token K_DATA "DATA"
%token K_DAY "DAY"
%token K_DBL "DBL"
%token K_DCC "DCC"
%token K_DEC "DEC"
%token K_DFL "DFL"
%token K_DIFF "DIFF"
%token K_DIR "DIR"
%token K_DOWN "DOWN"
%token K_DROP "DROP"
%token K_DRX "DRX"
%token K_DRX2 "DRX2"
%token K_DS1 "DS1"
%token K_DS3 "DS3"
%token K_DSN "DSN"
%token K_DSX "DSX"
%token K_DSX450 "DSX450"
%token K_DSX900 "DSX900"
%token K_DTX "DTX"
%token K_DTX2 "DTX2"
%token K_DUAL "DUAL"
%token K_DWORD "DWORD"
%token K_DWORD32_1 "DWORD32_1"
%token K_DWORD32_2 "DWORD32_2"
%token K_DWORD32_3 "DWORD32_3"
%token K_DWORD32_4 "DWORD32_4"
%token K_DWORD32_5 "DWORD32_5"
%token K_DWORD32_6 "DWORD32_6"
%token K_DWORD32_7 "DWORD32_7"
%token K_DWORD32_8 "DWORD32_8"
%token K_DWORD32_9 "DWORD32_9"
%token K_DWORD32_10 "DWORD32_10"
%token K_E1 "E1"
%token K_E2 "E2"
%token K_EL "EL"
%token K_EMUL "EMUL"
%token K_END "END"
%token K_EQFAIL "EQFAIL"
%token K_ERROR "ERROR"
%token K_ESF "ESF"
%token K_EVENT "EVENT"
%token K_EXT "EXT"
%token K_EXTCLK "EXTCLK"
%token K_F2 "F2"
%token K_FAC1 "FAC1"
%token K_FAC2 "FAC2"
%token K_FALSE "FALSE"
%token K_FAS "FAS"
%token K_FDL "FDL"
%token K_FEAC "FEAC"
%token K_FEC "FEC"
%token K_FILTER "FILTER"
%token K_FIX100 "FIX100"
%token K_FIX1010 "FIX1010"
%token K_FIX1111 "FIX1111"
%token K_FIX0000 "FIX0000"
%token K_FIX1100 "FIX1100"
%token <real> FLOAT "float"
%token K_FLOW "FLOW"
%token K_FOR "FOR"
%token K_FRAM "FRAM"
%token K_FREQ "FREQ"
%token K_FTFL "FTFL"
%token K_GEN "GEN"
%token K_G751 "G751"
%token K_G821 "G821"
%token K_G826 "G826"
%token K_G828 "G828"
%token K_G829 "G829"
%token K_H4R1 "H4R1"
%token K_H4R2 "H4R2"
%token K_H4R3 "H4R3"
%token K_HDB3 "HDB3"
%token K_HDSL "HDSL"
%token K_HI "HI"
%token K_HIGH "HIGH"
%token K_HIZ "HIZ"
%token K_HP "HP"
%token K_HP1LP "HP1LP"
%token K_HP2LP "HP2LP"
%token K_HR "HR"
%token K_HTUC "HTUC"
%token K_HTUR "HTUR"
%token K_IAE "IAE"
%token K_IDLE "IDLE"
%token K_IGNORE "IGNORE"
%token K_IN "IN"
%token K_INC "INC"
%token K_IND "IND"
%token K_INFO "INFO"
%token K_INT "INT"
%token K_INTTYPE "INTTYPE"
%token K_INVERT "INVERT"
%token K_ISDN "ISDN"
%token K_JIT "JIT"
%token K_JTF "JTF"
%token K_JUMP "JUMP"
%token K_LABEL "LABEL"
%token K_LASER "LASER"
%token K_LCK "LCK"
%token K_LEN "LEN"
%token K_LEVEL "LEVEL"
%token K_LINE "LINE"
%token K_LINEAR "LINEAR"
%token K_LIST "LIST"
%token K_LISTEN "LISTEN"
%token K_LO "LO"
%token K_LOF "LOF"
%token K_LOM "LOM"
%token K_LOOP "LOOP"
%token K_LOP "LOP"
%token K_LOS "LOS"
%token K_LOAD "LOAD"
%token K_LOG "LOG"
%token K_LONG "LONG"
%token K_LOW "LOW"
%token K_LP "LP"
%token K_LPBIP "LPBIP"
%token K_LTC "LTC"
%token K_M13 "M13"
%token K_M2100 "M2100"
%token K_M2101 "M2101"
%token K_MAP "MAP"
%token K_MEAS "MEAS"
%token K_MFAS "MFAS"
%token K_MIN "MIN"
%token K_MODE "MODE"
%token K_MON "MON"
%token K_MOVE "MOVE"
%token K_MS "MS"
%token K_MTJ "MTJ"
%token K_MULTI "MULTI"
%token K_MUX "MUX"
%token K_N "N"
%token K_N1 "N1"
%token K_N2 "N2"
%token K_NDF "NDF"
%token K_NDU1 "NDU1"
%token K_NDU2 "NDU2"
%token K_NET "NET"
%token K_NET55 "NET55"
%token K_NEW "NEW"
%token K_NIU "NIU"
%token K_NLOC "NLOC"
%token K_NONE "NONE"
%token K_NORM "NORM"
%token K_NREM "NREM"
%token K_NSA "NSA"
%token <number> NUMBER "number"
%token K_OCI "OCI"
%token K_OCT55 "OCT55"
%token K_ODU "ODU"
%token K_ODU1 "ODU1"
%token K_OFF "OFF"
%token K_OFFHOOK "OFFHOOK"
%token K_OH "OH"
%token K_ONHOOK "ONHOOK"
%token K_OOF "OOF"
%token K_OOS "OOS"
%token K_OPU "OPU"
%token K_OTN "OTN"
%token K_OPT "OPT"
%token K_OTHER "OTHER"
%token K_OVER "OVER"
%token K_OTU "OTU"
%token K_OTU1 "OTU1"
%token K_OTU2 "OTU2"
%token K_OV "OV"
%token K_OVERRIDE "OVERRIDE"
%token K_PAR "PAR"
%token K_PATH "PATH"
%token K_PATT "PATT"
%token K_PAYL "PAYL"
%token K_PCM30C "PCM30C"
%token K_PCM30 "PCM30"
%token K_PCM31 "PCM31"
%token K_PCM31C "PCM31C"
%token K_PDH "PDH"
%token K_PER "PER"
%token K_PERF "PERF"
%token K_PLM "PLM"
%token K_POH "POH"
%token K_PORT "PORT"
%token K_PRBS11 "PRBS11"
%token K_PRBS15 "PRBS15"
%token K_PRBS20 "PRBS20"
%token K_PRBS23 "PRBS23"
%token K_PRBS31 "PRBS31"
%token K_PRBS7 "PRBS7"
%token K_PRBS9 "PRBS9"
%token K_PRBS "PRBS"
%token K_PTM "PTM"
%token K_PTR "PTR"
%token K_PULSE "PULSE"
%token K_QRSS "QRSS"
%token K_QUIT "QUIT"
%token K_RATE "RATE"
%token K_RDI "RDI"
%token K_REG "REG"
%token K_REI "REI"
%token K_REMOVE "REMOVE"
%token K_REPEAT "REPEAT"
%token K_RESET "RESET"
%token K_RESULT "RESULT"
%token K_RFI "RFI"
%token K_RING "RING"
%token K_RS "RS"
%token K_RTD "RTD"
%token K_RX "RX"
%token K_RX1 "RX1"
%token K_RX2 "RX2"
%token K_RX12 "RX12"
%token K_SA "SA"
%token K_SA4 "SA4"
%token K_SA5 "SA5"
%token K_SA6 "SA6"
%token K_SA7 "SA7"
%token K_SA8 "SA8"
%token K_SAPI "SAPI"
%token K_SAVE "SAVE"
%token K_SCRAMB "SCRAMB"
%token K_SDH "SDH"
%token K_SEC "SEC"
%token K_SECT "SECT"
%token K_SEIZE "SEIZE"
%token K_SENSOR "SENSOR"
%token K_SERIAL "SERIAL"
%token K_SERIAL2 "SERIAL2"
%token K_SEQ "SEQ"
%token K_SF "SF"
%token K_SHORT "SHORT"
%token K_SING "SING"
%token K_SOH "SOH"
%token K_SONET "SONET"
%token K_SRC "SRC"
%token K_SSBITS "SSBITS"
%token K_STANDARD "STANDARD"
%token K_START "START"
%token K_STATUS "STATUS"
%token K_STM0 "STM0"
%token K_STM1 "STM1"
%token K_STM16 "STM16"
%token K_STM4 "STM4"
%token K_STM64 "STM64"
%token K_STS "STS"
%token K_STS1 "STS1"
%token K_STS3 "STS3"
%token K_STS12 "STS12"
%token K_STS48 "STS48"
%token K_STS192 "STS192"
%token K_STS3C "STS3C"
%token K_STS12C "STS12C"
%token K_STS48C "STS48C"
%token K_STS192C "STS192C"
%token K_STOP "STOP"
%token K_SYNC "SYNC"
%token K_SYS "SYS"
%token <text> STRING "string"
%token K_T1 "T1"
%token K_T2 "T2"
%token K_T3 "T3"
%token K_T4 "T4"
%token K_TALK "TALK"
%token K_TCM "TCM"
%token K_TEMP "TEMP"
%token K_TERM "TERM"
%token K_THRU "THRU"
%token K_TIM "TIM"
%token K_TIME "TIME"
%token K_TIMED "TIMED"
%token K_TIMER "TIMER"
%token K_TOH "TOH"
%token K_TONE "TONE"
%token K_TRACE "TRACE"
%token K_TRACE1 "TRACE1"
%token K_TRACE16 "TRACE16"
%token K_TRACE64 "TRACE64"
%token K_TRANS "TRANS"
%token K_TRIG "TRIG"
%token K_TRS "TRS"
%token K_TRUE "TRUE"
%token K_TS "TS"
%token K_TTI "TTI"
%token K_TU "TU"
%token K_TU11 "TU11"
%token K_TU12 "TU12"
%token K_TUG2 "TUG2"
%token K_TUG3 "TUG3"
%token K_TYPE "TYPE"
%token K_TX "TX"
%token K_UINT8 "UINT8"
%token K_UINT16 "UINT16"
%token K_UINT32 "UINT32"
%token K_ULAW "ULAW"
%token K_UNBAL "UNBAL"
%token K_UNCOR "UNCOR"
%token K_UNEQ "UNEQ"
%token K_UNFRAM "UNFRAM"
%token K_UP "UP"
%token K_USER "USER"
%token K_VAL "VAL"
%token K_VC "VC"
%token K_TU11_VC11 "TU11_VC11"
%token K_TU12_VC11 "TU12_VC11"
%token K_VC12 "VC12"
%token K_VC3 "VC3"
%token K_VC4 "VC4"
%token K_VC4C "VC4C"
%token K_VC16C "VC16C"
%token K_VC4_4C "VC4_4C"
%token K_VC4_16C "VC4_16C"
%token K_VC4_64C "VC4_64C"
%token K_VER "VER"
%token K_VF "VF"
%token K_VT "VT"
%token K_VT15 "VT15"
%token K_VT2 "VT2"
%token K_VTG "VTG"
%token K_WAN "WAN"
%token K_WANCLK "WANCLK"
%token K_WAVE "WAVE"
%token K_WINK "WINK"
%token K_WIRES "WIRES"
%token K_YELL "YELL"
// The names some queries answer, taken back by their commands.
%token K_SNG "SNG"
%token K_HTU_C "HTU-C"
%token K_HTU_R "HTU-R"
%token K_MONITOR "MONITOR"
%token K_VT1_5 "VT1.5"
%token ';' ':' '?' ',' '/'

%destructor { delete $$; } <text>

%%

// Zero or more commands, each ended by ";". Right recursion: a stray token
// where a command could start is reported against the end of the line.
line
    : commands
    ;

commands
    : %empty
    | command ';' commands
    ;

command
    : body
    | prefix body
    ;

// ::1 selects instance 0, ::2 instance 1, before the body is read; the choice
// holds for later commands and lines until the next prefix.
prefix
    : ':' ':' NUMBER
        {
            if ($3 == 1) {
                nCurrentPort = 0;
            } else if ($3 == 2) {
                nCurrentPort = 1;
            } else {
                YYABORT;
            }
        }
    ;

body
    : ':' K_QUIT  { processor.Quit(); }
    | ':' K_RESET { processor.Reset(nCurrentPort); }
    ;
