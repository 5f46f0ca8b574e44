// Test support for the VoIP records: the objects the store manager makes,
// their stored files, the HTML a table writes, and golden files.
#pragma once

#include "store/StoreOBJ_base.h"
#include "store/tests/support/KestaTestSupport.h"

#include <mxml.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace featuretest {

// What write puts into a file, as text.
std::string htmlOf(const std::function<void(FILE*)>& write);

// The golden file's text; a missing or other golden fails the calling test,
// with the text it got written as NAME.actual into the build folder's
// golden-actual/ (never into the sources).
void expectGolden(const std::string& name, const std::string& text);

// A document "data" with the given root attributes and body, parsed; its
// root element through data().
class CDoc {
public:
    explicit CDoc(const std::string& xml);
    ~CDoc();
    mxml_node_t* data() const { return m_data; }

private:
    mxml_node_t* m_tree = nullptr;
    mxml_node_t* m_data = nullptr;
};

// A document a profile refuses: the record's type, the root's type and
// version and the element.
struct SRefusedDoc {
    int type;
    const char* rootType;
    const char* version;
    const char* element;
};

// obj refuses the case's document, its element holding the attributes, and
// the first size bytes of its record stay as they were.
void expectRefused(CStoreOBJ_base& obj, uint32_t size, const SRefusedDoc& c, const char* attributes);

// A new document with an empty root "data"; the text of the whole one.
class CNewDoc {
public:
    CNewDoc();
    ~CNewDoc();
    mxml_node_t* data() const { return m_data; }
    std::string text() const;

private:
    mxml_node_t* m_tree = nullptr;
    mxml_node_t* m_data = nullptr;
};

}  // namespace featuretest
