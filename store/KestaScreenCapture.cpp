#include "store/KestaScreenCapture.h"

#include "base/kestacfg.h"
#include "store/KestaHtml.h"
#include "store/StoreDebug.h"
#include "store/StoreIo.h"
#include "store/StoreNames.h"
#include "store/strtable/QuorStrTable.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

CKestaResult_ScreenCapture::CKestaResult_ScreenCapture() : CKestaStore_Result(0) {}

CKestaResult_ScreenCapture::~CKestaResult_ScreenCapture()
{
    std::free(m_pImageData);
}

// clang-format off
int CKestaResult_ScreenCapture::getStoreType() { return 12009; }
int CKestaResult_ScreenCapture::isMxmlStore() { return 0; }
int CKestaResult_ScreenCapture::isFileStore() { return 1; }
// clang-format on

int CKestaResult_ScreenCapture::getPrefPath(char* out)
{
    if (out)
        qostore_copy(out, 256, kesta_fakehome);
    return 0;
}

int CKestaResult_ScreenCapture::getSavePath(char* out)
{
    if (out)
        std::strcpy(out, "screen");
    return 0;
}

int CKestaResult_ScreenCapture::onCleanOBJMembers()
{
    CKestaStore_Result::onCleanOBJMembers();
    std::free(m_pImageData);
    m_pImageData = nullptr;
    m_iImageSize = 0;
    return 0;
}

int CKestaResult_ScreenCapture::onLoadImpl(FILE* file, const char*)
{
    storelog(g_iStoreObjDbgLevel, 1, "start ...");
    int step = 0;
    struct stat st;
    if (!file || ::fstat(fileno(file), &st) != 0 || st.st_size < 0)
        step = 11;
    else if (st.st_size > INT32_MAX)
        step = 21;
    else if (st.st_size > 0 && !(m_pImageData = static_cast<uint8_t*>(std::calloc(1, st.st_size))))
        step = 21;
    if (step == 0 && st.st_size > 0) {
        m_iImageSize = static_cast<int32_t>(std::fread(m_pImageData, 1, static_cast<size_t>(st.st_size), file));
        if (m_iImageSize < st.st_size)
            step = 22;
    }
    storelog(g_iStoreObjDbgLevel, 1, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

int CKestaResult_ScreenCapture::getDocTitle(char* out)
{
    if (out)
        std::snprintf(out, 512, "%s", g_strDocType_ScreenCapture);
    return 0;
}

int CKestaResult_ScreenCapture::onDumpImpl_body_measresult(FILE* out, const char*)
{
    char absPath[KESTAHTML_PATH_SIZE];
    char link[KESTAHTML_PATH_SIZE];
    kestahtml_get_tmpfile_path(out, "scr-", nullptr, ".png", absPath, link);
    CStoreFileWriter image;
    if (image.openInPlace(absPath) != 0)
        return 0;
    const size_t size = static_cast<size_t>(m_iImageSize);
    const bool written = size == 0 || std::fwrite(m_pImageData, 1, size, image.stream()) == size;
    if (image.commit() == 0 && written)
        std::fprintf(out, "<img src=\"%s\"/>\n", kestahtml_escape(link).c_str());
    return 0;
}
