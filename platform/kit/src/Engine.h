// The graphics engines ("qvfb", "dummy") behind InitGAL and the input engines
// behind InitIAL, as the start-up code and the message loop see them.
#pragma once

#include <string>

namespace kit {

// The engine to use: "dummy" when the program runs without a screen (withgui
// 0), else the environment variable, else [system] `key`; "" when none names one.
std::string chooseEngine(const char* variable, const char* key);

// [qvfb] display; false when the key is missing or not a number >= 0.
bool qvfbDisplay(int& display);

// ---- Graphics (InitGAL / TerminateGAL in EngineGal.cpp) ----
// Publishes what changed on the screen since the last call: the "qvfb" engine
// writes the bounding rectangle and bumps the update counter in the frame
// buffer's header; nothing for "dummy" or when no engine runs. Called on the
// user-interface thread after each dispatched message.
void galFlush();
bool galRunning();

// ---- Input (InputEngine.cpp) ----
// Starts the engine the settings and configuration choose; false with the
// engine's message written.
bool initIAL();
void terminateIAL();

}  // namespace kit
