#!/bin/sh
# The hero sprinting moves farther per second than walking and spends
# stamina. Reads a headless run's status lines: walking between t=2 and
# t=3, sprinting between t=5 and t=6.
"$@" | awk '
  /^t=/ {
    t = $1; sub("t=", "", t)
    for (i = 1; i <= NF; ++i) {
      if ($i ~ /^pos=/) { p = $i; sub("pos=", "", p); split(p, xyz, ","); x[t] = xyz[1]; z[t] = xyz[3] }
      if ($i ~ /^stamina=/) { s = $i; sub("stamina=", "", s); stamina[t] = s }
    }
  }
  END {
    walk = sqrt((x[3] - x[2]) ^ 2 + (z[3] - z[2]) ^ 2)
    sprint = sqrt((x[6] - x[5]) ^ 2 + (z[6] - z[5]) ^ 2)
    printf "walk=%.2f sprint=%.2f stamina=%s\n", walk, sprint, stamina[6]
    if (walk > 0.5 && sprint > walk * 1.2 && stamina[6] + 0 < 100 && stamina[3] + 0 == 100) print "SPRINT OK"
  }'
