#!/usr/bin/env bash
# The smoke test outlives an X server that leaves a call unanswered. Stand-ins for the X tools
# sleep on chosen calls instead of answering, and the smoke must still pass, in about its
# usual time plus the bound of the calls left unanswered.
set -u
bin=$1
smoke=$(cd "$(dirname "$0")" && pwd)/smoke.sh
xdotool=$(command -v xdotool) import=$(command -v import)
if [ -z "$xdotool" ] || [ -z "$import" ] || ! command -v Xvfb >/dev/null; then
  echo "smoke-stuck-x: Xvfb, xdotool or import missing; skipped"
  exit 0
fi
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/bin"

# An X tool's stand-in logs each call by its kind (xdotool's command, or import); the calls named
# in $STUCK_AT (N: the N-th call; KIND:N: the N-th of that kind) sleep instead, and are noted
# with the sleeping process's id. exec: the bound's signal must reach the sleeper itself.
standin() {
  cat <<EOF
#!/usr/bin/env bash
kind=$2
[ \$kind = xdotool ] && kind=\${1:-}
{
  flock 9
  echo "\$kind \$*" >&9
  n=\$(wc -l <"\$STUCK_DIR/calls") k=\$(grep -c "^\$kind " "\$STUCK_DIR/calls")
} 9>>"\$STUCK_DIR/calls"
for at in \$STUCK_AT; do
  if [ "\$at" = \$n ] || [ "\$at" = \$kind:\$k ]; then
    echo "\$at \$\$ calls \$n" >>"\$STUCK_DIR/stuck"
    exec sleep 100000
  fi
done
exec $1 "\$@"
EOF
}
standin "$xdotool" xdotool >"$dir/bin/xdotool"
standin "$import" import >"$dir/bin/import"
# A game's stand-in: X refuses the starts named in $STUCK_AT (GAME:N, the game's N-th start) their
# connection, as a stalled X server once did.
mkdir "$dir/games"
for game in Kestrin Drawton Tumbra Reelwick; do
  cat >"$dir/games/$game" <<EOF
#!/usr/bin/env bash
{
  flock 9
  echo $game >&9
  n=\$(wc -l <"\$STUCK_DIR/starts") k=\$(grep -cx $game "\$STUCK_DIR/starts")
} 9>>"\$STUCK_DIR/starts"
for at in \$STUCK_AT; do
  if [ "\$at" = $game:\$k ]; then
    echo "\$at \$\$ starts \$n" >>"\$STUCK_DIR/stuck"
    ulimit -c 0
    exec env -u DISPLAY QT_QPA_PLATFORM=xcb "$bin/$game" "\$@"
  fi
done
exec "$bin/$game" "\$@"
EOF
done
chmod +x "$dir"/bin/* "$dir"/games/*

# Whether the call on line $2 of log $1 was made again: the next call of its kind is the same.
again() {
  awk -v n="$2" 'NR == n { call = $0; kind = $1; next }
    call != "" && $1 == kind { found = 1; same = $0 == call; exit }
    END { exit !(found && same) }' \
    "$1"
}

# Runs the smoke in folder $1 with the calls and starts "${@:2}" stalled, within $limit seconds.
# What it found goes to $1/report, how long it took to $1/took; false when it failed.
run() {
  local d=$1 start rc took at pid problem=
  shift
  mkdir -p "$d"
  : >"$d/calls"; : >"$d/starts"; : >"$d/stuck"
  start=$SECONDS
  STUCK_DIR=$d STUCK_AT="$*" PATH=$dir/bin:$PATH timeout -k 10 $limit "$smoke" "$dir/games" >"$d/out" 2>&1
  rc=$? took=$((SECONDS - start))
  echo $took >"$d/took"
  if [ $rc = 124 ] || [ $rc = 137 ]; then
    problem="did not end within $limit s"
  elif [ $rc != 0 ]; then
    problem="failed (status $rc)"
  fi
  for at in "$@"; do
    pid=$(awk -v at="$at" '$1 == at { print $2 }' "$d/stuck")
    if [ -z "$pid" ]; then
      problem="${problem:+$problem; }$at never came"
    elif kill -0 "$pid" 2>/dev/null; then
      problem="${problem:+$problem; }$at still runs"
      kill "$pid"
    elif ! again "$d/$(awk -v at="$at" '$1 == at { print $3 }' "$d/stuck")" \
                 "$(awk -v at="$at" '$1 == at { print $4 }' "$d/stuck")"; then
      problem="${problem:+$problem; }$at was not made again"
    fi
  done
  if [ -n "$problem" ]; then
    {
      echo "FAIL: smoke with ${*:-nothing} stalled: $problem (${took} s):"
      sed 's/^/  | /' "$d/out"
      echo "  calls made:"
      sed 's/^/  | /' "$d/calls"
      echo "  games started:"
      sed 's/^/  | /' "$d/starts"
    } >"$d/report"
    return 1
  fi
  echo "smoke with ${*:-nothing} stalled: passed in ${took} s" >"$d/report"
}

# Its usual time, and how many calls it makes, with nothing stalled; within the smoke's own time
# limit.
limit=300
run "$dir/usual"
rc=$?
cat "$dir/usual/report"
[ $rc = 0 ] || exit 1
usual=$(cat "$dir/usual/took") calls=$(wc -l <"$dir/usual/calls")

# The first call of each kind (the first call of all is the first search), in runs that stall at
# most one call of a kind: a call made again is one more of its kind. Then the Deal click, the
# close button's first click, calls from the middle and the late part of the run whatever they
# are, and refused starts: a game's first copy, a second copy and a game started beside another.
# A run may take its usual time twice over, plus the bound (10 s), its kill's grace and a check
# of what an action did, for each call stalled. The runs go side by side, each with an X server
# and folders of its own: they spend most of their time waiting out stalled calls.
runs=()
for stuck in "search:1 import:1 key:1 click:1 getwindowpid:1" \
             "getwindowgeometry:1 mousemove:1 windowfocus:1 windowmove:1 click:2" \
             "click:3 $((calls / 2)) $((calls * 3 / 4)) Kestrin:1 Drawton:2 Tumbra:1"; do
  set -- $stuck
  limit=$((2 * usual + 20 * $# + 60))
  run "$dir/run${#runs[@]}" "$@" &
  runs+=($!)
done
failures=0
for i in "${!runs[@]}"; do
  wait "${runs[$i]}" || failures=$((failures + 1))
  cat "$dir/run$i/report"
done
[ $failures = 0 ]
