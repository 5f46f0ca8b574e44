// The HTML table of the IPTV analysis setup, from the rows of
// IptvSetupTable.def; the probe's tables, which show nothing. Every text is
// escaped.
#include "store/KestaHtml.h"
#include "store/features/KestaIptvXml.h"
#include "store/strtable/QuorStrTable.h"

#include <string>

namespace {

void row(FILE* out, int fontSize, const char* label, const std::string& value)
{
    std::fprintf(out, "\t<tr><font size=\"%d\"> <td>%s</td><td>%s</td></font></tr>\n", fontSize,
                 kestahtml_escape(label).c_str(), kestahtml_escape(value.c_str()).c_str());
}

// Null for a kind the setup pages never set; its row is left out.
const char* connectName(int type)
{
    switch (type) {
    case 0: return g_strIptvUnicast;
    case 1: return g_strIptvMulticast;
    default: return nullptr;
    }
}

}  // namespace

int html_dumpsetup_ipiptv_analys(const stIPTV_analys_setup* setup, FILE* out, const char*, int fontSize)
{
    if (!setup || !out)
        return 0;
    std::fputs("<table border=\"1\">\n", out);
    if (const char* name = connectName(setup->connect_type()))
        row(out, fontSize, g_strIptvType, name);
#define FIELD(field) setup->field()
#define FIXED(text) std::string(text)
#define IPTV_SETUP_ROW(label, value) row(out, fontSize, label, value);
#include "store/features/IptvSetupTable.def"
#undef IPTV_SETUP_ROW
#undef FIXED
#undef FIELD
    std::fputs("</table>", out);
    return 0;
}

int html_dumpsetup_ipiptv_probe(const stIPC_IPTV_probe*, FILE*, const char*, int)
{
    return 0;
}

int html_dumpresult_ipiptv_probe(const stIPC_IPTV_probe*, FILE*, const char*, int)
{
    return 0;
}
