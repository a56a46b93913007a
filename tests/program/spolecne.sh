# Shared by the scripts of the installed and the running program: a temporary
# folder removed at the end, and failing loudly.
#   source spolecne.sh NAZEV
set -euo pipefail
tmp=$(mktemp -d "/tmp/klavko-$1-XXXXXX")
uklid_navic() { :; } # a script that starts processes ends them here
trap 'uklid_navic; rm -rf "$tmp"' EXIT
selhani() {
  echo "SELHÁNÍ: $*" >&2
  pred_selhanim 2>/dev/null || true
  exit 1
}
pred_selhanim() { :; }
