/*
 * Writes a report into a temporary folder, reads its text back and decodes the PNG images that the
 * text links. The constructor points the global kesta_fakeroot at that folder and links the fonts
 * below it; the destructor ends the GUI, clears the global and removes the folder. Because the
 * root is global, two objects alive together would both draw under the later one's folder.
 * Painting a single graph runs through the same write and read-back path as a whole report.
 */
#include "module-ui/report/tests/support/ImageReport.h"

#include "base/kestacfg.h"
#include "gui/report-graphics/CGraphicDC.h"
#include "gui/report-graphics/KestaHtmlGui.h"
#include "module-ui/report/HtmlImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>

namespace reporttest {

namespace {

// Group 1 is the image path relative to the root folder. The match is exact, blanks and newline
// included: a line written differently is neither read as an image nor replaced.
const std::regex kImageLine("<br> <img src=\"([^\"]*)\"/> </br>\n");

}  // namespace

CImageReport::CImageReport()
{
    char pattern[] = "/tmp/report-images-XXXXXX";
    m_root = mkdtemp(pattern) ? pattern : "";
    std::snprintf(kesta_fakeroot, sizeof kesta_fakeroot, "%s", m_root.c_str());
    std::filesystem::create_directories(m_root + "/usr/local/kesta/share/res");
    std::filesystem::create_directory_symlink(std::string(GUI_TEST_RES_DIR) + "/res/fonts",
                                              m_root + "/usr/local/kesta/share/res/fonts");
}

CImageReport::~CImageReport()
{
    kestahtml_TerminateGUI();
    kesta_fakeroot[0] = '\0';
    // With an error code a failed removal does not throw out of the destructor. The fonts are a
    // symbolic link, so only the link is removed, not the build's files.
    std::error_code ec;
    std::filesystem::remove_all(m_root, ec);
}

std::string CImageReport::write(const std::function<int(FILE*)>& write, int* result)
{
    const std::string path = m_root + "/r.html";
    FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        ADD_FAILURE() << "cannot open " << path;
        return "";
    }
    // The parameter hides the method of the same name, so this calls the caller's writer and does
    // not recurse.
    const int r = write(f);
    std::fclose(f);
    if (result)
        *result = r;
    std::string text;
    if (FILE* in = std::fopen(path.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
            text.append(buffer, n);
        std::fclose(in);
    }
    return text;
}

std::vector<guitest::CShot> CImageReport::images(const std::string& text) const
{
    std::vector<guitest::CShot> shots;
    for (std::sregex_iterator it(text.begin(), text.end(), kImageLine), end; it != end; ++it) {
        guitest::CShot shot;
        // An unreadable image fails the test but still adds a shot, so positions in the result
        // keep matching the links.
        EXPECT_TRUE(guitest::readPng(m_root + "/" + (*it)[1].str(), &shot)) << (*it)[1].str();
        shots.push_back(shot);
    }
    return shots;
}

std::string CImageReport::withoutLinks(const std::string& text)
{
    return std::regex_replace(text, kImageLine, "<img/>\n");
}

guitest::CShot CImageReport::paint(const std::function<void(CGraphicDC*)>& paint)
{
    const std::string text = write([&](FILE* f) {
        std::unique_ptr<CGraphicDC> dc(AllocGraphicDC(440, 280));
        return html_dump_image(f, dc.get(), "t-", paint);
    });
    const std::vector<guitest::CShot> shots = images(text);
    EXPECT_EQ(1u, shots.size());
    return shots.empty() ? guitest::CShot{} : shots[0];
}

int countOf(const guitest::CShot& shot, const RECT& rc, guitest::SRgb colour)
{
    // Right and bottom are exclusive: a rectangle from 10,10 to 20,15 has 50 pixels, and with 8 of
    // another colour the result is 42.
    return (rc.right - rc.left) * (rc.bottom - rc.top) - shot.countOther(rc, colour);
}

}  // namespace reporttest
