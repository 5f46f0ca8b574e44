#include "store/StoreOBJ_base.h"

#include "base/kestacfg.h"
#include "store/StoreDebug.h"
#include "store/StoreIo.h"
#include "store/StoreManager_base.h"
#include "store/StoreNames.h"
#include "store/StoreWalk.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <libgen.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr size_t kPathSize = 256;

struct MxmlDelete {
    void operator()(mxml_node_t* node) const { mxmlDelete(node); }
};
using MxmlDocPtr = std::unique_ptr<mxml_node_t, MxmlDelete>;

struct FileClose {
    void operator()(FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<FILE, FileClose>;

bool isLink(const char* path)
{
    struct stat st;
    return ::lstat(path, &st) == 0 && S_ISLNK(st.st_mode);
}

// Copies text into a path buffer; false when it does not fit (never cut).
bool copyPath(char* out, const char* text)
{
    const int n = std::snprintf(out, kPathSize, "%s", text);
    if (n < 0 || static_cast<size_t>(n) >= kPathSize) {
        out[0] = '\0';
        return false;
    }
    return true;
}

// The first data element anywhere in the document; a file without a
// declaration has it as its root.
mxml_node_t* findData(mxml_node_t* doc)
{
    const char* root = mxmlGetElement(doc);
    if (root && std::strcmp(root, "data") == 0)
        return doc;
    return mxmlFindElement(doc, doc, "data", nullptr, nullptr, MXML_DESCEND);
}

int buildPath(const char* path, int isFile)
{
    char copy[kPathSize];
    if (!path || !copyPath(copy, path))
        return 1;
    if (::access(path, F_OK) == 0)
        return 0;
    const char* parent = ::dirname(copy);
    if (std::strcmp(parent, path) != 0 && buildPath(parent, 0) != 0)
        return 11;
    if (!isFile) {
        if (qostore_io_mkdir(path, 0775) != 0 && errno != EEXIST)
            return 21;
        quorlog(2, "directory %s have been made", path);
    }
    return 0;
}

// Removes everything inside the open folder fd (which it closes): files and
// links are unlinked, folders emptied and removed, links never entered.
int removeEntries(int fd)
{
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return 11;
    }
    const int dfd = ::dirfd(dir);
    int step = 0;
    while (const dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
            continue;
        struct stat st;
        if (::fstatat(dfd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            step = 51;
            break;
        }
        if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) {
            if (::unlinkat(dfd, e->d_name, 0) != 0) {
                step = 61;
                break;
            }
        } else if (S_ISDIR(st.st_mode)) {
            const int sub = ::openat(dfd, e->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (sub < 0 || removeEntries(sub) != 0 || ::unlinkat(dfd, e->d_name, AT_REMOVEDIR) != 0) {
                step = 71;
                break;
            }
        }
    }
    ::closedir(dir);
    return step;
}

}  // namespace

CStoreOBJ_base::CStoreOBJ_base(int portId) : m_iPortId(portId)
{
    qostore_read_dbglevels();
}

CStoreOBJ_base::~CStoreOBJ_base()
{
    std::free(m_pListUnits);
}

int CStoreOBJ_base::getStoreType()
{
    return -1;
}

int CStoreOBJ_base::getPrefPath(char* out)
{
    if (!out)
        return -1;
    out[0] = '\0';
    const char* pref = std::getenv("STORAGE_PATHPREF");
    if (!pref || !*pref)
        pref = std::getenv("HOME");
    return pref && copyPath(out, pref) ? 0 : -1;
}

int CStoreOBJ_base::getSavePath(char* out)
{
    if (out)
        out[0] = '\0';
    return -1;
}

// clang-format off
int CStoreOBJ_base::isWithDefault() { return 0; }
int CStoreOBJ_base::isMxmlStore() { return 0; }
int CStoreOBJ_base::isFileStore() { return 0; }
int CStoreOBJ_base::isFileSpecStore() { return 0; }
int CStoreOBJ_base::isPathSpecStore() { return 0; }
const char* CStoreOBJ_base::getStoreSaveVersion() { return "1.0"; }
int CStoreOBJ_base::getStoreFileMode() { return 0666; }
void* CStoreOBJ_base::getStoreBuffPtr() { return nullptr; }
int CStoreOBJ_base::testHelp() { return 0; }
int CStoreOBJ_base::addDataReport(int, int, const void*, int) { return 0; }
int CStoreOBJ_base::onCleanOBJMembers() { return 0; }
int CStoreOBJ_base::onRegOBJMembers() { return 0; }
int CStoreOBJ_base::onInitImpl() { return -1; }
int CStoreOBJ_base::onLoadBegin(const char*) { return 0; }
int CStoreOBJ_base::onLoadImpl(mxml_node_t*, const char*, const char*, const char*) { return -1; }
int CStoreOBJ_base::onLoadImpl(FILE*, const char*) { return -1; }
int CStoreOBJ_base::onLoadImpl(const char*, const char*) { return -1; }
int CStoreOBJ_base::onLoadEnd(const char*) { return 0; }
int CStoreOBJ_base::onSaveBegin(const char*) { return 0; }
int CStoreOBJ_base::onSaveImpl(mxml_node_t*, const char*) { return -1; }
int CStoreOBJ_base::onSaveImpl(FILE*, const char*) { return -1; }
int CStoreOBJ_base::onSaveImpl(const char*, const char*) { return -1; }
int CStoreOBJ_base::onSaveEnd(const char*) { return 0; }
int CStoreOBJ_base::onSerialBegin(const char*) { return onSaveBegin(nullptr); }
int CStoreOBJ_base::onSerialEnd(const char*) { return onSaveEnd(nullptr); }
int CStoreOBJ_base::onDeserialBegin(const char*) { return onLoadBegin(nullptr); }
int CStoreOBJ_base::onDeserialEnd(const char*) { return onLoadEnd(nullptr); }
int CStoreOBJ_base::onDumpBegin(const char*) { return 0; }
int CStoreOBJ_base::onDumpImpl(FILE*, const char*) { return -1; }
int CStoreOBJ_base::onDumpEnd(const char*) { return 0; }
int CStoreOBJ_base::onDeleteBegin(const char*) { return 0; }
int CStoreOBJ_base::onDeleteEnd(const char*) { return 0; }
int CStoreOBJ_base::onRenameBegin(const char*, const char*) { return 0; }
int CStoreOBJ_base::onRenameEnd(const char*, const char*) { return 0; }
int CStoreOBJ_base::onStoreEV_listed() { return 0; }
int CStoreOBJ_base::onStoreEV_loaded(const char*) { return 0; }
int CStoreOBJ_base::onStoreEV_saved(const char*) { return 0; }
int CStoreOBJ_base::onStoreEV_deleted(const char*) { return 0; }
int CStoreOBJ_base::onStoreEV_renamed(const char*, const char*) { return 0; }
int CStoreOBJ_base::onStoreEV_locked(const char*, int) { return 0; }
// clang-format on

int CStoreOBJ_base::getStoreMorePtr(void** first, int* firstSize, void** second, int* secondSize)
{
    if (first)
        *first = nullptr;
    if (firstSize)
        *firstSize = 0;
    if (second)
        *second = nullptr;
    if (secondSize)
        *secondSize = 0;
    return 0;
}

int CStoreOBJ_base::isWithResult(int* out)
{
    if (out)
        *out = 0;
    return 0;
}

void CStoreOBJ_base::cleanup()
{
    cleanupOBJ();
    cleanupLIST();
}

void CStoreOBJ_base::cleanupOBJ()
{
    onCleanOBJMembers();
    m_iModified = 0;
    m_iValid = 0;
}

void CStoreOBJ_base::cleanupLIST()
{
    onDeleteLISTMembers();
    m_iListValid = 0;
}

const char* CStoreOBJ_base::getStoreNamePtr(int* encrypted) const
{
    if (encrypted)
        *encrypted = m_iEncrypted;
    return m_szName;
}

void CStoreOBJ_base::onCommitOBJName(const char* name, int isDefault, int encrypted, int third)
{
    if (isDefault)
        std::snprintf(m_szName, sizeof m_szName, "Default");
    else if (name && *name)
        std::snprintf(m_szName, sizeof m_szName, "%s", name);
    else
        m_szName[0] = '\0';
    m_iDefault = isDefault ? 1 : 0;
    m_iEncrypted = encrypted ? 1 : 0;
    m_iThirdName = third ? 1 : 0;
}

CStoreOBJ_base::EStoreKind CStoreOBJ_base::storeKind()
{
    if (isMxmlStore())
        return EStoreKind::Mxml;
    if (isFileStore())
        return EStoreKind::File;
    if (isFileSpecStore())
        return EStoreKind::FileSpec;
    if (isPathSpecStore())
        return EStoreKind::PathSpec;
    return EStoreKind::None;
}

int CStoreOBJ_base::getAbsSavePath(const char* name, char* out)
{
    if (!out)
        return -1;
    out[0] = '\0';
    char pref[kPathSize] = {};
    char save[kPathSize] = {};
    int step = 0;
    if (getPrefPath(pref) != 0)
        step = 1;
    else if (getSavePath(save) != 0)
        step = 2;
    else if (!name)
        step = 3;
    else {
        const int n = std::snprintf(out, kPathSize, "%s/%s/%s", pref, save, name);
        if (n < 0 || static_cast<size_t>(n) >= kPathSize)
            step = 3;
    }
    if (step)
        out[0] = '\0';
    return step ? -1 : 0;
}

int CStoreOBJ_base::buildSavePath(const char* path, int isFile)
{
    int step = buildPath(path, isFile);
    // Nothing is saved through a folder that is a link.
    if (step == 0 && !(isFile ? qostore_walk_parent_ok(path) : qostore_walk_ok(path)))
        step = 31;
    if (step)
        quorlog(0, "build directory(%s) failed!(ret=%d)", path ? path : "", step);
    return step ? -1 : 0;
}

int CStoreOBJ_base::removeSaveFile(const char* path)
{
    int step = 0;
    std::string leaf;
    int dir = -1;
    if (!path)
        step = 1;
    else if (path[0] != '/')
        step = 2;
    else if ((dir = qostore_walk_parent(path, &leaf)) < 0)
        step = 3;
    else if (::unlinkat(dir, leaf.c_str(), 0) != 0)
        step = 11;
    if (dir >= 0)
        ::close(dir);
    if (step)
        quorlog(0, "remove storage file(abs_path=%s) failed(ret=%d)", path ? path : "", step);
    return step ? -1 : 0;
}

int CStoreOBJ_base::removeSavePath(const char* path)
{
    int step = 0;
    if (!path)
        step = 1;
    else if (path[0] != '/')
        step = 2;
    else {
        std::string leaf;
        const int dir = qostore_walk_parent(path, &leaf);
        const int fd = dir >= 0 ? ::openat(dir, leaf.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC) : -1;
        if (fd < 0)
            step = 11;
        else if ((step = removeEntries(fd)) == 0 && ::unlinkat(dir, leaf.c_str(), AT_REMOVEDIR) != 0)
            step = 101;
        if (dir >= 0)
            ::close(dir);
    }
    if (step)
        quorlog(0, "remove storage path(abs_path=%s) failed(ret=%d)", path ? path : "", step);
    return step ? -1 : 0;
}

int CStoreOBJ_base::newStoreDocument(mxml_node_t** doc, mxml_node_t** data)
{
    // The declaration without the encoding attribute mxmlNewXML would add.
    *doc = mxmlNewElement(MXML_NO_PARENT, "?xml version=\"1.0\"?");
    if (!*doc)
        return 102;
    *data = mxmlNewElement(*doc, "data");
    if (!*data)
        return 103;
    char version[64] = {};
    if (const char* v = getStoreSaveVersion())
        std::snprintf(version, sizeof version, "%s", v);
    mxmlElementSetAttr(*data, "port", CStoreManager_base::portID2portStr(m_iPortId));
    mxmlElementSetAttr(*data, "type", CStoreManager_base::typeID2typeStr(getStoreType()));
    mxmlElementSetAttr(*data, "version", version);
    return 0;
}

int CStoreOBJ_base::initDefault()
{
    storelog(g_iStoreObjDbgLevel, 1, "start ...");
    cleanupOBJ();
    int step = 0;
    if (!isWithDefault()) {
        storelog(g_iStoreObjDbgLevel, 0, "error: this storage have no default object!");
        step = 21;
    } else if (onInitImpl() != 0) {
        storelog(g_iStoreObjDbgLevel, 0, "error: do object default init failed!");
        cleanupOBJ();
        step = 1001;
    } else {
        onRegOBJMembers();
        m_iModified = 0;
        m_iValid = 1;
        onCommitOBJName(nullptr, 1, 0, 0);
    }
    storelog(g_iStoreObjDbgLevel, 1, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

int CStoreOBJ_base::loadStore(const char* name)
{
    storelog(g_iStoreObjDbgLevel, 1, "start(name=%s) ...", name ? name : "");
    int encrypted = 0;
    const int step = doLoad(name, &encrypted);
    if (step == 0) {
        onRegOBJMembers();
        m_iModified = 0;
        m_iValid = 1;
        onCommitOBJName(name, 0, encrypted, 0);
    } else if (step != 1) {
        // A hook may have filled part of the content before failing.
        cleanupOBJ();
    }
    storelog(g_iStoreObjDbgLevel, 1, "done!(ret=%d)", step);
    if (step == 0)
        onStoreEV_loaded(name);
    return step ? -1 : 0;
}

int CStoreOBJ_base::doLoad(const char* name, int* encrypted)
{
    if (!qostore_name_ok(name))
        return 1;
    cleanupOBJ();
    char path[kPathSize];
    if (getAbsSavePath(name, path) != 0 || isLink(path) || qostore_walk_parent_refused(path)) {
        storelog(g_iStoreObjDbgLevel, 0, "error: storage object save path compose failed!");
        return 21;
    }
    const EStoreKind kind = storeKind();
    switch (kind) {
    case EStoreKind::Mxml: {
        MxmlDocPtr doc(loadMxmlContent(path, encrypted));
        if (!doc)
            return 101;
        mxml_node_t* data = findData(doc.get());
        if (!data)
            return 102;
        onLoadBegin(name);
        const int r = onLoadImpl(data, name, mxmlElementGetAttr(data, "type"), mxmlElementGetAttr(data, "version"));
        onLoadEnd(name);
        return r ? 1001 : 0;
    }
    case EStoreKind::File: {
        FilePtr file(qostore_open_read(path));
        if (!file)
            return 201;
        onLoadBegin(name);
        const int r = onLoadImpl(file.get(), name);
        onLoadEnd(name);
        return r ? 1002 : 0;
    }
    case EStoreKind::FileSpec:
    case EStoreKind::PathSpec: {
        const bool fileSpec = kind == EStoreKind::FileSpec;
        onLoadBegin(name);
        const int r = onLoadImpl(static_cast<const char*>(path), name);
        onLoadEnd(name);
        return r ? (fileSpec ? 1003 : 1004) : 0;
    }
    case EStoreKind::None: break;
    }
    storelog(g_iStoreObjDbgLevel, 0, "error: class is not a valid storage implementation!");
    return 51;
}

int CStoreOBJ_base::saveStore(const char* name)
{
    storelog(g_iStoreObjDbgLevel, 1, "start(name=%s) ...", name ? name : "");
    const int step = doSave(name);
    if (step == 0)
        onCommitOBJName(name, 0, 0, 0);
    storelog(g_iStoreObjDbgLevel, 1, "done!(ret=%d)", step);
    if (step == 0)
        onStoreEV_saved(name);
    return step ? -1 : 0;
}

int CStoreOBJ_base::doSave(const char* name)
{
    if (!qostore_name_ok(name))
        return 1;
    if (!m_iValid) {
        storelog(g_iStoreObjDbgLevel, 0, "error: storage object is not valid!");
        return 11;
    }
    char path[kPathSize];
    if (getAbsSavePath(name, path) != 0) {
        storelog(g_iStoreObjDbgLevel, 0, "error: storage object save path compose failed!");
        return 21;
    }
    const EStoreKind kind = storeKind();
    switch (kind) {
    case EStoreKind::Mxml: {
        if (buildSavePath(path, 1) != 0)
            return 101;
        mxml_node_t* root = nullptr;
        mxml_node_t* data = nullptr;
        const int made = newStoreDocument(&root, &data);
        MxmlDocPtr doc(root);
        if (made)
            return made;
        onSaveBegin(name);
        const int r = onSaveImpl(data, name);
        onSaveEnd(name);
        if (r)
            return 1001;
        return saveMxmlContent(doc.get(), path, static_cast<mode_t>(getStoreFileMode())) == 0 ? 0 : 105;
    }
    case EStoreKind::File: {
        if (buildSavePath(path, 1) != 0)
            return 201;
        CStoreFileWriter out;
        if (out.openReplace(path, static_cast<mode_t>(getStoreFileMode())) != 0)
            return 202;
        onSaveBegin(name);
        const int r = onSaveImpl(out.stream(), name);
        onSaveEnd(name);
        if (r)
            return 1002;
        return out.commit() == 0 ? 0 : 203;
    }
    case EStoreKind::FileSpec:
    case EStoreKind::PathSpec: {
        // The hooks write through the path themselves: never through a link.
        const bool fileSpec = kind == EStoreKind::FileSpec;
        if (isLink(path) || buildSavePath(path, fileSpec ? 1 : 0) != 0)
            return fileSpec ? 301 : 401;
        onSaveBegin(name);
        const int r = onSaveImpl(static_cast<const char*>(path), name);
        onSaveEnd(name);
        return r ? (fileSpec ? 1003 : 1004) : 0;
    }
    case EStoreKind::None: break;
    }
    storelog(g_iStoreObjDbgLevel, 0, "error: class is not a valid storage implementation!");
    return 51;
}

int CStoreOBJ_base::serialize(const char* path)
{
    storelog(g_iStoreObjDbgLevel, 1, "start(path_to_save=%s) ...", path ? path : "");
    const int step = doSerialize(path);
    storelog(g_iStoreObjDbgLevel, 1, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

int CStoreOBJ_base::doSerialize(const char* path)
{
    if (!path || !*path)
        return 1;
    if (!m_iValid) {
        storelog(g_iStoreObjDbgLevel, 0, "error: storage object is not valid!");
        return 11;
    }
    CStoreFileWriter out;
    if (out.openInPlace(path) != 0) {
        storelog(g_iStoreObjDbgLevel, 0, "error: open serialize target file(name=%s) failed!", path);
        return 21;
    }
    onSerialBegin(path);
    const int r = onSerialImpl(out.stream());
    onSerialEnd(path);
    if (r) {
        storelog(g_iStoreObjDbgLevel, 0, "error: do serialize to target file failed!");
        return 101;
    }
    return out.commit() == 0 ? 0 : 22;
}

int CStoreOBJ_base::onSerialImpl(FILE* file)
{
    int step = 0;
    switch (storeKind()) {
    case EStoreKind::Mxml: {
        mxml_node_t* root = nullptr;
        mxml_node_t* data = nullptr;
        step = newStoreDocument(&root, &data);
        MxmlDocPtr doc(root);
        if (step == 0 && onSaveImpl(data, nullptr) != 0)
            step = 1001;
        if (step == 0 && saveMxmlContent(doc.get(), file) != 0)
            step = 105;
        break;
    }
    case EStoreKind::File:
        if (onSaveImpl(file, nullptr) != 0)
            step = 1002;
        break;
    default: step = 51; break;
    }
    if (step)
        storelog(g_iStoreObjDbgLevel, 0, "error: serialize content failed(ret=%d)!", step);
    return step ? -1 : 0;
}

int CStoreOBJ_base::deserialize(const char* path, const char* name)
{
    storelog(g_iStoreObjDbgLevel, 1, "start(load_from_path=%s) ...", path ? path : "");
    int step = 1;
    if (path && *path && (!name || qostore_name_ok(name))) {
        cleanupOBJ();
        step = doDeserialize(path);
        if (step == 0) {
            onRegOBJMembers();
            m_iModified = 0;
            m_iValid = 1;
            onCommitOBJName(name, 0, 0, 0);
        } else {
            cleanupOBJ();
        }
    }
    storelog(g_iStoreObjDbgLevel, 1, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

int CStoreOBJ_base::doDeserialize(const char* path)
{
    FilePtr file(qostore_open_read(path));
    if (!file) {
        storelog(g_iStoreObjDbgLevel, 0, "error: open deserialize source file(name=%s) failed!", path);
        return 21;
    }
    onDeserialBegin(path);
    const int r = onDeserialImpl(file.get());
    onDeserialEnd(path);
    if (r) {
        storelog(g_iStoreObjDbgLevel, 0, "error: do deserialize from source file failed!");
        return 101;
    }
    return 0;
}

int CStoreOBJ_base::onDeserialImpl(FILE* file)
{
    int step = 0;
    switch (storeKind()) {
    case EStoreKind::Mxml: {
        MxmlDocPtr doc(loadMxmlContent(file));
        mxml_node_t* data = doc ? findData(doc.get()) : nullptr;
        if (!doc)
            step = 101;
        else if (!data)
            step = 102;
        else if (onLoadImpl(data, nullptr, mxmlElementGetAttr(data, "type"), mxmlElementGetAttr(data, "version")))
            step = 1001;
        break;
    }
    case EStoreKind::File:
        if (onLoadImpl(file, nullptr) != 0)
            step = 1002;
        break;
    default: step = 51; break;
    }
    if (step)
        storelog(g_iStoreObjDbgLevel, 0, "error: deserialize content failed(ret=%d)!", step);
    return step ? -1 : 0;
}

int CStoreOBJ_base::dumpStore(FILE* out, const char* extra)
{
    storelog(g_iStoreObjDbgLevel, 1, "start ...");
    int step = 0;
    if (!out) {
        step = 1;
    } else if (!m_iValid) {
        storelog(g_iStoreObjDbgLevel, 0, "error: storage object is not valid!");
        step = 11;
    } else {
        onDumpBegin(m_szName);
        const int r = onDumpImpl(out, extra);
        onDumpEnd(m_szName);
        if (r) {
            storelog(g_iStoreObjDbgLevel, 0, "error: do dump to target html file failed!");
            step = 101;
        }
    }
    storelog(g_iStoreObjDbgLevel, 1, "done!(ret=%d)", step);
    return step ? -1 : 0;
}

const char* GetUsbSaveRoot()
{
    return kesta_fakeusbd;
}
