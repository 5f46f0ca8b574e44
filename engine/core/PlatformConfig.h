// Facts of the platform's configuration that the engine reads while it is
// built and reset. The engine program sets them once at start-up, before the
// engine exists, and nothing changes them afterwards.
#pragma once

struct SPlatformConfig {
    // The module board is SONET-only: every parameter reset leaves the
    // receiver in SONET mode at DS1.
    bool m_hasSonetOnly = false;
    // A GPS receiver or an atomic clock supplies the system 1 pps, so a
    // transmitter may take its clock from it.
    bool m_hasSystem1pps = false;
};

extern SPlatformConfig g_PlatformConfig;
