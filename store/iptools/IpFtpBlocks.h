// The FTP tests' blocks (IpBlocks.def) with the upload's report: the one
// layout of both reports under the upload's name, whose transfer-command
// step (offset 40) an upload calls step_ctrlput.
#pragma once

#include "store/iptools/IpBlocks.h"

struct stIPC_FTPPUT_result : stIPC_FTPGET_result {
    int32_t step_ctrlput() const { return step_ctrlget(); }
    void set_step_ctrlput(int32_t v) { set_step_ctrlget(v); }
};
static_assert(sizeof(stIPC_FTPPUT_result) == stIPC_FTPGET_result::kSize, "the upload's report is the same wire image");
