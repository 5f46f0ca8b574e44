/*
 * Writes the network discovery's setup and result to a stdio stream as HTML. The result comes out
 * in three titled parts, summary, devices and networks, and the devices part has a table of
 * counters followed by one with a row per device. Small helpers fill the row formats shared
 * through ip_html_format() and ip_html_row(). Pointers are tested before the first output, so a -1
 * leaves the stream untouched.
 */
#include "store/iptools/IpDiscHtml.h"

#include "store/KestaMxml.h"
#include "store/iptools/IpDiscBlocks.h"
#include "store/iptools/IpHtml.h"
#include "store/iptools/KestaResult_NetStat.h"
#include "store/strtable/QuorStrTable.h"

namespace {

std::string subnetAddress(int index, const stIPC_IPV4_result* status)
{
    in_addr a{};
    CKestaResult_NetStat::SubIndex2Addr(index, status, &a);
    return ip_html_v4(reinterpret_cast<const uint8_t*>(&a.s_addr));
}

void number(FILE* out, int size, const char* caption, int value)
{
    // The format is no literal, so the compiler cannot check the arguments against it: their order
    // and types must match the HalfNumber row.
    std::fprintf(out, ip_html_format(EIpHtmlRow::HalfNumber), size, caption, value);
}

void subHeading(FILE* out, int size, const char* title)
{
    std::fprintf(out, ip_html_format(EIpHtmlRow::SubHead), size, title);
}

// The caption of a link value 1 to 4, empty otherwise.
const char* linkCaption(int value, const char* const (&captions)[4])
{
    // A link speed of 2 picks captions[1], the 100T caption.
    return value >= 1 && value <= 4 ? captions[value - 1] : "";
}

void device(FILE* out, int size, const stIPC_NWDISC_device& d)
{
    char mac[18];
    kestamxml_save_macaddr(d.macaddress(), mac);
    // The names are free text from the result and are escaped, while the address and MAC are
    // formatted from bytes. The temporary strings live until fprintf returns, which keeps their
    // c_str() pointers valid for the call.
    std::fprintf(out, ip_html_format(EIpHtmlRow::TightSix), size, kestahtml_escape(d.attribute().c_str()).c_str(),
                 ip_html_v4(d.ipaddress()).c_str(), mac, kestahtml_escape(d.groupname().c_str()).c_str(),
                 kestahtml_escape(d.machinename().c_str()).c_str(), d.ping() ? "OK" : "FAIL");
}

}  // namespace

// Builds HTML, not plain text: each name is followed by "&nbsp;" entities, so the result must be
// printed without escaping.
std::string kesta_disc_methods(const stIPC_NWDISC_setup& s)
{
    std::string text;
    const auto add = [&text](const char* name) { text += std::string(name) + " &nbsp;&nbsp;"; };
    // The two sweeps are read as alternatives. Both set, both clear or a value other than 0 and 1
    // names neither.
    if (s.arp() == 0 && s.pingbrdcast() == 1)
        add(g_strDarAdaPingBrdcast);
    else if (s.arp() == 1 && s.pingbrdcast() == 0)
        add(g_strDarAdaArp);
    // The remaining methods are independent and add up in this fixed order. The setup from
    // kesta_disc_init_setup() has none of them and gives the ARP name alone.
    if (s.snmp())
        add(g_strDarAdaSNMP);
    if (s.ping())
        add(g_strDarAdaPing);
    if (s.netbios())
        add(g_strDarAdaNetBios);
    return text;
}

int html_dumpsetup_nwdisc(const stIPC_NWDISC_setup* setup, const stIPC_IPV4_result* status, FILE* out, const char*,
                          int size)
{
    if (!setup || !out)
        return -1;
    ip_html_open(out);
    ip_html_row(out, EIpHtmlRow::TightPair, size, g_strDarAdaBeginIP,
                subnetAddress(setup->subnet_begin(), status).c_str());
    ip_html_row(out, EIpHtmlRow::TightPair, size, g_strDarAdaEndIP, subnetAddress(setup->subnet_end(), status).c_str());
    ip_html_close(out);
    // The table is already closed, so the methods stand on a line below it.
    ip_html_row(out, EIpHtmlRow::MethodLine, size, kesta_disc_methods(*setup).c_str());
    return 0;
}

int html_dumpresult_nwdisc(const stIPC_NWDISC_result* result, FILE* out, const char*, int size)
{
    if (!result || !out)
        return -1;
    const stIPC_NWDISC_result& r = *result;
    // The order is the coding of the link values: entry 0 belongs to value 1, so a caption moved
    // here changes what a stored result shows.
    const char* const speeds[4] = {g_strManPortSpeed10T, g_strManPortSpeed100T, g_strManPortSpeed1000T,
                                   g_strDarAdaDiscSpeed1000X};
    const char* const modes[4] = {g_strManPortDuplexHalf, g_strManPortDuplexFull, g_strDarAdaDisc10GLanMode,
                                  g_strDarAdaDisc10GWanMode};

    subHeading(out, size - 1, g_strDarAdaSummary);
    ip_html_open(out);
    number(out, size, g_strDarAdaTxFrames, r.txframes());
    number(out, size, g_strDarAdaRxFrames, r.rxframes());
    number(out, size, g_strDarAdaRxErrors, r.rxerrors());
    ip_html_row(out, EIpHtmlRow::HalfPair, size, g_strDarAdaSpeedAdv, linkCaption(r.linkspeed(), speeds));
    ip_html_row(out, EIpHtmlRow::HalfPair, size, g_strDarAdaDuplexAdv, linkCaption(r.linkmode(), modes));
    number(out, size, g_strDarAdaDevFound, r.devicesfound());
    number(out, size, g_strDarAdaNetFound, r.networksfound());
    ip_html_close(out);

    // The clamped count serves both the printed total and the loop, so they agree: a totaldevs of
    // 300 prints 254 and lists 254 rows.
    const int total = kesta_disc_devcount(r);
    subHeading(out, size - 1, g_strDarAdaDevices);
    ip_html_open(out);
    number(out, size, g_strDarAdaTotalDevs, total);
    number(out, size, g_strDarAdaRouters, r.routers());
    number(out, size, g_strDarAdaServer, r.server());
    number(out, size, g_strDarAdaHost, r.dev_host());
    ip_html_close(out);
    ip_html_open(out);
    for (int i = 0; i < total; ++i)
        device(out, size, kesta_disc_device(r, i));
    ip_html_close(out);

    subHeading(out, size - 1, g_strDarAdaNetworks);
    ip_html_open(out);
    number(out, size, g_strDarAdaIPSubnet, r.ipsubnets());
    // The same caption as among the devices, but another counter: net_host here, dev_host there.
    number(out, size, g_strDarAdaHost, r.net_host());
    number(out, size, g_strDarAdaDomains, r.domains());
    number(out, size, g_strDarAdaNamedHosts, r.hosts());
    ip_html_close(out);
    return 0;
}
