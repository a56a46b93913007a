#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install into a temporary prefix: every file where a desktop looks for
# it, the desktop entry and the AppStream metadata valid, and the installed
# program finding its own course and its sound module, with a quiet start.
#   instalace.sh SESTAVENI
sestaveni=$(realpath "$1")
source "$(dirname "$0")/spolecne.sh" instalace

cmake --install "$sestaveni" --prefix "$tmp/usr" >/dev/null
id=cz.klavko.klavko
soubory=(
  bin/klavko
  share/klavko/les/lekce0.les share/klavko/layout.key share/klavko/Type.wav share/klavko/Mistake.wav
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  "lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/klavko/libklavko_zvuky.so"
  share/man/man1/klavko.1.gz share/man/cs/man1/klavko.1.gz
)
for n in 16 22 24 32 48 64 128 256; do
  soubory+=("share/icons/hicolor/${n}x$n/apps/$id.png")
done
for s in "${soubory[@]}"; do
  [ -f "$tmp/usr/$s" ] || selhani "chybí $s"
done
[ -x "$tmp/usr/bin/klavko" ] || selhani "bin/klavko není spustitelný"
find "$tmp/usr" \( -name '*.usr' -o -name '*.usr.bak' -o -name hiscore.hra \) | grep -q . &&
  selhani "instalace obsahuje soubory uživatele"

# Each icon is the size its folder says.
for n in 16 22 24 32 48 64 128 256; do
  rozmer=$(od -An -tu1 -j16 -N8 "$tmp/usr/share/icons/hicolor/${n}x$n/apps/$id.png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$rozmer" = "${n}x$n" ] || selhani "ikona ${n}x$n má rozměr $rozmer"
done

desktop-file-validate "$tmp/usr/share/applications/$id.desktop" || selhani "desktop-file-validate"
# Not even a pedantic hint.
appstreamcli validate --pedantic --no-net "$tmp/usr/share/metainfo/$id.metainfo.xml" >"$tmp/as.log" 2>&1 &&
  ! grep -q '^[EWIP]:' "$tmp/as.log" || { cat "$tmp/as.log" >&2; selhani "appstreamcli validate --pedantic"; }
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$tmp/usr/share/metainfo/$id.metainfo.xml" ||
  selhani "metadata bez licence"
grep -q "^Icon=$id$" "$tmp/usr/share/applications/$id.desktop" || selhani "desktop entry bez ikony"
# The window's class (okno.sh reads it from the running program).
grep -q "^StartupWMClass=klavko$" "$tmp/usr/share/applications/$id.desktop" ||
  selhani "desktop entry bez StartupWMClass=klavko"

# The installed program answers in Czech without a display.
verze=$(env -u DISPLAY "$tmp/usr/bin/klavko" --version) || selhani "klavko --version"
[[ "$verze" == "Klavko "[0-9]* ]] || selhani "klavko --version vypsal: $verze"
env -u DISPLAY "$tmp/usr/bin/klavko" --help | grep -q -- '--kurz' || selhani "klavko --help"
kod=0
env -u DISPLAY "$tmp/usr/bin/klavko" --kurz "$tmp/neni" 2>"$tmp/chyba" || kod=$?
[ "$kod" -eq 2 ] && grep -q 'neexistuje' "$tmp/chyba" || selhani "--kurz s chybějící složkou: kód $kod"
# Started from the prefix, the program takes the course installed beside it: a
# mark put into the installed lesson 0 arrives in the learner's new folder.
# Its start is quiet (the runtime folder is there, as in any desktop session).
printf 'znacka-instalace' >>"$tmp/usr/share/klavko/les/lekce0.les"
mkdir -m 700 "$tmp/beh"
XDG_RUNTIME_DIR="$tmp/beh" XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=offscreen \
  "$tmp/usr/bin/klavko" >/dev/null 2>"$tmp/klavko.err" &
klavko=$!
for _ in $(seq 100); do
  [ -f "$tmp/data/klavko/.klavko.dodano" ] && break
  sleep 0.1
done
sleep 0.5
ukonci_program # it waits in the first-start notice
grep -q 'znacka-instalace' "$tmp/data/klavko/les/lekce0.les" 2>/dev/null ||
  selhani "nainstalovaný program nepřipravil kurz z share/klavko"
[ ! -s "$tmp/klavko.err" ] || selhani "program psal na chybový výstup: $(cat "$tmp/klavko.err")"
# The key sounds' module, which the program loads by a path from its own bin/
# once a profile with sounds on is active (okno.sh sees it loaded), is where
# that path leads.
# (The path is a Qt string, in UTF-16.)
modul=$(strings -e l "$tmp/usr/bin/klavko" | grep -o '\.\./lib/.*/libklavko_zvuky\.so$' | head -n1 || true)
[ -n "$modul" ] && [ -f "$tmp/usr/bin/$modul" ] ||
  selhani "program hledá modul zvuků jinde, než je nainstalovaný: ${modul:-nic}"
echo "instalace: v pořádku"
