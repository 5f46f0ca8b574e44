/*
 * Holds the display texts of the settings, one table per setting with the value as index. The
 * initial texts stand until fillSummaryNames copies in the string-table pointers; entries it does
 * not assign, such as the line codes and rates, keep theirs. Since pointers are copied, a change
 * of those pointers shows only after another call.
 */
#include "module-ui/wexa/WexaSummaryNames.h"

#include "module-ui/wexa/WexaNames.h"

#include "store/strtable/QuorStrTable.h"

namespace wexa {

const char* Ds1FramingString[3] = {"Unframed", "SF", "ESF"};
const char* E1TermString[3] = {"Terminated", "Monitor", "Bridge"};
const char* Ds1LineCodeString[2] = {"B8ZS", "AMI"};
const char* DsnLoRateString[8] = {"Nx56", "Nx64", "E1/2M", "E3/34M", "E4/140M", "DS1/1.5M", "DS3/45M", "E2/8M"};
const char* ClkSrc[5] = {"Internal", "External", "Received", "Offset", "System 1pps"};
const char* Ds3FramingString[3] = {"Unframed", "M13", "C-BIT"};
// The order is by value and differs between tables: Monitor is 2 here but 1 in E1TermString.
const char* Ds3TermString[4] = {"High", "DSX", "Monitor", "Low"};
const char* Ds3LineCodeString[2] = {"B3ZS", "AMI"};
const char* ThroughString[4] = {"Normal", "Payload", "Transparent", "Drop/Insert"};
const char* VcStringSonet[7] = {"VT1.5", "VT1.5", "VT-2", "STS1", "STS3c", "STS12c", "STS48c"};
const char* TxLineLevelString[2] = {"High", "DSX"};
// External is 2 here but 1 in ClkSrc, so the two tables cannot share an index.
const char* sTickSrc[3] = {"Internal", "TX Clock Src", "External"};

void fillSummaryNames()
{
    Ds1FramingString[0] = g_pUnframedStr;
    Ds3FramingString[0] = g_pUnframedStr;
    E1TermString[0] = g_pTerminatedStr;
    E1TermString[1] = g_pMonitorStr;
    E1TermString[2] = g_pBridgeStr;
    ClkSrc[0] = g_pInternalStr;
    ClkSrc[1] = g_pExternalStr;
    ClkSrc[2] = g_strReceivedInfo;
    ClkSrc[3] = g_pOffsetStr;
    ClkSrc[4] = g_pSystem1ppsStr;
    fillNameTables();
    Ds3TermString[0] = g_pHighStr;
    Ds3TermString[1] = g_pDsxStr;
    Ds3TermString[2] = g_pMonitorStr;
    Ds3TermString[3] = g_pLowStr;
    // Only values 0 to 2 are replaced; value 3 keeps its initial text.
    ThroughString[0] = g_pNormalStr;
    ThroughString[1] = g_pPayloadStr;
    ThroughString[2] = g_pTransparentStr;
    VcStringSonet[0] = g_pVc11StrSonet;
    VcStringSonet[1] = g_pVc11StrSonet;
    VcStringSonet[2] = g_pVc12StrSonet;
    VcStringSonet[3] = g_pVc3StrSonet;
    VcStringSonet[4] = g_pVc4StrSonet;
    VcStringSonet[5] = g_pVc44cStrSonet;
    VcStringSonet[6] = g_pVc416cStrSonet;
    TxLineLevelString[0] = g_pHighStr;
    TxLineLevelString[1] = g_pDsxStr;
    sTickSrc[0] = g_pInternalStr;
    sTickSrc[1] = g_pTxClockSrcStr;
    sTickSrc[2] = g_pExternalStr;
}

}  // namespace wexa
