// The document forms of stored XML content: plain and encrypted files.
#include "store/StoreOBJ_base.h"

#include "base/kesta_rsa.h"
#include "base/qoio.h"
#include "store/StoreDebug.h"
#include "store/StoreIo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

constexpr char kEncryptedHeader[] = "<encrypted/>\n";
constexpr size_t kEncryptedHeaderSize = sizeof kEncryptedHeader - 1;

// The parser's and writer's complaints belong in the store's log.
void logMxmlError(const char* message)
{
    storelog(g_iStoreObjDbgLevel, 0, "mxml: %s", message ? message : "");
}

const char* baseName(const char* path)
{
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// 1 when the open file begins with the encrypted header.
int hasEncryptedHeader(int fd)
{
    char head[kEncryptedHeaderSize];
    const bool whole = qo_read_all(fd, head, sizeof head) == sizeof head;
    return whole && std::memcmp(head, kEncryptedHeader, sizeof head) == 0 ? 1 : 0;
}

// Decrypts path into a private temporary file and parses it; the file is
// removed before this returns. The step, 0 on success.
int loadEncrypted(const char* path, mxml_node_t** doc)
{
    const char* dir = std::getenv("TMPDIR");
    char temporary[256];
    const int n = std::snprintf(temporary, sizeof temporary, "%s/mxml-desdec-XXXXXX", dir && *dir ? dir : "/tmp");
    if (n < 0 || static_cast<size_t>(n) >= sizeof temporary)
        return 21;
    const int fd = ::mkstemp(temporary);
    if (fd < 0)
        return 21;
    int step = 0;
    struct stat st;
    // A header with no blocks behind it holds no document: not decrypted.
    if (CStoreOBJ_base::rsaDecryptFile(path, temporary) != 0 || ::fstat(fd, &st) != 0 || st.st_size == 0) {
        storelog(g_iStoreObjDbgLevel, 0, "error: decrypt %s to %s failed!", path, temporary);
        step = 21;
    }
    ::unlink(temporary);
    if (step) {
        ::close(fd);
        return step;
    }
    // The decryption wrote the file this descriptor still holds open.
    FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        return 51;
    }
    *doc = CStoreOBJ_base::loadMxmlContent(file);
    std::fclose(file);
    return *doc ? 0 : 52;
}

}  // namespace

mxml_node_t* CStoreOBJ_base::loadMxmlContent(FILE* file)
{
    if (!file)
        return nullptr;
    mxmlSetErrorCallback(logMxmlError);
    // Refusing a document read without a top node, the XML library loses the
    // nodes it made so far. So the bytes are read once and checked under a
    // top node of ours (freed with it) before they load as before.
    std::vector<char> bytes;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        bytes.insert(bytes.end(), chunk, chunk + n);
    if (std::ferror(file) || bytes.empty())
        return nullptr;
    FILE* memory = ::fmemopen(bytes.data(), bytes.size(), "rb");
    if (!memory)
        return nullptr;
    mxml_node_t* doc = nullptr;
    if (mxml_node_t* top = mxmlNewElement(MXML_NO_PARENT, "check")) {
        const bool wellFormed = mxmlLoadFile(top, memory, MXML_NO_CALLBACK) != nullptr;
        mxmlDelete(top);
        if (wellFormed && std::fseek(memory, 0, SEEK_SET) == 0)
            doc = mxmlLoadFile(nullptr, memory, MXML_NO_CALLBACK);
    }
    std::fclose(memory);
    return doc;
}

mxml_node_t* CStoreOBJ_base::loadMxmlContent(const char* path, int* encrypted)
{
    if (encrypted)
        *encrypted = 0;
    if (!path || !*path) {
        quorlog(1, "load xml content fail!(name=%s, ret=%d)", "", 1);
        return nullptr;
    }
    mxml_node_t* doc = nullptr;
    int step = 0;
    if (isRsaEncrypedFile(path)) {
        step = loadEncrypted(path, &doc);
        if (step == 0 && encrypted)
            *encrypted = 1;
    } else if (FILE* file = qostore_open_read(path)) {
        doc = loadMxmlContent(file);
        std::fclose(file);
        step = doc ? 0 : 12;
    } else {
        step = 11;
    }
    if (step)
        quorlog(1, "load xml content fail!(name=%s, ret=%d)", baseName(path), step);
    return doc;
}

int CStoreOBJ_base::saveMxmlContent(mxml_node_t* doc, FILE* file)
{
    if (!doc || !file)
        return -1;
    mxmlSetErrorCallback(logMxmlError);
    return mxmlSaveFile(doc, file, MXML_NO_CALLBACK) == 0 ? 0 : -1;
}

int CStoreOBJ_base::saveMxmlContent(mxml_node_t* doc, const char* path, mode_t mode)
{
    int step = 0;
    CStoreFileWriter out;
    if (!doc)
        step = 1;
    else if (!path || !*path)
        step = 2;
    else if (out.openReplace(path, mode) != 0)
        step = 21;
    else if (saveMxmlContent(doc, out.stream()) != 0 || out.commit() != 0)
        step = 22;
    if (step)
        quorlog(0, "save xml content fail!(name=%s, ret=%d)", path ? baseName(path) : "", step);
    return step ? -1 : 0;
}

int CStoreOBJ_base::isRsaEncrypedFile(const char* path)
{
    if (!path || path[0] != '/')
        return 0;
    const int fd = ::open(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return 0;
    const int encrypted = hasEncryptedHeader(fd);
    ::close(fd);
    return encrypted;
}

int CStoreOBJ_base::rsaDecryptFile(const char* source, const char* target)
{
    return kesta_rsa_decryptfile(source, target);
}
