#!/usr/bin/env bash
# Starts the real programs under a virtual X server, as a player would.
set -u
bin=$1
# The single-instance guards are per user: a copy of a game that another run has open (a
# player, or a test run beside this one) would turn ours away. A network namespace of the
# run's own gives it guards of its own.
if [ -z "${SMOKE_OWN_NET:-}" ] && unshare -n true 2>/dev/null; then
  exec env SMOKE_OWN_NET=1 unshare -n "$0" "$@"
fi
if [ -z "${DISPLAY:-}" ] || [ "${SMOKE_OWN_X:-}" = 1 ]; then
  if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    echo "smoke: Xvfb or xdotool missing; skipped"
    exit 0
  fi
  # Xvfb takes a free display itself and names it once it is up, so that two runs side by
  # side never pick the same one (xvfb-run's own pick can). Without -noreset it starts afresh
  # whenever its last client leaves, as between two games here, and turns away a program that
  # connects meanwhile.
  xdir=$(mktemp -d)
  Xvfb -noreset -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$xdir/display" 2>"$xdir/log" &
  xpid=$!
  for _ in $(seq 600); do
    [ -s "$xdir/display" ] && break
    kill -0 $xpid 2>/dev/null || break
    sleep 0.1
  done
  display=$(head -n 1 "$xdir/display")
  if [ -z "$display" ]; then
    echo "FAIL: the virtual X server did not start"
    cat "$xdir/log"
    kill $xpid 2>/dev/null
    rm -rf "$xdir"
    echo "0 passed, 1 failed"
    exit 1
  fi
  DISPLAY=:$display SMOKE_OWN_X=0 "$0" "$@"
  rc=$?
  kill $xpid 2>/dev/null
  wait $xpid 2>/dev/null
  rm -rf "$xdir"
  exit $rc
fi

# The programs run several times slower under the sanitizers (the test says which build this
# is): every wait below waits for what it needs, with a limit that only a hang reaches and
# that grows with the build, as does the one bound under test (a second copy ends at once).
case "${SMOKE_BUILD:-plain}" in
  asan) slow=4 ;;
  tsan) slow=15 ;;
  *) slow=1 ;;
esac
hang=$((20 * slow))  # seconds

# Every call of an X tool has a bound of its own: a stalled X server has left one client's
# request unread for minutes. A call takes milliseconds; the X tools are not built with the
# sanitizers, so the bound is the same in every build.
xbound=10  # seconds
# Notes about X calls go to the script's own stderr, whatever a call's stderr is sent to.
exec 8>&2

cfg=$(mktemp -d)
export XDG_CONFIG_HOME=$cfg XDG_RUNTIME_DIR=$cfg SDL_AUDIODRIVER=dummy
# The programs must open real X windows here, whatever platform the unit tests asked for.
unset QT_QPA_PLATFORM
mkdir -p "$cfg/Tivona" "$cfg/stderr"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
started=()
runs=0
game=
finish() {
  local rc=$? f
  for p in "${started[@]}"; do kill "$p" 2>/dev/null; done
  if [ $rc = 0 ] && [ $failures = 0 ]; then
    echo "1 passed, 0 failed"
  else
    for f in "$cfg"/stderr/*; do
      [ -s "$f" ] && { echo "--- stderr of ${f##*/}:"; cat "$f"; }
    done
    echo "0 passed, 1 failed"
    rc=1
  fi
  rm -rf "$cfg"
  exit $rc
}
trap finish EXIT

# Runs the X tool call "$@" within the bound; one that did not return gives status 124.
xcall() {
  timeout -k 2 $xbound "$@"
  local rc=$?
  [ $rc = 124 ] || [ $rc = 137 ] || return $rc
  echo "smoke: $game: $* did not return within $xbound s" >&8
  return 124
}
# X left the call "$@" unanswered twice: the smoke cannot go on.
stuck() { fail "$game: $* did not return within $xbound s, twice"; exit 1; }
# An action: the X call "$2..." is made once more when it did not return and the check $1 (none
# for one that does no harm twice) does not show it done.
act() {
  local check=$1 rc; shift
  xcall "$@"; rc=$?
  [ $rc = 124 ] || return $rc
  [ -n "$check" ] && $check && return 0
  xcall "$@"; rc=$?
  [ $rc = 124 ] || return $rc
  stuck "$@"
}
# A query the script needs, asked once more when it did not return; its answer into variable $1.
ask() {
  local _var=$1 _out _rc; shift
  _out=$(xcall "$@"); _rc=$?
  if [ $_rc = 124 ]; then
    _out=$(xcall "$@"); _rc=$?
    [ $_rc = 124 ] && stuck "$@"
  fi
  printf -v "$_var" %s "$_out"
  return $_rc
}
# Calls "$@" every 0.2 s until it succeeds (status 0), gives up (2), or the limit $1 (seconds)
# passes. A call that X left unanswered (124, the call named in $xlast) is made again, past the
# limit too, once: the wait must not end on a stall alone.
poll() {
  local end=$((SECONDS + $1)) rc late=; shift
  while :; do
    "$@"; rc=$?
    [ $rc = 0 ] && return 0
    [ $rc = 2 ] && return 1
    if [ $SECONDS -gt $end ]; then
      [ $rc = 124 ] || return 1
      [ -z "$late" ] || stuck "$xlast"
      late=1
    fi
    sleep 0.2
  done
}

# Whether a visible window named $1, other than window $2, shows: its id into $found. Gives up
# once process $3 (when given) has ended.
shown() {
  local ids id
  ids=$(xcall xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)
  [ $? = 124 ] && { xlast="xdotool search --onlyvisible --name ^$1\$"; return 124; }
  for id in $ids; do
    [ "$id" != "${2:-}" ] && { found=$id; return 0; }
  done
  [ -n "${3:-}" ] && ! kill -0 "$3" 2>/dev/null && return 2
  return 1
}
# Waits for a visible window named $1, other than window $2, for $4 seconds (a hang's limit when
# not given) or until process $3 ends; its id into $found, empty when none showed.
window() {
  found=
  poll "${4:-$hang}" shown "$1" "${2:-}" "${3:-}"
}
# The colour (#RRGGBB) of the screen pixel at x y, empty without ImageMagick's import.
pixel() {
  command -v import >/dev/null || return 0
  local out
  out=$(xcall import -window root -crop 1x1+$1+$2 -depth 8 txt:- 2>/dev/null) || return
  grep -o '#[0-9A-F]\{6\}' <<<"$out" | head -n 1
}
white() { case "$1" in '#F'?'F'?'F'?|'#E'?'E'?'E'?) return 0 ;; esac; return 1; }
green() {
  [ ${#1} = 7 ] || return 1
  local r=$((16#${1:1:2})) g=$((16#${1:3:2})) b=$((16#${1:5:2}))
  [ $g -gt $((r + 60)) ] && [ $g -gt $((b + 40)) ]
}
# Whether the pixel at x y passes the check $3; the pixel into $colour.
pixel_is() {
  colour=$(pixel $1 $2)
  [ $? = 124 ] && { xlast="import -window root -crop 1x1+$1+$2 -depth 8 txt:-"; return 124; }
  $3 "$colour"
}
# Waits until the pixel at x y passes the check $3 (white, green), for $4 seconds (a hang's limit
# when not given); the pixel into $colour.
pixel_until() { poll "${4:-$hang}" pixel_is "$@"; }
# Moves the pointer to x y; doing it twice does no harm.
point() { act "" xdotool mousemove "$1" "$2"; }

# X refused process $1 (ended) its connection: Qt ends a program at once then, saying so in its
# stderr $2. A stalled X server has refused one, so the program is started once more.
refused() {
  { [ -z "$1" ] || ! kill -0 "$1" 2>/dev/null; } && grep -q "could not connect to display" "$2"
}
# Starts game $1 in the background, its stderr into a file of its own, and waits for its start
# window: the process id into $pid, the window's id into $found (empty when none showed).
open_game() {
  local try err
  for try in 1 2; do
    runs=$((runs + 1)) err=$cfg/stderr/$runs-$1
    "$bin/$1" 2>"$err" & pid=$!; started+=($pid)
    window "$1" "" $pid
    [ -n "$found" ] && return 0
    refused $pid "$err" || return 1
    wait $pid 2>/dev/null
    echo "smoke: X refused $1 its connection; it is started once more" >&8
  done
}

# One round of the close button: clicked while the game window is up, then the program has a
# while to end. Succeeds once it has ended.
close_round() {
  kill -0 $pid 2>/dev/null || return 0
  local ids rc
  ids=$(xcall xdotool search --onlyvisible --name "^$game\$" 2>/dev/null)
  rc=$?
  if [ $rc = 124 ]; then
    xlast="xdotool search --onlyvisible --name ^$game\$"
  elif grep -qx "$g" <<<"$ids"; then
    set -- xdotool mousemove $((X + 1 + 5 + close / 15 + 9)) $((Y + 1 + 5 + 8 + 8))
    xlast="$*"
    xcall "$@"; rc=$?
    [ $rc = 124 ] || { xlast="xdotool click 1"; xcall xdotool click 1; rc=$?; }
  fi
  local again=$((SECONDS + 2 * slow))
  while kill -0 $pid 2>/dev/null && [ $SECONDS -le $again ]; do sleep 0.1; done
  kill -0 $pid 2>/dev/null || return 0
  [ $rc = 124 ] && return 124
  return 1
}

# What an action that X left unanswered should have done, before it is done once more.
played() { window "$game" "$w" "" $((2 * slow)); }
helped() { window "$game Help" "" "" $((2 * slow)); }
dealt() { pixel_until $card_x $card_y white $((2 * slow)); }

for game in Kestrin Drawton Tumbra Reelwick; do
  open_game "$game"; w=$found
  [ -n "$w" ] || { fail "$game shows no start window"; kill $pid; continue; }
  ask geo xdotool getwindowgeometry --shell "$w"; eval "$geo"
  [ "$WIDTH" = 346 ] && [ "$HEIGHT" = 398 ] || fail "$game start window is ${WIDTH}x${HEIGHT}"

  # A second copy ends at once, quietly.
  for try in 1 2; do
    runs=$((runs + 1)) err=$cfg/stderr/$runs-$game-second
    start=$(date +%s%N)
    timeout $hang "$bin/$game" 2>"$err"; rc=$?
    ms=$(( ($(date +%s%N) - start) / 1000000 ))
    [ $rc != 0 ] && refused "" "$err" || break
  done
  [ $rc = 0 ] || fail "$game second copy exit status $rc"
  [ $ms -lt $((3000 * slow)) ] || fail "$game second copy took ${ms} ms"
  kill -0 $pid 2>/dev/null || fail "$game first copy died"

  # A different game starts beside it.
  other=Tumbra; [ $game = Tumbra ] && other=Reelwick
  first=$pid
  open_game $other; opid=$pid; pid=$first
  [ -n "$found" ] || fail "$other did not start beside $game"
  kill -TERM $opid; wait $opid 2>/dev/null
  kill -0 $opid 2>/dev/null && fail "$other ignored SIGTERM"

  # After the wait, Play opens the game window; its close button ends the program.
  ask geo xdotool getwindowgeometry --shell "$w"; eval "$geo"
  if command -v import >/dev/null; then
    # Play is shown once its green face covers the start picture.
    pixel_until $((X + 1 + 40 + 8)) $((Y + 1 + 344 + 16)) green
    green "$colour" || fail "$game shows no Play button (pixel $colour)"
  else
    sleep $((4 * slow))
  fi
  point $((X + 1 + 40 + 50)) $((Y + 1 + 344 + 16))
  act played xdotool click 1
  window "$game" "$w"; g=$found
  if [ -z "$g" ]; then
    fail "$game: Play did not open the game window"
  else
    ask geo xdotool getwindowgeometry --shell "$g"; eval "$geo"
    [ $((X * 2 + WIDTH - 1024)) -le 2 ] && [ $((X * 2 + WIDTH - 1024)) -ge -2 ] || fail "$game game window not centred (x=$X w=$WIDTH)"
    case $game in
      Kestrin) close=8300 ;; Drawton|Tumbra) close=7235 ;; Reelwick) close=6200 ;;
    esac
    # Deal (twips inside the background) and the first card place it fills.
    case $game in
      Kestrin) deal="2265 4980" place="1590 3060" ;; Drawton) deal="2910 3660" place="900 1680" ;; *) deal= ;;
    esac
    # F1 opens the help viewer, a program of its own, with the game's help page. Pressed
    # before the deal: a window busy dealing takes no keys.
    act "" xdotool windowfocus $g 2>/dev/null
    act helped xdotool key F1
    window "$game Help"; h=$found
    viewer=
    if [ -z "$h" ]; then
      fail "$game: F1 opened no help viewer"
    else
      ask viewer xdotool getwindowpid "$h"
      [ -n "$viewer" ] && [ "$viewer" != $pid ] || fail "$game: help shows in the game's own process"
      # Out of the way of the game's buttons.
      act "" xdotool windowmove "$h" 1000 740
    fi
    if [ -n "$deal" ] && command -v import >/dev/null; then
      # The card place turns from felt to a white card.
      set -- $deal $place
      card_x=$((X + 6 + $3 / 15 + 35)) card_y=$((Y + 6 + $4 / 15 + 90))
      pixel_until $card_x $card_y true 0; before=$colour  # one reading
      point $((X + 6 + $1 / 15 + 64)) $((Y + 6 + $2 / 15 + 20))
      act dealt xdotool click 1
      pixel_until $card_x $card_y white
      white "$colour" || fail "$game: Deal showed no card at the first card place (before $before, after $colour)"
    fi
    # A window still dealing takes no clicks either: the close button is clicked again
    # while the window stays up, until the program ends.
    ask geo xdotool getwindowgeometry --shell "$g"; eval "$geo"
    poll $hang close_round
  fi
  end=$((SECONDS + hang))
  while kill -0 $pid 2>/dev/null && [ $SECONDS -le $end ]; do sleep 0.1; done
  if kill -0 $pid 2>/dev/null; then
    fail "$game did not end from its close button"; kill $pid; wait $pid 2>/dev/null
  else
    # It ended by itself, so it ends cleanly; in the sanitizer build a finding (a leak at exit
    # too) gives another status.
    wait $pid; rc=$?
    [ $rc = 0 ] || fail "$game ended with exit status $rc"
    # Closing the game closed its help viewer.
    if [ -n "${viewer:-}" ]; then
      end=$((SECONDS + hang))
      while kill -0 "$viewer" 2>/dev/null && [ $SECONDS -le $end ]; do sleep 0.1; done
      if kill -0 "$viewer" 2>/dev/null; then fail "$game left its help viewer running"; kill "$viewer"; fi
    fi
  fi
done

# The summary comes from finish.
[ $failures = 0 ]
