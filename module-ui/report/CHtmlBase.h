// CHtmlBase: one HTML report document of a port, written into a stream the
// caller opened and will close: the head, the body of the report's kind and
// the tail.
#pragma once

#include <cstdio>

class CHtmlBase {
public:
    // The title is kept by pointer, not copied.
    explicit CHtmlBase(const char* title) : m_pTitle(title) {}
    virtual ~CHtmlBase() = default;
    CHtmlBase(const CHtmlBase&) = delete;
    CHtmlBase& operator=(const CHtmlBase&) = delete;

    // The body's sections; the first non-zero answer of one (a failed
    // image), else 0.
    virtual int dumpHtmlBody(int port, FILE* stream, const char* anchor) = 0;

    // Head, body and tail: the body's answer when not 0, else the tail's.
    int dumpToHTML(int port, FILE* stream, const char* anchor);
    void dumpHtmlHead(FILE* stream, const char* anchor);
    int dumpHtmlTail(FILE* stream, const char* anchor);

    const char* getTitle() const { return m_pTitle; }

private:
    const char* m_pTitle;
};
