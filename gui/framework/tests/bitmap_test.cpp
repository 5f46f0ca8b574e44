// Bitmaps: the registry of loaded images, shared images and borrowed pixels,
// growth and removal, failed loads, and the length of the composed path.
#include "gui/framework/tests/support/FrameworkTest.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>

using namespace fwtest;
using qvfb::test::CTempDir;

namespace {

const char* const kGray = "RCTB_BUTTONGRAY_3states.png";
const char* const kLed = "MISC_LEDL_4states.png";

bool copyFile(const std::string& from, const std::string& to)
{
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    out << in.rdbuf();
    return in.good() && out.good();
}

// The scheme points at a resource folder of the test's own.
class BitmapTest : public FrameworkTest {
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        ASSERT_EQ(0, CBitMap::g_cbmpUsed);
        mkdir(m_res.File("bitmaps").c_str(), 0700);
        std::snprintf(g_stUIScheme.resFolder, sizeof g_stUIScheme.resFolder, "%s", m_res.Path().c_str());
        for (const char* name : {kGray, kLed})
            ASSERT_TRUE(copyFile(std::string(kResFolder) + "/bitmaps/" + name, image(name)));
    }
    std::string image(const std::string& name) const { return m_res.File("bitmaps/" + name); }

    CTempDir m_res;
    CWnd m_ownerA{"a"}, m_ownerB{"b"};
};

TEST_F(BitmapTest, ASharedImageIsBorrowedEvenAfterItsFileIsGone)
{
    CBitMap* shared = CBitMap::LoadBitMap(kGray, nullptr, -1, -1);
    BITMAP* sharedBmp = *shared;
    ASSERT_NE(nullptr, sharedBmp);
    ASSERT_EQ(0, unlink(image(kGray).c_str()));
    CBitMap* mine = CBitMap::LoadBitMap(kGray, &m_ownerA, -1, -1);
    BITMAP* mineBmp = *mine;
    ASSERT_NE(nullptr, mineBmp);
    EXPECT_NE(sharedBmp, mineBmp);
    EXPECT_EQ(sharedBmp->bmBits, mineBmp->bmBits);
    EXPECT_EQ(sharedBmp->bmWidth, mineBmp->bmWidth);
    EXPECT_EQ(&m_ownerA, mine->getOwner());
    EXPECT_STREQ(kGray, mine->getName());
    // Giving the window's image back leaves the shared one whole.
    std::vector<uint8_t> pixels(sharedBmp->bmBits, sharedBmp->bmBits + sharedBmp->bmPitch * sharedBmp->bmHeight);
    CBitMap::UnloadAllBitMaps(&m_ownerA);
    EXPECT_EQ(shared, CBitMap::FindStockBitMap(kGray));
    EXPECT_EQ(pixels, std::vector<uint8_t>(sharedBmp->bmBits, sharedBmp->bmBits + pixels.size()));
}

TEST_F(BitmapTest, TwoOwnersOfAnImageThatIsNotSharedHoldTwoCopies)
{
    CBitMap* a = CBitMap::LoadBitMap(kLed, &m_ownerA, -1, -1);
    CBitMap* b = CBitMap::LoadBitMap(kLed, &m_ownerB, -1, -1);
    ASSERT_NE(nullptr, static_cast<BITMAP*>(*a));
    ASSERT_NE(nullptr, static_cast<BITMAP*>(*b));
    EXPECT_NE(static_cast<BITMAP*>(*a)->bmBits, static_cast<BITMAP*>(*b)->bmBits);
    EXPECT_EQ(nullptr, CBitMap::FindStockBitMap(kLed));  // owned images are not shared
    CBitMap::UnloadBitMap(static_cast<BITMAP*>(*a));
    EXPECT_EQ(1, CBitMap::g_cbmpUsed);
    EXPECT_EQ(b, CBitMap::FindBitMap(nullptr, &m_ownerB));
}

TEST_F(BitmapTest, TheRegistryDoublesWhenFull)
{
    struct Step {
        int objects, capacity;
    };
    std::vector<CBitMap*> made;
    for (const Step& s : {Step{1, 4}, Step{4, 4}, Step{5, 8}, Step{8, 8}, Step{9, 16}}) {
        while (int(made.size()) < s.objects)
            made.push_back(new CBitMap(nullptr, &m_ownerA, -1, -1));
        EXPECT_EQ(s.objects, CBitMap::g_cbmpUsed);
        EXPECT_EQ(s.capacity, CBitMap::g_cbmpSize) << s.objects << " objects";
    }
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(made[i], CBitMap::g_cbmpPtr[i]);
    CBitMap::UnloadAllBitMaps(&m_ownerA);
    EXPECT_EQ(0, CBitMap::g_cbmpUsed);
    for (int i = 0; i < CBitMap::g_cbmpSize; ++i)
        EXPECT_EQ(nullptr, CBitMap::g_cbmpPtr[i]);
}

TEST_F(BitmapTest, RemovalKeepsTheOrderAndTheLookups)
{
    CBitMap* first = CBitMap::LoadBitMap(kLed, &m_ownerA, -1, -1);
    CBitMap* second = CBitMap::LoadBitMap(kLed, &m_ownerA, -1, -1);
    CBitMap* third = CBitMap::LoadBitMap(kGray, &m_ownerB, -1, -1);
    delete second;
    ASSERT_EQ(2, CBitMap::g_cbmpUsed);
    EXPECT_EQ(first, CBitMap::g_cbmpPtr[0]);
    EXPECT_EQ(third, CBitMap::g_cbmpPtr[1]);
    EXPECT_EQ(nullptr, CBitMap::g_cbmpPtr[2]);
    EXPECT_EQ(third, CBitMap::FindBitMap(*third, nullptr));
    EXPECT_EQ(third, CBitMap::FindBitMap(nullptr, &m_ownerB));
    EXPECT_EQ(first, CBitMap::FindBitMap(nullptr, nullptr));
    // A null record gives nothing back, although the lookup would find the first.
    CBitMap::UnloadBitMap(static_cast<BITMAP*>(nullptr));
    CBitMap::UnloadBitMap(static_cast<CBitMap*>(nullptr));
    EXPECT_EQ(2, CBitMap::g_cbmpUsed);
    BITMAP stranger{};
    CBitMap::UnloadBitMap(&stranger);
    EXPECT_EQ(2, CBitMap::g_cbmpUsed);
}

TEST_F(BitmapTest, AFailedLoadStaysRegisteredUntilItsOwnerGivesItBack)
{
    struct Case {
        const char* what;
        const char* name;
    };
    for (const Case& c : {Case{"missing file", "NO_SUCH_IMAGE.png"}, Case{"empty name", ""}, Case{"null", nullptr}}) {
        SCOPED_TRACE(c.what);
        CBitMap* b = CBitMap::LoadBitMap(c.name, &m_ownerA, -1, -1);
        ASSERT_NE(nullptr, b);
        EXPECT_EQ(nullptr, static_cast<BITMAP*>(*b));
        EXPECT_EQ(nullptr, b->getName());
        EXPECT_EQ(-1, b->loadBitmap(c.name, -1, -1));
        EXPECT_EQ(1, CBitMap::g_cbmpUsed);
        CBitMap::UnloadAllBitMaps(&m_ownerA);
        EXPECT_EQ(0, CBitMap::g_cbmpUsed);
    }
    // Stock lookups take exact names of ownerless images only.
    CBitMap::LoadBitMap(kGray, nullptr, -1, -1);
    EXPECT_EQ(nullptr, CBitMap::FindStockBitMap("rctb_buttongray_3states.png"));
    EXPECT_EQ(nullptr, CBitMap::FindStockBitMap(""));
    EXPECT_EQ(nullptr, CBitMap::FindStockBitMap(nullptr));
}

TEST_F(BitmapTest, APathLongerThanItsRoomFailsAndIsNeverCut)
{
    // A valid image under the name of exactly 255 characters of path, and a
    // longer name that would be cut to it.
    const std::string prefix = std::string(g_stUIScheme.rootPrefix) + g_stUIScheme.resFolder + "/bitmaps/";
    ASSERT_LT(prefix.size(), 200u);
    const std::string fits = std::string(255 - prefix.size() - 4, 'L') + ".png";
    ASSERT_EQ(255u, (prefix + fits).size());
    ASSERT_TRUE(copyFile(image(kLed), prefix + fits));
    const std::string longer = fits + "-long.png";
    CBitMap* b = CBitMap::LoadBitMap(longer.c_str(), &m_ownerA, -1, -1);
    EXPECT_EQ(nullptr, static_cast<BITMAP*>(*b));
    EXPECT_EQ(0, b->loadBitmap(fits.c_str(), -1, -1));
    // 300 characters of name alone.
    EXPECT_EQ(-1, b->loadBitmap(std::string(296, 'N').append(".png").c_str(), -1, -1));
}

TEST_F(BitmapTest, SaveBitmapAsDoesNothing)
{
    CBitMap* b = CBitMap::LoadBitMap(kLed, &m_ownerA, -1, -1);
    EXPECT_EQ(0, b->saveBitmapAs(m_res.File("out.png").c_str()));
    struct stat st;
    EXPECT_NE(0, stat(m_res.File("out.png").c_str(), &st));
}

}  // namespace
