# Shared by the scripts of the installed and the running program: a temporary
# folder removed at the end, the processes they start ended, failing loudly.
#   source spolecne.sh NAZEV
set -euo pipefail
tmp=$(mktemp -d "/tmp/klavko-$1-XXXXXX")
pidy=()   # the servers a script starts (display, compositor, buses)
klavko="" # the program, while it runs
# Ends the program, then the servers. A script with other processes replaces it.
uklid_navic() {
  local pid
  if [ -n "$klavko" ]; then
    kill "$klavko" 2>/dev/null || true
    wait "$klavko" 2>/dev/null || true
  fi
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

# The program ends by itself within ten seconds, with status 0; when it does
# not, the file given (its standard error) is shown.
konec_programu() {
  local kod=0
  for _ in $(seq 100); do
    kill -0 "$klavko" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$klavko" 2>/dev/null && selhani "program neskončil${1:+: $(cat "$1")}"
  wait "$klavko" || kod=$?
  klavko=""
  [ "$kod" -eq 0 ] || selhani "program skončil s kódem $kod${1:+: $(cat "$1")}"
}
