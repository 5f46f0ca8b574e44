// The capture result's element "pcapresult", and the capture copied beside
// the stored result when it is saved.
#include "store/KestaMxml.h"
#include "store/StoreDebug.h"
#include "store/StoreNames.h"
#include "store/StoreOBJ_base.h"
#include "store/features/KestaPcapXml.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using R = stIPC_pcap_result;

constexpr size_t kPathSize = 256;

long long loadInt64(mxml_node_t* e, const char* attr)
{
    const char* text = mxmlElementGetAttr(e, attr);
    if (!text)
        return 0;
    // strtoll holds a value past the range at its end.
    return std::strtoll(text, nullptr, 10);
}

// The capture the record names, copied to "<filesDir>/<name>.pcap". Any
// refusal or failure logs one error line and leaves no copy of that name.
void storeCapture(const R& r, const char* filesDir, const char* name)
{
    char destination[kPathSize];
    const int n = std::snprintf(destination, sizeof destination, "%s/%s.pcap", filesDir, name);
    if (n < 0 || static_cast<size_t>(n) >= sizeof destination) {
        quorlog(0, "capture path of %s in %s does not fit, nothing copied!", name, filesDir);
        return;
    }
    const uint8_t* field = r.data() + R::filename_offset;
    if (!std::memchr(field, 0, R::filename_width)) {
        quorlog(0, "capture file name is not terminated within its %u bytes, nothing copied!",
                static_cast<unsigned>(R::filename_width));
        kesta_pcap_remove(destination);
        return;
    }
    const std::string source = r.filename();
    if (!kesta_pcap_in_capture_dir(source.c_str())) {
        quorlog(0, "capture file(%s) lies outside %s, nothing copied!", source.c_str(),
                kesta_pcap_capture_dir().c_str());
        kesta_pcap_remove(destination);
        return;
    }
    // Made when missing; never a folder reached through a link.
    if (CStoreOBJ_base::buildSavePath(filesDir, 0) != 0)
        return;
    save_pcapfile(source.c_str(), destination);
}

// A record without a capture keeps none from an earlier save of its name.
void dropCapture(const char* filesDir, const char* name)
{
    char path[kPathSize];
    const int n = std::snprintf(path, sizeof path, "%s/%s.pcap", filesDir, name);
    if (n >= 0 && static_cast<size_t>(n) < sizeof path)
        kesta_pcap_remove(path);
}

}  // namespace

int mxml_save_pcapresult_v1(mxml_node_t* node, const stIPC_pcap_result* result, const char* filesDir, const char* name)
{
    storelog(g_iStoreObjDbgLevel, 1, "start ...");
    mxml_node_t* e = nullptr;
    const int step = !result                                     ? 1
                     : !node                                     ? 2
                     : !filesDir || !*filesDir                   ? 3
                     : !qostore_name_ok(name)                    ? 4
                     : !(e = mxmlNewElement(node, "pcapresult")) ? 11
                                                                 : 0;
    if (step) {
        quorlog(0, "done!(ret=%d)", step);
        return -1;
    }
    const R& r = *result;
    if (r.data()[R::filename_offset] != 0)
        storeCapture(r, filesDir, name);
    else
        dropCapture(filesDir, name);
    mxmlElementSetAttr(e, "filename", name);
    kestamxml_set_llong(e, "filesize", r.filesize());
    kestamxml_set_llong(e, "starttime", r.starttime());
    kestamxml_set_llong(e, "endtime", r.endtime());
    kestamxml_set_llong(e, "elapse", r.elapse());
    mxmlElementSetAttr(e, "desp", r.desp().c_str());
    // Only the low 32 bits of the length are kept, as a signed number.
    kestamxml_set_llong(e, "pktlen", static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(r.pktlen()))));
    kestamxml_set_llong(e, "pktsize", r.pktsize());
    kestamxml_set_llong(e, "pktnum", r.pktnum());
    storelog(g_iStoreObjDbgLevel, 1, "done!(ret=%d)", 0);
    return 0;
}

int mxml_load_pcapresult_v1(mxml_node_t* node, stIPC_pcap_result* result)
{
    storelog(g_iStoreObjDbgLevel, 1, "start ...");
    mxml_node_t* e = nullptr;
    const int step = !node ? 1 : !result ? 2 : !(e = kestamxml_find(node, "pcapresult")) ? 3 : 0;
    if (step) {
        storelog(g_iStoreObjDbgLevel, 0, "done!(ret=%d)", step);
        return -1;
    }
    R r;
    char text[R::desp_width > R::filename_width ? R::desp_width : R::filename_width] = {};
    if (kestamxml_load_text(e, "filename", text, R::filename_width))
        r.set_filename(text);
    r.set_filesize(loadInt64(e, "filesize"));
    r.set_starttime(kestamxml_load_int(e, "starttime", 0));
    r.set_endtime(kestamxml_load_int(e, "endtime", 0));
    r.set_elapse(kestamxml_load_int(e, "elapse", 0));
    if (kestamxml_load_text(e, "desp", text, R::desp_width))
        r.set_desp(text);
    r.set_pktlen(int64_t{kestamxml_load_int(e, "pktlen", 0)});
    r.set_pktsize(kestamxml_load_int(e, "pktsize", 0));
    r.set_pktnum(kestamxml_load_int(e, "pktnum", 0));
    *result = r;
    storelog(g_iStoreObjDbgLevel, 1, "done!(ret=%d)", 0);
    return 0;
}
