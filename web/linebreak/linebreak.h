#pragma once
/* The web build's line-break opportunities, in the form of libunibreak's interface, whose
 * Debian source is not in the archive the build takes sources from. Simpler rules than
 * Unicode's: a break is allowed after a space and on either side of a CJK character (the
 * game's wrapper keeps closing punctuation and small kana from starting a line), and is a
 * must after a line feed and at the end. */
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef unsigned char utf8_t;

enum { LINEBREAK_MUSTBREAK = 0, LINEBREAK_ALLOWBREAK = 1, LINEBREAK_NOBREAK = 2, LINEBREAK_INSIDEACHAR = 3 };

void init_linebreak(void);
/* brks[i] says whether a line may end after byte i of s. */
void set_linebreaks_utf8(const utf8_t* s, size_t len, const char* lang, char* brks);

#ifdef __cplusplus
}
#endif
