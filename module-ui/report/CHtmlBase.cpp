/*
 * Writes the fixed frame of an HTML report around the body that a derived class supplies, in the
 * order head, body, tail.
 */
#include "module-ui/report/CHtmlBase.h"

#include "client/KestaClient.h"
#include "store/KestaHtml.h"
#include "store/KestaStoreManager.h"

int CHtmlBase::dumpToHTML(int port, FILE* stream, const char* anchor)
{
    dumpHtmlHead(stream, anchor);
    const int body = dumpHtmlBody(port, stream, anchor);
    // Written even when the body has failed, so the closing tags are put out in either case.
    const int tail = dumpHtmlTail(stream, anchor);
    return body != 0 ? body : tail;
}

void CHtmlBase::dumpHtmlHead(FILE* stream, const char* /*anchor*/)
{
    // Without a store manager the document is still written, with an empty language.
    const char* lang = g_pKestaStoreManager ? g_pKestaStoreManager->getLangAbbr() : "";
    std::fprintf(stream, "<html lang='%s'>\n", kestahtml_escape(lang).c_str());
    std::fputs("\t<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n", stream);
    std::fprintf(stream, "<head><title>%s</title></head>\n", kestahtml_escape(m_pTitle).c_str());
    std::fputs("<body>\n", stream);
}

int CHtmlBase::dumpHtmlTail(FILE* stream, const char* /*anchor*/)
{
    std::fputs("</body>\n", stream);
    std::fputs("</html>\n", stream);
    return 0;
}
