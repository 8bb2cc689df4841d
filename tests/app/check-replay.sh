#!/bin/sh
# Repeatability of a scripted open-world run: two runs with the same seed and
# script print the same t= lines, and a replay of a recorded run prints the
# lines the recorded run printed. With "windowed" the recording is made in a
# window (SDL's offscreen driver), with its own uneven frame times.
#   check-replay.sh CITYBOUND WORKDIR SCRIPT headless|windowed
set -u
game=$1 dir=$2 script=$3 how=$4
rm -rf "$dir" && mkdir -p "$dir" || exit 1
run() {  # name, extra options...
  name=$1; shift
  "$game" --scene OpenWorld --seconds 30 --seed 11 --input-script "$script" --profile "$dir/$name.db" "$@" \
    > "$dir/$name.out" 2> "$dir/$name.err"
  echo "$name status=$?"
  grep '^t=' "$dir/$name.out" > "$dir/$name.t"
}
if [ "$how" = windowed ]; then
  SDL_VIDEODRIVER=offscreen DISPLAY=:offscreen run recorded --window 320x180 --record "$dir/run.replay"
else
  # Side by side: two cores, half the wait.
  run recorded --headless --record "$dir/run.replay" > "$dir/recorded.status" &
  run again --headless > "$dir/again.status"
  wait
  cat "$dir/recorded.status" "$dir/again.status"
  cmp -s "$dir/recorded.t" "$dir/again.t" && echo "repeat: same" || { echo "repeat: differs"; diff "$dir/recorded.t" "$dir/again.t" | head -4; }
fi
"$game" --replay "$dir/run.replay" --profile "$dir/replayed.db" > "$dir/replayed.out" 2> "$dir/replayed.err"
echo "replayed status=$?"
grep '^t=' "$dir/replayed.out" > "$dir/replayed.t"
echo "lines=$(wc -l < "$dir/recorded.t") frames=$(grep -c '^frame' "$dir/run.replay")"
cmp -s "$dir/recorded.t" "$dir/replayed.t" && echo "replay: same" || { echo "replay: differs"; diff "$dir/recorded.t" "$dir/replayed.t" | head -4; }
