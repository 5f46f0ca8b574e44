// The HTML report of an IPTV analysis result, drawn from its result form:
// the transport-stream summary, the streams, and the details of the one
// program the document describes (PID map, video, audio, ETR 290). Every
// text cell is escaped: descriptions come from the analysed stream.
#include "store/KestaHtml.h"
#include "store/features/KestaIptvXml.h"
#include "store/strtable/QuorStrTable.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace {

using F = stIPTV_analys_result;

// Cells for row() and wide() go through here; num() cells and fixed words such as PAT hold no
// markup characters and skip it.
std::string esc(const std::string& text)
{
    return kestahtml_escape(text.c_str());
}

std::string num(int32_t value)
{
    return std::to_string(value);
}

// Prints tables piece by piece to a file it neither owns nor closes. header() or open() starts a
// table, which is ended either by the last flag on its final row or by close(), not by both.
// heading(), header() and score() escape their texts themselves, while row() and wide() print
// cells as given, so their callers must escape them.
class CTables {
public:
    // The id must arrive escaped, because heading() prints it inside an attribute as it is. out
    // must not be null; the entry function checks that before it builds the object.
    CTables(FILE* out, int fontSize, std::string id) : m_out(out), m_size(fontSize), m_id(std::move(id)) {}

    void heading(const char* title) const
    {
        // Headings are one step larger than the tables: a font size of 3 gives headings of 4.
        std::fprintf(m_out, "<br> <font size=\"%d\"> <a id=\"%s\"> %s </a> </font> </br>\n", m_size + 1, m_id.c_str(),
                     esc(title).c_str());
    }
    // A table opened with its header row of labels at their widths.
    void header(std::initializer_list<std::pair<int, const char*>> cells) const
    {
        std::fprintf(m_out, "<table border=\"1\"><tr><font size=\"%d\">", m_size);
        // The widths are picked by the callers so that the tables come out nearly equal: 160 + 160
        // + 161 is 481, and 4 * 94 + 103 is 479.
        for (const auto& c : cells)
            std::fprintf(m_out, "<td width=\"%d\">%s</td>", c.first, esc(c.second).c_str());
        std::fputs("</font></tr>\n", m_out);
    }
    // A row of cells already escaped; the last of a table closes it.
    void row(std::initializer_list<std::string> cells, bool last = false) const
    {
        std::fprintf(m_out, "</font></tr><tr><font size=\"%d\">", m_size);
        for (const std::string& c : cells)
            std::fprintf(m_out, " <td>%s</td>", c.c_str());
        // Set last on the final row only; a row printed later would land behind the closing tag.
        std::fputs(last ? "</font></tr></table>\n" : "</font></tr>\n", m_out);
    }
    // A row of a score table: Min, Max, Avg and the share below threshold.
    void score(const char* label, const std::string& min, const std::string& max, const std::string& avg,
               const std::string& below, bool last = false) const
    {
        // Label and values arrive raw and are escaped once here; a caller that used esc() first
        // would make the entities show on the page.
        std::fprintf(m_out, "<tr><td>%s</td> <td>%s</td> <td>%s</td> <td>%s</td> <td>%s</td></tr></tr>%s \n",
                     esc(label).c_str(), esc(min).c_str(), esc(max).c_str(), esc(avg).c_str(), esc(below).c_str(),
                     last ? "</table>" : "");
    }
    // A row of cells of one width, without a header above.
    void wide(int width, std::initializer_list<std::string> cells) const
    {
        std::fprintf(m_out, "<tr><font size=\"%d\">", m_size);
        // One width for all cells means their number sets the table's width: 2 cells of 241 make
        // 482, 4 cells of 120 make 480.
        for (const std::string& c : cells)
            std::fprintf(m_out, "<td width=\"%d\">%s</td>", width, c.c_str());
        std::fputs("</font></tr>\n", m_out);
    }
    void open() const { std::fputs("<table border=\"1\">", m_out); }
    // Needed after wide() rows, which have no last flag, and after row() calls that left it false.
    void close(const char* end = "</table>\n") const { std::fputs(end, m_out); }
    void gap() const { std::fputs("<p><br></p>\n", m_out); }

private:
    FILE* m_out;
    int m_size;
    std::string m_id;
};

// Prints two tables: a single row of program and error counts, closed by its last flag, then the
// traffic by kind, closed by close() because none of its rows sets the flag.
void tsSummary(const CTables& t, const F& r)
{
    t.heading(g_strIptvTsSummary);
    t.header({{160, g_strIptvActualPrograms}, {160, g_strIptvOtherPrograms}, {161, g_strIptvTransportErrors}});
    t.row({num(r.Actual_Programs()), num(r.Others_Programs()), num(r.Transport_Erros())}, true);
    t.header({{94, g_strIptvType},
              {94, g_strIptvPidCount},
              {94, g_strIptvBw},
              {94, g_strIptvBwPercent},
              {103, g_strIptvPktCount}});
    t.row({esc(g_strIptvTotal), num(r.Total_PID_Count()), esc(r.Total_Bandwidth()), esc(r.Total_Bandwidth_Percentage()),
           num(r.Total_Packet_Count())});
    t.row({esc(g_strIptvVideo), num(r.Video_PID_Count()), esc(r.Video_Bandwidth()), esc(r.Video_Bandwidth_Percentage()),
           num(r.Video_Packet_Count())});
    t.row({esc(g_strIptvAudio), num(r.Audio_PID_Count()), esc(r.Audio_Bandwidth()), esc(r.Audio_Bandwidth_Percentage()),
           num(r.Audio_Packet_Count())});
    t.row({esc(g_strIptvTables), num(r.Table_PID_Count()), esc(r.Table_Bandwidth()),
           esc(r.Table_Bandwidth_Percentage()), num(r.Table_Packet_Count())});
    t.row({esc(g_strIptvOthers), num(r.Other_PID_Count()), esc(r.Other_Bandwidth()),
           esc(r.Other_Bandwidth_Percentage()), num(r.Other_Packet_Count())});
    t.close("</table> \n");
}

// Every row shows the PAT's program: the document keeps no other.
void streams(const CTables& t, const F& r)
{
    t.heading(g_strIptvStreamsSummary);
    // Every row below must supply eight cells in the order of this header, as nothing checks the
    // count.
    t.header({{59, g_strIptvSt},
              {59, g_strIptvPid},
              {59, g_strIptvType},
              {59, g_strIptvProgram},
              {60, g_strIptvBw},
              {60, g_strIptvBwPercent},
              {60, g_strIptvStatus},
              {60, g_strIptvPktCount}});
    const std::string program = num(r.streams_PAT_Program());
    t.row({"PAT", num(r.streams_PAT_PID()), "PSI", program, esc(r.streams_PAT_Bandwidth()),
           esc(r.streams_PAT_Bandwidth_Percentage()), esc(r.streams_PAT_Status()), num(r.streams_PAT_Packet_Count())});
    t.row({"PMT", num(r.streams_PMT_PID()), "PSI", program, esc(r.streams_PMT_Bandwidth()),
           esc(r.streams_PMT_Bandwidth_Percentage()), esc(r.streams_PMT_Status()), num(r.streams_PMT_Packet_Count())});
    t.row({"VIDEO", num(r.streams_Video_PID()), "ES", program, esc(r.streams_Video_Bandwidth()),
           esc(r.streams_Video_Bandwidth_Percentage()), esc(r.streams_Video_Status()),
           num(r.streams_Video_Packet_Count())});
    t.row({"AUDIO", num(r.streams_Audio_PID()), "ES", program, esc(r.streams_Audio_Bandwidth()),
           esc(r.streams_Audio_Bandwidth_Percentage()), esc(r.streams_Audio_Status()),
           num(r.streams_Audio_Packet_Count())},
          true);
}

// Prints the heading of the whole details part before its own, so it has to run before video(),
// audio() and etr290(), whose sections stand under that heading.
void pidMap(const CTables& t, const F& r)
{
    t.heading(g_strIptvDetails);
    t.heading(g_strIptvPidMap);
    t.header({{160, g_strIptvType}, {160, g_strIptvPid}, {161, g_strIptvDescription}});
    t.row({"PAT", num(r.details_PAT_PID()), esc(r.details_PAT_Description())});
    t.row({"PMT", num(r.details_PMT_PID()), esc(r.details_PMT_Description())});
    t.row({"Video", num(r.details_Video_PID()), esc(r.details_Vdieo_Description())});
    t.row({"Audio", num(r.details_Audio_PID()), esc(r.details_Audio_Description())});
    t.row({"CAT", num(r.details_CAT_PID()), esc(r.details_CAT_Description())});
    t.row({"NIT", num(r.details_NIT_PID()), esc(r.details_NIT_Description())}, true);
}

// Shared by the video and audio score tables; its five columns match the label and the four values
// that score() prints.
void scoreHeader(const CTables& t)
{
    t.header({{94, g_strIptvType},
              {94, g_strIptvMin},
              {94, g_strIptvMax},
              {94, g_strIptvAvg},
              {103, g_strIptvBelowThreshold}});
}

// Prints five tables: scores, quality values, bandwidth by frame type, frame counts and packet
// counts. Each is closed before the gap and the next header, which keeps the tables from nesting.
void video(const CTables& t, const F& r)
{
    t.heading(g_strIptvVideo);
    scoreHeader(t);
    t.score(g_strIptvAbsMosV, r.Absolute_Mos_V_Min(), r.Absolute_Mos_V_Max(), r.Absolute_Mos_V_Avg(),
            r.Absolute_Mos_V_Below_Threshold());
    t.score(g_strIptvRelMosV, r.Relative_Mos_V_Min(), r.Relative_Mos_V_Max(), r.Relative_Mos_V_Avg(),
            r.Relative_Mos_V_Below_Threshold());
    t.score(g_strIptvMosAV, r.Mos_AV_Min(), r.Mos_AV_Max(), r.Mos_AV_Avg(), r.Mos_AV_Below_Threshold(), true);
    t.gap();

    // This table has no header row, since each row is a label with its value; open() starts it and
    // close() has to end it.
    t.open();
    t.wide(241, {esc(g_strIptvVstq), esc(r.VSTQ())});
    t.wide(241, {esc(g_strIptvEpsnr), esc(r.EPSNR())});
    t.wide(241, {esc(g_strIptvEpsnrAtis), esc(r.EPSNR_ATIS())});
    t.close();
    t.gap();

    // The average comes before the maximum here, unlike in the score tables, where Max comes
    // before Avg; the cells below follow this order.
    t.header({{160, g_strIptvBandwidth}, {160, g_strIptvAvg}, {161, g_strIptvMax}});
    t.row({esc(g_strIptvVideo), esc(r.Video_Avg_Bandwidth()), esc(r.Video_Max_Bandwidth())});
    t.row({esc(g_strIptvIFrame), esc(r.IFrame_Avg_Bandwidth()), esc(r.IFrame_Max_Bandwidth())});
    t.row({esc(g_strIptvPFrame), esc(r.PFrame_Avg_Bandwidth()), esc(r.PFrame_Max_Bandwidth())});
    t.row({esc(g_strIptvBFrame), esc(r.BFrame_Avg_Bandwidth()), esc(r.BFrame_Max_Bandwidth())});
    t.row({esc(g_strIptvSIFrame), esc(r.SIFrame_Avg_Bandwidth()), esc(r.SIFrame_Max_Bandwidth())});
    t.row({esc(g_strIptvSPFrame), esc(r.SPFrame_Avg_Bandwidth()), esc(r.SPFrame_Max_Bandwidth())}, true);
    t.gap();

    // The percentage is a text taken from the form, not worked out here from the two counts beside
    // it.
    t.header({{120, g_strIptvType}, {120, g_strIptvRcvd}, {120, g_strIptvImpaired}, {120, g_strIptvImpairedPercent}});
    t.row({esc(g_strIptvIFrame), num(r.Iframe_Recv()), num(r.Iframe_Impaired()), esc(r.Iframe_Impaired_Percentage())});
    t.row({esc(g_strIptvPFrame), num(r.Pframe_Recv()), num(r.Pframe_Impaired()), esc(r.Pframe_Impaired_Percentage())});
    t.row({esc(g_strIptvBFrame), num(r.Bframe_Recv()), num(r.Bframe_Impaired()), esc(r.Bframe_Impaired_Percentage())});
    t.row({esc(g_strIptvSIFrame), num(r.SIframe_Recv()), num(r.SIframe_Impaired()),
           esc(r.SIframe_Impaired_Percentage())});
    t.row(
        {esc(g_strIptvSPFrame), num(r.SPframe_Recv()), num(r.SPframe_Impaired()), esc(r.SPframe_Impaired_Percentage())},
        true);
    t.gap();

    t.header({{94, g_strIptvType},
              {94, g_strIptvRcvd},
              {94, g_strIptvLost},
              {94, g_strIptvDiscarded},
              {103, g_strIptvImpairedPercent}});
    t.row({esc(g_strIptvIFramePckts), num(r.Iframe_packet_Recv()), num(r.Iframe_packet_Lost()),
           num(r.Iframe_packet_Discarded()), esc(r.Iframe_packet_Impaired_Percentage())});
    t.row({esc(g_strIptvPFramePckts), num(r.Pframe_packet_Recv()), num(r.Pframe_packet_Lost()),
           num(r.Pframe_packet_Discarded()), esc(r.Pframe_packet_Impaired_Percentage())});
    t.row({esc(g_strIptvBFramePckts), num(r.Bframe_packet_Recv()), num(r.Bframe_packet_Lost()),
           num(r.Bframe_packet_Discarded()), esc(r.Bframe_packet_Impaired_Percentage())});
    t.row({esc(g_strIptvSIFramePckts), num(r.SIframe_packet_Recv()), num(r.SIframe_packet_Lost()),
           num(r.SIframe_packet_Discarded()), esc(r.SIframe_packet_Impaired_Percentage())});
    t.row({esc(g_strIptvSPFramePckts), num(r.SPframe_packet_Recv()), num(r.SPframe_packet_Lost()),
           num(r.SPframe_packet_Discarded()), esc(r.SPframe_packet_Impaired_Percentage())},
          true);
}

// The single score row is also the last, so it closes the table that scoreHeader() opened, and the
// two bandwidth rows get a table of their own.
void audio(const CTables& t, const F& r)
{
    t.heading(g_strIptvAudio);
    scoreHeader(t);
    // The share for the audio score is the field Below_Threshold, which has no Mos_A in its name.
    t.score(g_strIptvMosA, r.Mos_A_Min(), r.Mos_A_Max(), r.Mos_A_Avg(), r.Below_Threshold(), true);
    t.open();
    t.wide(241, {esc(g_strIptvAvgAudioBw), esc(r.Avg_Audio_Bandwidth())});
    t.wide(241, {esc(g_strIptvPeakAudioBw), esc(r.Peak_Audio_Bandwidth())});
    t.close();
}

// Each row holds two pairs of label and count, side by side in four cells of 120.
void etr290(const CTables& t, const F& r)
{
    t.heading(g_strIptvEtr290);
    t.open();
    t.wide(120, {esc(g_strIptvSyncLoss), num(r.Sync_Loss()), esc(g_strIptvTransport), num(r.Transport())});
    t.wide(120, {esc(g_strIptvSyncByte), num(r.Sync_Byte()), esc(g_strIptvCrc), num(r.CRC())});
    t.wide(120, {esc(g_strIptvPat), num(r.PAT()), esc(g_strIptvPcrDiscontinuity), num(r.PCR_Discontinuity())});
    t.wide(120, {esc(g_strIptvPat2), num(r.PAT2()), esc(g_strIptvPcrAccuracy), num(r.PCR_Accuracuy())});
    t.wide(120, {esc(g_strIptvContinuity), num(r.Continuity()), esc(g_strIptvPts), num(r.PTS())});
    // The left half has five checks and the right half six, so two blank cells keep this pair
    // under the right columns.
    t.wide(120, {"", "", esc(g_strIptvPid), num(r.PID())});
    t.close();
}

}  // namespace

// Runs the parts in page order over one shared CTables. It returns 0 both after a full report and
// when a null form or file made it write nothing, and it leaves out open for the caller.
int html_dumpresult_ipiptv_analys(const stIPTV_analys_result* form, FILE* out, const char* anchor, int fontSize)
{
    if (!form || !out)
        return 0;
    char id[KESTAHTML_ANCHOR_SIZE];
    // A null anchor becomes an empty text and a long one is cut to fit; the buffer must hold a
    // terminated text before the part is joined to it.
    std::snprintf(id, sizeof id, "%s", anchor ? anchor : "");
    compose_html_anchorid(id, "IPTV");
    const CTables t(out, fontSize, esc(id));
    tsSummary(t, *form);
    streams(t, *form);
    pidMap(t, *form);
    video(t, *form);
    audio(t, *form);
    etr290(t, *form);
    return 0;
}
