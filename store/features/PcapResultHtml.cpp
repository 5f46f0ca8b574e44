// The HTML table of a capture result: the capture's figures and, for a
// capture of some length, its averages; the stored capture goes beside the
// report.
#include "store/KestaHtml.h"
#include "store/StoreNames.h"
#include "store/features/KestaPcapXml.h"
#include "store/strtable/QuorStrTable.h"

#include <cerrno>
#include <ctime>
#include <string>
#include <sys/stat.h>

namespace {

void row(FILE* out, int size, const char* label, const std::string& value)
{
    std::fprintf(out, "\t<tr><font size=\"%d\"><td>%s</td><td>%s</td></font></tr>\n", size,
                 kestahtml_escape(label).c_str(), kestahtml_escape(value.c_str()).c_str());
}

template <class... A>
std::string format(const char* form, A... values)
{
    char text[64];
    std::snprintf(text, sizeof text, form, values...);
    return text;
}

std::string localTime(int32_t seconds)
{
    const time_t t = seconds;
    struct tm tm = {};
    localtime_r(&t, &tm);
    return format("%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                  tm.tm_sec);
}

// The stored capture of the record's name copied beside the report; a
// result stored without a capture has none to copy.
void sideFile(FILE* out, const char* filesDir, const std::string& name)
{
    const std::string stored = std::string(filesDir) + "/" + name + ".pcap";
    struct stat st;
    if (::lstat(stored.c_str(), &st) != 0 && errno == ENOENT)
        return;
    char path[KESTAHTML_PATH_SIZE];
    char link[KESTAHTML_PATH_SIZE];
    if (kestahtml_get_tmpfile_path(out, "pcap-", name.c_str(), ".pcap", path, link) == 0 && path[0])
        save_pcapfile(stored.c_str(), path);
}

}  // namespace

int html_dumpresult_pcap(const stIPC_pcap_result* result, FILE* out, const char*, int size, const char* filesDir)
{
    if (!result || !out)
        return 0;
    const stIPC_pcap_result& r = *result;
    const std::string name = r.filename();
    if (filesDir && *filesDir && !name.empty() && qostore_name_ok(name.c_str()))
        sideFile(out, filesDir, name);
    std::fputs("<table border=\"1\">\n", out);
    row(out, size, g_strPcapLength, format("%lldbytes", static_cast<long long>(r.pktlen())));
    row(out, size, g_strPcapEncapsulation, r.desp());
    row(out, size, g_strPcapFirstPacket, localTime(r.starttime()));
    row(out, size, g_strPcapLastPacket, localTime(r.endtime()));
    const int32_t elapse = r.elapse();
    row(out, size, g_strPcapElapsed, format("%d:%d:%d", elapse / 3600 % 24, elapse / 60 % 60, elapse % 60));
    row(out, size, g_strPcapPackets, format("%d", r.pktnum()));
    row(out, size, g_strPcapBytes, format("%d", r.pktsize()));
    if (elapse > 0) {
        const int32_t packets = r.pktnum();
        const int32_t bytes = r.pktsize();
        row(out, size, g_strPcapAvgPacketsSec,
            format("%.3f", static_cast<double>(static_cast<float>(packets) / static_cast<float>(elapse))));
        row(out, size, g_strPcapAvgPacketSize,
            packets ? format("%.3fbytes", static_cast<double>(static_cast<float>(bytes) / static_cast<float>(packets)))
                    : std::string(g_strNotAvailable));
        // The byte rate is truncated before the bit rate is made of it.
        const int32_t perSecond = bytes / elapse;
        row(out, size, g_strPcapAvgMbitSec,
            format("%.3f", static_cast<double>(static_cast<float>(perSecond) * 8.0f / 1000000.0f)));
        row(out, size, g_strPcapAvgBytesSec, format("%.3f", static_cast<double>(perSecond)));
    }
    std::fputs("</table>", out);
    return 0;
}
