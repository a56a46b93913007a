#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The course folder given with --kurz, on the real program:
# 1. a folder without les/: a message on standard error, status 2, and nothing
#    in the folder above it (profiles, a table, files named like leftovers of a
#    save) is changed or removed, nor anything new made there;
# 2. folders named in Greek and in bytes that are no UTF-8 at all: the program
#    works in exactly that folder's les/ (its working directory, seen in /proc);
# 3. the class overview as CSV without any display, from a folder that may only
#    be read: status 0, the table with its Czech header, and the folder as it was.
#   slozka.sh PROGRAM ZDROJE
program=$(realpath "$1")
zdroje=$(realpath "$2")
source "$(dirname "$0")/spolecne.sh" slozka
uklid_navic() {
  ukonci_program
  chmod -R u+w "$tmp" 2>/dev/null || true # the class folder made read-only
}
export QT_QPA_PLATFORM=offscreen
priprav_domov

# --- 1. a folder without les/, its parent full of decoys ------------------------
rodic="$tmp/rodic"
mkdir -p "$rodic/bez-les" "$rodic/les"
printf 'profil' >"$rodic/Jana.usr"
printf 'tabulka' >"$rodic/hiscore.hra"
for jmeno in .klavko-a1B2c3 .klavko-Opust1.tmp Jana.usr.ulozeni-42 les/.klavko-Opust2.tmp; do
  printf 'x' >"$rodic/$jmeno"
  touch -d '-1 day' "$rodic/$jmeno"
done
stav() { (cd "$rodic" && find . -printf '%p %y %s %T@\n' | sort); }
pred=$(stav)
kod=0
timeout 20 "$program" --kurz "$rodic/bez-les" 2>"$tmp/chyba" || kod=$?
[ "$kod" -eq 2 ] || selhani "--kurz bez les/: kód $kod, čekán 2"
grep -q 'chybí složka les' "$tmp/chyba" || selhani "--kurz bez les/ vypsal: $(cat "$tmp/chyba")"
[ "$(stav)" = "$pred" ] || selhani "--kurz bez les/ změnil nadřazenou složku: $(diff <(echo "$pred") <(stav))"

# --- 2. folders of any name ------------------------------------------------------
pracuje_v() { [ "$(readlink "/proc/$klavko/cwd")" = "$1" ]; }
for nazev in 'Μαθήματα' $'\xff\xfe-kurz' 'レッスン 😀'; do
  kurz="$tmp/$nazev"
  mkdir -p "$kurz"
  cp -r "$zdroje/tests/program/kurz/les" "$kurz/"
  cp "$zdroje/data/layout.key" "$kurz/"
  "$program" --kurz "$kurz" 2>"$tmp/klavko.log" &
  klavko=$!
  # It waits in the first-start notice, in the course's les/.
  cekej "$klavko" pracuje_v "$kurz/les" ||
    selhani "program s --kurz $nazev nepracuje v $kurz/les: $(cat "$tmp/klavko.log")"
  ukonci_program
done
# --- 3. the class overview as CSV, without a display ----------------------------
trida="$tmp/třída"
mkdir -p "$trida/les"
for jmeno in Jana Petr; do
  : >"$trida/$jmeno.usr"
  for _ in $(seq 256); do printf '0\r\n' >>"$trida/$jmeno.usr"; done
  printf '1\r\n-15\r\nlekce3.les\r\n' >>"$trida/$jmeno.usr"
done
printf 'poškozený' >"$trida/Cizí.usr"
chmod -R a-w "$trida"
stavTridy() { (cd "$trida" && find . -printf '%p %y %s %T@ %m\n' | sort); }
predTridou=$(stavTridy)
kod=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" --kurz "$trida" \
  --prehled-csv - >"$tmp/trida.csv" 2>"$tmp/chyba" || kod=$?
[ "$kod" -eq 0 ] || selhani "--prehled-csv -: kód $kod: $(cat "$tmp/chyba")"
# The class has no keyboard file: the table comes without weakest keys, and the
# error output says why, legibly.
iconv -f UTF-8 -t UTF-8 "$tmp/chyba" >/dev/null 2>&1 || selhani "chybový výstup není UTF-8: $(cat "$tmp/chyba")"
grep -q 'rozložení znaků klávesnice' "$tmp/chyba" || selhani "chybí zpráva o klávesnici: $(cat "$tmp/chyba")"
head -c 3 "$tmp/trida.csv" | od -An -tx1 | grep -q 'ef bb bf' || selhani "CSV bez BOM"
[ "$(grep -c '' "$tmp/trida.csv")" -eq 5 ] || selhani "CSV nemá 5 řádků: $(cat "$tmp/trida.csv")"
grep -q '^.*Jméno;Lekce;' "$tmp/trida.csv" || selhani "CSV bez české hlavičky"
grep -q '^Cizí;.*Soubor není profilem Klavka' "$tmp/trida.csv" || selhani "CSV bez varování"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 "$program" --kurz "$trida" \
  --prehled-csv "$tmp/přehled.csv" 2>"$tmp/chyba" || selhani "--prehled-csv SOUBOR: $(cat "$tmp/chyba")"
cmp -s "$tmp/trida.csv" "$tmp/přehled.csv" || selhani "CSV do souboru se liší od výstupu"
[ "$(stavTridy)" = "$predTridou" ] || selhani "přehled změnil složku třídy: $(diff <(echo "$predTridou") <(stavTridy))"

echo "slozka: v pořádku"
