#include "bench/engine_remote/WholeEngine.h"

#include <cstdlib>
#include <filesystem>

#include "engine/app/AppManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/remote/RemoteServicePath.h"

namespace {

usbsim::CUsbServerOptions Frozen()
{
    usbsim::CUsbServerOptions options;
    options.frozen = true;
    return options;
}

}  // namespace

CWholeEngine::CWholeEngine() : m_server(Frozen()), m_savedTestMode(g_nTestMode), m_blocks(AllBlocks())
{
    m_directory = "/tmp/bench-engine-XXXXXX";
    // If the server does not start, mkdtemp is not called and the name keeps its XXXXXX, so the
    // destructor removes no directory.
    if (!m_server.Start() || ::mkdtemp(m_directory.data()) == nullptr) {
        m_error = "stand-in or temporary directory missing";
        return;
    }
    g_nTestMode = 0;
    SetRemoteModuleDirectory(m_directory.c_str());
    AppManagerCtor(1, m_server.Port());
    BuildBlocks(m_blocks, 1);
    ppParameterManager[0]->Reset(0);
    m_bBuilt = true;
}

CWholeEngine::~CWholeEngine()
{
    // Blocks go before the manager that was created ahead of them.
    if (m_bBuilt) {
        TearDownBlocks(m_blocks);
        AppManagerDtor();
    }
    m_server.Stop();
    SetRemoteModuleDirectory(nullptr);
    g_nTestMode = m_savedTestMode;
    std::error_code ignored;
    if (m_directory.find("XXXXXX") == std::string::npos)
        std::filesystem::remove_all(m_directory, ignored);
}

bool CWholeEngine::Ready(benchmark::State& state) const
{
    // Fail can also set the message after a complete build, so Built may be true while this
    // returns false.
    if (!m_error.empty())
        state.SkipWithError(m_error.c_str());
    return m_error.empty();
}
