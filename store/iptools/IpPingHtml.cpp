#include "store/iptools/IpPingHtml.h"

#include "store/iptools/IpHtml.h"
#include "store/strtable/QuorStrTable.h"

#include <string>

namespace {

constexpr size_t kTimeSize = 64;

std::string timeCaption(int us)
{
    char text[kTimeSize];
    strtrans_us2ms(us, text);
    return text;
}

void times(FILE* out, int size, const char* c1, int us1, const char* c2, int us2)
{
    ip_html_row(out, EIpHtmlRow::TightQuad, size, c1, timeCaption(us1).c_str(), c2, timeCaption(us2).c_str());
}

}  // namespace

int strtrans_us2ms(int value, char* text)
{
    if (!text)
        return 0;
    if (value >= 1)
        std::snprintf(text, kTimeSize, "%.3f", value / 1000.0);
    else
        std::snprintf(text, kTimeSize, "%s", g_strNotAvailable);
    return 0;
}

int html_dumpsetup_ipping(const stIPC_PING_setup* setup, FILE* out, const char*, int size)
{
    if (!setup || !out)
        return -1;
    ip_html_open(out);
    ip_html_row(out, EIpHtmlRow::TightPair, size, g_strDestInfo, kestahtml_escape(setup->host().c_str()).c_str());
    if (setup->continuous())
        ip_html_row(out, EIpHtmlRow::TightPair, size, g_strNumOfPingsTitle, g_strContsPingTitile);
    else
        ip_html_number(out, size, g_strNumOfPingsTitle, setup->number());
    ip_html_number(out, size, g_strLengthTitle, setup->length());
    ip_html_number(out, size, g_strPingSecTitle, setup->speed());
    ip_html_number(out, size, g_strTimeoutTitle, setup->timeout());
    ip_html_close(out);
    return 0;
}

int html_dumpresult_ipping(const stIPC_PING_result* result, FILE* out, const char*, int size)
{
    if (!result || !out)
        return -1;
    const stIPC_PING_result& r = *result;
    ip_html_open(out);
    const std::string destination = r.ipv6() ? ip_html_v6(r.dst_addr6()) : ip_html_v4(r.dst_addr());
    ip_html_row(out, EIpHtmlRow::TightWidePair, size, g_strDestInfo, destination.c_str());
    const struct {
        const char* caption;
        int32_t value;
    } counts[] = {{g_strSentInfo, r.pkt_sent()},
                  {g_strReceivedInfo, r.pkt_recv()},
                  {g_strUnreachInfo, r.pkt_unreach()},
                  {g_strMissingInfo, r.pkt_miss()}};
    for (const auto& c : counts)
        ip_html_row(out, EIpHtmlRow::TightWidePair, size, c.caption, std::to_string(c.value).c_str());
    times(out, size, g_strCurrentInfo, r.rtp_cur(), g_strAverageInfo, r.rtp_avg());
    times(out, size, g_strMinInfo, r.rtp_min(), g_strMaxInfo, r.rtp_max());
    ip_html_close(out);
    return 0;
}
