/*
 * Marks each byte of a UTF-8 string with whether a line may end after it. The walk goes one code
 * point at a time, looks at the following one too, and puts the verdict on the character's last
 * byte. The language argument is ignored.
 */
#include "linebreak.h"

#include <cstring>

namespace {

// The code point starting at s[i] and its length in bytes (a stray byte stands alone).
char32_t decode(const utf8_t* s, size_t len, size_t i, size_t& length) {
    const utf8_t lead = s[i];
    length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A sequence cut short by the end is read as one byte, so nothing past len is touched.
    if (i + length > len) length = 1;
    // The mask keeps the lead's payload bits: E3 81 82 has length 3, mask 0x0F, and gives 0x3042.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) c = (c << 6) | (s[i + k] & 0x3F);
    return c;
}

bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Opening brackets keep to what follows them.
bool opens(char32_t c) {
    return c == U'(' || c == U'[' || c == U'{' || c == 0x300C || c == 0x300E || c == 0x3010 || c == 0xFF08 || c == 0x201C;
}

}  // namespace

extern "C" void init_linebreak(void) {}

extern "C" void set_linebreaks_utf8(const utf8_t* s, size_t len, const char*, char* brks) {
    std::memset(brks, LINEBREAK_INSIDEACHAR, len);
    size_t i = 0;
    while (i < len) {
        size_t length = 1;
        const char32_t c = decode(s, len, i, length);
        const size_t last = i + length - 1;
        const size_t next = i + length;
        if (next >= len) {
            brks[last] = LINEBREAK_MUSTBREAK;
        } else {
            size_t nextLength = 1;
            const char32_t n = decode(s, len, next, nextLength);
            // The order matters: in a run of spaces only the last allows a break, so "a", two
            // spaces, "b" gives no break, no break, allowed.
            if (c == U'\n') brks[last] = LINEBREAK_MUSTBREAK;
            else if (isSpace(c) && !isSpace(n)) brks[last] = LINEBREAK_ALLOWBREAK;
            else if (!isSpace(n) && !opens(c) && (isCjk(c) || isCjk(n))) brks[last] = LINEBREAK_ALLOWBREAK;
            else brks[last] = LINEBREAK_NOBREAK;
        }
        i = next;
    }
}
