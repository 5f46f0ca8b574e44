#include "module-ui/setup/SignalCopier.h"

#include <atomic>

namespace {
// Read by the copy worker, set by the program's frame.
std::atomic<ISignalCopier*> g_copiers[2];
}  // namespace

namespace signalsetup {

ISignalCopier* copier(int port)
{
    return g_copiers[port == 1 ? 1 : 0].load();
}

void setCopier(int port, ISignalCopier* copier)
{
    g_copiers[port == 1 ? 1 : 0].store(copier);
}

}  // namespace signalsetup
