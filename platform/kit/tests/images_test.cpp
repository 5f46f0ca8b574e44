// The generated images: every row of the image table is written in both sets
// (the drawn one and the test pattern) at the row's size, and readable by
// the kit. The drawn cells are pictures; the pattern's cells are told apart
// by their colours.
#include "platform/kit/tests/support/TestExt.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace kittest;

namespace {

struct SRow {
    std::string set, name;
    int cols = 0, rows = 0, cw = 0, ch = 0;
    int line = 0;
};

std::vector<SRow> readTable()
{
    std::vector<SRow> rows;
    std::ifstream in(KIT_TEST_IMAGE_TABLE);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        line = line.substr(0, line.find('#'));
        std::istringstream fields(line);
        SRow r;
        r.line = n;
        if (fields >> r.set >> r.name >> r.cols >> r.rows >> r.cw >> r.ch)
            rows.push_back(r);
    }
    return rows;
}

std::string pathOf(const std::string& folder, const SRow& r)
{
    if (r.set == "stock")
        return folder + "/kit/" + r.name + ".png";
    if (r.set == "keyboard")
        return folder + "/kit/KEYBOARD/" + r.name + ".png";
    return folder + "/res/bitmaps/" + r.name;
}

class CImage {
public:
    explicit CImage(const std::string& path) : m_ok(LoadBitmapFromFile(0, &m_bmp, path.c_str()) == ERR_BMP_OK) {}
    ~CImage() { UnloadBitmap(&m_bmp); }
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;
    bool ok() const { return m_ok; }
    const BITMAP& bmp() const { return m_bmp; }
    uint16_t at(uint32_t x, uint32_t y) const
    {
        return reinterpret_cast<const uint16_t*>(m_bmp.bmBits + y * m_bmp.bmPitch)[x];
    }
    // The pixels of a cell, in order.
    std::vector<uint16_t> cell(const SRow& r, int col, int row) const
    {
        std::vector<uint16_t> px;
        for (int y = row * r.ch; y < (row + 1) * r.ch; ++y)
            for (int x = col * r.cw; x < (col + 1) * r.cw; ++x)
                px.push_back(at(x, y));
        return px;
    }

private:
    BITMAP m_bmp{};
    bool m_ok;
};

class KitImages : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetExt();
        table = readTable();
    }
    void TearDown() override { resetExt(); }
    std::vector<SRow> table;
};

TEST_F(KitImages, EveryRowIsDrawnInBothSetsAtItsSize)
{
    // The table holds every image the Parts name: the stock bitmaps, the
    // 25 key skins and the resource images.
    size_t stock = 0, keys = 0;
    for (const SRow& r : table) {
        stock += r.set == "stock";
        keys += r.set == "keyboard";
    }
    EXPECT_EQ(8u, stock);
    EXPECT_EQ(25u, keys);
    EXPECT_GT(table.size(), 100u);

    for (const char* folder : {KIT_TEST_DRAWN_RES_DIR, KIT_TEST_RES_DIR})
        for (const SRow& r : table) {
            SCOPED_TRACE(std::string(folder) + " " + r.name + " (line " + std::to_string(r.line) + ")");
            CImage image(pathOf(folder, r));
            ASSERT_TRUE(image.ok());
            EXPECT_EQ(uint32_t(r.cols * r.cw), image.bmp().bmWidth);
            EXPECT_EQ(uint32_t(r.rows * r.ch), image.bmp().bmHeight);
        }
}

TEST_F(KitImages, DrawnCellsArePicturesAndStatesDiffer)
{
    for (const SRow& r : table) {
        SCOPED_TRACE(r.name + " (line " + std::to_string(r.line) + ")");
        CImage image(pathOf(KIT_TEST_DRAWN_RES_DIR, r));
        ASSERT_TRUE(image.ok());
        ASSERT_EQ(uint32_t(r.cols * r.cw), image.bmp().bmWidth);
        ASSERT_EQ(uint32_t(r.rows * r.ch), image.bmp().bmHeight);
        std::set<std::vector<uint16_t>> cells;
        for (int row = 0; row < r.rows; ++row)
            for (int col = 0; col < r.cols; ++col) {
                const std::vector<uint16_t> px = image.cell(r, col, row);
                // A pattern cell has three colours (fill, border, digit).
                EXPECT_GT(std::set<uint16_t>(px.begin(), px.end()).size(), 3u) << "cell " << col << ", " << row;
                cells.insert(px);
            }
        if (r.cols * r.rows > 1) {
            EXPECT_GT(cells.size(), 1u) << "every state looks the same";
        }
    }
}

TEST_F(KitImages, PatternCellsHaveDistinctColours)
{
    for (const SRow& r : table) {
        SCOPED_TRACE(r.name + " (line " + std::to_string(r.line) + ")");
        CImage image(pathOf(KIT_TEST_RES_DIR, r));
        ASSERT_TRUE(image.ok());
        ASSERT_EQ(uint32_t(r.cols * r.cw), image.bmp().bmWidth);
        ASSERT_EQ(uint32_t(r.rows * r.ch), image.bmp().bmHeight);
        // Each cell's fill, right of its digit and inside its border; the
        // fill colours cycle through twelve.
        std::set<uint16_t> fills;
        for (int row = 0; row < r.rows; ++row)
            for (int col = 0; col < r.cols; ++col)
                fills.insert(image.at(col * r.cw + r.cw - 4, row * r.ch + r.ch / 2));
        EXPECT_EQ(size_t(std::min(r.cols * r.rows, 12)), fills.size());
    }
}

}  // namespace
