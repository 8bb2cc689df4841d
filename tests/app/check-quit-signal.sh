#!/bin/sh
# Sends a quit signal to a running game and checks it ends cleanly: exit
# status 0, the quit logged, the profile closed (no journal left beside it).
#   check-quit-signal.sh CITYBOUND PROFILE SIGNAL WHEN -- GAME ARGS...
# WHEN is "playing" (after the first status line) or "loading" (at once,
# while the first scene builds).
game=$1
profile=$2
sig=$3
when=$4
shift 5
out=$profile.out
rm -f "$profile" "$profile-wal" "$profile-shm" "$out"
"$game" --profile "$profile" "$@" > "$out" 2>&1 &
pid=$!
if [ "$when" = playing ]; then
  # The first status line; a generous bound for a loaded machine.
  i=0
  until grep -q '^t=1 ' "$out"; do
    i=$((i + 1))
    [ $i -le 600 ] || { kill -KILL $pid; cat "$out"; echo "no status line"; exit 1; }
    sleep 0.1
  done
else
  sleep 0.3
fi
kill -s "$sig" $pid
# The game must end on its own; a hung one is killed after a bound far
# above the second it needs, so the test fails instead of hanging.
i=0
while kill -0 $pid 2>/dev/null; do
  i=$((i + 1))
  [ $i -le 600 ] || { kill -KILL $pid; cat "$out"; echo "still running after SIG$sig"; exit 1; }
  sleep 0.1
done
wait $pid
status=$?
[ $status -eq 0 ] || { cat "$out"; echo "exit status $status after SIG$sig"; exit 1; }
grep -q "^quit: SIG$sig received" "$out" || { cat "$out"; echo "the quit was not logged"; exit 1; }
[ ! -s "$profile-wal" ] || { echo "the profile was left open"; exit 1; }
echo "quit-ok SIG$sig $when"
