#!/bin/sh
# The coins a headless run gained between its first and last status lines,
# less the lane coins the city's cars collected meanwhile: gain=N.
"$@" | awk '
  /^t=/ { for (i = 1; i <= NF; ++i) if ($i ~ /^coins=/) { c = $i; sub("coins=", "", c); if (first == "") first = c; last = c } }
  /^coin collected: / { lane += 10 }
  END { printf "gain=%d\n", last - first - lane }'
