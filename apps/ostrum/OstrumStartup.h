// The start-up of ostrum inside the window kit: the module's frame factory,
// the application body and the kit's start and end around it.
#pragma once

#include "module-ui/engine/ModuleSettings.h"

class CBrennMainFrame;

// Read by main before the frame buffer starts; used by the frame factory.
extern SModuleSettings g_stModuleSettings;

// SIGINT and SIGTERM until the kit starts: sets the exit flag and logs.
void _this_exitsig_handler(int signo);

// Parses the module options, starts the USB server and waits until it
// listens, creates the engine object and returns the new frame.
CBrennMainFrame* AfxAllocUIFrame(int argc, char** argv);
// The application body: frame, init, init mark, main window, main loop. 0.
int MiniGUIAppMain(int argc, char** argv);
// InitGUI (1 when it fails), MiniGUIAppMain, TerminateGUI; the result.
int minigui_entry(int argc, char** argv);
