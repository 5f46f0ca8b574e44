#include "engine/core/Executable.h"

#include <cstdio>

std::atomic<bool> g_bDebug{false};

void CExecutable::ExecuteDependencies()
{
    if (!m_bScheduled)
        return;
    m_bScheduled = false;
    for (CExecutable* dependency : m_dependencies) {
        if (g_bDebug)
            std::printf("Dependency %s\n", dependency->getName());
        dependency->ExecuteDependencies();
    }
    if (g_bDebug)
        std::printf("Execute %s\n", getName());
    Execute();
}
