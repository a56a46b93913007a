#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by tools/balik from the test build (lintian passes
# it there): every file where it belongs, the dependencies taken from what the
# program links, no maintainer scripts, the manual pages readable, and an
# install on a bare system that brings no browser and no terminal.
#   balik.sh SESTAVENI
sestaveni=$(realpath "$1")
source "$(dirname "$0")/spolecne.sh" balik
koren=$(cd "$(dirname "$0")/../.." && pwd)

"$koren/tools/balik" "$sestaveni" "$tmp" >"$tmp/balik.log" 2>&1 ||
  { cat "$tmp/balik.log" >&2; selhani "tools/balik"; }
balik=$(ls "$tmp"/klavko_*.deb)
obsah=$(dpkg-deb -c "$balik" | awk '{print $6}')
id=cz.klavko.klavko
for s in ./usr/bin/klavko ./usr/share/klavko/les/lekce0.les ./usr/share/klavko/layout.key \
  ./usr/share/klavko/Type.wav ./usr/share/applications/$id.desktop \
  ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/scalable/apps/$id.svg \
  ./usr/share/icons/hicolor/48x48/apps/$id.png ./usr/share/icons/hicolor/256x256/apps/$id.png \
  "./usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/klavko/libklavko_zvuky.so" \
  ./usr/share/man/man1/klavko.1.gz ./usr/share/man/cs/man1/klavko.1.gz \
  ./usr/share/doc/klavko/copyright ./usr/share/doc/klavko/changelog.Debian.gz \
  ./usr/share/lintian/overrides/klavko; do
  grep -qx -- "$s" <<<"$obsah" || selhani "v balíku chybí $s"
done
grep -v -e '^\./usr/' -e '^\./$' <<<"$obsah" | grep -q . && selhani "balík má soubory mimo /usr"

# Nothing runs at install: a private module needs no ldconfig.
dpkg-deb -e "$balik" "$tmp/control"
skripty=$(ls "$tmp/control" | grep -v -x -e control -e md5sums || true)
[ -z "$skripty" ] || selhani "balík má skripty: $skripty"

pole() { dpkg-deb -f "$balik" "$1"; }
for z in libqt6widgets6 libpulse0 libasound2 libsndfile1 libc6 fonts-liberation2; do
  grep -q "$z" <<<"$(pole Depends)" || selhani "Depends bez $z: $(pole Depends)"
done
[ "$(pole Recommends)" = qt6-wayland ] || selhani "Recommends: $(pole Recommends)"
grep -q -e example -e localhost <<<"$(pole Maintainer)" && selhani "Maintainer: $(pole Maintainer)"
# Debian's changelog names the package's version.
dpkg-deb -x "$balik" "$tmp/koren"
zmeny=$(gzip -dc "$tmp/koren/usr/share/doc/klavko/changelog.Debian.gz" | head -n1)
[[ "$zmeny" == "klavko ($(pole Version)) "* ]] || selhani "changelog: $zmeny, balík $(pole Version)"
grep -q '^License: GPL-3+$' "$tmp/koren/usr/share/doc/klavko/copyright" || selhani "copyright bez GPL-3+"

# The manual pages read without a warning, each in its language.
for stranka in man1/klavko.1.gz:"touch-typing tutor" cs/man1/klavko.1.gz:"výuka psaní všemi deseti"; do
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l \
    "$tmp/koren/usr/share/man/${stranka%%:*}" 2>"$tmp/man.err")
  [ ! -s "$tmp/man.err" ] || selhani "man ${stranka%%:*}: $(cat "$tmp/man.err")"
  grep -q "${stranka#*:}" <<<"$text" || selhani "man ${stranka%%:*} bez \"${stranka#*:}\""
done

# An install on a system with nothing on it, as apt would do it, recommended
# packages included: no web browser and no terminal comes along.
# (It needs apt's package lists, which tools/install-deps fetches.)
zdroje=$(apt-cache policy libqt6core6 2>/dev/null || true)
if grep -q -E '^ +[0-9]+ (https?|file|cdrom):' <<<"$zdroje"; then
  : >"$tmp/status"
  apt-get install -s -o Dir::State::status="$tmp/status" "$balik" >"$tmp/apt.log" 2>&1 ||
    { tail -n 20 "$tmp/apt.log" >&2; selhani "apt-get install -s"; }
  mapfile -t baliky < <(awk '/^Inst /{print $2}' "$tmp/apt.log")
  [ ${#baliky[@]} -gt 0 ] || selhani "apt-get install -s nic neinstaluje"
  nevhodne=$(apt-cache show --no-all-versions "${baliky[@]}" 2>/dev/null |
    awk '/^Package:/{p=$2} /^Provides:/ && /(www-browser|x-terminal-emulator)/{print p}' | sort -u)
  [ -z "$nevhodne" ] || selhani "instalace přinese prohlížeč nebo terminál: $nevhodne"
else
  echo "balík: seznamy balíků apt chybí (apt-get update), instalaci nezkouším" >&2
fi
echo "balík $(basename "$balik"): v pořádku"
