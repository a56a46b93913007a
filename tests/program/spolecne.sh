# Shared by the scripts of the installed and the running program: a temporary
# folder removed at the end, the processes they start ended, failing loudly.
#   source spolecne.sh NAZEV
set -euo pipefail
tmp=$(mktemp -d "/tmp/klavko-$1-XXXXXX")
pidy=()   # the servers a script starts (display, compositor, buses)
klavko="" # the program, while it runs
# Ends the program, if it runs.
ukonci_program() {
  if [ -n "$klavko" ]; then
    kill "$klavko" 2>/dev/null || true
    wait "$klavko" 2>/dev/null || true
  fi
  klavko=""
}
# Ends the program, then the servers. A script with other leftovers replaces it.
uklid_navic() {
  local pid
  ukonci_program
  for pid in "${pidy[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pidy[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
}
trap 'uklid_navic; rm -rf "$tmp"' EXIT

# cekej PID PRIKAZ...: ten seconds at most for the command to succeed, while
# the process PID (a server starting up) lives.
cekej() {
  local pid=$1
  shift
  for _ in $(seq 100); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  "$@"
}
selhani() {
  echo "SELHÁNÍ: $*" >&2
  pred_selhanim 2>/dev/null || true
  exit 1
}
pred_selhanim() { :; }

# The program ends by itself within ten seconds, with status 0 and nothing on
# its standard error (the file given); when not, that file is shown.
konec_programu() {
  local chyby=$1 kod=0
  for _ in $(seq 100); do
    kill -0 "$klavko" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$klavko" 2>/dev/null && selhani "program neskončil: $(cat "$chyby")"
  wait "$klavko" || kod=$?
  klavko=""
  [ "$kod" -eq 0 ] || selhani "program skončil s kódem $kod: $(cat "$chyby")"
  [ ! -s "$chyby" ] || selhani "program psal na chybový výstup: $(cat "$chyby")"
}

# priprav_domov: a home, a runtime folder (mode 700, as a desktop session makes
# it) and a UTF-8 locale, all inside the temporary folder.
priprav_domov() {
  export HOME="$tmp/domov" XDG_RUNTIME_DIR="$tmp/beh" LANG=C.UTF-8
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
}

# spust_x: an X session for the real window, on a display number Xvfb picks
# itself, with the Czech keyboard layout and openbox; DISPLAY is set.
spust_x() {
  local nastroj
  for nastroj in Xvfb openbox xdotool setxkbmap xprop; do
    command -v "$nastroj" >/dev/null || selhani "chybí $nastroj (tools/install-deps)"
  done
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 1024x768x24 3>"$tmp/displej" 2>"$tmp/xvfb.log" &
  pidy+=($!)
  cekej "${pidy[-1]}" test -s "$tmp/displej" || selhani "Xvfb se nespustil: $(cat "$tmp/xvfb.log")"
  export DISPLAY=":$(head -n1 "$tmp/displej")"
  setxkbmap -display "$DISPLAY" cz || selhani "setxkbmap cz selhal"
  openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
  pidy+=($!)
  spravce_oken() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  cekej "${pidy[-1]}" spravce_oken || selhani "openbox se nespustil: $(cat "$tmp/openbox.log")"
}

# okno TITLE: the id of a visible window whose title matches, once it is there.
# A failure names $pripad, the case a script is at, when it has one.
okno() {
  local id
  for _ in $(seq 150); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return
    fi
    kill -0 "$klavko" 2>/dev/null || selhani "${pripad:+$pripad: }program skončil, než se ukázalo okno \"$1\""
    sleep 0.1
  done
  selhani "${pripad:+$pripad: }okno \"$1\" se neukázalo"
}

# klavesy TITLE KEY...: keys to the window with the title, made active first.
klavesy() {
  local id
  id=$(okno "$1")
  shift
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  xdotool key --delay 60 "$@"
}

# spust_zvukovy_server: a PulseAudio server of the script's own in its runtime
# folder (after priprav_domov), whose only output is a null sink, recorded
# through its monitor; PULSE_SERVER names it to what the script starts next, so
# a user's own server is never touched. The sink does without rewinds, which
# would record again what it plays anew and so shift the recording's time line.
spust_zvukovy_server() {
  command -v pulseaudio >/dev/null || selhani "chybí pulseaudio (tools/install-deps)"
  export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
  export PULSE_SERVER="unix:$PULSE_RUNTIME_PATH/native"
  mkdir -p -m 700 "$PULSE_RUNTIME_PATH"
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no \
    -L "module-native-protocol-unix socket=$PULSE_RUNTIME_PATH/native auth-anonymous=1" \
    -L "module-null-sink sink_name=nic norewinds=1" >"$tmp/pulseaudio.log" 2>&1 &
  pidy+=($!)
  cekej $! test -S "$PULSE_RUNTIME_PATH/native" ||
    selhani "zvukový server se nespustil: $(cat "$tmp/pulseaudio.log")"
}
