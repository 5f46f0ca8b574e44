/*
 * Provides a store object whose whole content is one string, a manager that makes such objects,
 * and a fixture that runs them under a temporary path prefix. Load hooks fill the string and save
 * hooks write it as XML, to an open file or to a path, while event hooks append to a list that
 * shows their order. Failure flags make single hooks return -1. The fixture registers the port and
 * type names that the folder paths are built from, and runLogged pairs an operation's return value
 * with the step number stepIn finds in its captured log.
 */
#include "store/tests/support/StoreTestSupport.h"

#include "base/kesta_rsa.h"
#include "base/qolog.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace storetest {

namespace {

const char* kLevelVariables[] = {"STOREOBJ_DBGLEVEL", "STORELIST_DBGLEVEL", "STORELOAD_DBGLEVEL", "STORESAVE_DBGLEVEL"};

// Building a std::string from a null pointer is undefined, so null becomes visible text in the
// recorded events.
std::string orNull(const char* text)
{
    return text ? text : "(null)";
}

std::string readAll(FILE* file)
{
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, file)) > 0)
        s.append(buf, n);
    return s;
}

}  // namespace

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::None: return "none";
    case Kind::Mxml: return "xml";
    case Kind::File: return "file";
    case Kind::FileSpec: return "file-spec";
    case Kind::PathSpec: return "path-spec";
    }
    return "?";
}

CTestStore::CTestStore(Kind kind, int port, int type, bool withDefault)
    : CStoreOBJ_base(port), m_kind(kind), m_type(type), m_withDefault(withDefault ? 1 : 0)
{
}

// The path is relative and has the same form as StoreFixture::folder below the root: kType gives
// "prof/pingtype" once SetUp has registered it. The buffer must hold 256 bytes.
int CTestStore::getSavePath(char* out)
{
    std::snprintf(out, 256, "prof/%s", CStoreManager_base::typeID2typeStr(m_type));
    return 0;
}

int CTestStore::onCleanOBJMembers()
{
    m_text.clear();
    return 0;
}

// The text is set even when m_failInit makes the call fail.
int CTestStore::onInitImpl()
{
    m_text = "built-in";
    return m_failInit ? -1 : 0;
}

int CTestStore::onLoadBegin(const char* name)
{
    m_events.push_back("begin:" + orNull(name));
    return 0;
}

int CTestStore::onLoadEnd(const char* name)
{
    m_events.push_back("end:" + orNull(name));
    return 0;
}

int CTestStore::onLoadImpl(mxml_node_t* data, const char*, const char* type, const char* version)
{
    m_loadedType = orNull(type);
    m_loadedVersion = orNull(version);
    mxml_node_t* item = mxmlFindElement(data, data, "item", nullptr, nullptr, MXML_DESCEND);
    const char* text = item ? mxmlElementGetAttr(item, "text") : nullptr;
    m_text = text ? text : "";
    // A missing item or text attribute fails the load and leaves m_text empty, while an attribute
    // that is present but empty loads as an empty text.
    return m_failLoad || !text ? -1 : 0;
}

int CTestStore::onLoadImpl(FILE* file, const char*)
{
    m_text = readAll(file);
    return m_failLoad ? -1 : 0;
}

int CTestStore::onLoadImpl(const char* path, const char*)
{
    // A PathSpec store is a folder with its text in the file "content"; for other kinds the path
    // is the file itself.
    const std::string file = m_kind == Kind::PathSpec ? std::string(path) + "/content" : path;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return -1;
    std::ostringstream s;
    s << in.rdbuf();
    m_text = s.str();
    return m_failLoad ? -1 : 0;
}

int CTestStore::onSaveImpl(mxml_node_t* data, const char*)
{
    mxml_node_t* item = mxmlNewElement(data, "item");
    mxmlElementSetAttr(item, "text", m_text.c_str());
    return m_failSave ? -1 : 0;
}

// With m_failSave and the text "built-in", 4 of 8 bytes, "buil", are written before -1 is
// returned. A short write fails too.
int CTestStore::onSaveImpl(FILE* file, const char*)
{
    // A failing hook writes half its content first.
    const size_t n = m_failSave ? m_text.size() / 2 : m_text.size();
    if (std::fwrite(m_text.data(), 1, n, file) != n)
        return -1;
    return m_failSave ? -1 : 0;
}

// Unlike the FILE variant, a forced failure here still writes the whole text. For PathSpec the
// folder must already exist, since opening the stream does not create it.
int CTestStore::onSaveImpl(const char* path, const char*)
{
    const std::string file = m_kind == Kind::PathSpec ? std::string(path) + "/content" : path;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << m_text;
    return m_failSave || !out ? -1 : 0;
}

int CTestStore::onDumpImpl(FILE* out, const char* extra)
{
    std::fprintf(out, "<p>%s%s</p>", m_text.c_str(), extra ? extra : "");
    return 0;
}

int CTestStore::onStoreEV_listed()
{
    m_events.push_back("listed");
    return 0;
}

int CTestStore::onStoreEV_loaded(const char* name)
{
    m_events.push_back("loaded:" + orNull(name));
    return 0;
}

int CTestStore::onStoreEV_saved(const char* name)
{
    m_events.push_back("saved:" + orNull(name));
    return 0;
}

int CTestStore::onStoreEV_deleted(const char* name)
{
    m_events.push_back("deleted:" + orNull(name));
    return 0;
}

int CTestStore::onStoreEV_renamed(const char* oldName, const char* newName)
{
    m_events.push_back("renamed:" + orNull(oldName) + ">" + orNull(newName));
    return 0;
}

int CTestStore::onStoreEV_locked(const char* name, int locked)
{
    m_events.push_back("locked:" + orNull(name) + "=" + std::to_string(locked));
    return 0;
}

// The text changes without a load, so the valid and modified states are set by hand.
void CTestStore::setText(const std::string& text)
{
    m_text = text;
    forceOBJValid(1);
    forceOBJModified(1);
}

// Null answers any other port or type, and m_made counts only objects really made. No pointer is
// kept here, so freeing the object is left to the caller.
CStoreOBJ_base* CTestStoreManager::allocStoreOBJ(int portId, int typeId)
{
    if (portId != kPort || (typeId != kType && typeId != kOtherType))
        return nullptr;
    ++m_made;
    return new CTestStore(m_kind, portId, typeId, m_withDefault);
}

struct stat statOf(const std::string& path)
{
    // The struct starts zeroed, so a missing path reports mode and size 0. A link is described
    // itself, not its target.
    struct stat st = {};
    ::lstat(path.c_str(), &st);
    return st;
}

bool exists(const std::string& path)
{
    struct stat st;
    // A link whose target is missing still counts as existing.
    return ::lstat(path.c_str(), &st) == 0;
}

void useFreshRsaKey(const std::string& path)
{
    EVP_PKEY* key = EVP_RSA_gen(1024);
    ASSERT_NE(key, nullptr);
    FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ::fchmod(::fileno(f), 0600);
    // The file already has mode 0600 here, before any key bytes reach it. The null cipher writes
    // the key without a passphrase.
    EXPECT_EQ(PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr), 1);
    std::fclose(f);
    EVP_PKEY_free(key);
    ::setenv(KESTA_RSA_KEYFILE_ENV, path.c_str(), 1);
}

CTimeZone::CTimeZone(const char* tz)
{
    const char* old = std::getenv("TZ");
    // m_had tells an unset TZ from an empty one, so the destructor can restore either. The old
    // value is copied before setenv, which may invalidate the pointer from getenv.
    m_had = old != nullptr;
    m_old = old ? old : "";
    ::setenv("TZ", tz, 1);
    tzset();
}

CTimeZone::~CTimeZone()
{
    if (m_had)
        ::setenv("TZ", m_old.c_str(), 1);
    else
        ::unsetenv("TZ");
    tzset();
}

// Returns the number from the last matching line, or 0 if there is none. The leading space and
// closing parenthesis in where keep longer function names from matching. For "load", a line with "
// load) done!(ret=-3)" gives -3: skip passes the 10 characters of "done!(ret=" and atoi stops at
// the parenthesis. The form without "!" is 9 characters long.
int stepIn(const std::string& log, const std::string& func)
{
    int step = 0;
    std::istringstream lines(log);
    std::string line;
    const std::string where = " " + func + ")";
    while (std::getline(lines, line)) {
        if (line.find(where) == std::string::npos)
            continue;
        size_t at = line.find("done!(ret=");
        size_t skip = 10;
        if (at == std::string::npos) {
            at = line.find("done(ret=");
            skip = 9;
        }
        if (at != std::string::npos)
            step = std::atoi(line.c_str() + at + skip);
    }
    return step;
}

void StoreFixture::SetUp()
{
    ::setenv("STORAGE_PATHPREF", m_root.path().c_str(), 1);
    for (const char* v : kLevelVariables)
        ::setenv(v, "wrn", 1);
    ::setenv("TMPDIR", m_root.path().c_str(), 1);
    // The reset must come before the registrations, or it would drop them; folder() and
    // getSavePath look their type names up in this map.
    CStoreManager_base::resetStoreStrMAP();
    CStoreManager_base::registerPortMAP(kPort, "manport", "Management port");
    CStoreManager_base::registerTypeMAP(kType, "pingtype", "Ping setup");
    CStoreManager_base::registerTypeMAP(kOtherType, "othertype", "Other setup");
}

void StoreFixture::TearDown()
{
    CStoreManager_base::resetStoreStrMAP();
    ::unsetenv("STORAGE_PATHPREF");
    ::unsetenv("TMPDIR");
    ::unsetenv(KESTA_RSA_KEYFILE_ENV);
    for (const char* v : kLevelVariables)
        ::unsetenv(v);
}

Outcome runLogged(const std::string& func, const std::function<int()>& op, int level)
{
    const int32_t saved = __quor_log_level;
    qotest::StderrCapture capture;
    // The level is raised only around op and put back before the log is parsed. If the level is
    // too low for the "done" line to be logged, the step comes out as 0.
    __quor_log_level = level;
    const int ret = op();
    __quor_log_level = saved;
    std::string log = capture.take();
    const int step = stepIn(log, func);
    return {ret, step, log};
}

Outcome StoreFixture::run(const std::string& func, const std::function<int()>& op)
{
    return runLogged(func, op);
}

std::string StoreFixture::folder(int type) const
{
    return m_root.path() + "/prof/" + CStoreManager_base::typeID2typeStr(type);
}

std::string StoreFixture::stored(const std::string& name, int type) const
{
    return folder(type) + "/" + name;
}

// Puts content on disk without using a store object, in the folder of the default type. The mkdir
// results are ignored, so planting several names in the same folder works.
void StoreFixture::plant(Kind kind, const std::string& name, const std::string& content, mode_t mode) const
{
    ::mkdir((m_root.path() + "/prof").c_str(), 0775);
    ::mkdir(folder().c_str(), 0775);
    if (kind == Kind::PathSpec) {
        ::mkdir(stored(name).c_str(), 0775);
        // The content goes in before the folder gets its final mode, which may lack write
        // permission. Owner search is always added, so 0600 becomes 0700 and the file inside stays
        // reachable. The mode applies to the folder, not to "content".
        qotest::writeFile(stored(name) + "/content", content);
        ::chmod(stored(name).c_str(), mode | 0100);
        return;
    }
    // The chmod that follows is not subject to the umask, so the file ends up with exactly the
    // requested mode.
    qotest::writeFile(stored(name), content, mode);
    ::chmod(stored(name).c_str(), mode);
}

}  // namespace storetest
