// Engine-wide commands: every top-level keyword other than TX and RX. Each
// row calls the object registered under its number on the selected instance;
// the error-log queries always address instance 0. The rows whose numbers no
// object takes in this engine (:WEXA:MODE, :DEBUG:UINTn without an area
// keyword) make their call like any other and so fail the line.

%code {
#include "engine/remote/RemoteCommand.h"

// The start date of :TRIG AUTO: a date that cannot be converted abandons the
// line, so the mode written before it is rolled back and the line answers
// "FAIL" rather than "OK" with the old start time left in force.
static bool RemoteCallStartTime(CRemoteProcessor& processor, int instance, unsigned int year,
                                unsigned int month, unsigned int day, unsigned int hour,
                                unsigned int minute, unsigned int second) {
    CRemoteCommand* command = processor.GetCommand(instance, 20);
    if (!command) {
        return false;
    }
    const bool converted = command->Command(year, month, day, hour, minute, second);
    return converted && !processor.LineFailed();
}
}

%%

body
    : ':' K_VER '?'                              { REMOTE_QUERY(0); }
    | ':' K_SERIAL '?'                           { REMOTE_QUERY(1); }
    | ':' K_START                                { REMOTE_COMMAND(2); }
    | ':' K_STOP                                 { REMOTE_COMMAND(3); }
    | ':' K_MODE ':' K_WEXA '?'                  { REMOTE_QUERY(2); }
    | ':' K_MODE ':' K_WEXA boolVal              { REMOTE_COMMAND(4, $5); }
    | ':' K_SONET boolVal                        { REMOTE_COMMAND(35, $3); }
    | ':' K_SONET '?'                            { REMOTE_QUERY(24); }
    | ':' K_AUDIBLE ':' K_ALARM '?'              { REMOTE_QUERY(37); }
    | ':' K_AUDIBLE ':' K_ALARM boolVal          { REMOTE_COMMAND(59, $5); }
    | ':' K_JUMP ':' K_START '?'                 { REMOTE_QUERY(36); }
    | ':' K_JUMP ':' K_START boolVal             { REMOTE_COMMAND(58, $5); }
    | ':' K_AUTOSAVE '?'                         { REMOTE_QUERY(38); }
    | ':' K_AUTOSAVE boolVal                     { REMOTE_COMMAND(60, $3); }
    | ':' K_MEAS ':' K_CLK '?'                   { REMOTE_QUERY(87); }
    | ':' K_MEAS ':' K_CLK measClk               { REMOTE_COMMAND(107, $5); }
    | ':' K_WEXA ':' K_MODE wexaOperatingMode    { REMOTE_COMMAND(108, $5); }
    | ':' K_WEXA ':' K_MODE '?'                  { REMOTE_QUERY(88); }
    | ':' K_COPY ':' K_RX                        { REMOTE_COMMAND(61); }
    | ':' K_COPY ':' K_TX                        { REMOTE_COMMAND(62); }
    | ':' K_STS1 ':' K_COMP '?'                  { REMOTE_QUERY(178); }
    | ':' K_STS1 ':' K_COMP boolVal              { REMOTE_COMMAND(193, $5); }
    | ':' K_STATUS '?'                           { REMOTE_QUERY(3); }
    | ':' K_STATUS ':' K_DS1 ':' K_LOOP '?'      { REMOTE_QUERY(4); }
    | ':' K_STATUS ':' K_DS1 ':' K_EMUL '?'      { REMOTE_QUERY(5); }
    | ':' K_STATUS ':' K_DS3 ':' K_LOOP '?'      { REMOTE_QUERY(6); }
    | ':' K_STATUS ':' K_2M ':' K_LOOP '?'       { REMOTE_QUERY(9); }
    | ':' K_STATUS ':' K_PTR '?'                 { REMOTE_QUERY(7); }
    | ':' K_SEQ ':' K_MTJ ':' K_START            { REMOTE_COMMAND(46); }
    | ':' K_SEQ ':' K_MTJ ':' K_STOP             { REMOTE_COMMAND(47); }
    | ':' K_SEQ ':' K_JTF ':' K_START            { REMOTE_COMMAND(48); }
    | ':' K_SEQ ':' K_JTF ':' K_STOP             { REMOTE_COMMAND(49); }
    | ':' K_VF boolVal                           { REMOTE_COMMAND(54, $3); }
    | ':' K_VF '?'                               { REMOTE_QUERY(32); }
    | ':' K_JIT boolVal                          { REMOTE_COMMAND(55, $3); }
    | ':' K_JIT '?'                              { REMOTE_QUERY(33); }
    | ':' K_WAN boolVal                          { REMOTE_COMMAND(56, $3); }
    | ':' K_WAN '?'                              { REMOTE_QUERY(34); }
    | ':' K_CONFIG ':' K_LOAD STRING             { REMOTE_COMMAND(0, $5); }
    | ':' K_CONFIG ':' K_SAVE STRING             { REMOTE_COMMAND(1, $5); }
    ;

// Register access: the access width comes first, then the address and, for a
// write, the value.
body
    : ':' K_DEBUG ':' K_UINT8 NUMBER ',' NUMBER             { REMOTE_COMMAND(21, 8u, $5, $7); }
    | ':' K_DEBUG ':' K_UINT8 NUMBER '?'                    { REMOTE_QUERY(18, 8u, $5); }
    | ':' K_DEBUG ':' K_UINT8 ':' K_DTX NUMBER ',' NUMBER   { REMOTE_COMMAND(24, 8u, $7, $9); }
    | ':' K_DEBUG ':' K_UINT8 ':' K_DTX NUMBER '?'          { REMOTE_QUERY(21, 8u, $7); }
    | ':' K_DEBUG ':' K_UINT8 ':' K_DRX NUMBER ',' NUMBER   { REMOTE_COMMAND(25, 8u, $7, $9); }
    | ':' K_DEBUG ':' K_UINT8 ':' K_DRX NUMBER '?'          { REMOTE_QUERY(22, 8u, $7); }
    | ':' K_DEBUG ':' K_UINT16 ':' K_DTX NUMBER ',' NUMBER  { REMOTE_COMMAND(24, 16u, $7, $9); }
    | ':' K_DEBUG ':' K_UINT16 ':' K_DTX NUMBER '?'         { REMOTE_QUERY(21, 16u, $7); }
    | ':' K_DEBUG ':' K_UINT16 ':' K_DRX NUMBER ',' NUMBER  { REMOTE_COMMAND(25, 16u, $7, $9); }
    | ':' K_DEBUG ':' K_UINT16 ':' K_DRX NUMBER '?'         { REMOTE_QUERY(22, 16u, $7); }
    | ':' K_DEBUG ':' K_UINT16 NUMBER ',' NUMBER            { REMOTE_COMMAND(21, 16u, $5, $7); }
    | ':' K_DEBUG ':' K_UINT16 NUMBER '?'                   { REMOTE_QUERY(18, 16u, $5); }
    | ':' K_DEBUG ':' K_UINT32 ':' K_DTX NUMBER ',' NUMBER  { REMOTE_COMMAND(24, 32u, $7, $9); }
    | ':' K_DEBUG ':' K_UINT32 ':' K_DTX NUMBER '?'         { REMOTE_QUERY(21, 32u, $7); }
    | ':' K_DEBUG ':' K_UINT32 ':' K_DRX NUMBER ',' NUMBER  { REMOTE_COMMAND(25, 32u, $7, $9); }
    | ':' K_DEBUG ':' K_UINT32 ':' K_DRX NUMBER '?'         { REMOTE_QUERY(22, 32u, $7); }
    | ':' K_DEBUG ':' K_UINT32 NUMBER ',' NUMBER            { REMOTE_COMMAND(21, 32u, $5, $7); }
    | ':' K_DEBUG ':' K_UINT32 NUMBER '?'                   { REMOTE_QUERY(18, 32u, $5); }
    | ':' K_DEBUG ':' K_UINT32 ':' K_SERIAL NUMBER ',' NUMBER
        { REMOTE_COMMAND(22, 32u, $7, $9); }
    | ':' K_DEBUG ':' K_UINT32 ':' K_SERIAL NUMBER '?'      { REMOTE_QUERY(19, 32u, $7); }
    | ':' K_DEBUG ':' K_TIM '?'                             { REMOTE_QUERY(30); }
    | ':' K_DEBUG ':' K_DTX NUMBER                          { REMOTE_COMMAND(24, $5); }
    | ':' K_DEBUG ':' K_DRX NUMBER                          { REMOTE_COMMAND(25, $5); }
    | ':' K_DEBUG ':' K_SERIAL NUMBER                       { REMOTE_COMMAND(22, $5); }
    | ':' K_DEBUG ':' K_DTX ':' K_IGNORE NUMBER             { REMOTE_COMMAND(28, $7); }
    | ':' K_DEBUG ':' K_DRX ':' K_IGNORE NUMBER             { REMOTE_COMMAND(29, $7); }
    | ':' K_DEBUG ':' K_SERIAL ':' K_IGNORE NUMBER          { REMOTE_COMMAND(26, $7); }
    | ':' K_DEBUG ':' K_START                               { REMOTE_COMMAND(30); }
    | ':' K_DEBUG ':' K_AMP boolVal                         { REMOTE_COMMAND(31, $5); }
    | ':' K_DEBUG ':' K_APS apsType ',' NUMBER              { REMOTE_COMMAND(506, $5, $7); }
    | ':' K_DEBUG ':' K_RTD ':' K_CAL '?'                   { REMOTE_QUERY(23); }
    | ':' K_DEBUG ':' K_RTD ':' K_CAL rtdCalType            { REMOTE_COMMAND(32, $7); }
    | ':' K_DEBUG ':' K_INFO '?'                            { REMOTE_QUERY(31); }
    | ':' K_DEBUG ':' K_TEMP boolVal                        { REMOTE_COMMAND(45, $5); }
    | ':' K_DEBUG ':' K_TEMP '?'                            { REMOTE_QUERY(29); }
    ;

// The one engine-wide error logger, whatever port the line selected.
body
    : ':' K_ERROR ':' K_LOG '?'                  { REMOTE_QUERY_AT(0, 10); }
    | ':' K_ERROR ':' K_LOG ':' K_COUNT '?'      { REMOTE_QUERY_AT(0, 11); }
    ;

// Trigger mode (command 18 with the mode code), then the start date and time
// (20) and the run time with its unit (19), in that order.
body
    : ':' K_TRIG '?'                             { REMOTE_QUERY(16); }
    | ':' K_TRIG K_CONT                          { REMOTE_COMMAND(18, 0u); }
    | ':' K_TRIG K_TIMED ',' NUMBER ',' timeUnit
        {
            REMOTE_COMMAND(18, 1u);
            REMOTE_COMMAND(19, $5, $7);
        }
    | ':' K_TRIG K_AUTO ',' NUMBER '/' NUMBER '/' NUMBER '/' NUMBER ':' NUMBER ':' NUMBER ','
      NUMBER ',' timeUnit
        {
            REMOTE_COMMAND(18, 2u);
            if (!RemoteCallStartTime(processor, nCurrentPort, $5, $7, $9, $11, $13, $15)) {
                YYABORT;
            }
            REMOTE_COMMAND(19, $17, $19);
        }
    ;
