/*
 * Turns each entry of a list file into the code of a report class: a constructor that sets the
 * title, and a dumpHtmlBody that hands the entry's setup and result sections to body.
 */
#include "module-ui/report/HtmlDocuments.h"

#include "module-ui/report/HtmlLayers.h"
#include "module-ui/report/HtmlSetup.h"
#include "module-ui/report/HtmlSingle.h"
#include "module-ui/widgets/CGuiProfile.h"

namespace {

using Section = int (*)(int, FILE*, const char*, unsigned int);

// The setup section, then the result section (if any): both always run so
// the document stays whole; the first non-zero answer.
int body(int port, FILE* stream, const char* anchor, Section setup, Section result)
{
    const int first = setup(port, stream, anchor, 0);
    // A setup answer of 0 and a result answer of -1 give -1; answers of 3 and -1 give 3.
    const int second = result ? result(port, stream, anchor, 0) : 0;
    return first != 0 ? first : second;
}

}  // namespace

#define DOCUMENT(Class, Title, Setup, Result)                           \
    Class::Class() : CHtmlBase(Title) {}                                \
    int Class::dumpHtmlBody(int port, FILE* stream, const char* anchor) \
    {                                                                   \
        return body(port, stream, anchor, Setup, Result);               \
    }
#include "module-ui/report/Documents.def"
#undef DOCUMENT

void installProfileReport()
{
    // The lambda captures nothing, and each call builds a report object that lives just for that
    // one dump.
    CGuiProfile::setSetupReport(
        [](int port, FILE* stream) { return CHtml2g5Setup().dumpToHTML(port, stream, "2g5Sdh"); });
}
