/*
 * Helpers that turn what the VoIP code writes into text, compare it with golden files and build or
 * parse small documents. CDoc parses a given text and CNewDoc starts an empty document for a save
 * function to fill; both own their tree and delete it, so a node from data() must not outlive
 * them. expectRefused uses CDoc to show that a refused document leaves the record alone.
 */
#include "store/features/tests/support/VoipTestSupport.h"

#include "base/tests/support/BaseTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace featuretest {

std::string htmlOf(const std::function<void(FILE*)>& write)
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&buffer, &size);
    write(out);
    // The stream's buffer and size are final only after the close, and the buffer then belongs to
    // the caller, who copies and frees it.
    std::fclose(out);
    std::string text(buffer, size);
    std::free(buffer);
    return text;
}

void expectGolden(const std::string& name, const std::string& text)
{
    const std::string path = std::string(FEATURES_TEST_GOLDEN) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    std::stringstream golden;
    golden << in.rdbuf();
    if (!in || golden.str() != text) {
        std::error_code error;
        std::filesystem::create_directories(FEATURES_TEST_ACTUAL, error);
        const std::string actual = std::string(FEATURES_TEST_ACTUAL) + "/" + name + ".actual";
        std::ofstream(actual, std::ios::binary) << text;
        ADD_FAILURE() << name << " differs from its golden file " << path << " (got " << actual << "):\n" << text;
    }
}

CDoc::CDoc(const std::string& xml)
{
    m_tree = mxmlLoadString(nullptr, xml.c_str(), MXML_OPAQUE_CALLBACK);
    const char* top = m_tree ? mxmlGetElement(m_tree) : nullptr;
    // The search below looks at descendants and not at its start node, so a tree whose top is
    // already "data" is taken directly. With an XML declaration on top, "data" is found beneath
    // it.
    if (top && std::string(top) == "data")
        m_data = m_tree;
    else if (m_tree)
        m_data = mxmlFindElement(m_tree, m_tree, "data", nullptr, nullptr, MXML_DESCEND);
}

CDoc::~CDoc()
{
    if (m_tree)
        mxmlDelete(m_tree);
}

CNewDoc::CNewDoc()
{
    m_tree = mxmlNewXML("1.0");
    m_data = mxmlNewElement(m_tree, "data");
}

CNewDoc::~CNewDoc()
{
    mxmlDelete(m_tree);
}

std::string CNewDoc::text() const
{
    char* s = mxmlSaveAllocString(m_tree, MXML_NO_CALLBACK);
    std::string out = s ? s : "";
    std::free(s);
    return out;
}

void expectRefused(CStoreOBJ_base& obj, uint32_t size, const SRefusedDoc& c, const char* attributes)
{
    const auto* record = static_cast<const uint8_t*>(obj.getStoreBuffPtr());
    const std::vector<uint8_t> before(record, record + size);
    CDoc doc(std::string("<data type=\"") + c.rootType + "\" version=\"" + c.version + "\"><" + c.element + " " +
             attributes + "/></data>");
    EXPECT_EQ(-1, obj.onLoadImpl(doc.data(), "x", c.rootType, c.version));
    // The pointer is fetched again, so the comparison does not rely on the buffer staying where it
    // was.
    record = static_cast<const uint8_t*>(obj.getStoreBuffPtr());
    EXPECT_EQ(before, std::vector<uint8_t>(record, record + size)) << "the record is unchanged";
}

}  // namespace featuretest
