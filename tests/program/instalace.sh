#!/usr/bin/env bash
# cmake --install into a temporary prefix: every file where a desktop looks for
# it, the desktop entry and the AppStream metadata valid, and the installed
# program finding its own course.
#   instalace.sh SESTAVENI
sestaveni=$(realpath "$1")
source "$(dirname "$0")/spolecne.sh" instalace

cmake --install "$sestaveni" --prefix "$tmp/usr" >/dev/null
id=cz.klavko.Klavko
soubory=(
  bin/klavko
  share/klavko/les/lekce0.les share/klavko/layout.key share/klavko/Type.wav share/klavko/Mistake.wav
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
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
appstreamcli validate --no-net "$tmp/usr/share/metainfo/$id.metainfo.xml" || selhani "appstreamcli validate"
grep -q "^Icon=$id$" "$tmp/usr/share/applications/$id.desktop" || selhani "desktop entry bez ikony"

# The installed program answers in Czech without a display.
verze=$(env -u DISPLAY "$tmp/usr/bin/klavko" --version) || selhani "klavko --version"
[[ "$verze" == "Klavko "[0-9]* ]] || selhani "klavko --version vypsal: $verze"
env -u DISPLAY "$tmp/usr/bin/klavko" --help | grep -q -- '--kurz' || selhani "klavko --help"
kod=0
env -u DISPLAY "$tmp/usr/bin/klavko" --kurz "$tmp/neni" 2>"$tmp/chyba" || kod=$?
[ "$kod" -eq 2 ] && grep -q 'neexistuje' "$tmp/chyba" || selhani "--kurz s chybějící složkou: kód $kod"
# Started from the prefix, the program takes the course installed beside it: a
# mark put into the installed lesson 0 arrives in the learner's new folder.
printf 'znacka-instalace' >>"$tmp/usr/share/klavko/les/lekce0.les"
XDG_DATA_HOME="$tmp/data" QT_QPA_PLATFORM=offscreen "$tmp/usr/bin/klavko" >/dev/null 2>&1 &
klavko=$!
uklid_navic() { kill "$klavko" 2>/dev/null || true; }
for _ in $(seq 100); do
  [ -f "$tmp/data/klavko/.klavko.dodano" ] && break
  sleep 0.1
done
kill "$klavko" 2>/dev/null || true # it waits in the first-start notice
wait "$klavko" 2>/dev/null || true
uklid_navic() { :; }
grep -q 'znacka-instalace' "$tmp/data/klavko/les/lekce0.les" 2>/dev/null ||
  selhani "nainstalovaný program nepřipravil kurz z share/klavko"
echo "instalace: v pořádku"
