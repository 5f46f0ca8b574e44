// The tests' feature hooks of the boot and shutdown pages: what each page's
// cell hooks add (none by default), and the rows and calls they saw.
#pragma once

#include <functional>
#include <string>
#include <vector>

class CKestaExitPage;
class CKestaInitPage;

namespace shelltest {

struct SStorePageHooks {
    std::function<void(CKestaInitPage*)> initCells;
    std::function<void(CKestaExitPage*)> exitCells;
    std::vector<std::string> seen;  // "init rows wifi 252", "exit cells ext1", "init loaded ext1"
};
SStorePageHooks& storePageHooks();

}  // namespace shelltest
