/*
 * Expands one row table three times: to define the per-instance pointer arrays, to build the
 * objects they hold and to delete them. RemoteServiceCtor fills the arrays through BuildInstance
 * and Build, which leave an entry null when a bound object is missing. RemoteServiceDtor empties
 * them again and has to run before another build, which overwrites the pointers without deleting.
 */
#include "engine/remote/RemoteServiceTable.h"

#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteQuery.h"
#include "engine/remote/RemoteServiceCollector.h"
#include "engine/remote/RemoteServiceDebug.h"
#include "engine/remote/RemoteServiceLogs.h"
#include "engine/remote/RemoteServicePersistence.h"
#include "engine/remote/RemoteServiceStatus.h"
#include "engine/remote/grammar/EngineWideNumbers.h"

#define REMOTE_SERVICE_C(array, ...) CRemoteCommand* array[2];
#define REMOTE_SERVICE_Q(array, ...) CRemoteQuery* array[2];
#include "engine/remote/RemoteServiceTable.def"
#undef REMOTE_SERVICE_C
#undef REMOTE_SERVICE_Q
CRemoteQuery* pRemoteQErrorLog;
CRemoteQuery* pRemoteQErrorLogCount;

namespace {

constexpr bool kServiceSubJ = true;  // also built for instance 1 in the jitter test mode
constexpr bool kServiceSubN = false;

// One row: the object, unless one of its bound objects is missing.
template <class T, class Base, class... Bound>
void Build(Base** array, CRemoteProcessor* p, int i, int number, Bound*... bound)
{
    // A single null among the bound pointers skips the row, and the entry keeps the null it got
    // from static initialisation.
    if ((... && bound))
        array[i] = new T(p, i, number, bound...);
}

// The rows of instance i; with areasOnly only the register debug objects.
void BuildInstance(CRemoteProcessor* p, int i, const SRemoteServiceBindings& b, bool areasOnly)
{
// The row's sub letter is pasted into a constant's name: with areasOnly set, a J row is built and
// an N row is not.
#define REMOTE_SERVICE_C(array, Class, sub, ...) \
    if (!areasOnly || kServiceSub##sub)          \
        Build<Class>(array, p, i, __VA_ARGS__);
// Base is deduced from the array, so one expansion serves commands and queries.
#define REMOTE_SERVICE_Q REMOTE_SERVICE_C
#include "engine/remote/RemoteServiceTable.def"
#undef REMOTE_SERVICE_C
#undef REMOTE_SERVICE_Q
}

template <class T>
void Delete(T*& object)
{
    delete object;
    object = nullptr;
}

}  // namespace

void RemoteServiceCtor(CRemoteProcessor* processor, CErrorLogger* errorLogger, int instances,
                       const SRemoteServiceBindings* bindings, const SRemoteServiceBindings* jitterAreas)
{
    if (errorLogger) {
        pRemoteQErrorLog = new CRemoteErrorLog(processor, 0, kRemoteQErrorLog, errorLogger);
        pRemoteQErrorLogCount = new CRemoteErrorLogCount(processor, 0, kRemoteQErrorLogCount, errorLogger);
    }
    // The arrays have two entries: instances = 3 still builds only 0 and 1.
    for (int i = 0; i < instances && i < 2; ++i)
        BuildInstance(processor, i, bindings[i], false);
    // Only an engine of one instance has instance 1's debug objects built this way.
    if (jitterAreas && instances < 2)
        BuildInstance(processor, 1, *jitterAreas, true);
}

void RemoteServiceDtor()
{
    // Both entries are visited whatever the instance count was, since jitterAreas can fill entry 1
    // on a one-instance engine.
    for (int i = 0; i < 2; ++i) {
#define REMOTE_SERVICE_C(array, ...) Delete(array[i]);
#define REMOTE_SERVICE_Q REMOTE_SERVICE_C
#include "engine/remote/RemoteServiceTable.def"
#undef REMOTE_SERVICE_C
#undef REMOTE_SERVICE_Q
    }
    Delete(pRemoteQErrorLogCount);
    Delete(pRemoteQErrorLog);
}
