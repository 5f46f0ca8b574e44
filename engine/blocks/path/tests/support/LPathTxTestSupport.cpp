#include "engine/blocks/path/tests/support/LPathTxTestSupport.h"

namespace lpathtxtest {

CLPathTxEngine::CLPathTxEngine(int instances) : CHPathTxEngine(instances, {BLOCK_OF(LPathRx), BLOCK_OF(LPathTx)}) {}

}  // namespace lpathtxtest
