/*
 * Points the platform's root and home prefixes at a temporary folder, keeps one store manager live
 * for a test, and reads back what lands on disk. SetUp fills the prefixes before useModule makes
 * the manager, and TearDown drops the manager before it empties them. The prefixes and the string
 * map outlive a fixture, so both ends of a test reset them. The XML readers copy strings out of a
 * loaded tree and then delete it, so their results stay valid.
 */
#include "store/tests/support/KestaTestSupport.h"

#include "base/kestacfg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

namespace kestatest {

namespace {

const char* kLevelVariables[] = {"STOREOBJ_DBGLEVEL", "STORELIST_DBGLEVEL", "STORELOAD_DBGLEVEL", "STORESAVE_DBGLEVEL",
                                 "STOREDUMP_DBGLEVEL"};

}  // namespace

int CModuleManager::getAppModName(char* out)
{
    // The buffer must hold KESTA_MODNAME_SIZE bytes; a longer module name is cut to fit, and a
    // null out still returns 0.
    if (out)
        std::snprintf(out, KESTA_MODNAME_SIZE, "%s", m_module.c_str());
    return 0;
}

void KestaFixture::SetUp()
{
    CStoreManager_base::resetStoreStrMAP();
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_root.path().c_str());
    std::snprintf(kesta_fakehome, sizeof kesta_fakehome, "%s/home/kesta", m_root.path().c_str());
    ::setenv("TMPDIR", m_root.path().c_str(), 1);
    for (const char* v : kLevelVariables)
        ::setenv(v, "wrn", 1);
    useModule("kesta");
}

void KestaFixture::TearDown()
{
    m_manager.reset();
    CStoreManager_base::resetStoreStrMAP();
    kesta_fakeroot[0] = '\0';
    kesta_fakehome[0] = '\0';
    ::unsetenv("TMPDIR");
    for (const char* v : kLevelVariables)
        ::unsetenv(v);
}

void KestaFixture::useModule(const char* module)
{
    // Without this reset the assignment below would build the new manager while the old one still
    // lived, and destroy the old one only afterwards.
    m_manager.reset();
    CStoreManager_base::resetStoreStrMAP();
    if (!module)
        return;
    m_manager = std::make_unique<CModuleManager>(module);
    m_manager->initManager();
}

std::string KestaFixture::at(const std::string& rel) const
{
    return m_root.path() + "/" + rel;
}

std::string KestaFixture::reportInto(CStoreOBJ_base& obj, const std::string& rel) const
{
    const std::string path = at(rel);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f)
        return "";
    const int ret = obj.dumpStore(f, "");
    // Closing flushes the buffered report, so the read below sees all of it. A non-zero dumpStore
    // gives "", as a failed open does.
    std::fclose(f);
    return ret == 0 ? qotest::readFile(path) : "";
}

std::vector<std::string> KestaFixture::namesIn(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    // With ec, a folder that cannot be opened gives an end iterator instead of an exception, so
    // the loop body never runs.
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

namespace {

mxml_node_t* loadXml(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f)
        return nullptr;
    mxml_node_t* doc = mxmlLoadFile(nullptr, f, MXML_NO_CALLBACK);
    std::fclose(f);
    return doc;
}

}  // namespace

std::vector<std::string> childElements(const std::string& path)
{
    std::vector<std::string> names;
    mxml_node_t* doc = loadXml(path);
    mxml_node_t* data = doc ? mxmlFindElement(doc, doc, "data", nullptr, nullptr, MXML_DESCEND) : nullptr;
    // Only direct children of data are visited, and the type check drops text nodes such as
    // whitespace between elements.
    for (mxml_node_t* n = data ? mxmlGetFirstChild(data) : nullptr; n; n = mxmlGetNextSibling(n))
        if (mxmlGetType(n) == MXML_ELEMENT)
            names.push_back(mxmlGetElement(n));
    mxmlDelete(doc);
    return names;
}

std::vector<std::string> attributes(const std::string& path, const char* element)
{
    std::vector<std::string> attrs;
    mxml_node_t* doc = loadXml(path);
    mxml_node_t* e = doc ? mxmlFindElement(doc, doc, element, nullptr, nullptr, MXML_DESCEND) : nullptr;
    for (int i = 0; e && i < mxmlElementGetAttrCount(e); ++i) {
        const char* name = nullptr;
        const char* value = mxmlElementGetAttrByIndex(e, i, &name);
        attrs.push_back(std::string(name ? name : "") + "=" + (value ? value : ""));
    }
    mxmlDelete(doc);
    return attrs;
}

std::vector<std::string> listed(const CStoreOBJ_base& obj)
{
    std::vector<std::string> names;
    qostore_list_unit unit;
    // Units that getListUnit does not return 0 for are skipped, so the result can be shorter than
    // getListSize().
    for (int i = 0; i < obj.getListSize(); ++i)
        if (obj.getListUnit(i, &unit) == 0)
            names.push_back(unit.name);
    return names;
}

}  // namespace kestatest
