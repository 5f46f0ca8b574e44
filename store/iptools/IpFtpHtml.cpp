#include "store/iptools/IpFtpHtml.h"

#include "store/iptools/IpCaptions.h"
#include "store/iptools/IpHtml.h"
#include "store/strtable/QuorStrTable.h"

#include <type_traits>

namespace {

constexpr char kSubHead[] = "<br>%s</br>\n";

void pair(FILE* out, int size, const char* caption, const std::string& value)
{
    ip_html_row(out, EIpHtmlRow::TightPair, size, caption, kestahtml_escape(value.c_str()).c_str());
}

template <class Block>
int dumpSetup(const Block* setup, FILE* out, int size)
{
    if (!setup || !out)
        return -1;
    constexpr bool kUpload = std::is_same_v<Block, stIPC_FTPPUT_setup>;
    const Block& s = *setup;
    ip_html_open(out);
    ip_html_row(out, EIpHtmlRow::TightPair, size, g_strFtpModeTitle,
                kUpload ? g_strFtpModeUpload : g_strFtpModeDownload);
    pair(out, size, g_strFtpwebAddress, s.srvhost());
    if constexpr (kUpload)
        pair(out, size, g_strFilepath, s.filepath());
    else
        pair(out, size, g_strFilepath, s.path());
    pair(out, size, g_strUserName, s.username());
    ip_html_row(out, EIpHtmlRow::TightPair, size, g_strPassword, KESTA_FTP_PASSWORD_MASK);
    if constexpr (kUpload)
        ip_html_number(out, size, g_strSizeTitle, s.filesize());
    ip_html_close(out);
    return 0;
}

void wide(FILE* out, int size, const char* caption, const char* value)
{
    ip_html_row(out, EIpHtmlRow::TightWidePair, size, caption, value);
}

void triple(FILE* out, int size, const char* caption, const char* net, const char* tel)
{
    ip_html_row(out, EIpHtmlRow::TightSpacedTriple, size, caption, net, tel);
}

void speeds(FILE* out, int size, int32_t step, const char* const (&captions)[4], const int32_t (&values)[4])
{
    ip_html_open(out);
    for (int i = 0; i < 4; ++i) {
        char net[KESTA_CAPTION_SIZE];
        char tel[KESTA_CAPTION_SIZE];
        _ftptest_speed_to_caption(step, values[i], net, tel);
        triple(out, size, captions[i], net, tel);
    }
    ip_html_close(out);
}

int dumpResult(const stIPC_FTPGET_result* result, bool upload, FILE* out, int size)
{
    if (!result || !out)
        return -1;
    const stIPC_FTPGET_result& r = *result;
    const int32_t transfer = r.step_datatran();
    char text[KESTA_CAPTION_SIZE];
    char tel[KESTA_CAPTION_SIZE];

    ip_html_open(out);
    _ftpget_overall_to_caption(&r, text);
    wide(out, size, "Status", text);
    ip_html_close(out);

    ip_html_open(out);
    _ftptest_time_to_caption(r.step_ctrlconn(), r.srv_resp(), text);
    wide(out, size, g_strFTPMiscConnectResTime, text);
    _ftptest_time_to_caption(transfer, r.data_time(), text);
    wide(out, size, g_strFTPMiscTotalDataTime, text);
    ip_html_close(out);

    std::fprintf(out, kSubHead, g_strFTPMiscTestSize);
    ip_html_open(out);
    _ftptest_size_to_caption(transfer, r.data_size(), text, tel);
    triple(out, size, g_strFTPMiscTotalDataSize, text, tel);
    ip_html_close(out);

    const char* const rateCaptions[4] = {g_strCurrentInfo, "Min", "Max", g_strAverageInfo};
    if ((upload ? r.with_tx_linerate() : r.with_rx_linerate()) == 1 || r.with_linerate() == 1) {
        std::fprintf(out, kSubHead, upload ? "Line Rate(TX)" : "Line Rate(RX)");
        if (upload)
            speeds(out, size, transfer, rateCaptions, {r.ln_tx_cur(), r.ln_tx_min(), r.ln_tx_max(), r.ln_tx_avg()});
        else
            speeds(out, size, transfer, rateCaptions, {r.ln_rx_cur(), r.ln_rx_min(), r.ln_rx_max(), r.ln_rx_avg()});
    }

    std::fprintf(out, kSubHead, g_strFTPMiscTestSpeed);
    const char* const speedCaptions[4] = {g_strFTPMiscSpeedCur, g_strFTPMiscSpeedMin, g_strFTPMiscSpeedMax,
                                          g_strFTPMiscSpeedAvg};
    speeds(out, size, transfer, speedCaptions, {r.speedcur(), r.speedmin(), r.speedmax(), r.speedavg()});
    return 0;
}

}  // namespace

int html_dumpsetup_ftpget(const stIPC_FTPGET_setup* setup, FILE* out, const char*, int size)
{
    return dumpSetup(setup, out, size);
}

int html_dumpsetup_ftpput(const stIPC_FTPPUT_setup* setup, FILE* out, const char*, int size)
{
    return dumpSetup(setup, out, size);
}

int html_dumpresult_ftpget(const stIPC_FTPGET_result* result, FILE* out, const char*, int size)
{
    return dumpResult(result, false, out, size);
}

int html_dumpresult_ftpput(const stIPC_FTPPUT_result* result, FILE* out, const char*, int size)
{
    return dumpResult(result, true, out, size);
}

int _ftpget_overall_to_caption(const stIPC_FTPGET_result* result, char* text, const char* idle)
{
    if (!result || !text)
        return -1;
    const char* fixed = result->flag_abort()       ? g_strTestAbort
                        : result->flag_conndown()  ? g_strFTPConnectDownErr
                        : result->flag_connerror() ? g_strFTPConnectErrorErr
                                                   : nullptr;
    if (!fixed)
        return _ftptest_step_to_caption(result->overall_step(), text, idle);
    std::snprintf(text, KESTA_CAPTION_SIZE, "%s", fixed);
    return 0;
}

int _ftpput_overall_to_caption(const stIPC_FTPPUT_result* result, char* text, const char* idle)
{
    return _ftpget_overall_to_caption(result, text, idle);
}
