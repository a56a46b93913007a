#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a native Wayland client: weston's headless compositor, Qt's
# Wayland platform, no X server anywhere. A first start is followed through the
# accessibility tree, as a screen reader sees it: the main window, then the
# notice over it ("OK" pressed), then the name dialog, whose "Storno" ends the
# program with status 0 and nothing on standard error.
#   wayland.sh PROGRAM
program=$(realpath "$1")
# A session bus of its own, for the accessibility bus.
if [ -z "${KLAVKO_VLASTNI_DBUS:-}" ]; then
  exec env KLAVKO_VLASTNI_DBUS=1 dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/spolecne.sh" wayland

# What the compositor showed when it went wrong.
pred_selhanim() {
  (cd "$tmp" && weston-screenshooter >/dev/null 2>&1) &&
    mv "$(ls -t "$tmp"/wayland-screenshot-*.png | head -n1)" /tmp/klavko-wayland-selhani.png &&
    echo "snímek obrazovky: /tmp/klavko-wayland-selhani.png" >&2
}

for nastroj in weston weston-screenshooter dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$nastroj" >/dev/null || selhani "chybí $nastroj (tools/install-deps)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || selhani "chybí python3-pyatspi (tools/install-deps)"

unset DISPLAY
priprav_domov
export XDG_DATA_HOME="$tmp/data"
export WAYLAND_DISPLAY=klavko-wayland
# The pixman renderer draws into memory, so a screenshot shows the windows;
# --debug lets weston-screenshooter take one.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 \
  --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 --debug >"$tmp/weston.log" 2>&1 &
pidy+=($!)
cekej "${pidy[0]}" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ||
  selhani "weston se nespustil: $(tail -n 5 "$tmp/weston.log")"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$tmp/atspi.log" 2>&1 &
pidy+=($!)

QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$tmp/klavko.err" &
klavko=$!

# Each step waits for its window in the accessibility tree (ten seconds at most).
/usr/bin/python3 - <<'KONEC' || selhani "průchod stromem přístupnosti"
import sys, time
import pyatspi

def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "klavko":
            return app
    return None

def najdi(uzel, hodi):
    if uzel is None:
        return None
    if hodi(uzel):
        return uzel
    for i in range(uzel.childCount):
        nalez = najdi(uzel.getChildAtIndex(i), hodi)
        if nalez is not None:
            return nalez
    return None

def okno(nazev):
    konec = time.time() + 10
    while time.time() < konec:
        app = program()
        if app is not None:
            for i in range(app.childCount):
                w = app.getChildAtIndex(i)
                if w is not None and w.name == nazev and w.getState().contains(pyatspi.STATE_VISIBLE):
                    return w
        time.sleep(0.1)
    sys.exit(f'okno "{nazev}" se neukázalo')

def stiskni(w, tlacitko):
    b = najdi(w, lambda u: u.getRole() == pyatspi.ROLE_PUSH_BUTTON and u.name == tlacitko)
    if b is None:
        sys.exit(f'okno "{w.name}" nemá tlačítko "{tlacitko}"')
    b.queryAction().doAction(0)

okno("Klavko")  # the main window is up before the notice
zprava = okno("Zpráva")
if najdi(zprava, lambda u: u.name.startswith("Ještě neexistuje žádný uživatel")) is None:
    sys.exit('"Zpráva" bez textu "Ještě neexistuje žádný uživatel"')
stiskni(zprava, "OK")
stiskni(okno("Jmeno"), "Storno")
KONEC

konec_programu "$tmp/klavko.err"
echo "wayland: v pořádku"
