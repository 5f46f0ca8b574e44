// The HTML tables of the VoIP setups. Every text is escaped; a password
// shows only that one is set.
#include "store/KestaHtml.h"
#include "store/features/KestaVoipXml.h"
#include "store/strtable/QuorStrTable.h"

#include <string>

namespace {

void textRow(FILE* out, int size, const char* label, const std::string& value)
{
    std::fprintf(out, "\t<tr><font size=\"%d\"> <td>%s</td><td>%s</td></font></tr>\n", size,
                 kestahtml_escape(label).c_str(), kestahtml_escape(value.c_str()).c_str());
}

void numberRow(FILE* out, int size, const char* label, int value)
{
    std::fprintf(out, "\t<tr><font size=\"%d\"> <td>%s</td><td>%d</td></font></tr>\n", size,
                 kestahtml_escape(label).c_str(), value);
}

// The codec's name; null outside the four, whose row is then left out.
const char* codecName(int codec)
{
    switch (codec) {
    case 0: return g_strVoipCodecG711U;
    case 1: return g_strVoipCodecG711A;
    case 2: return g_strVoipCodecG723;
    case 3: return g_strVoipCodecG729;
    default: return nullptr;
    }
}

void codecRow(FILE* out, int size, const char* label, int codec)
{
    if (const char* name = codecName(codec))
        textRow(out, size, label, name);
}

const char* onOff(int value)
{
    return value == 0 ? g_strVoipOn : g_strVoipOff;
}

void open(FILE* out)
{
    std::fputs("<table border=\"1\">\n", out);
}

void close(FILE* out)
{
    std::fputs("</table>", out);
}

int checkOrClient(const stIPC_VOIP_Setup* s, FILE* out, int size)
{
    if (!s || !out)
        return 0;
    open(out);
    textRow(out, size, g_strVoipServer, s->serveraddr());
    codecRow(out, size, g_strVoipEncoding, s->codec());
    numberRow(out, size, g_strVoipTestDuration, s->duration());
    textRow(out, size, g_strVoipTimeMode, s->durationstyle() == 0 ? g_strVoipSec : g_strVoipMin);
    numberRow(out, size, g_strVoipJitterBuffer, s->jitter());
    close(out);
    return 0;
}

void h323Rows(const stIPC_VOIP_PhoneSetup& s, FILE* out, int size)
{
    // Discovery is never offered, whatever a file holds.
    textRow(out, size, g_strVoipGkDiscovery, g_strVoipOff);
    textRow(out, size, g_strVoipGkIp, s.h323_gkip());
    textRow(out, size, g_strVoipPort, s.h323_gkport());
    textRow(out, size, g_strVoipUser, s.h323_user());
    textRow(out, size, g_strVoipUserNumber, s.h323_usernumber());
    textRow(out, size, g_strVoipH323Id, s.h323_id());
    textRow(out, size, g_strVoipE164, s.h323_e164());
    codecRow(out, size, g_strVoipCodec, s.codec());
    textRow(out, size, g_strVoipHeadphone, onOff(s.headphone()));
}

void sipRows(const stIPC_VOIP_PhoneSetup& s, FILE* out, int size)
{
    if (s.regswitch() == 0)
        textRow(out, size, g_strVoipRegistrar, s.regvalue());
    if (s.proxyswitch() == 0)
        textRow(out, size, g_strVoipProxy, s.proxyvalue());
    if (s.outbswitch() == 0)
        textRow(out, size, g_strVoipOutbound, s.outbvalue());
    textRow(out, size, g_strVoipUserName, s.username());
    // Neither the password nor its length is shown.
    textRow(out, size, g_strVoipPassword, s.password().empty() ? "" : "******");
    if (!s.loginid().empty())
        textRow(out, size, g_strVoipLoginId, s.loginid());
    codecRow(out, size, g_strVoipCodec, s.codec());
    textRow(out, size, g_strVoipHeadphone, onOff(s.headphone()));
    if (s.jitterswitch() == 0)
        numberRow(out, size, g_strVoipJitterBuffer, s.jitterbuffer());
    numberRow(out, size, g_strVoipSipPort, s.sipvalue());
    numberRow(out, size, g_strVoipRtpPort, s.rtpvalue());
    textRow(out, size, g_strVoipAutoAnswer, onOff(s.autoanswer()));
    if (s.sessionswitch() == 0)
        numberRow(out, size, g_strVoipSessionTimer, s.sessiontimer());
    if (s.qosswitch() == 0)
        numberRow(out, size, g_strVoipDscpQos, s.qos());
    if (s.stunswitch() == 0)
        textRow(out, size, g_strVoipStunServer, s.stunserver());
}

}  // namespace

int html_dumpsetup_ipvoip_check(const stIPC_VOIP_Setup* setup, FILE* out, const char*, int size)
{
    return checkOrClient(setup, out, size);
}

int html_dumpsetup_ipvoip_client(const stIPC_VOIP_Setup* setup, FILE* out, const char*, int size)
{
    return checkOrClient(setup, out, size);
}

int html_dumpsetup_ipvoip_hadrel(const stIPC_VOIP_Setup* setup, FILE* out, const char*, int size)
{
    if (!setup || !out)
        return 0;
    open(out);
    textRow(out, size, g_strVoipServer, setup->serveraddr());
    numberRow(out, size, g_strVoipPort, setup->port());
    codecRow(out, size, g_strVoipEncoding, setup->codec());
    close(out);
    return 0;
}

int html_dumpsetup_ipvoip_ipphone(const stIPC_VOIP_PhoneSetup* setup, FILE* out, const char*, int size)
{
    if (!setup || !out)
        return 0;
    open(out);
    textRow(out, size, g_strVoipProtocol, setup->portocol() == 0 ? g_strVoipSip : g_strVoipH323);
    if (setup->portocol() != 0)
        h323Rows(*setup, out, size);
    else
        sipRows(*setup, out, size);
    close(out);
    return 0;
}
