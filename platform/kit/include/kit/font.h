/* Logical fonts, device fonts and font loading. Fonts are TrueType faces
 * rendered with FreeType; a font name is "type-family-style-width-height-
 * charset" and its height is the pixel height of a text line. */
#ifndef KIT_FONT_H
#define KIT_FONT_H

#include "kit/types.h"

#define LEN_LOGFONT_TYPE 7
#define LEN_LOGFONT_FAMILY 31
#define LEN_LOGFONT_CHARSET 15
#define LEN_DEVFONT_NAME 127

/* LOGFONT style bits. Slant, flip, underline and struck-out letters of a
 * name are accepted but not rendered. */
#define FS_WEIGHT_REGULAR 0x00000000u
#define FS_WEIGHT_BOLD 0x00000001u

struct _LOGFONT {
    char type[LEN_LOGFONT_TYPE + 1];
    char family[LEN_LOGFONT_FAMILY + 1];
    char charset[LEN_LOGFONT_CHARSET + 1];
    uint32_t style;
    int size; /* pixel height = the line height */
    int rotation;
    int ascent;
    int descent;
    void* kit_font; /* the kit's rendering state; not for callers */
};

typedef struct _FONTMETRICS {
    int height;
    int ascent;
    int descent;
    int max_width;
    int ave_width;
} FONTMETRICS;

/* Character set operations: "UTF-8" (bytes_maxlen_char 4) and "ISO8859-1" (1). */
typedef struct _CHARSETOPS {
    const char* name;
    int bytes_maxlen_char;
} CHARSETOPS;

/* Font operations of a device font; the kit has one kind, qpf_font_ops. */
typedef struct _FONTOPS {
    const char* name;
} FONTOPS;

/* A loaded font file (our font stub naming a TrueType face). The caller fills
 * font_name before LoadQPFont; the loader fills the rest. */
typedef struct _QPF_INFO {
    char font_name[LEN_DEVFONT_NAME + 1];
    int height;
    int width;
    char charset[LEN_LOGFONT_CHARSET + 1];
    int bold;
    void* face; /* the kit's reference to the face */
} QPF_INFO;

/* A device font as the caller hands it to AddSBDevFont/AddMBDevFont. The
 * registry copies what it needs; the record may be freed after DelDevFont. */
typedef struct _DEVFONT {
    char name[LEN_DEVFONT_NAME + 1];
    uint32_t style;
    const FONTOPS* font_ops;
    const CHARSETOPS* charset_ops;
    void* data; /* QPF_INFO* for qpf_font_ops */
} DEVFONT;

#define SYSLOGFONT_DEFAULT 0

KIT_BEGIN_DECLS

extern const FONTOPS qpf_font_ops;

/* Fields 4 (width) and 5 (height) of "type-family-style-width-height-charset";
 * -1 when missing or not a number. */
int fontGetWidthFromName(const char* name);
int fontGetHeightFromName(const char* name);

/* Null when the name cannot be parsed, its charset is not supported or no
 * face can be opened. Any thread. */
PLOGFONT CreateLogFontByName(const char* font_name);
/* Ignores null, the system font and pointers the kit did not hand out. */
void DestroyLogFont(PLOGFONT log_font);
/* The system font (never null once fonts started); null for other ids. */
PLOGFONT GetSystemFont(int font_id);
void GetFontMetrics(PLOGFONT log_font, FONTMETRICS* font_metrics);

/* Font of a device context. SelectFont returns the previous font (null for a
 * bad context or a null font, nothing changed). */
PLOGFONT SelectFont(HDC hdc, PLOGFONT log_font);
int GetFontHeight(HDC hdc);

/* Font loading. */
const CHARSETOPS* GetCharsetOps(const char* charset_name);
BOOL LoadQPFont(const char* file, QPF_INFO* qpf_info);
void UnloadQPFont(QPF_INFO* qpf_info);
BOOL AddSBDevFont(DEVFONT* dev_font);
BOOL AddMBDevFont(DEVFONT* dev_font);
void DelDevFont(DEVFONT* dev_font);

KIT_END_DECLS

#endif
