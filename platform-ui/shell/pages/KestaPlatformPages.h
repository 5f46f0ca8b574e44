// The platform's page rows (KestaPlatformPages.def) as the frame's factory
// reads them: a range of page ids with the maker that builds its page.
#pragma once

#include <cstddef>

class CKestaMainFrame;
class CMainPage;

namespace kestapages {

// What a maker gets: the frame, the page id, the request's parameter with
// its size (none: null and 0) and the parameter's first word (0 when it
// holds none).
struct SCall {
    CKestaMainFrame& frame;
    int pageId;
    const void* param;
    int size;
    int word;
};

using Maker = CMainPage* (*)(const SCall& call);

struct SRow {
    int first;
    int last;
    Maker make;
    const char* log;  // null: the maker writes its own line
};

// The rows in the order they are matched; `count` gets their number.
const SRow* rows(size_t* count);

}  // namespace kestapages
