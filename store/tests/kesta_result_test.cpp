// The result base: its two common parts in the XML and the report, the
// report's texts escaped for a browser, the signature beside the report,
// the file-manager companions of a stored name, and saves on a failing disk.
#include "base/kestacfg.h"
#include "base/tests/support/BaseTestSupport.h"
#include "store/KestaRecords.h"
#include "store/KestaStore_Result.h"
#include "store/StoreIo.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using kestatest::KestaFixture;
using qotest::readFile;
using qotest::writeFile;
using storetest::exists;

// A ping result of the management port: its measurement result is a text.
class CPingResult : public CKestaStore_Result {
public:
    // Port 1002 and type 12101 together lead to the folder manport/ipping-result that the
    // fixture's paths spell out.
    CPingResult() : CKestaStore_Result(1002) {}
    int getStoreType() override { return 12101; }
    int getDocTitle(char* out) override
    {
        // At most 511 characters and the terminator are written. An empty title is reported as -1,
        // upon which the report carries "Title Not Specified!" instead.
        std::snprintf(out, 512, "%s", m_title.c_str());
        return m_title.empty() ? -1 : 0;
    }
    int getDocIndexTitle(char* out) override
    {
        // With -1 the report body starts without an index heading.
        std::snprintf(out, 512, "%s", m_indexTitle.c_str());
        return m_indexTitle.empty() ? -1 : 0;
    }
    int onLoadImpl_measresult(mxml_node_t* data, const char*, const char*) override
    {
        mxml_node_t* e = mxmlFindElement(data, data, "ping_result", nullptr, nullptr, MXML_DESCEND);
        // A missing element or attribute becomes an empty text, as a std::string must not be built
        // from a null pointer. So a planted document without ping_result still loads.
        m_text = e && mxmlElementGetAttr(e, "text") ? mxmlElementGetAttr(e, "text") : "";
        // The failure comes after the text was taken, so the caller meets a part that was read but
        // is reported as bad.
        return m_failPart ? -1 : 0;
    }
    int onSaveImpl_measresult(mxml_node_t* data, const char*) override
    {
        // The new element hangs under data and belongs to that tree, so nothing is freed here.
        mxmlElementSetAttr(mxmlNewElement(data, "ping_result"), "text", m_text.c_str());
        return m_failPart ? -1 : 0;
    }
    int onDumpImpl_body_measresult(FILE* out, const char* anchor) override
    {
        std::fprintf(out, "<p id=\"%s\">%s</p>\n", anchor, m_text.c_str());
        return 0;
    }
    int onCleanOBJMembers() override
    {
        // The base has to be called as well: it drops the two common records, which would
        // otherwise outlive cleanupOBJ.
        m_text.clear();
        return CKestaStore_Result::onCleanOBJMembers();
    }

    std::string m_text;
    // Neither title is written to the XML. A test that loads a result into a second object has to
    // copy them over itself.
    std::string m_title;
    std::string m_indexTitle;
    // Makes the load and the save of the measurement part return -1.
    bool m_failPart = false;
};

// Starts from an all-zero record, because the tests compare whole records with memcmp. Stray bytes
// behind a text would count as a difference.
stKesta_Result_OEMInfo fullOem()
{
    stKesta_Result_OEMInfo o = {};
    o.save_time_valid = o.serial_number_valid = o.mac_address_valid = o.software_version_valid = 1;
    o.mark_fields_valid = 1;
    o.save_time = 1700000000;
    std::strcpy(o.serial_number, "SN-000123");
    // Chosen to show the format: 0x0C needs its leading zero, 0x1B and 0xFF need capital letters.
    // Six bytes are copied and the rest of the field stays zero.
    const uint8_t mac[6] = {0x00, 0x1B, 0xA2, 0x0C, 0xFF, 0x07};
    std::memcpy(o.mac_address, mac, 6);
    std::strcpy(o.software_version, "V2.5.1 build 77");
    // The zero in the middle shows that the marks are handled as eight numbers and not as a text
    // that would end there.
    const uint8_t marks[8] = {1, 2, 3, 0xAB, 0, 0xFF, 7, 8};
    std::memcpy(o.mark_fields, marks, 8);
    return o;
}

// Each text is shorter than its field, so a terminator always remains. The zero start matters here
// for the same memcmp comparison.
stKesta_Result_ADVInfo fullAdv()
{
    stKesta_Result_ADVInfo a = {};
    std::strcpy(a.job_id, "JOB-2024-0042");
    std::strcpy(a.location, "Exchange 7, rack 3");
    std::strcpy(a.comment, "after the splice");
    std::strcpy(a.locator, "LOC-9");
    std::strcpy(a.advtype, "acceptance");
    std::strcpy(a.account_id, "ACC-77");
    std::strcpy(a.tech_id, "T-12");
    std::strcpy(a.tech_name, "Ada");
    return a;
}

class KestaResultTest : public KestaFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the module is chosen. folder() and mirror() have
        // "2g5" written into them and must change along with this name.
        KestaFixture::SetUp();
        useModule("2g5");
    }
    // Relative to the test root, while mirror() is already a full path. Callers wrap this one in
    // at() and must not do so with the other.
    static std::string folder() { return "home/2g5/kesta-rslt/manport/ipping-result"; }
    std::string mirror() const { return at("home/fileman/2g5/kesta-rslt/manport/ipping-result"); }
    static void edit(CPingResult& r, const std::string& text)
    {
        r.m_text = text;
        // Filling the member by hand does not mark the object valid, as a successful load does, so
        // it is done here.
        r.forceOBJValid(1);
    }
    // Goes past saveStore, so a test can load a document that a save would not write. The folder
    // has to be made here, and no file-manager copy arises.
    void plant(const std::string& name, const std::string& xml) const
    {
        std::filesystem::create_directories(at(folder()));
        writeFile(at(folder() + "/" + name), xml);
    }
    // The children of data in a stored file, as element names.
    std::vector<std::string> elementsOf(const std::string& name) const
    {
        return kestatest::childElements(at(folder() + "/" + name));
    }
    // "name=value" of each attribute of the element in a stored file, in order.
    std::vector<std::string> attributesOf(const std::string& name, const char* element) const
    {
        return kestatest::attributes(at(folder() + "/" + name), element);
    }
};

TEST_F(KestaResultTest, TheTwoCommonPartsComeBackAsTheyWereSaved)
{
    // Has to live through both the save and the load: the time is written as local time and read
    // back from it. In November this zone is five hours behind UTC, so 22:13:20 becomes 17-13-20.
    storetest::CTimeZone zone("EST5EDT");
    CPingResult r;
    edit(r, "12 replies");
    const stKesta_Result_OEMInfo oem = fullOem();
    const stKesta_Result_ADVInfo adv = fullAdv();
    r.setResult_oeminfo(&oem);
    r.setResult_advinfo(&adv);
    ASSERT_EQ(0, r.saveStore("office"));
    // The order counts: the common parts come before the measurement result.
    EXPECT_EQ((std::vector<std::string>{"kesta_oeminfo", "kesta_advinfo", "ping_result"}), elementsOf("office"));
    EXPECT_EQ((std::vector<std::string>{"save_time=2023-11-14:17-13-20", "serial_number=SN-000123",
                                        "mac_address=00:1B:A2:0C:FF:07", "software_version=V2.5.1 build 77",
                                        "mark_fields=01-02-03-AB-00-FF-07-08"}),
              attributesOf("office", "kesta_oeminfo"));
    EXPECT_EQ((std::vector<std::string>{"job_id=JOB-2024-0042", "location=Exchange 7, rack 3",
                                        "comment=after the splice", "locator=LOC-9", "advtype=acceptance",
                                        "account_id=ACC-77", "tech_id=T-12", "tech_name=Ada"}),
              attributesOf("office", "kesta_advinfo"));

    // A fresh object, so whatever it holds can only have come from the file.
    CPingResult back;
    ASSERT_EQ(0, back.loadStore("office"));
    EXPECT_EQ("12 replies", back.m_text);
    void* gotOem = nullptr;
    void* gotAdv = nullptr;
    int oemSize = 0, advSize = 0;
    ASSERT_EQ(0, back.getStoreMorePtr(&gotOem, &oemSize, &gotAdv, &advSize));
    // The sizes are asserted before the memcmp calls below, which read that many bytes through the
    // returned pointers.
    ASSERT_EQ(168, oemSize);
    ASSERT_EQ(232, advSize);
    // Compares the bytes behind the terminators too, so the loaded record must be zero wherever
    // the file gave nothing.
    EXPECT_EQ(0, std::memcmp(&oem, gotOem, sizeof oem));
    EXPECT_EQ(0, std::memcmp(&adv, gotAdv, sizeof adv));

    // The job file lists the record in its order.
    EXPECT_EQ("job_id: JOB-2024-0042\nlocation: Exchange 7, rack 3\ncomment: after the splice\nlocator: LOC-9\n"
              "advtype: acceptance\naccount_id: ACC-77\ntech_id: T-12\ntech_name: Ada\n",
              readFile(mirror() + "/office.jobId"));

    // Cleared with the content.
    back.cleanupOBJ();
    // An absent part is no failure: the call still returns 0 and shows the absence by a null
    // pointer and a size of 0.
    ASSERT_EQ(0, back.getStoreMorePtr(&gotOem, &oemSize, &gotAdv, &advSize));
    EXPECT_EQ(nullptr, gotOem);
    EXPECT_EQ(0, advSize);
}

// Each row makes "office" by a save or a planted file. A second object then loads it and writes
// the report, so check sees what survived the file and not what the first object still holds.
TEST_F(KestaResultTest, EdgeCasesOfTheCommonParts)
{
    // This zone has no summer time, so local time is five hours behind UTC on any date.
    storetest::CTimeZone zone("EST5");
    struct Case {
        const char* what;
        std::function<void(CPingResult&)> make;  // fills and saves, or plants, "office"
        std::function<void(CPingResult&, const std::string& report)> check;
    };
    const stKesta_Result_OEMInfo oem = fullOem();
    const Case cases[] = {
        {"no advanced part",
         [&](CPingResult& r) {
             r.setResult_oeminfo(&oem);
             ASSERT_EQ(0, r.saveStore("office"));
         },
         [&](CPingResult&, const std::string& report) {
             EXPECT_EQ((std::vector<std::string>{"kesta_oeminfo", "ping_result"}), elementsOf("office"));
             EXPECT_FALSE(exists(mirror() + "/office.jobId"));
             EXPECT_EQ(std::string::npos, report.find("Advanced Information"));
             EXPECT_NE(std::string::npos, report.find("General Information"));
         }},
        {"an empty job id",
         [&](CPingResult& r) {
             stKesta_Result_ADVInfo adv = fullAdv();
             // Only the first byte is cleared and "OB-2024-0042" stays behind it, so the field is
             // empty as a text though not all of its bytes are zero.
             adv.job_id[0] = '\0';
             adv.comment[0] = '\0';
             r.setResult_advinfo(&adv);
             // A signature named as an empty job id would be is never taken.
             std::filesystem::create_directories(at("home/kesta/kesta-prof/advsave-setting/sig-files"));
             writeFile(at("home/kesta/kesta-prof/advsave-setting/sig-files/.png"), "png");
             ASSERT_EQ(0, r.saveStore("office"));
         },
         [&](CPingResult&, const std::string& report) {
             // The document keeps an attribute for each text, even an empty one, while the report
             // leaves out the rows of the empty ones.
             EXPECT_EQ(
                 (std::vector<std::string>{"job_id=", "location=Exchange 7, rack 3", "comment=", "locator=LOC-9",
                                           "advtype=acceptance", "account_id=ACC-77", "tech_id=T-12", "tech_name=Ada"}),
                 attributesOf("office", "kesta_advinfo"));
             // The job file depends on the job id alone: the other texts are filled and still none
             // is written.
             EXPECT_FALSE(exists(mirror() + "/office.jobId"));
             EXPECT_EQ(std::string::npos, report.find("Signature"));
             EXPECT_EQ(std::string::npos, report.find("Current Job ID"));
             EXPECT_EQ(std::string::npos, report.find("Comments"));
             EXPECT_NE(std::string::npos, report.find("<td> Current Location </td> <td> Exchange 7, rack 3 </td>"));
         }},
        {"an OEM element without attributes",
         [&](CPingResult&) {
             // The element is there but says nothing, which is not the same as no element: a
             // record exists afterwards, with every flag zero.
             plant("office", "<?xml version=\"1.0\"?><data port=\"manport\" type=\"ipping-result\" version=\"1.0\">"
                             "<kesta_oeminfo/></data>");
         },
         [&](CPingResult& r, const std::string& report) {
             void* got = nullptr;
             int size = 0;
             r.getStoreMorePtr(&got, &size, nullptr, nullptr);
             ASSERT_EQ(168, size);
             const stKesta_Result_OEMInfo zero = {};
             EXPECT_EQ(0, std::memcmp(&zero, got, sizeof zero));
             // The heading and the table follow from the record being there, so a record without
             // valid fields gives an empty table.
             EXPECT_NE(std::string::npos, report.find("<br><font size=\"4\"> <a id=\"oeminfo\"> General Information "
                                                      "</a> </font> </br>\n<table border=\"1\">\n</table>"))
                 << report;
         }},
        {"a MAC of five numbers",
         [&](CPingResult&) {
             // Five numbers instead of six for the MAC, three instead of eight for the marks, and
             // no save time at all.
             plant("office", "<?xml version=\"1.0\"?><data port=\"manport\" type=\"ipping-result\" version=\"1.0\">"
                             "<kesta_oeminfo serial_number=\"SN-9\" mac_address=\"00:11:22:33:44\" "
                             "software_version=\"V1\" mark_fields=\"1-2-3\"/></data>");
         },
         [&](CPingResult& r, const std::string& report) {
             void* got = nullptr;
             r.getStoreMorePtr(&got, nullptr, nullptr, nullptr);
             ASSERT_NE(nullptr, got);
             const auto* o = static_cast<const stKesta_Result_OEMInfo*>(got);
             // Each attribute stands for itself: a malformed or missing one leaves its own flag at
             // 0, and the good ones beside it are still taken.
             EXPECT_EQ(0, o->mac_address_valid);
             EXPECT_EQ(0, o->mark_fields_valid);
             EXPECT_EQ(0, o->save_time_valid);
             EXPECT_EQ(1, o->serial_number_valid);
             EXPECT_STREQ("SN-9", o->serial_number);
             EXPECT_EQ(1, o->software_version_valid);
             EXPECT_EQ(std::string::npos, report.find("MAC Address"));
             EXPECT_NE(std::string::npos, report.find("<td> Serial Number of Test Set: </td> <td> SN-9 </td>"));
         }},
        {"no title", [&](CPingResult& r) { ASSERT_EQ(0, r.saveStore("office")); },
         [&](CPingResult&, const std::string& report) {
             EXPECT_NE(std::string::npos, report.find("\t<title>Title Not Specified!</title>\n"));
             // With neither common part nor an index title, the measurement body follows the body
             // tag at once and is given an empty anchor.
             EXPECT_NE(std::string::npos, report.find("<body>\n<p id=\"\"></p>\n</body>"));
         }},
        {"a title and an index title",
         [&](CPingResult& r) {
             r.m_title = "Ping Result";
             r.m_indexTitle = "Index";
             ASSERT_EQ(0, r.saveStore("office"));
         },
         [&](CPingResult&, const std::string& report) {
             EXPECT_NE(std::string::npos, report.find("\t<title>Ping Result</title>\n"));
             // The index heading comes straight before the measurement part, as this result has no
             // common part to list.
             EXPECT_NE(std::string::npos, report.find("<body>\n<br> <font size=\"4\"> Index </font> </br>\n<p"));
         }},
        {"only the save time, in local time",
         [&](CPingResult& r) {
             stKesta_Result_OEMInfo o = {};
             o.save_time_valid = 1;
             o.save_time = 1700000000;  // 2023-11-14 22:13:20 UTC
             r.setResult_oeminfo(&o);
             ASSERT_EQ(0, r.saveStore("office"));
         },
         [&](CPingResult&, const std::string& report) {
             const std::string table = "<table border=\"1\">\n\t<tr> <font size=\"3\"> <td> Date and Time Results Were "
                                       "Saved: </td> <td> 2023-11-14 17:13:20 </td> </font> </tr>\n</table>";
             // The row is the whole table, so fields without a valid flag leave no trace. The
             // report puts a space between date and time where the XML has a colon.
             EXPECT_NE(std::string::npos, report.find(table)) << report;
             // The index entry points at the anchor oeminfo, which the heading of that part
             // carries.
             EXPECT_NE(std::string::npos, report.find("<a href=\"#oeminfo\">General Information</a>"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows use the name "office", so a job file or document left by one row would spoil
        // the next one's checks.
        std::filesystem::remove_all(at("home"));
        CPingResult made;
        made.forceOBJValid(1);
        // A failed ASSERT inside make leaves only the lambda. The loop goes on to the load below,
        // which fails in turn if no document was stored.
        c.make(made);
        CPingResult r;
        // The titles come from the object and not from the document, so the loading one needs them
        // before the report is written.
        r.m_title = made.m_title;
        r.m_indexTitle = made.m_indexTitle;
        ASSERT_EQ(0, r.loadStore("office"));
        c.check(r, reportInto(r, "report/office.html"));
    }
}

// The step tells how far the load got: the type is looked at first (2), then the version (3), and
// the measurement part comes much later (26). Step 0 means that no failure was logged.
TEST_F(KestaResultTest, LoadStepsOfTheDocumentAndItsParts)
{
    struct Case {
        const char* what;
        const char* data;
        bool failPart;
        int step;
    };
    const Case cases[] = {
        {"no type", "<data port=\"manport\" version=\"1.0\"/>", false, 2},
        {"no version", "<data port=\"manport\" type=\"ipping-result\"/>", false, 3},
        {"a failing measurement result", "<data port=\"manport\" type=\"ipping-result\" version=\"1.0\"/>", true, 26},
        {"loaded", "<data port=\"manport\" type=\"ipping-result\" version=\"1.0\"/>", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plant("office", std::string("<?xml version=\"1.0\"?>") + c.data);
        CPingResult r;
        r.m_failPart = c.failPart;
        const storetest::Outcome o = storetest::runLogged("onLoadImpl", [&] { return r.loadStore("office"); });
        EXPECT_EQ(c.step ? -1 : 0, o.ret);
        EXPECT_EQ(c.step, o.step) << o.log;
        // A failed load must not leave the object valid, not even when the document itself was in
        // order and just one part failed.
        EXPECT_EQ(c.step == 0, r.isOBJValid() != 0);
    }
}

TEST_F(KestaResultTest, ReportTextsAreEscapedForTheBrowser)
{
    CPingResult r;
    edit(r, "fine");
    stKesta_Result_ADVInfo adv = fullAdv();
    // These 18 characters and the terminator fit the 22 bytes of job_id. The new texts are at
    // least as long as those of fullAdv, so no old characters stay behind a terminator, where they
    // would upset the memcmp at the end.
    std::strcpy(adv.job_id, "<script>x</script>");
    std::strcpy(adv.comment, "say \"hi\" --> & go");
    std::strcpy(adv.tech_name, "plain text, kept");
    r.setResult_advinfo(&adv);
    stKesta_Result_OEMInfo oem = fullOem();
    std::strcpy(oem.serial_number, "<b>SN</b>");
    r.setResult_oeminfo(&oem);
    // The name keeps its special characters as a file name and is escaped only where it is written
    // into the report.
    const std::string name = "a\"b<c>&d";
    ASSERT_EQ(0, r.saveStore(name.c_str()));
    const std::string report = readFile(mirror() + "/" + name + ".html");
    EXPECT_EQ(std::string::npos, report.find("<script>"));
    // The frame's own comment ends in "--!>", so this search can only hit a text that was not
    // escaped.
    EXPECT_EQ(std::string::npos, report.find("-->"));
    // Does not match the tags body and br, since the bracket has to follow the b directly.
    EXPECT_EQ(std::string::npos, report.find("<b>"));
    EXPECT_NE(std::string::npos, report.find("<td> &lt;script&gt;x&lt;/script&gt; </td>"));
    EXPECT_NE(std::string::npos, report.find("<td> say &quot;hi&quot; --&gt; &amp; go </td>"));
    EXPECT_NE(std::string::npos, report.find("<td> plain text, kept </td>"));
    // Each character is escaped once: a "<" becomes "&lt;" and not "&amp;lt;", so the ampersands
    // that escaping brings in are left alone.
    EXPECT_NE(std::string::npos, report.find("StoreName=\"a&quot;b&lt;c&gt;&amp;d\" --!>"));
    EXPECT_NE(std::string::npos, report.find("<td> &lt;b&gt;SN&lt;/b&gt; </td>"));

    // The stored document keeps the texts as they were.
    CPingResult back;
    ASSERT_EQ(0, back.loadStore(name.c_str()));
    void* got = nullptr;
    back.getStoreMorePtr(nullptr, nullptr, &got, nullptr);
    ASSERT_NE(nullptr, got);
    // What matters here is that neither the XML nor the load leaves a trace of the escaping made
    // for the browser.
    EXPECT_EQ(0, std::memcmp(&adv, got, sizeof adv));
}

TEST_F(KestaResultTest, TheSignatureIsTakenOnlyFromItsOwnFolder)
{
    const std::string signatures = at("home/kesta/kesta-prof/advsave-setting/sig-files");
    std::filesystem::create_directories(signatures);
    writeFile(signatures + "/JOB-7.png", "the signature");
    // Where "../x" would lead, and a link out of the folder.
    writeFile(at("home/kesta/kesta-prof/advsave-setting/x.png"), "not a signature");
    writeFile(at("secret.png"), "secret");
    // The target exists and can be read, so it is the link itself that has to be refused.
    ASSERT_EQ(0, ::symlink(at("secret.png").c_str(), (signatures + "/linked.png").c_str()));
    struct Case {
        const char* jobId;
        bool shown;
    };
    // With ".png" added, "../x" leads to a file that does exist, so the name has to be turned down
    // and not merely fail to open. "JOB-8" is a plain name without a file.
    const Case cases[] = {{"JOB-7", true}, {"../x", false}, {"linked", false}, {"..", false}, {"JOB-8", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jobId);
        // An image from the row before would otherwise be counted as this one's.
        std::filesystem::remove_all(at("report"));
        CPingResult r;
        edit(r, "signed");
        stKesta_Result_ADVInfo adv = fullAdv();
        std::strcpy(adv.job_id, c.jobId);
        r.setResult_advinfo(&adv);
        const std::string report = reportInto(r, "report/office.html");
        const std::vector<std::string> images = namesIn(at("report/office_files"));
        if (!c.shown) {
            EXPECT_EQ(std::string::npos, report.find("Signature"));
            EXPECT_TRUE(images.empty());
            continue;
        }
        ASSERT_EQ(1u, images.size());
        // Only the start of the image name is fixed. The rest is taken from the folder and then
        // looked for in the report.
        EXPECT_EQ(0u, images[0].rfind("sig-", 0));
        EXPECT_EQ("the signature", readFile(at("report/office_files/" + images[0])));
        // The path is relative to the report, so the page finds its image wherever the two lie
        // side by side.
        EXPECT_NE(std::string::npos, report.find("</table><br> <font size=\"3\"> Signature </font> </br>\n<br> <img "
                                                 "src=\"office_files/" +
                                                 images[0] + "\" /> </br>\n"));

        // The file-manager copy carries its own, beside it.
        ASSERT_EQ(0, r.saveStore("office"));
        // The copy's image may bear another name than the first report's, so its name is read
        // anew.
        const std::vector<std::string> copied = namesIn(mirror() + "/office_files");
        ASSERT_EQ(1u, copied.size());
        EXPECT_EQ("the signature", readFile(mirror() + "/office_files/" + copied[0]));
        EXPECT_NE(std::string::npos,
                  readFile(mirror() + "/office.html").find("<img src=\"office_files/" + copied[0] + "\" />"));
        ASSERT_EQ(0, r.deleteStore("office"));
        EXPECT_TRUE(namesIn(mirror()).empty());
    }
}

TEST_F(KestaResultTest, CompanionsFollowTheNameThroughRenameAndDelete)
{
    CPingResult r;
    edit(r, "office");
    const stKesta_Result_ADVInfo adv = fullAdv();
    r.setResult_advinfo(&adv);
    ASSERT_EQ(0, r.saveStore("office"));
    EXPECT_TRUE(exists(at(folder() + "/office")));
    // The save itself made the html and jobId companions. The pdf and the folder are planted here
    // so that all four kinds take part.
    writeFile(mirror() + "/office.pdf", "pdf");
    std::filesystem::create_directories(mirror() + "/office_files");
    writeFile(mirror() + "/office_files/graph.png", "png");
    EXPECT_EQ((std::vector<std::string>{"office.html", "office.jobId", "office.pdf", "office_files"}),
              namesIn(mirror()));

    ASSERT_EQ(0, r.renameStore("office", "lab"));
    // All four companions move, and the folder takes its content with it.
    EXPECT_EQ((std::vector<std::string>{"lab.html", "lab.jobId", "lab.pdf", "lab_files"}), namesIn(mirror()));
    EXPECT_EQ("png", readFile(mirror() + "/lab_files/graph.png"));
    EXPECT_TRUE(exists(at(folder() + "/lab")));

    ASSERT_EQ(0, r.deleteStore("lab"));
    EXPECT_TRUE(namesIn(mirror()).empty());
    EXPECT_FALSE(exists(at(folder() + "/lab")));

    // Companions never show up as stored results.
    for (const char* name : {"office.html", "report_files", "x.jobId"})
        EXPECT_EQ(0, r.isValidListName(name, 0)) << name;
    // Nothing stands before the ending, so it is no companion of any name but an ordinary name.
    EXPECT_EQ(1, r.isValidListName(".pdf", 0));
}

TEST_F(KestaResultTest, AFullDiskKeepsTheDocumentWholeAndAFailingCopyKeepsTheSave)
{
    const stKesta_Result_ADVInfo adv = fullAdv();
    CPingResult old;
    edit(old, "old content");
    old.setResult_advinfo(&adv);
    ASSERT_EQ(0, old.saveStore("office"));
    const std::string oldDoc = readFile(at(folder() + "/office"));
    const std::string oldCopy = readFile(mirror() + "/office.html");

    CPingResult next;
    edit(next, "new content that is somewhat longer");
    next.setResult_advinfo(&adv);
    qostore_io_fail_at(-1, 0);  // count only
    // Saved under another name, so that "office" still holds the old content when the loop begins.
    // The count then serves as the bound for saving the same content as "office".
    ASSERT_EQ(0, next.saveStore("probe"));
    const int calls = qostore_io_calls();
    // Stands for the new "office" document below, which works because the document does not
    // contain its own name.
    const std::string newDoc = readFile(at(folder() + "/probe"));

    // The document's own calls come first: a failure among them fails the
    // save and keeps the old document; any later one hits a copy only.
    int documentCalls = 0;
    for (int nth = 1; nth <= calls; ++nth) {
        SCOPED_TRACE("failing call " + std::to_string(nth));
        qostore_io_fail_at(nth, ENOSPC);
        const int ret = next.saveStore("office");
        // Switched off at once, so that the save which restores the old state runs undisturbed.
        qostore_io_fail_at(0, 0);
        if (ret != 0) {
            // The failing calls must form one unbroken run from 1. If call 5 went well and call 6
            // failed the save, documentCalls would be 4 and 5 would not equal 6.
            EXPECT_EQ(documentCalls + 1, nth);
            documentCalls = nth;
            EXPECT_EQ(oldDoc, readFile(at(folder() + "/office")));
        } else {
            // The save reports success, so the document must be the new one even though a copy may
            // have failed.
            EXPECT_EQ(newDoc, readFile(at(folder() + "/office")));
        }
        // Each copy is the old or the new one, never a part of one.
        const std::string copy = readFile(mirror() + "/office.html");
        EXPECT_TRUE(copy == oldCopy || copy.find("new content that is somewhat longer") != std::string::npos) << copy;
        // This is the last line of a report, so finding it shows that the copy was not cut short.
        EXPECT_NE(std::string::npos, copy.find("</html>\n"));
        const std::string job = readFile(mirror() + "/office.jobId");
        // Both objects carry the same advanced record, so old and new job files are alike. The
        // last line is looked for to see that the file is complete.
        EXPECT_NE(std::string::npos, job.find("tech_name: Ada\n"));
        for (const std::string& folderName : {mirror(), at(folder())})
            for (const std::string& f : namesIn(folderName))
                EXPECT_EQ(std::string::npos, f.find(".tmp")) << f;
        // Back to the old state for the next round.
        ASSERT_EQ(0, old.saveStore("office"));
    }
    // Create, write, fsync and rename of the document; then the copies.
    EXPECT_GE(documentCalls, 4);
    // At least one call belongs to the copies, so the loop has also been through the rounds where
    // the save succeeds.
    EXPECT_LT(documentCalls, calls);
}

}  // namespace
