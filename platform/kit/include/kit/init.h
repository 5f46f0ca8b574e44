/* Start and end of the kit. */
#ifndef KIT_INIT_H
#define KIT_INIT_H

#include "kit/types.h"

KIT_BEGIN_DECLS

/* 0 on success. The calling thread owns the desktop. */
int InitGUI(int argc, const char* argv[]);
/* Releases what is left of windows without sending them messages. */
void TerminateGUI(int rcByGUI);

KIT_END_DECLS

#endif
