#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program started with --kurz on a course folder whose layout.key is
# missing, empty or damaged, each on a computer with a sound output (a PulseAudio
# null sink) and on one without any (no sound server, no ALSA device): the
# layout's message comes first, then the first user is named, the lesson's
# instructions and the main window follow, and "Konec" ends the program cleanly.
#   rozlozeni.sh PROGRAM ZDROJE
program=$(realpath "$1")
zdroje=$(realpath "$2")
source "$(dirname "$0")/spolecne.sh" rozlozeni

spust_x
export QT_QPA_PLATFORM=xcb
priprav_domov

# A sound output for the starts that have one: a null sink of the script's own.
spust_zvukovy_server
zvukovy_server=$PULSE_SERVER

for rozlozeni in chybi prazdne poskozene; do
  for zvuk in se-zvukem bez-zvuku; do
    pripad="layout.key $rozlozeni, $zvuk"
    kurz="$tmp/$rozlozeni-$zvuk"
    cp -r "$zdroje/tests/program/kurz" "$kurz"
    case $rozlozeni in
    prazdne) : >"$kurz/layout.key" ;;
    poskozene) printf '97 10 x\r\n' >"$kurz/layout.key" ;;
    esac
    if [ "$zvuk" = se-zvukem ]; then
      server=$zvukovy_server
    else
      server="unix:$tmp/zadny-zvuk/native" # nobody listens there
    fi
    PULSE_SERVER=$server "$program" --kurz "$kurz" 2>"$tmp/$rozlozeni-$zvuk.log" &
    klavko=$!
    # The layout's message is the first window; the rest of the start follows it.
    klavesy '^Chyba$' Return
    klavesy '^Zpr' Return
    klavesy '^Jmeno$' a n a Tab space
    klavesy '^Instrukce$' Return
    hlavni=$(okno '^Klavko - lekce0.les$')
    sleep 0.5
    kill -0 "$klavko" 2>/dev/null || selhani "$pripad: program skončil"
    xdotool windowactivate --sync "$hlavni" >/dev/null 2>&1 || true
    xdotool mousemove --window "$hlavni" 25 10 click 1
    sleep 0.3
    xdotool key --delay 80 k
    konec_programu "$tmp/$rozlozeni-$zvuk.log"
    [ -f "$kurz/ana.usr" ] || selhani "$pripad: profil ana.usr se neuložil"
  done
done
echo "rozlozeni: v pořádku"
