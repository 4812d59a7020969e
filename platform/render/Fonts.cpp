/*
 * Finds the font files, maps them into memory and keeps their SDL_ttf faces open. Each file is
 * looked for at its Debian path, then through fc-match, and a failure on the way surfaces as a
 * FontError. The faces read straight from the mappings, so a mapping has to outlive each face
 * opened on it, spare emoji faces included. Text faces are shared and resized in place by text(),
 * while emoji faces stay at the one bitmap size.
 */
#include "platform/render/Fonts.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>

extern char** environ;

namespace sv {
namespace {

struct FontWanted {
    const char* description;
    const char* debianPath;
    const char* pattern;     // for fc-match
    const char* filePrefix;  // fc-match falls back to any font; accept only this one
    const char* package;
};

constexpr FontWanted kRegular{"Noto Sans CJK Regular", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
                              "Noto Sans CJK JP:style=Regular", "NotoSansCJK-Regular", "fonts-noto-cjk"};
constexpr FontWanted kBold{"Noto Sans CJK Bold", "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
                           "Noto Sans CJK JP:style=Bold", "NotoSansCJK-Bold", "fonts-noto-cjk"};
constexpr FontWanted kEmoji{"Noto Color Emoji", "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", "Noto Color Emoji",
                            "NotoColorEmoji", "fonts-noto-color-emoji"};

// Runs fc-match without a shell and returns the file it names, or "" on any failure.
std::string askFontconfig(const char* pattern) {
    std::array<int, 2> pipeEnds{};
    if (pipe(pipeEnds.data()) != 0) return "";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    // The child only writes, so it drops its copy of the read end.
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string args[] = {"fc-match", "-f", "%{file}", pattern};
    char* argv[] = {args[0].data(), args[1].data(), args[2].data(), args[3].data(), nullptr};
    pid_t pid = 0;
    const bool spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed before the loop below: while any write end is open,
    // read() waits for more instead of reporting the end of the output.
    close(pipeEnds[1]);
    std::string out;
    std::array<char, 512> buffer{};
    for (ssize_t n = 0; spawned && (n = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;) out.append(buffer.data(), n);
    close(pipeEnds[0]);
    if (!spawned) return "";
    // Waiting comes after the output is drained, since a child blocked on a full pipe would never
    // exit. It also reaps the child, so no zombie is left.
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? out : "";
}

std::string locateFont(const FontWanted& wanted) {
    if (std::filesystem::exists(wanted.debianPath)) return wanted.debianPath;
    const std::string found = askFontconfig(wanted.pattern);
    // Compares the file name only, so the font may lie in any directory: a path ending in
    // NotoSansCJK-Regular.ttc passes for kRegular, a substitute such as DejaVuSans.ttf does not.
    if (!found.empty() && std::filesystem::path(found).filename().string().starts_with(wanted.filePrefix) &&
        std::filesystem::exists(found))
        return found;
    throw FontError(std::string("font ") + wanted.description + " not found (looked at " + wanted.debianPath +
                    " and asked fontconfig); install the Debian package " + wanted.package);
}

MappedFile mapFont(const std::string& path) {
    try {
        return MappedFile(path);
    } catch (const std::runtime_error& e) {
        // Rethrown as FontError so that callers have one type to catch for a font that is missing
        // or cannot be opened.
        throw FontError(std::string("cannot open font ") + e.what());
    }
}

FontPtr openFont(const MappedFile& file, const std::string& path, int pixelSize) {
    const auto bytes = file.bytes();
    // SDL_RWFromConstMem does not copy the bytes. The 1 hands the stream object to SDL_ttf to
    // close, but the memory stays with the MappedFile.
    FontPtr font(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, pixelSize));
    if (!font) throw FontError("cannot open font " + path + ": " + TTF_GetError());
    return font;
}

// Only a starting size for the text faces: text() changes it on demand, and a first request for 40
// needs no resize.
constexpr int kInitialTextSize = 40;

}  // namespace

#ifdef SV_PAGE_FONTS
// The web page carries its own fonts, cut down to what the content shows.
FontFiles FontFiles::locate() { return {SV_PAGE_FONTS "/regular.otf", SV_PAGE_FONTS "/bold.otf", SV_PAGE_FONTS "/emoji.ttf"}; }
#else
// The fonts are located in this order, and the first one missing throws, so the message names just
// that one.
FontFiles FontFiles::locate() { return {locateFont(kRegular), locateFont(kBold), locateFont(kEmoji)}; }
#endif

Fonts::Library::Library() {
    if (TTF_Init() != 0) throw FontError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

Fonts::Library::~Library() { TTF_Quit(); }

// Opening a face copies its tables out of the file, and what was read for that need not stay.
Fonts::Face::Face(const std::string& path, int pixelSize)
    : file(mapFont(path)), font(openFont(file, path, pixelSize)), size(pixelSize) {
    file.releaseRead();
}

Fonts::Fonts(const FontFiles& files, int spareEmojiFaces)
    : regular_(files.regular, kInitialTextSize), bold_(files.bold, kInitialTextSize), emoji_(files.emoji, kEmojiBitmapSize) {
    // The spares share emoji_'s mapping but are separate TTF_Font objects, so each has its own
    // glyph cache.
    for (int i = 0; i < spareEmojiFaces; ++i) spareEmoji_.push_back(openFont(emoji_.file, files.emoji, kEmojiBitmapSize));
    // Opening the spares read the file again after Face had already released it.
    emoji_.file.releaseRead();
}

// Members go in reverse order: the spares close before emoji_'s mapping goes, and TTF_Quit runs
// after the last face has closed.
Fonts::~Fonts() = default;

void Fonts::warmUp() {
    int w = 0, h = 0;
    // The sample mixes Latin, hiragana, katakana and kanji. The measured sizes are thrown away;
    // only the loading they cause matters.
    for (TTF_Font* face : {regular_.font.get(), bold_.font.get()}) TTF_SizeUTF8(face, "Aa \u3042\u30a2\u6f22", &w, &h);
    TTF_SizeUTF8(emoji_.font.get(), "\U0001f34b", &w, &h);
    for (const FontPtr& face : spareEmoji_) TTF_SizeUTF8(face.get(), "\U0001f34b", &w, &h);
    for (const Face* face : {&regular_, &bold_, &emoji_}) face->file.releaseRead();
}

TTF_Font* Fonts::text(bool bold, int pixelSize) {
    Face& face = bold ? bold_ : regular_;
    // Resizing drops the face's glyph cache, so only resize when the size changes.
    if (pixelSize != face.size) {
        TTF_SetFontSize(face.font.get(), pixelSize);
        face.size = pixelSize;
    }
    // The pointer is the shared face, not a copy: after text(false, 20), a call of text(false, 30)
    // changes the size behind the first pointer too.
    return face.font.get();
}

}  // namespace sv
