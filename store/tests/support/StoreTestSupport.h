// Test support for the store: a store class that can be of every kind, a
// factory manager, and a fixture with a temporary store root whose steps
// are read back from the log.
#pragma once

#include "base/tests/support/BaseTestSupport.h"
#include "store/StoreManager_base.h"
#include "store/StoreOBJ_base.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace storetest {

enum class Kind { None, Mxml, File, FileSpec, PathSpec };
const char* kindName(Kind kind);

constexpr int kPort = 1002;  // registered as "manport"
constexpr int kType = 5001;  // registered as "pingtype"
constexpr int kOtherType = 5002;

// A store of the given kind whose content is one text. Its files lie in
// "<prefix>/prof/<type key>"; hooks can be made to fail; events are recorded.
class CTestStore : public CStoreOBJ_base {
public:
    CTestStore(Kind kind, int port = kPort, int type = kType, bool withDefault = false);

    int getStoreType() override { return m_type; }
    int getSavePath(char* out) override;
    int isWithDefault() override { return m_withDefault; }
    int isMxmlStore() override { return m_kind == Kind::Mxml; }
    int isFileStore() override { return m_kind == Kind::File; }
    int isFileSpecStore() override { return m_kind == Kind::FileSpec; }
    int isPathSpecStore() override { return m_kind == Kind::PathSpec; }

    int onCleanOBJMembers() override;
    int onInitImpl() override;
    int onLoadBegin(const char* name) override;
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    int onLoadImpl(FILE* file, const char* name) override;
    int onLoadImpl(const char* path, const char* name) override;
    int onLoadEnd(const char* name) override;
    int onSaveImpl(mxml_node_t* data, const char* name) override;
    int onSaveImpl(FILE* file, const char* name) override;
    int onSaveImpl(const char* path, const char* name) override;
    int onDumpImpl(FILE* out, const char* extra) override;

    int onStoreEV_listed() override;
    int onStoreEV_loaded(const char* name) override;
    int onStoreEV_saved(const char* name) override;
    int onStoreEV_deleted(const char* name) override;
    int onStoreEV_renamed(const char* oldName, const char* newName) override;
    int onStoreEV_locked(const char* name, int locked) override;

    // Puts content in place as a page would.
    void setText(const std::string& text);

    Kind m_kind;
    int m_type;
    int m_withDefault;
    std::string m_text;       // the content
    bool m_failLoad = false;  // the load hooks fail (after taking part of the content)
    bool m_failSave = false;  // the save hooks fail (after writing part of it)
    bool m_failInit = false;
    std::string m_loadedType;  // what the XML load hook was given ("(null)" for none)
    std::string m_loadedVersion;
    std::vector<std::string> m_events;  // "listed", "loaded:x", "begin:x", "end:x" ...
};

// Makes a CTestStore of the store's kind for registered pairs.
class CTestStoreManager : public CStoreManager_base {
public:
    explicit CTestStoreManager(Kind kind, bool withDefault = false) : m_kind(kind), m_withDefault(withDefault) {}
    CStoreOBJ_base* allocStoreOBJ(int portId, int typeId) override;

    Kind m_kind;
    bool m_withDefault;
    int m_made = 0;
};

// lstat of a path (zeros when missing) and whether anything is there.
struct stat statOf(const std::string& path);
bool exists(const std::string& path);

// Writes a fresh 1024-bit RSA key (PEM, mode 0600) and points the
// key setting at it.
void useFreshRsaKey(const std::string& path);

// Runs the test body in a time zone, and puts the old one back.
class CTimeZone {
public:
    explicit CTimeZone(const char* tz);
    ~CTimeZone();
    CTimeZone(const CTimeZone&) = delete;
    CTimeZone& operator=(const CTimeZone&) = delete;

private:
    bool m_had;
    std::string m_old;
};

// Result of an operation with the step its log line gave (0 when none).
struct Outcome {
    int ret;
    int step;
    std::string log;
};

// The last "done!(ret=N)" or "done(ret=N)!" logged by function func, 0 when none.
int stepIn(const std::string& log, const std::string& func);

// Runs op with the global log level at level and standard error captured;
// step is what func logged last.
Outcome runLogged(const std::string& func, const std::function<int()>& op, int level = 7);

// A temporary store root in STORAGE_PATHPREF, the port and type keys
// registered, and every store area logging at "wrn".
class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs op with the log captured; step is what func logged last.
    static Outcome run(const std::string& func, const std::function<int()>& op);

public:
    // The folder of the test type and the path of a stored name in it.
    std::string folder(int type = kType) const;
    std::string stored(const std::string& name, int type = kType) const;
    // Writes a stored file (or, for the path-spec kind, folder) directly.
    void plant(Kind kind, const std::string& name, const std::string& content, mode_t mode = 0644) const;

    qotest::TempDir m_root;
};

}  // namespace storetest
