// Screen captures as stored results and the four sample documents.
#include "base/tests/support/BaseTestSupport.h"
#include "store/KestaRecords.h"
#include "store/KestaSampleStores.h"
#include "store/KestaScreenCapture.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using kestatest::KestaFixture;
using qotest::readFile;
using qotest::writeFile;

// Shared base of the sample tests: one helper puts capture bytes under the fixture's root, the
// other gives a typed view of a sample object's record.
class KestaSamplesTest : public KestaFixture {
protected:
    void plantCapture(const std::string& name, const std::string& bytes) const
    {
        // create_directories is content with a folder that is already there, so a test may plant
        // several captures one after another.
        std::filesystem::create_directories(at("home/kesta/screen"));
        writeFile(at("home/kesta/screen/" + name), bytes);
    }
    // The cast checks nothing at run time, so obj must be one of the sample objects whose buffer
    // is a stKesta_sample_text. The reference looks into the live object: a later load changes
    // what it shows.
    static const stKesta_sample_text& sample(CStoreOBJ_base& obj)
    {
        return *static_cast<const stKesta_sample_text*>(obj.getStoreBuffPtr());
    }
};

TEST_F(KestaSamplesTest, CapturesLoadWholeFromThePlatformsScreenFolder)
{
    // The platform's own folder, also for a module of its own.
    useModule("2g5");
    plantCapture("empty.png", "");
    // 70000 is past 65535, so a size squeezed into 16 bits would come back as 4464.
    std::string png(70000, '\0');
    // Multiplying by 7 runs through all 256 byte values before repeating, and the first byte is
    // already zero, so a read that treated the image as text would stop at once.
    for (size_t i = 0; i < png.size(); ++i)
        png[i] = static_cast<char>(i * 7);
    plantCapture("20240131_235959.png", png);

    CKestaResult_ScreenCapture cap;
    // An empty file is a valid capture: the load succeeds with size 0.
    ASSERT_EQ(0, cap.loadStore("empty.png"));
    EXPECT_EQ(0, cap.getImageSize());
    // The same object loads again, so the size 0 of the first capture has to give way to the new
    // one.
    ASSERT_EQ(0, cap.loadStore("20240131_235959.png"));
    // An ASSERT, because the memcmp below reads 70000 bytes from the object and must not run on a
    // shorter image.
    ASSERT_EQ(70000, cap.getImageSize());
    EXPECT_EQ(0, std::memcmp(png.data(), cap.getImageData(), png.size()));

    ASSERT_EQ(0, cap.listStore());
    // The names are sorted before the comparison, so the test does not depend on the order the
    // listing gives. Digits sort before letters, which puts the dated name first.
    EXPECT_EQ((std::vector<std::string>{"20240131_235959.png", "empty.png"}), [&] {
        std::vector<std::string> names = kestatest::listed(cap);
        std::sort(names.begin(), names.end());
        return names;
    }());

    // A capture is never saved by its object.
    EXPECT_EQ(-1, cap.saveStore("copy.png"));
    // The failed save must leave no file behind, not even an empty one.
    EXPECT_FALSE(storetest::exists(at("home/kesta/screen/copy.png")));
    cap.cleanupOBJ();
    EXPECT_EQ(0, cap.getImageSize());
    EXPECT_EQ(nullptr, cap.getImageData());
}

// One loaded capture is reported twice under different names, and each report must get a folder
// and image of its own.
TEST_F(KestaSamplesTest, ACaptureReportCarriesItsOwnImageLinkedBesideIt)
{
    // The bytes start with the PNG signature but are no real picture. There is no zero byte among
    // them, so building the string from the literal keeps the whole text.
    const std::string png = "\x89PNG\r\n\x1a\n some image bytes";
    plantCapture("shot.png", png);
    CKestaResult_ScreenCapture cap;
    ASSERT_EQ(0, cap.loadStore("shot.png"));
    for (const char* report : {"reports/first.html", "reports/second.html"}) {
        SCOPED_TRACE(report);
        const std::string text = reportInto(cap, report);
        const std::string stem = std::filesystem::path(report).stem().string();
        const std::vector<std::string> images = namesIn(at("reports/" + stem + "_files"));
        // Exactly one image, checked with ASSERT because the next line takes the first entry.
        ASSERT_EQ(1u, images.size());
        const std::string& image = images[0];
        // rfind with position 0 tests for a prefix. The digits of the name are required below but
        // not fixed, so the test does not depend on how the name is numbered.
        EXPECT_EQ(0u, image.rfind("scr-", 0));
        EXPECT_EQ(".png", image.substr(image.size() - 4));
        EXPECT_NE(std::string::npos, image.find_first_of("0123456789"));
        EXPECT_EQ(png, readFile(at("reports/" + stem + "_files/" + image)));
        // The link starts at the folder beside the report and leaves out reports/, so report and
        // folder can be moved together.
        EXPECT_NE(std::string::npos, text.find("<img src=\"" + stem + "_files/" + image + "\"/>\n")) << text;
        EXPECT_NE(std::string::npos, text.find("\t<title>Screen Capture</title>\n"));
    }
}

TEST_F(KestaSamplesTest, BinarySamplesAreTheirRecordInLittleEndianOrder)
{
    CKestaProfile_BinSample bin;
    ASSERT_EQ(0, bin.initDefault());
    EXPECT_STREQ("BINARY TEXT EXAMPLE", sample(bin).text);
    // The length counts the characters without the terminator: 6 + 1 + 4 + 1 + 7 = 19.
    EXPECT_EQ(19, sample(bin).length);
    ASSERT_EQ(0, bin.saveStore("N"));
    const std::string raw = readFile(at("home/kesta/kesta-prof/binprof-example/N"));
    // Four bytes of length and a text field of 128 make 132.
    ASSERT_EQ(132u, raw.size());
    // 19 is 0x13, stored low byte first. The explicit count of 23 (4 + 19) is needed because the
    // literal holds zero bytes, at which a plain string construction would stop.
    EXPECT_EQ(std::string("\x13\0\0\0BINARY TEXT EXAMPLE", 23), raw.substr(0, 23));
    EXPECT_EQ(std::string(132 - 23, '\0'), raw.substr(23));

    CKestaProfile_BinSample back;
    ASSERT_EQ(0, back.loadStore("N"));
    // Compares the whole record, so bytes behind the text's end must match as well.
    EXPECT_EQ(0, std::memcmp(&sample(bin), &sample(back), sizeof(stKesta_sample_text)));

    // A cut file, and one whose length and text disagree with each other
    // and with the field: the text ends in its field, the length is its.
    struct Case {
        const char* what;
        std::string raw;
        const char* text;
    };
    // The first case stores length 19 but brings 6 characters, so the length becomes 6. The second
    // stores 65535 with 5 characters and ends at 5. The third fills all 128 bytes with no
    // terminator; 127 characters stay and the last byte ends the text. A null text stands for that
    // result.
    const Case cases[] = {
        {"cut", std::string("\x13\0\0\0BINARY", 10), "BINARY"},
        {"a length of its own", std::string("\xff\xff\0\0short", 9), "short"},
        {"no end in the field", std::string(4, '\0') + std::string(128, 'x'), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(at("home/kesta/kesta-prof/binprof-example/bad"), c.raw);
        // The object still holds the text of the load before. If that were not cleared, the cut
        // "BINARY" would run on into the old " TEXT EXAMPLE".
        ASSERT_EQ(0, back.loadStore("bad"));
        const std::string expected = c.text ? c.text : std::string(127, 'x');
        EXPECT_EQ(expected, sample(back).text);
        EXPECT_EQ(static_cast<int>(expected.size()), sample(back).length);
    }

    CKestaResult_BinSample result;
    // No result has been saved in this test, so the folder is made by hand before the file is
    // planted.
    std::filesystem::create_directories(at("home/kesta/kesta-rslt/binrslt-example"));
    // The profile's bytes are planted as a result: both kinds share one layout, and a load and
    // save must give back identical bytes.
    writeFile(at("home/kesta/kesta-rslt/binrslt-example/R"), raw);
    ASSERT_EQ(0, result.loadStore("R"));
    EXPECT_STREQ("BINARY TEXT EXAMPLE", sample(result).text);
    ASSERT_EQ(0, result.saveStore("R2"));
    EXPECT_EQ(raw, readFile(at("home/kesta/kesta-rslt/binrslt-example/R2")));
}

TEST_F(KestaSamplesTest, XmlSamplesAndTheirElements)
{
    CKestaProfile_XmlSample xml;
    ASSERT_EQ(0, xml.initDefault());
    EXPECT_STREQ("XML TEXT EXAMPLE", sample(xml).text);
    EXPECT_EQ(16, sample(xml).length);
    ASSERT_EQ(0, xml.saveStore("N"));
    // The folder's name is also the type written into the document, as the attribute checks below
    // show.
    const std::string path = at("home/kesta/kesta-prof/xmlprof-exmaple/N");
    EXPECT_EQ((std::vector<std::string>{"sample-setup"}), kestatest::childElements(path));
    // Whole vectors are compared, so an additional attribute or another order fails too.
    EXPECT_EQ((std::vector<std::string>{"type=xmlprof-exmaple", "version=1.0", "setup-text=XML TEXT EXAMPLE"}),
              kestatest::attributes(path, "sample-setup"));
    EXPECT_EQ((std::vector<std::string>{"port=", "type=xmlprof-exmaple", "version=1.0"}),
              kestatest::attributes(path, "data"));

    struct Case {
        const char* what;
        const char* element;
        std::string text;
    };
    // A missing element and a missing attribute both load with success as an empty text. A null
    // element asks the loop to build one with 200 characters, of which 127 stay.
    const Case cases[] = {
        {"no element", "", ""},
        {"no text", "<sample-setup/>", ""},
        {"a text longer than its field", nullptr, std::string(127, 'y')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string element =
            c.element ? c.element : "<sample-setup setup-text=\"" + std::string(200, 'y') + "\"/>";
        writeFile(path, "<?xml version=\"1.0\"?><data type=\"xmlprof-exmaple\" version=\"1.0\">" + element + "</data>");
        // A new object for each case, so an empty text cannot be a leftover of the case before.
        CKestaProfile_XmlSample in;
        ASSERT_EQ(0, in.loadStore("N"));
        EXPECT_EQ(c.text, sample(in).text);
        EXPECT_EQ(static_cast<int>(c.text.size()), sample(in).length);
    }
}

TEST_F(KestaSamplesTest, TheXmlResultSampleKeepsNothingOfAnEarlierDocument)
{
    const std::string folder = at("home/kesta/kesta-rslt/xmlrslt-example");
    CKestaResult_XmlSample out;
    // The record is filled by hand, with neither initDefault nor a load before it, so the object
    // is marked valid by hand as well.
    out.forceOBJValid(1);
    auto* text = static_cast<stKesta_sample_text*>(out.getStoreBuffPtr());
    // The angle brackets must survive being written to XML and read back. The length set below is
    // 8 + 1 + 4 = 13.
    std::strcpy(text->text, "measured <ok>");
    text->length = 13;
    stKesta_Result_ADVInfo adv = {};
    std::strcpy(adv.job_id, "J-1");
    out.setResult_advinfo(&adv);
    ASSERT_EQ(0, out.saveStore("with-job"));
    EXPECT_EQ((std::vector<std::string>{"kesta_advinfo", "sample-result"}),
              kestatest::childElements(folder + "/with-job"));
    EXPECT_EQ((std::vector<std::string>{"result-text=measured <ok>"}),
              kestatest::attributes(folder + "/with-job", "sample-result"));
    // A document without any child element, planted in the folder that the save above has made.
    writeFile(folder + "/bare", "<?xml version=\"1.0\"?><data type=\"xmlrslt-example\" version=\"1.0\"/>");

    CKestaResult_XmlSample in;
    ASSERT_EQ(0, in.loadStore("with-job"));
    EXPECT_STREQ("measured <ok>", sample(in).text);
    EXPECT_EQ(13, sample(in).length);
    // Starts at -1 so that a call that sets nothing cannot pass for a size of 0.
    int advSize = -1;
    in.getStoreMorePtr(nullptr, nullptr, nullptr, &advSize);
    EXPECT_EQ(232, advSize);
    // Loads into the same object on purpose: both the text and the job block of the first document
    // have to go.
    ASSERT_EQ(0, in.loadStore("bare"));
    EXPECT_STREQ("", sample(in).text);
    in.getStoreMorePtr(nullptr, nullptr, nullptr, &advSize);
    EXPECT_EQ(0, advSize);
}

TEST_F(KestaSamplesTest, TheSampleTableShowsSizeAndEscapedText)
{
    stKesta_sample_text text = {};
    std::strcpy(text.text, "a<b>&\"c\"");
    // The size shown is this field, the 8 characters before escaping, not the longer escaped text.
    text.length = 8;
    // Both dump functions take the same record and must print the same table; the 3 passed to them
    // comes out as the font size.
    for (auto dump : {html_dumpresult_sampleresult, html_dumpresult_samplesetup}) {
        char* buffer = nullptr;
        size_t size = 0;
        FILE* out = ::open_memstream(&buffer, &size);
        ASSERT_EQ(0, dump(&text, out, "", 3));
        // open_memstream settles buffer and size when the stream is flushed or closed, so they are
        // read after fclose. The buffer then belongs to the caller, who frees it.
        std::fclose(out);
        EXPECT_EQ("<table border=\"1\">\n"
                  "\t<tr><font size=\"3\"> <td colspan=2>Result Size</td><td colspan=2>8</td></font></tr>\n"
                  "\t<tr><font size=\"3\"> <td colspan=2>Result Text</td><td "
                  "colspan=2>a&lt;b&gt;&amp;&quot;c&quot;</td></font></tr>\n"
                  "</table>",
                  std::string(buffer, size));
        std::free(buffer);
    }
}

}  // namespace
