// Helpers of the drawing tests: memory contexts, pixel pictures, temp folders.
#pragma once

#include "kit/kit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <dirent.h>
#include <unistd.h>

namespace kittest {

// Pixel values in 5-6-5 layout: red is the top five bits, blue the low five. They fit only 16-bit
// contexts with the masks MemDc uses.
constexpr gal_pixel kWhite = 0xFFFF;
constexpr gal_pixel kBlack = 0x0000;
constexpr gal_pixel kRed = 0xF800;
constexpr gal_pixel kBlue = 0x001F;

// A 5-6-5 memory context, filled white.
class MemDc {
public:
    MemDc(int w, int h) : m_hdc(CreateMemDC(w, h, 16, 0, 0xF800, 0x7E0, 0x1F, 0))
    {
        // EXPECT because a constructor can't use gtest's ASSERT macros, which return from the
        // function.
        EXPECT_NE(HDC(0), m_hdc);
        clear(kWhite);
    }
    ~MemDc() { DeleteMemDC(m_hdc); }
    // The destructor deletes the context, so a copy would delete it twice.
    MemDc(const MemDc&) = delete;
    MemDc& operator=(const MemDc&) = delete;
    operator HDC() const { return m_hdc; }
    void clear(gal_pixel p)
    {
        // Without this a clip left by a test would limit the fill. The clip is not put back
        // afterwards, the brush colour is.
        SelectClipRect(m_hdc, nullptr);
        gal_pixel old = SetBrushColor(m_hdc, p);
        // The capabilities give the last column and row, hence the + 1: a width of 20 is reported
        // as 19.
        FillBox(m_hdc, 0, 0, GetGDCapability(m_hdc, GDCAP_MAXX) + 1, GetGDCapability(m_hdc, GDCAP_MAXY) + 1);
        SetBrushColor(m_hdc, old);
    }

private:
    HDC m_hdc;
};

// Rows of the area: '#' where the pixel is `ink`, '.' elsewhere.
inline std::vector<std::string> picture(HDC hdc, int x, int y, int w, int h, gal_pixel ink = kBlack)
{
    // Gives h strings of w characters, top row first, ready to compare with a drawn pattern.
    std::vector<std::string> rows;
    for (int j = 0; j < h; ++j) {
        std::string row;
        for (int i = 0; i < w; ++i)
            row += GetPixel(hdc, x + i, y + j) == ink ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

inline int countPixels(HDC hdc, gal_pixel p)
{
    int n = 0;
    int w = GetGDCapability(hdc, GDCAP_MAXX) + 1, h = GetGDCapability(hdc, GDCAP_MAXY) + 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            n += GetPixel(hdc, x, y) == p;
    return n;
}

// A folder from mkdtemp, removed with its files.
class TempDir {
public:
    TempDir()
    {
        // mkdtemp replaces the X characters in place, so this must be a writable array.
        char tmpl[] = "/tmp/kit-test-XXXXXX";
        char* p = mkdtemp(tmpl);
        EXPECT_NE(nullptr, p);
        if (p)
            m_path = p;
    }
    ~TempDir()
    {
        // The path is empty when mkdtemp failed, and then there is nothing to remove.
        if (m_path.empty())
            return;
        if (DIR* d = opendir(m_path.c_str())) {
            while (dirent* e = readdir(d)) {
                std::string n = e->d_name;
                // unlink takes files, not folders, so tests should keep this folder flat; rmdir
                // fails on one that isn't empty.
                if (n != "." && n != "..")
                    unlink((m_path + "/" + n).c_str());
            }
            closedir(d);
        }
        rmdir(m_path.c_str());
    }
    std::string file(const std::string& name) const { return m_path + "/" + name; }
    // File names in the folder.
    std::vector<std::string> list() const
    {
        // The names come in readdir order, which is not sorted; sort them before comparing with a
        // fixed list.
        std::vector<std::string> out;
        if (DIR* d = opendir(m_path.c_str())) {
            while (dirent* e = readdir(d)) {
                std::string n = e->d_name;
                if (n != "." && n != "..")
                    out.push_back(n);
            }
            closedir(d);
        }
        return out;
    }

private:
    std::string m_path;
};

}  // namespace kittest
