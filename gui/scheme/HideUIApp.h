// The hidden-interface flag: non-zero while this program's screen is hidden
// behind another GUI program; the platform shell's signal handling toggles it.
#pragma once

extern int g_bHideUIApp;
