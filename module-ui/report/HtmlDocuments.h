// The module's report documents (Documents.def): the BERT result, the five
// single-measurement results and the setup alone. A caller builds one on
// its stack and calls dumpToHTML once; the object holds only its title.
#pragma once

#include "module-ui/report/CHtmlBase.h"

#include <cstdio>

#define DOCUMENT(Class, Title, Setup, Result)                                  \
    class Class : public CHtmlBase {                                           \
    public:                                                                    \
        Class();                                                               \
        int dumpHtmlBody(int port, FILE* stream, const char* anchor) override; \
    };
#include "module-ui/report/Documents.def"
#undef DOCUMENT

// Lets the widget library's profile list write the setup report beside
// every saved profile; called once at start.
void installProfileReport();
