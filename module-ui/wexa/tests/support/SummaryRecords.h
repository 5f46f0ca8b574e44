#pragma once
// The summary sheets' record lists as the tests set them: every watched
// current state out of the verdict and every count zero.

#include "module-ui/wexa/WexaSummaryBuilder.h"

namespace wexatest {

void AllOut(const wexa::SSummaryLists& lists);
// Port 0's measurement as once started (its start time holds a value), so
// that its verdicts are judged; no trigger pass runs here.
void Started();

}  // namespace wexatest
