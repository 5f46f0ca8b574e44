// Base of every stored document: one object stands for one store type of
// one store port, holds at most one document (the content) with the name it
// was last loaded or saved under, and the list of names stored for its port
// and type. Subclasses say where the files lie and how the content is read
// and written through the on... hooks; the flows here call them.
//
// Operations return 0 or -1; the first failed step is logged as
// "done!(ret=%d)". Steps of the flows: 1 bad argument or refused name,
// 11 content not valid, 21 path or source/target file, 22 target not
// written out (serialise), 51 class of no store kind, 101-105 the XML
// document, 201-203 the raw file (203: not written out), 301 and 401 the
// folders of the file-spec and path-spec kinds, 1001-1004 a failing load or
// save hook of the XML, raw-file, file-spec and path-spec kinds.
//
// Stored names: every operation taking a name refuses, with its first
// step, one that is not a single path component (see StoreNames.h); a name
// that is a symbolic link is never followed.
//
// One thread uses an object at a time; nothing is locked.
#pragma once

#include "store/StoreListUnit.h"

#include <mxml.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>

class CStoreOBJ_base {
public:
    explicit CStoreOBJ_base(int portId);
    virtual ~CStoreOBJ_base();
    CStoreOBJ_base(const CStoreOBJ_base&) = delete;
    CStoreOBJ_base& operator=(const CStoreOBJ_base&) = delete;

    // What the store type is and where its files lie.
    virtual int getStoreType();
    // STORAGE_PATHPREF when set and not empty, else HOME (256 bytes).
    virtual int getPrefPath(char* out);
    virtual int getSavePath(char* out);
    virtual int isWithDefault();
    // The store kind: the flows ask in this order and take the first that
    // answers non-zero.
    virtual int isMxmlStore();
    virtual int isFileStore();
    virtual int isFileSpecStore();
    virtual int isPathSpecStore();
    virtual const char* getStoreSaveVersion();
    // The mode a stored file is made with (less the umask), and the most it
    // keeps of an older file's mode: 0666.
    virtual int getStoreFileMode();
    virtual void* getStoreBuffPtr();
    virtual int getStoreMorePtr(void** first, int* firstSize, void** second, int* secondSize);
    virtual int testHelp();
    virtual int isWithResult(int* out);
    virtual int addDataReport(int type, int port, const void* data, int size);

    // Content hooks; 0 is success. Begin and End results are ignored.
    virtual int onCleanOBJMembers();
    virtual int onRegOBJMembers();
    virtual int onInitImpl();
    virtual int onLoadBegin(const char* name);
    virtual int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version);
    virtual int onLoadImpl(FILE* file, const char* name);
    virtual int onLoadImpl(const char* path, const char* name);
    virtual int onLoadEnd(const char* name);
    virtual int onSaveBegin(const char* name);
    virtual int onSaveImpl(mxml_node_t* data, const char* name);
    virtual int onSaveImpl(FILE* file, const char* name);
    virtual int onSaveImpl(const char* path, const char* name);
    virtual int onSaveEnd(const char* name);
    virtual int onSerialBegin(const char* path);
    virtual int onSerialImpl(FILE* file);
    virtual int onSerialEnd(const char* path);
    virtual int onDeserialBegin(const char* path);
    virtual int onDeserialImpl(FILE* file);
    virtual int onDeserialEnd(const char* path);
    virtual int onDumpBegin(const char* name);
    virtual int onDumpImpl(FILE* out, const char* extra);
    virtual int onDumpEnd(const char* name);
    virtual int onDeleteBegin(const char* name);
    virtual int onDeleteImpl(const char* name);
    virtual int onDeleteEnd(const char* name);
    virtual int onRenameBegin(const char* oldName, const char* newName);
    virtual int onRenameImpl(const char* oldName, const char* newName);
    virtual int onRenameEnd(const char* oldName, const char* newName);
    // At most 63 characters; any name with isDefault set.
    virtual int isValidListName(const char* name, int isDefault);

    // Events after successful operations.
    virtual int onStoreEV_listed();
    virtual int onStoreEV_loaded(const char* name);
    virtual int onStoreEV_saved(const char* name);
    virtual int onStoreEV_deleted(const char* name);
    virtual int onStoreEV_renamed(const char* oldName, const char* newName);
    virtual int onStoreEV_locked(const char* name, int locked);

    // Content state.
    void cleanup();
    void cleanupOBJ();
    void cleanupLIST();
    int isOBJValid() const { return m_iValid; }
    int isOBJModified() const { return m_iModified; }
    int isLISTValid() const { return m_iListValid; }
    int isDefault() const { return m_iDefault; }
    int getStorePortID() const { return m_iPortId; }
    void forceOBJValid(int valid) { m_iValid = valid ? 1 : 0; }
    void forceOBJModified(int modified) { m_iModified = modified ? 1 : 0; }
    const char* getStoreNamePtr(int* encrypted = nullptr) const;
    void onCommitOBJName(const char* name, int isDefault, int encrypted, int third);

    // Paths: "prefix/save path/name", never cut (256 bytes).
    int getAbsSavePath(const char* name, char* out);
    // Makes the missing folders of path (the parent only when isFile is set).
    static int buildSavePath(const char* path, int isFile);
    // Removes a folder and everything in it; links are removed, never entered.
    int removeSavePath(const char* path);
    int removeSaveFile(const char* path);

    // The flows.
    int initDefault();
    int loadStore(const char* name);
    int saveStore(const char* name);
    int serialize(const char* path);
    // name may be null: the content then has no name.
    int deserialize(const char* path, const char* name);
    int dumpStore(FILE* out, const char* extra);

    // The name list (StoreOBJList.cpp).
    // Rebuilds the list from the type folder: the default first, then the
    // stored names that fit the kind, unsorted. Steps 21 and 22 prefix and
    // save path, 23 a folder path too long; a missing folder lists nothing.
    int listStore();
    int getListSize() const;
    int getListUnit(int index, qostore_list_unit* out) const;
    int posListUnit(const char* name, int isDefault);
    int onAddListUnit(const char* name, int isDefault, int lock, int encrypt, long date, int size);
    void onDeleteLISTMembers();
    // Puts the listed units in the order of compar (a qsort comparison of
    // two qostore_list_unit); nothing when the list is not valid or empty.
    void sortListUnits(int (*compar)(const void*, const void*));
    // Name operations; none changes the list. Steps: 11 the (old) name or its
    // path, 12 the new name (rename) or the stored file not there (lock,
    // time), 21 the removal, renaming, mode or time change failed.
    int deleteStore(const char* name);
    int renameStore(const char* oldName, const char* newName);
    int lockStore(const char* name);
    int unlockStore(const char* name);
    // time 0 keeps the modification time.
    int chtimeStore(const char* name, long time);

    // Store service, client side (StoreServiceClient.cpp): one request on a
    // connection the caller opened and closes. Steps: 1 a name the request
    // cannot carry whole, 15 request or argument not sent, 31 echo short,
    // 32 status short (or a negative length or count), 35 the server said
    // no; load: 41 and 42 the content not written or cut short, 51 not
    // loadable; save: 21 and 22 not serialised, 31 and 39 not sent, 51 and
    // 52 echo and status short, 55 the server said no; list: 42 fewer units
    // than counted.
    int loadFromServer(int socket, const char* name);
    int saveToServer(int socket, const char* name);
    int listFromServer(int socket);
    int deleteOnServer(int socket, const char* name);
    int renameOnServer(int socket, const char* oldName, const char* newName);
    int lockOnServer(int socket, const char* name);
    int unlockOnServer(int socket, const char* name);
    int chtimeOnServer(int socket, const char* name, long time);

    // Document forms (StoreMxml.cpp).
    // The parsed stream, or null; no type callback.
    static mxml_node_t* loadMxmlContent(FILE* file);
    // The parsed stored file, decrypted first when it has the encrypted
    // header; *encrypted (when given) tells which.
    static mxml_node_t* loadMxmlContent(const char* path, int* encrypted);
    static int saveMxmlContent(mxml_node_t* doc, FILE* file);
    // Replaces the file at path by the document, whole or not at all.
    static int saveMxmlContent(mxml_node_t* doc, const char* path, mode_t mode = 0666);
    // 1 when the absolute path is a file beginning with "<encrypted/>\n".
    static int isRsaEncrypedFile(const char* path);
    static int rsaDecryptFile(const char* source, const char* target);

private:
    enum class EStoreKind { None, Mxml, File, FileSpec, PathSpec };
    EStoreKind storeKind();
    // A new document with its declaration and the root data element
    // carrying port, type and version; the step when it cannot be made.
    int newStoreDocument(mxml_node_t** doc, mxml_node_t** data);
    int doLoad(const char* name, int* encrypted);
    int doSave(const char* name);
    int doSerialize(const char* path);
    int doDeserialize(const char* path);
    int doList();
    // The stored path of name opened itself (never through a link) to
    // change its mode or times: 0, 11 (name or path) or 12 (not there).
    int openStoredName(const char* name, struct stat* st, int* fd);
    int setSticky(const char* name, bool locked);
    int clientSimple(int socket, int32_t code, const char* name, const unsigned char* argument, bool argumentOk);
    int clientLoad(int socket, const char* name);
    int clientSave(int socket, const char* name);
    int clientList(int socket);

    int32_t m_iPortId;
    int32_t m_iValid = 0;
    int32_t m_iModified = 0;
    int32_t m_iListValid = 0;
    int32_t m_iListCapacity = 0;
    int32_t m_iListCount = 0;
    qostore_list_unit* m_pListUnits = nullptr;
    int32_t m_iDefault = 0;
    int32_t m_iEncrypted = 0;
    int32_t m_iThirdName = 0;
    char m_szName[256] = {};
    // Position of each listed name, so adding a name never scans the list.
    std::unordered_map<std::string, int32_t> m_listIndex;
};

// The folder under which a USB disk is mounted.
const char* GetUsbSaveRoot();
