#!/usr/bin/env bash
# The Debian package: built by CPack, with its dependencies taken from the
# libraries the program links, and every file where it belongs.
#   balik.sh SESTAVENI
sestaveni=$(realpath "$1")
source "$(dirname "$0")/spolecne.sh" balik

(cd "$tmp" && cpack -G DEB --config "$sestaveni/CPackConfig.cmake" -B "$tmp/vystup" >"$tmp/cpack.log" 2>&1) ||
  { cat "$tmp/cpack.log" >&2; selhani "cpack"; }
balik=$(ls "$tmp"/vystup/*.deb)
obsah=$(dpkg-deb -c "$balik" | awk '{print $6}')
id=cz.klavko.Klavko
for s in ./usr/bin/klavko ./usr/share/klavko/les/lekce0.les ./usr/share/klavko/layout.key \
  ./usr/share/klavko/Type.wav ./usr/share/applications/$id.desktop \
  ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
  ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/icons/hicolor/256x256/apps/$id.png; do
  grep -qx -- "$s" <<<"$obsah" || selhani "v balíku chybí $s"
done
grep -v -e '^\./usr/' -e '^\./$' <<<"$obsah" | grep -q . && selhani "balík má soubory mimo /usr"
zavislosti=$(dpkg-deb -f "$balik" Depends)
for z in libqt6widgets6 libqt6multimedia6 libc6 fonts-liberation2; do
  grep -q "$z" <<<"$zavislosti" || selhani "Depends bez $z: $zavislosti"
done
echo "balík $(basename "$balik"): v pořádku"
