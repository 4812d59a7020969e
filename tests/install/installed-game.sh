#!/bin/sh
# The game as a player installs it: into a fresh prefix, which is then moved elsewhere so
# that nothing can lean on the build or source tree's paths, and started there; its
# launcher passes desktop-file-validate; the Debian package holds the same files.
# Usage: installed-game.sh BUILD
set -eu
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "installed-game: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$work/prefix" > "$work/install.log"
mv "$work/prefix" "$work/moved"
game="$work/moved/bin/sunnyvilla"

printf 'expect scene TitleScene\npress PushStartButton\nwait 6.5\nexpect scene SUNNYVILLA\n' > "$work/script.txt"
"$game" --headless --save-dir "$work/save" --script "$work/script.txt" > "$work/answers.txt" 2> "$work/log.txt" ||
    fail "the installed game did not play: $(grep -v '^ok' "$work/answers.txt") $(tail -3 "$work/log.txt")"
[ -f "$work/moved/share/sunnyvilla/content/TitleScene/scene.json" ] && [ ! -L "$work/moved/share/sunnyvilla/content" ] ||
    fail "the content is not installed as files of its own"

desktop-file-validate "$work/moved/share/applications/sunnyvilla.desktop" || fail "the launcher does not validate"
[ -f "$work/moved/share/icons/hicolor/scalable/apps/sunnyvilla.svg" ] || fail "no icon"

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log") || fail "cpack: $(tail -5 "$work/cpack.log")"
deb=$(ls "$work"/package/*.deb)
dpkg-deb -c "$deb" > "$work/contents.txt"
for file in ./usr/bin/sunnyvilla ./usr/share/sunnyvilla/content/SUNNYVILLA/scene.json ./usr/share/applications/sunnyvilla.desktop \
            ./usr/share/icons/hicolor/scalable/apps/sunnyvilla.svg; do
    grep -q " $file\$" "$work/contents.txt" || fail "the package lacks $file"
done
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libsdl2-2.0 libsdl2-ttf libsdl2-mixer libsdl2-image libunibreak libespeak-ng fonts-noto-cjk; do
    case "$depends" in *"$dep"*) ;; *) fail "the package does not depend on $dep: $depends" ;; esac
done
echo "installed-game: ok"
