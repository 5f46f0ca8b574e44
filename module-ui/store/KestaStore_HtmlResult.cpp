#include "module-ui/store/KestaStore_HtmlResult.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <sys/stat.h>

CKestaStore_HtmlResult::CKestaStore_HtmlResult(int portId) : CKestaStore_Result(portId) {}

CKestaStore_HtmlResult::~CKestaStore_HtmlResult()
{
    std::free(m_pContent);
}

// clang-format off
int CKestaStore_HtmlResult::isMxmlStore() { return 0; }
int CKestaStore_HtmlResult::isFileStore() { return 1; }
// clang-format on

int CKestaStore_HtmlResult::onCleanOBJMembers()
{
    CKestaStore_Result::onCleanOBJMembers();
    onCleanContent();
    return 0;
}

int CKestaStore_HtmlResult::onLoadImpl(FILE* file, const char*)
{
    // A report that cannot be read whole is a failed load, never an empty
    // good one; only a 0-byte file loads as an empty report.
    struct stat st;
    if (!file || ::fstat(::fileno(file), &st) != 0) {
        onCleanContent();
        return -1;
    }
    if (st.st_size <= 0) {
        onCleanContent();
        return 0;
    }
    // A size the length cannot hold is memory not obtained.
    void* grown = st.st_size <= INT32_MAX ? std::realloc(m_pContent, static_cast<size_t>(st.st_size)) : nullptr;
    if (!grown) {
        onCleanContent();
        return -1;
    }
    m_pContent = static_cast<char*>(grown);
    m_iLength = static_cast<int32_t>(std::fread(m_pContent, 1, static_cast<size_t>(st.st_size), file));
    if (std::ferror(file)) {
        onCleanContent();
        return -1;
    }
    return 0;
}

void CKestaStore_HtmlResult::onCleanContent()
{
    std::free(m_pContent);
    m_pContent = nullptr;
    m_iLength = 0;
}

int CKestaStore_HtmlResult::onDumpImpl(FILE* out, const char*)
{
    if (out && m_pContent && m_iLength >= 1)
        std::fwrite(m_pContent, 1, static_cast<size_t>(m_iLength), out);
    return 0;
}

int CKestaStore_HtmlResult::isValidListName(const char* name, int)
{
    if (!name)
        return 0;
    const size_t len = std::strlen(name);
    for (const char* ending : {".html", ".htm"}) {
        const size_t n = std::strlen(ending);
        if (len > n && ::strcasecmp(name + len - n, ending) == 0)
            return 1;
    }
    return 0;
}
