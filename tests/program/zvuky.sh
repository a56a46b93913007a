#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every key's click reaches the sound output: 200 clicks through PulseAudio and
# 200 through ALSA (whose plugin hands them to the same server) into a null sink
# of the test's own sound server, each found in the recording of its monitor
# after its key, at the 99th percentile within 60 ms (about 15-20 ms here; the
# bench's target is 30 ms), and at most 10 onsets that belong to no click (a
# machine so busy that the stream runs dry in the middle of a click splits it).
#   zvuky.sh KLAVKO_CVAKANI
cvakani=$(realpath "$1")
source "$(dirname "$0")/spolecne.sh" zvuky
priprav_domov
spust_zvukovy_server
"$cvakani" -n 200 -k 2 -x 10 -m 60 pulse alsa || selhani "ne každé cvaknutí se ozvalo včas (výše)"
echo "zvuky: v pořádku"
