// A report file in a folder of the test's own, on a storage-like program's
// report drawing (the build's fonts, no kit running), and its images read
// back.
#pragma once

#include "gui/kit-ext/tests/support/GuiSession.h"
#include "store/KestaStoreManager.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

class CGraphicDC;

namespace reporttest {

class CImageReport {
public:
    CImageReport();
    ~CImageReport();
    CImageReport(const CImageReport&) = delete;
    CImageReport& operator=(const CImageReport&) = delete;

    const std::string& root() const { return m_root; }
    // What write put into the report file "<root>/r.html" (its images in
    // "<root>/r_files"), and its result.
    std::string write(const std::function<int(FILE*)>& write, int* result = nullptr);
    // The images the text links, in order.
    std::vector<guitest::CShot> images(const std::string& text) const;
    // The text with each image line as "<img/>\n".
    static std::string withoutLinks(const std::string& text);
    // One graph painted into a 440 x 280 image.
    guitest::CShot paint(const std::function<void(CGraphicDC*)>& paint);

private:
    CKestaStoreManager m_manager;
    std::string m_root;
};

// Pixels of the rectangle in the colour.
int countOf(const guitest::CShot& shot, const RECT& rc, guitest::SRgb colour);

}  // namespace reporttest
