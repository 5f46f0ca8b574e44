/* Start and end of the kit. */
#ifndef KIT_INIT_H
#define KIT_INIT_H

#include "kit/types.h"

KIT_BEGIN_DECLS

/* 0 on success. The calling thread owns the desktop. */
int InitGUI(int argc, const char* argv[]);
/* Releases what is left of windows without sending them messages. */
void TerminateGUI(int rcByGUI);

/* ---- Start-up pieces, screen and configuration ---- */

/* The screen: (0, 0, width, height) of the graphics engine's mode. */
extern RECT g_rcScr;

/* Partial start for programs that draw off screen (no InitGUI): InitMisc (the
 * configuration), InitGAL, InitGDI, InitClipRgnInfo; at the end TerminateGDI,
 * TerminateGAL, TerminateMisc. */
BOOL InitMisc(void);
void TerminateMisc(void);
/* Releases the configuration data: later reads answer ETC_NOTLOADED. */
void TerminateMgEtc(void);
/* Graphics engine ("qvfb" or "dummy"): 0 on success. */
int InitGAL(void);
/* Detaches the screen. */
void TerminateGAL(void);
BOOL InitClipRgnInfo(void);

/* The extension library's start and end: the extension classes are already
 * registered at start, so nothing is left to do. */
BOOL InitMiniGUIExt(void);
void MiniGUIExtCleanUp(void);

/* Configuration reads. */
#define ETC_OK 0
#define ETC_NOTLOADED (-1)
#define ETC_SECTIONNOTFOUND (-2)
#define ETC_KEYNOTFOUND (-3)
#define ETC_INTCONV (-4) /* the value is not a decimal or 0x hexadecimal int */
/* The value is cut to iLen - 1 bytes. */
int GetMgEtcValue(const char* pSection, const char* pKey, char* pValue, int iLen);
int GetMgEtcIntValue(const char* pSection, const char* pKey, int* pValue);

KIT_END_DECLS

#endif
