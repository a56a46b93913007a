#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a real X session, driven as a learner drives it: Xvfb with
# openbox and the Czech keyboard layout, keys and clicks from xdotool.
#   okno.sh PROGRAM ZDROJE
# 1. A first start on the learner's own folder: the course is copied from the
#    sources, the first-start notice comes, "Storno" in the name dialog ends it.
# 2. A course folder of one's own (--kurz): a new user with Czech letters in the
#    name, lesson 0 typed with one wrong character and one made with the caron
#    dead key (the key sounds' module loaded, playing into a sound server of
#    the test's own), the evaluation, "Opakovat lekci znovu", "Konec" from the menu;
#    then the profile file is checked byte by byte, and the history's record.
program=$(realpath "$1")
zdroje=$(realpath "$2")
source "$(dirname "$0")/spolecne.sh" okno

# What the screen showed when it went wrong.
pred_selhanim() {
  if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
    import -window root -display "$DISPLAY" /tmp/klavko-okno-selhani.png 2>/dev/null &&
      echo "snímek obrazovky: /tmp/klavko-okno-selhani.png" >&2
  fi
}

spust_x
export QT_QPA_PLATFORM=xcb
priprav_domov

zmizi() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  selhani "okno \"$1\" nezmizelo"
}

# --- 1. first start on the learner's own folder --------------------------------
export XDG_DATA_HOME="$tmp/data"
"$program" 2>"$tmp/klavko1.log" &
klavko=$!
# "Ještě neexistuje žádný uživatel" comes over the main window, centred on it;
# the window's class is the one the desktop entry names.
zprava=$(okno '^Zpr')
hlavni=$(xdotool search --onlyvisible --name '^Klavko$' | head -n1)
[ -n "$hlavni" ] || selhani "hlavní okno není vidět pod první zprávou"
stred() { xdotool getwindowgeometry --shell "$1" | awk -F= '{v[$1]=$2} END {print v["X"]+int(v["WIDTH"]/2), v["Y"]+int(v["HEIGHT"]/2)}'; }
read -r hx hy < <(stred "$hlavni")
read -r zx zy < <(stred "$zprava")
[ $(((hx - zx) ** 2 + (hy - zy) ** 2)) -le 8 ] || selhani "zpráva není uprostřed okna: $zx,$zy a $hx,$hy"
trida=$(grep '^StartupWMClass=' "$zdroje"/packaging/*.desktop | cut -d= -f2)
[ "$(xprop -id "$hlavni" WM_CLASS)" = "WM_CLASS(STRING) = \"$trida\", \"$trida\"" ] ||
  selhani "WM_CLASS $(xprop -id "$hlavni" WM_CLASS), desktop entry $trida"
klavesy '^Zpr' Return
[ -f "$XDG_DATA_HOME/klavko/les/lekce0.les" ] || selhani "kurz se nezkopíroval do $XDG_DATA_HOME/klavko"
[ -f "$XDG_DATA_HOME/klavko/layout.key" ] || selhani "layout.key se nezkopíroval"
klavesy '^Jmeno$' Tab Tab space # "Storno": no user, the program ends
konec_programu "$tmp/klavko1.log"
ls "$XDG_DATA_HOME/klavko/"*.usr >/dev/null 2>&1 && selhani "po Stornu vznikl profil"

# --- 2. a course folder of one's own -------------------------------------------
kurz="$tmp/trida"
cp -r "$zdroje/tests/program/kurz" "$kurz"
cp "$zdroje/data/layout.key" "$kurz/"
spust_zvukovy_server # the new learner's sounds are on: they play into it
"$program" --kurz "$kurz" 2>"$tmp/klavko2.log" &
klavko=$!
klavesy '^Zpr' Return
klavesy '^Jmeno$' zcaron aacute ccaron e k Tab space # "žáček", OK
zmizi '^Jmeno$'
klavesy '^Instrukce$' Return
hlavni=$(okno '^Klavko - lekce0.les$')
# Start has the focus; the assignment is "sad ďas": "x" is typed for "d".
klavesy '^Klavko - lekce0.les$' space
sleep 0.3
klavesy '^Klavko - lekce0.les$' s a x space dead_caron d a s
hodnoceni=$(okno '^Hodnocen')
[ -f "$kurz/žáček.usr" ] || selhani "profil žáček.usr se neuložil"
grep -q '/libklavko_zvuky\.so$' "/proc/$klavko/maps" || selhani "program nenačetl modul zvuků"
# "Opakovat lekci znovu": the second button, by its place in the dialog.
xdotool windowactivate --sync "$hodnoceni" >/dev/null 2>&1 || true
xdotool mousemove --window "$hodnoceni" 200 40 click 1
zmizi '^Hodnocen'
klavesy '^Instrukce$' Return
zmizi '^Instrukce$'
# "Konec" of the "Soubor" menu, by its Alt letter (the menu grows).
xdotool windowactivate --sync "$hlavni" >/dev/null 2>&1 || true
xdotool mousemove --window "$hlavni" 25 10 click 1
sleep 0.3
xdotool key --delay 80 k
konec_programu "$tmp/klavko2.log"

# --- the profile ---------------------------------------------------------------
profil="$kurz/žáček.usr"
ocekavany="$tmp/ocekavany.usr"
for kod in $(seq 0 255); do
  # The one error belongs to "d" (100), which the assignment asked for.
  if [ "$kod" -eq 100 ]; then printf '1\r\n'; else printf '0\r\n'; fi
done >"$ocekavany"
printf '1\r\n-15\r\nlekce0.les\r\n' >>"$ocekavany"
[ "$(wc -l <"$profil")" -eq 259 ] || selhani "profil nemá 259 řádků"
cmp -s "$profil" "$ocekavany" || {
  diff <(od -c "$ocekavany") <(od -c "$profil") | head -n 20 >&2
  selhani "profil se liší od očekávaného"
}
# --- the history: its header and the one exercise -------------------------------
historie="$kurz/žáček.his"
[ -f "$historie" ] || selhani "historie žáček.his se nezapsala"
[ "$(wc -l <"$historie")" -eq 2 ] || selhani "historie nemá záhlaví a jeden záznam"
head -n1 "$historie" | grep -q $'^datum\tsoubor\t' || selhani "historie nemá záhlaví"
# "sax ďas" for "sad ďas": 7 characters, one error (x for d), 9 keystrokes (ď is 3).
zaznam=$(tail -n1 "$historie" | tr -d '\r' |
  awk -F'\t' '{print $2, $3, $4, $5, $6, $7, $11, $15}')
[ "$zaznam" = "lekce0.les 0 lekce 7 7 1 9 100>120:1" ] || selhani "záznam historie: $zaznam"

# The profile's lock stays beside it, empty; nothing else is left.
[ -f "$profil.lock" ] && [ ! -s "$profil.lock" ] || selhani "u profilu chybí jeho zámek"
zbyle=$(cd "$kurz" && find . -type f ! -name 'žáček.usr' ! -name 'žáček.usr.lock' \
  ! -name 'žáček.his' | sort | tr '\n' ' ')
[ "$zbyle" = "./layout.key ./les/lekce0.les " ] || selhani "ve složce kurzu přibylo: $zbyle"
echo "okno: v pořádku"
