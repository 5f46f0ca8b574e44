#include "store/iptools/IpHttpHtml.h"

#include "store/iptools/IpHtml.h"
#include "store/strtable/QuorStrTable.h"

#include <cinttypes>
#include <string>

namespace {

constexpr char kSubHead[] = "<br>%s</br>\n";
constexpr char kBlank[] = "&nbsp;";

bool started(int32_t step)
{
    return step == KESTA_STEP_INPROGRESS || step == KESTA_STEP_FAIL || step == KESTA_STEP_PASS;
}

void wide(FILE* out, int size, const char* caption, const char* value)
{
    ip_html_row(out, EIpHtmlRow::TightWidePair, size, caption, value);
}

void timeRow(FILE* out, int size, const char* caption, const char* value)
{
    ip_html_row(out, EIpHtmlRow::TightSpacedPair, size, caption, value);
}

void triple(FILE* out, int size, const char* caption, const char* net, const char* tel)
{
    ip_html_row(out, EIpHtmlRow::TightSpacedTriple, size, caption, net, tel);
}

void speeds(FILE* out, int size, int32_t step, const char* const (&captions)[4], const int32_t (&values)[4])
{
    for (int i = 0; i < 4; ++i) {
        char net[KESTA_CAPTION_SIZE];
        char tel[KESTA_CAPTION_SIZE];
        _http_speed_to_caption(step, values[i], net, tel);
        triple(out, size, captions[i], net, tel);
    }
}

}  // namespace

int html_dumpsetup_httpget(const stIPC_HTTPGET_setup* setup, FILE* out, const char*, int size)
{
    if (!setup || !out)
        return -1;
    ip_html_open(out);
    ip_html_row(out, EIpHtmlRow::TightPair, size, g_strWebModeTitle, g_strWebModeTest);
    ip_html_row(out, EIpHtmlRow::TightPair, size, g_strFtpwebAddress,
                kestahtml_escape(setup->urlpath().c_str()).c_str());
    ip_html_close(out);
    std::fputs("\n", out);
    return 0;
}

int html_dumpresult_httpget(const stIPC_HTTPGET_result* result, FILE* out, const char*, int size)
{
    if (!result || !out)
        return -1;
    const stIPC_HTTPGET_result& r = *result;
    const int32_t download = r.step_download();
    char text[KESTA_CAPTION_SIZE];
    char tel[KESTA_CAPTION_SIZE];

    ip_html_open(out);
    _httpget_overall_to_caption(&r, text);
    wide(out, size, "Status", text);
    std::string server = kBlank;
    if (r.step_prepare() == KESTA_STEP_PASS)
        server = r.flag_inet6() ? ip_html_v6(r.dstaddr6()) : ip_html_v4(r.dstaddr4());
    wide(out, size, g_strHTTPSrvAddress, server.c_str());
    ip_html_close(out);

    ip_html_open(out);
    _http_time_to_caption(r.step_connect(), r.time_conn(), text);
    timeRow(out, size, g_strHTTPMiscConnectResTime, text);
    _httpget_totdattime_to_caption(&r, text);
    timeRow(out, size, g_strHTTPMiscTotalDataTime, text);
    ip_html_close(out);

    std::fprintf(out, kSubHead, g_strHTTPMiscTestSize);
    ip_html_open(out);
    _httpget_totsize_to_caption(&r, text, tel);
    triple(out, size, g_strHTTPMiscTestSize, text, tel);
    ip_html_close(out);

    if (r.with_rx_linerate() == 1 || r.with_linerate() == 1) {
        std::fprintf(out, kSubHead, "Line Rate(RX)");
        ip_html_open(out);
        const char* const captions[4] = {g_strCurrentInfo, "Min", "Max", g_strAverageInfo};
        speeds(out, size, download, captions, {r.ln_rx_cur(), r.ln_rx_min(), r.ln_rx_max(), r.ln_rx_avg()});
        ip_html_close(out);
    }

    std::fprintf(out, kSubHead, g_strHTTPMiscTestSpeed);
    ip_html_open(out);
    const char* const captions[4] = {g_strHTTPMiscSpeedCur, g_strHTTPMiscSpeedMin, g_strHTTPMiscSpeedMax,
                                     g_strHTTPMiscSpeedAvg};
    speeds(out, size, download, captions, {r.speedcur(), r.speedmin(), r.speedmax(), r.speedavg()});
    ip_html_close(out);
    std::fputs("\n", out);
    return 0;
}

int _httpget_overall_to_caption(const stIPC_HTTPGET_result* result, char* text, const char* idle)
{
    if (!result || !text)
        return -1;
    const char* fixed = result->flag_abort()        ? g_strTestAbort
                        : result->err_connectdown() ? g_strHTTPConnectDownErr
                        : result->err_connecterr()  ? g_strHTTPConnectErrorErr
                                                    : nullptr;
    if (!fixed)
        return _http_step_to_caption(result->overall_step(), text, idle);
    std::snprintf(text, KESTA_CAPTION_SIZE, "%s", fixed);
    return 0;
}

int _httpget_totdattime_to_caption(const stIPC_HTTPGET_result* result, char* text, const char* idle)
{
    if (!result || !text)
        return -1;
    const stIPC_HTTPGET_result& r = *result;
    if (!started(r.step_download()))
        return _http_time_to_caption(r.step_gethead(), r.time_head(), text, idle);
    const int64_t ms = static_cast<int64_t>(r.time_head()) + r.time_data();
    std::snprintf(text, KESTA_CAPTION_SIZE, "%" PRId64 " ms", ms);
    return 0;
}

int _httpget_totsize_to_caption(const stIPC_HTTPGET_result* result, char* nettext, char* teltext, const char* idle)
{
    if (!result)
        return -1;
    const stIPC_HTTPGET_result& r = *result;
    if (!started(r.step_download()))
        return _http_size_to_caption(r.step_gethead(), r.size_head(), nettext, teltext, idle);
    // Widened with their signs, so that a negative sum stays "not measured".
    const int64_t bytes = static_cast<int64_t>(r.size_head()) + r.size_data();
    return _ftptest_size_to_caption(r.step_download(), static_cast<uint64_t>(bytes), nettext, teltext, idle);
}
