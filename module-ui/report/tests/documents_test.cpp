// The module's seven report documents: each its head with its own title,
// its setup section before its result section, and the tail; the setup
// document alone; a section that fails makes the document answer -1 and
// still end with its tail.
#include "client/KestaClient.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/sequence/SequenceMasks.h"
#include "module-ui/report/HtmlDocuments.h"
#include "module-ui/report/HtmlLayers.h"
#include "module-ui/report/HtmlSetup.h"
#include "module-ui/report/HtmlSingle.h"
#include "module-ui/report/tests/support/HtmlCheck.h"
#include "module-ui/report/tests/support/ImageReport.h"
#include "module-ui/report/tests/support/SlotObjects.h"
#include "store/KestaStoreManager.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using reporttest::CImageReport;
using reporttest::CSlotObjects;
using Section = int (*)(int, FILE*, const char*, unsigned int);

// Builds the expected opening of a document. The language is read at each call and falls back to
// an empty string when there is no store manager.
std::string head(const std::string& title)
{
    const char* lang = g_pKestaStoreManager ? g_pKestaStoreManager->getLangAbbr() : "";
    return std::string("<html lang='") + lang + "'>\n" +
           "\t<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n" + "<head><title>" + title +
           "</title></head>\n" + "<body>\n";
}
const std::string kTail = "</body>\n</html>\n";

// One row of the table the first test walks: the title, a factory for the document, and the
// section functions whose output it should contain. A null result marks a document with setup
// only.
struct SDocument {
    const char* title;
    std::function<std::unique_ptr<CHtmlBase>()> make;
    Section setup;
    Section result;
};

// Returns a factory rather than an object, so each make() call gives a fresh document and no state
// carries over from one use to the next.
template <typename T>
std::function<std::unique_ptr<CHtmlBase>()> maker()
{
    return [] { return std::unique_ptr<CHtmlBase>(new T()); };
}

const std::vector<SDocument>& documents()
{
    static const std::vector<SDocument> all = {
        {"2G5 SDH/PDH BERT Results", maker<CHtml2g5Result>(), html_dumpsetup_brenn, html_dumpresult_brenn},
        {"Jitter Results", maker<CHtml2g5JitterResult>(), html_dumpsetup_brenn_jitter, html_dumpresult_jitter},
        {"MTJ Results", maker<CHtml2g5MtjResult>(), html_dumpsetup_brenn_mtj, html_dumpresult_mtj},
        {"JTF Results", maker<CHtml2g5JtfResult>(), html_dumpsetup_brenn_jtf, html_dumpresult_jtf},
        {"Wander Results", maker<CHtml2g5WanderResult>(), html_dumpsetup_brenn_wander, html_dumpresult_wander},
        {"Pulse Results", maker<CHtml2g5PulseResult>(), html_dumpsetup_brenn_pulse, html_dumpresult_pulse},
        {"2G5 SDH/PDH BERT Setup", maker<CHtml2g5Setup>(), html_dumpsetup_brenn, nullptr},
    };
    return all;
}

class Documents : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to be read before SequenceMasksCtor runs, because afterwards the pointer no longer
        // tells whether the masks existed already. TearDown destroys them only when they did not,
        // leaving masks made elsewhere in place.
        m_bOwnMasks = pJtfMaskStm1 == nullptr;
        SequenceMasksCtor();
        // An E1 line with a pulse trace: the pulse report has an image to save.
        m_o.choice(ppParamRxPdhHiRate, 0);
        m_o.flag(ppParamRx2mLine, true);
        m_o.flag(ppParamRxContains2m, true);
        // A flat trace of 360 samples, each 0.5; the tests need a trace to draw, not a realistic
        // pulse shape.
        m_o.values(ppResult2MPosPulse, std::vector<float>(360, 0.5f));
    }
    void TearDown() override
    {
        if (m_bOwnMasks)
            SequenceMasksDtor();
    }
    // Runs write on the report's stream and returns the text after withoutLinks. Expected and
    // actual text both pass through here, so they are compared in the same form. The writer's
    // return value goes to result when one is given.
    std::string text(const std::function<int(FILE*)>& write, int* result = nullptr)
    {
        return CImageReport::withoutLinks(m_report.write(write, result));
    }

    CImageReport m_report;
    CSlotObjects m_o;
    bool m_bOwnMasks = false;
};

// Builds the expected text by calling the section functions directly with the same port and anchor
// at level 0, then compares the whole document. Anything extra between head, setup, result and
// tail therefore fails, as does a changed order.
TEST_F(Documents, EachIsHeadSetupResultAndTail)
{
    for (const SDocument& d : documents()) {
        SCOPED_TRACE(d.title);
        const std::string setup = text([&](FILE* f) { return d.setup(0, f, "2g5Sdh", 0); });
        const std::string result = d.result ? text([&](FILE* f) { return d.result(0, f, "2g5Sdh", 0); }) : "";
        // Starts at 1 so that the 0 expected below has to come from the document.
        int answer = 1;
        const std::string document = text([&](FILE* f) { return d.make()->dumpToHTML(0, f, "2g5Sdh"); }, &answer);
        EXPECT_EQ(0, answer);
        EXPECT_EQ(head(d.title) + setup + result + kTail, document);
        EXPECT_STREQ(d.title, d.make()->getTitle());
        reporttest::ExpectParsesAsHtml(document);
    }
}

TEST_F(Documents, TheBertReportHasSetupThenResults)
{
    const std::string document = text([](FILE* f) { return CHtml2g5Result().dumpToHTML(0, f, "2g5Sdh"); });
    const size_t setup = document.find("<h1> <a id=\"2g5Sdh-setup\">Setup</a> </h1>\n");
    const size_t results = document.find("<h1> <a id=\"2g5Sdh-result\">Results</a> </h1>\n");
    ASSERT_NE(std::string::npos, setup);
    ASSERT_NE(std::string::npos, results);
    EXPECT_LT(setup, results);
    // The search starts at the results heading, so a match in the setup part cannot satisfy it.
    EXPECT_NE(std::string::npos, document.find(">PDH : [2M]</a>", results));
}

TEST_F(Documents, TheSetupReportHoldsNoResults)
{
    const std::string document = text([](FILE* f) { return CHtml2g5Setup().dumpToHTML(0, f, "2g5Sdh"); });
    // Position 0 means that the head comes first and the setup heading follows it directly.
    EXPECT_EQ(0u, document.find(head("2G5 SDH/PDH BERT Setup") + "<h1> <a id=\"2g5Sdh-setup\">Setup</a> </h1>\n"));
    // Searching the whole text works because this document's own title ends in "Setup", not
    // "Results".
    EXPECT_EQ(std::string::npos, document.find("Results"));
    // The last occurrence of the tail has to start exactly its own length before the end, so
    // nothing may follow it.
    EXPECT_EQ(document.size() - kTail.size(), document.rfind(kTail));
}

// Writes the pulse document twice: first to the report's stream, where the image can be saved,
// then to a memory stream, where it cannot. Only the answer should change to -1; head, section and
// tail are still expected.
TEST_F(Documents, AnImageNotSavedMakesTheDocumentAnswerMinusOneWithItsTail)
{
    int answer = 0;
    EXPECT_NE(std::string::npos,
              text([](FILE* f) { return CHtml2g5PulseResult().dumpToHTML(0, f, "2g5Sdh"); }, &answer).find("<img/>"));
    EXPECT_EQ(0, answer) << "the image is saved while its folder can be made";
    // A stream of no file: its images go to the temporary files' folder,
    // which this root does not have.
    char* buffer = nullptr;
    size_t size = 0;
    FILE* memory = open_memstream(&buffer, &size);
    answer = CHtml2g5PulseResult().dumpToHTML(0, memory, "2g5Sdh");
    // Closing comes before reading, since open_memstream guarantees buffer and size only after a
    // flush or close. The buffer then belongs to the caller, hence the copy and the free.
    std::fclose(memory);
    const std::string document(buffer, size);
    std::free(buffer);
    EXPECT_EQ(-1, answer);
    EXPECT_EQ(0u, document.find(head("Pulse Results")));
    // Checks that the failed image did not cut the document short: the tail is still the last
    // thing written.
    EXPECT_EQ(document.size() - kTail.size(), document.rfind(kTail)) << document;
    EXPECT_NE(std::string::npos, document.find(">Pulse Mask Result</a>")) << "the section is written all the same";
}

}  // namespace
