#include "store/KestaSampleStores.h"

#include "store/KestaHtml.h"
#include "store/KestaMxml.h"
#include "store/StoreNames.h"

#include <cstring>
#include <string>

namespace {

constexpr size_t kLengthBytes = 4;

// The text ends in its field and the length is the text's.
void settle(stKesta_sample_text* record)
{
    record->text[sizeof record->text - 1] = '\0';
    record->length = static_cast<int32_t>(std::strlen(record->text));
}

void putText(stKesta_sample_text* record, const char* text)
{
    std::memset(record, 0, sizeof *record);
    qostore_copy_cut(record->text, sizeof record->text, text);
    settle(record);
}

// The raw form: the length as four little-endian bytes, then the 128 text
// bytes. What a short file lacks stays zero.
int readSample(FILE* file, stKesta_sample_text* record)
{
    unsigned char raw[sizeof *record] = {};
    if (!file)
        return -1;
    const size_t got = std::fread(raw, 1, sizeof raw, file);
    static_cast<void>(got);
    record->length = static_cast<int32_t>(static_cast<uint32_t>(raw[0]) | static_cast<uint32_t>(raw[1]) << 8 |
                                          static_cast<uint32_t>(raw[2]) << 16 | static_cast<uint32_t>(raw[3]) << 24);
    std::memcpy(record->text, raw + kLengthBytes, sizeof record->text);
    settle(record);
    return 0;
}

int writeSample(FILE* file, const stKesta_sample_text* record)
{
    unsigned char raw[sizeof *record];
    const uint32_t length = static_cast<uint32_t>(record->length);
    for (size_t i = 0; i < kLengthBytes; ++i)
        raw[i] = static_cast<unsigned char>(length >> (8 * i));
    std::memcpy(raw + kLengthBytes, record->text, sizeof record->text);
    return file && std::fwrite(raw, 1, sizeof raw, file) == sizeof raw ? 0 : -1;
}

}  // namespace

// ---- XML and report forms ----

int mxml_load_sampleprof_v1(mxml_node_t* node, stKesta_sample_text* record)
{
    mxml_node_t* e = record ? kestamxml_find(node, "sample-setup") : nullptr;
    if (!e)
        return -1;
    putText(record, mxmlElementGetAttr(e, "setup-text"));
    return 0;
}

int mxml_save_sampleprof_v1(mxml_node_t* data, const stKesta_sample_text* record)
{
    mxml_node_t* e = data && record ? mxmlNewElement(data, "sample-setup") : nullptr;
    if (!e)
        return -1;
    mxmlElementSetAttr(e, "type", "xmlprof-exmaple");
    mxmlElementSetAttr(e, "version", "1.0");
    mxmlElementSetAttr(e, "setup-text", QOSTORE_FIELD(record->text).c_str());
    return 0;
}

int mxml_load_sampleresult_v1(mxml_node_t* node, stKesta_sample_text* record)
{
    mxml_node_t* e = record ? kestamxml_find(node, "sample-result") : nullptr;
    if (!e)
        return -1;
    putText(record, mxmlElementGetAttr(e, "result-text"));
    return 0;
}

int mxml_save_sampletresult_v1(mxml_node_t* data, const stKesta_sample_text* record)
{
    mxml_node_t* e = data && record ? mxmlNewElement(data, "sample-result") : nullptr;
    if (!e)
        return -1;
    mxmlElementSetAttr(e, "result-text", QOSTORE_FIELD(record->text).c_str());
    return 0;
}

int html_dumpresult_sampleresult(const stKesta_sample_text* record, FILE* out, const char*, int size)
{
    if (!record || !out)
        return 0;
    static const char kRow[] = "\t<tr><font size=\"%d\"> <td colspan=2>%s</td><td colspan=2>%s</td></font></tr>\n";
    std::fputs("<table border=\"1\">\n", out);
    std::fprintf(out, kRow, size, "Result Size", std::to_string(record->length).c_str());
    std::fprintf(out, kRow, size, "Result Text", kestahtml_escape(QOSTORE_FIELD(record->text).c_str()).c_str());
    std::fputs("</table>", out);
    return 0;
}

int html_dumpresult_samplesetup(const stKesta_sample_text* record, FILE* out, const char* anchor, int size)
{
    return html_dumpresult_sampleresult(record, out, anchor, size);
}

// ---- binary profile ----

CKestaProfile_BinSample::CKestaProfile_BinSample() : CKestaStore_Profile(0) {}

// clang-format off
int CKestaProfile_BinSample::getStoreType() { return 10000; }
int CKestaProfile_BinSample::isMxmlStore() { return 0; }
int CKestaProfile_BinSample::isFileStore() { return 1; }
void* CKestaProfile_BinSample::getStoreBuffPtr() { return &m_sample; }
// clang-format on

int CKestaProfile_BinSample::onCleanOBJMembers()
{
    m_sample = {};
    return 0;
}

int CKestaProfile_BinSample::onInitImpl()
{
    putText(&m_sample, "BINARY TEXT EXAMPLE");
    return 0;
}

int CKestaProfile_BinSample::onRegOBJMembers()
{
    settle(&m_sample);
    return 0;
}

int CKestaProfile_BinSample::onLoadImpl(FILE* file, const char*)
{
    return readSample(file, &m_sample);
}

int CKestaProfile_BinSample::onSaveImpl(FILE* file, const char*)
{
    return writeSample(file, &m_sample);
}

// ---- XML profile ----

CKestaProfile_XmlSample::CKestaProfile_XmlSample() : CKestaStore_Profile(0) {}

// clang-format off
int CKestaProfile_XmlSample::getStoreType() { return 10001; }
void* CKestaProfile_XmlSample::getStoreBuffPtr() { return &m_sample; }
// clang-format on

int CKestaProfile_XmlSample::onCleanOBJMembers()
{
    m_sample = {};
    return 0;
}

int CKestaProfile_XmlSample::onInitImpl()
{
    putText(&m_sample, "XML TEXT EXAMPLE");
    return 0;
}

int CKestaProfile_XmlSample::onRegOBJMembers()
{
    settle(&m_sample);
    return 0;
}

int CKestaProfile_XmlSample::onLoadImpl(mxml_node_t* data, const char*, const char*, const char*)
{
    // A document without its element holds an empty text.
    mxml_load_sampleprof_v1(data, &m_sample);
    return 0;
}

int CKestaProfile_XmlSample::onSaveImpl(mxml_node_t* data, const char*)
{
    mxml_save_sampleprof_v1(data, &m_sample);
    return 0;
}

// ---- binary result ----

CKestaResult_BinSample::CKestaResult_BinSample() : CKestaStore_Result(0) {}

// clang-format off
int CKestaResult_BinSample::getStoreType() { return 12000; }
int CKestaResult_BinSample::isMxmlStore() { return 0; }
int CKestaResult_BinSample::isFileStore() { return 1; }
void* CKestaResult_BinSample::getStoreBuffPtr() { return &m_sample; }
// clang-format on

int CKestaResult_BinSample::onCleanOBJMembers()
{
    // The OEM and job parts go with the content, or the next document
    // would show this one's.
    CKestaStore_Result::onCleanOBJMembers();
    m_sample = {};
    return 0;
}

int CKestaResult_BinSample::onLoadImpl(FILE* file, const char*)
{
    return readSample(file, &m_sample);
}

int CKestaResult_BinSample::onSaveImpl(FILE* file, const char*)
{
    return writeSample(file, &m_sample);
}

// ---- XML result ----

CKestaResult_XmlSample::CKestaResult_XmlSample() : CKestaStore_Result(0) {}

// clang-format off
int CKestaResult_XmlSample::getStoreType() { return 12001; }
void* CKestaResult_XmlSample::getStoreBuffPtr() { return &m_result; }
// clang-format on

int CKestaResult_XmlSample::onCleanOBJMembers()
{
    CKestaStore_Result::onCleanOBJMembers();
    m_setup = {};
    m_result = {};
    return 0;
}

int CKestaResult_XmlSample::onLoadImpl_measresult(mxml_node_t* data, const char*, const char*)
{
    mxml_load_sampleresult_v1(data, &m_result);
    return 0;
}

int CKestaResult_XmlSample::onSaveImpl_measresult(mxml_node_t* data, const char*)
{
    mxml_save_sampletresult_v1(data, &m_result);
    return 0;
}
