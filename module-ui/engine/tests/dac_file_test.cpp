// The DAC calibration file: its name, its 512-byte little-endian content,
// and the files that must never be applied.

#include "module-ui/engine/DacCalibration.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Checks saving and loading of the calibration file on real files in a throwaway directory. SetUp
// gives each test a fresh directory, and path names an entry in it that does not exist until the
// test saves, writes raw bytes or makes a directory there. Good tables go out through
// BrennSaveDacFile and come back through BrennLoadDacFile, while bad content is planted with
// WriteBytes. The refusal tests preset the table to 7 and the missing flag to the opposite of what
// they expect, so an output wrongly touched or left alone shows.
class DacFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/dacfile_test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        path = dir + "/SN_port1";
    }
    void TearDown() override
    {
        const std::string command = "rm -rf '" + dir + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    void WriteBytes(const std::vector<uint8_t>& bytes)
    {
        // An empty vector still creates the file with length 0, which is what sets the Empty case
        // apart from a missing file.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<uint8_t> ReadBytes()
    {
        std::ifstream in(path, std::ios::binary);
        // The stream-buffer iterator takes every byte, white space included; a file that cannot be
        // opened gives an empty vector.
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
    }
    static std::vector<uint16_t> Rising()
    {
        // The codes run 0, 8, 16 up to 255 * 8 = 2040: all within the 2047 limit and all
        // different, so an entry stored at the wrong address is noticed.
        std::vector<uint16_t> t(kDacAddresses);
        for (int a = 0; a < kDacAddresses; ++a)
            t[a] = static_cast<uint16_t>(a * 8);
        return t;
    }

    std::string dir;
    std::string path;
};

TEST(DacFilePath, NamedBySerialNumberAndPort)
{
    std::string p;
    ASSERT_TRUE(BrennDacFilePath("/m", "SN1", 0, 0, p));
    EXPECT_EQ(p, "/m/dac.conf/SN1_port1");
    ASSERT_TRUE(BrennDacFilePath("/m", "SN1", 2, 1, p));
    EXPECT_EQ(p, "/m/dac.conf/SN1_port2");
    ASSERT_TRUE(BrennDacFilePath("/m", "SN1", 1, 0, p));  // single mode on the second port
    EXPECT_EQ(p, "/m/dac.conf/SN1_port2");
    // An empty serial number is accepted and leaves a name that begins with the underscore.
    ASSERT_TRUE(BrennDacFilePath("/m", "", 0, 0, p));
    EXPECT_EQ(p, "/m/dac.conf/_port1");
    // A slash in the serial number would lead out of dac.conf. The refusal must also clear p,
    // which still holds the previous name.
    EXPECT_FALSE(BrennDacFilePath("/m", "../x", 0, 0, p));
    EXPECT_TRUE(p.empty());
}

TEST_F(DacFile, SavedLittleEndianAndLoadedBack)
{
    std::vector<uint16_t> table = Rising();
    // Two different bytes make the order visible: 0x0102 has to be stored as 02 01. The top code
    // 0x07FF at address 255 lands at offsets 510 and 511 as FF 07.
    table[0] = 0x0102;
    table[255] = kDacMaxCode;
    ASSERT_TRUE(BrennSaveDacFile(path, table.data()));
    const std::vector<uint8_t> bytes = ReadBytes();
    ASSERT_EQ(bytes.size(), kDacFileSize);
    EXPECT_EQ(bytes[0], 0x02);
    EXPECT_EQ(bytes[1], 0x01);
    EXPECT_EQ(bytes[2], 8);
    EXPECT_EQ(bytes[3], 0);
    EXPECT_EQ(bytes[510], 0xFF);
    EXPECT_EQ(bytes[511], 0x07);
    EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);

    // 0xFFFF is above any legal code, so an entry the load skipped could not compare equal.
    std::vector<uint16_t> loaded(kDacAddresses, 0xFFFF);
    bool missing = true;
    ASSERT_TRUE(BrennLoadDacFile(path, loaded.data(), &missing));
    EXPECT_FALSE(missing);
    EXPECT_EQ(loaded, table);
}

TEST_F(DacFile, RewriteReplacesTheFileWhole)
{
    std::vector<uint16_t> table = Rising();
    ASSERT_TRUE(BrennSaveDacFile(path, table.data()));
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    table.assign(kDacAddresses, 5);
    ASSERT_TRUE(BrennSaveDacFile(path, table.data()));
    struct stat after;
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    // The old file keeps its inode until the rename, so the new file cannot be given the same
    // number by chance.
    EXPECT_NE(before.st_ino, after.st_ino);  // renamed over, never rewritten in place
    std::vector<uint16_t> loaded(kDacAddresses);
    bool missing = false;
    ASSERT_TRUE(BrennLoadDacFile(path, loaded.data(), &missing));
    EXPECT_EQ(loaded, table);
}

TEST_F(DacFile, SavedReadableByAllWritableByItsOwnerWhateverTheUmask)
{
    const std::vector<uint16_t> table = Rising();
    // With mask 000 nothing is taken from the creation mode, and with 077 a plain 0644 creation
    // would end as 0600; both passes must still give exactly 0644.
    for (mode_t mask : {000, 077}) {
        const mode_t saved = umask(mask);
        const bool ok = BrennSaveDacFile(path, table.data());
        // The mask belongs to the whole process, so it is put back before the assertion that may
        // leave the test.
        umask(saved);
        ASSERT_TRUE(ok) << mask;
        struct stat st;
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0644u) << mask;
    }
}

TEST_F(DacFile, NotWrittenWithoutItsDirectory)
{
    const std::string inMissing = dir + "/dac.conf/SN_port1";
    const std::vector<uint16_t> table = Rising();
    EXPECT_FALSE(BrennSaveDacFile(inMissing, table.data()));
    EXPECT_NE(access((dir + "/dac.conf").c_str(), F_OK), 0);  // not made either
}

TEST_F(DacFile, MissingFileIsToldApart)
{
    std::vector<uint16_t> table(kDacAddresses, 7);
    bool missing = false;
    EXPECT_FALSE(BrennLoadDacFile(path, table.data(), &missing));
    EXPECT_TRUE(missing);
    EXPECT_EQ(table, std::vector<uint16_t>(kDacAddresses, 7));
}

struct SBadFile {
    const char* name;
    size_t size;
    int badAddress;  // -1: none; else that code is 2048
};

// GoogleTest finds this by argument lookup; without it a case would be printed as raw bytes,
// pointer included.
void PrintTo(const SBadFile& c, std::ostream* os)
{
    *os << c.name;
}

class DacBadFile : public DacFile, public ::testing::WithParamInterface<SBadFile> {};

TEST_P(DacBadFile, NeverApplied)
{
    const SBadFile c = GetParam();
    // The filler makes each whole entry 0x0101 = 257, a legal code, so only the size or the one
    // planted code can cause the refusal.
    std::vector<uint8_t> bytes(c.size, 0x01);
    if (c.badAddress >= 0) {
        // Low byte 00 and high byte 08 give 0x0800 = 2048, one above the limit; address 255 uses
        // bytes 510 and 511.
        bytes[2 * c.badAddress] = 0x00;
        bytes[2 * c.badAddress + 1] = 0x08;
    }
    WriteBytes(bytes);
    std::vector<uint16_t> table(kDacAddresses, 7);
    bool missing = true;
    EXPECT_FALSE(BrennLoadDacFile(path, table.data(), &missing));
    EXPECT_FALSE(missing);
    EXPECT_EQ(table, std::vector<uint16_t>(kDacAddresses, 7)) << "nothing of the file was taken";
}

// 511 and 513 lie one byte to either side of the right size. The bad code at the last address
// shows that the whole table is checked before any entry reaches the caller.
INSTANTIATE_TEST_SUITE_P(Cases, DacBadFile,
                         ::testing::Values(SBadFile{"Empty", 0, -1}, SBadFile{"Short", 511, -1},
                                           SBadFile{"Half", 256, -1}, SBadFile{"Long", 513, -1},
                                           SBadFile{"CodeAbove2047First", 512, 0},
                                           SBadFile{"CodeAbove2047Last", 512, 255}),
                         [](const ::testing::TestParamInfo<SBadFile>& i) { return std::string(i.param.name); });

TEST_F(DacFile, DirectoryIsNoCalibration)
{
    // Linux lets a directory be opened for reading and fails only the read itself, so a successful
    // open does not prove there is a file.
    ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
    std::vector<uint16_t> table(kDacAddresses, 7);
    bool missing = true;
    EXPECT_FALSE(BrennLoadDacFile(path, table.data(), &missing));
    EXPECT_FALSE(missing);
    EXPECT_EQ(table, std::vector<uint16_t>(kDacAddresses, 7));
}

}  // namespace
