#!/bin/sh
# scripts/soak must flag every fault it is meant to catch. A stand-in for
# the game prints one made-up run per case; the soak's verdict is checked.
soak=$1 out=$2
mkdir -p "$out" || exit 1
fake="$out/fake-citybound"
cat > "$fake" <<'FAKE'
#!/bin/sh
case "$SOAK_CASE" in
  good) echo "t=1 scene=Chasing pos=1.00,0.50,2.00 end=- car=Banana_Car bot=x"; echo "t=2 scene=Chasing pos=1.00,0.50,2.00 end=success bot=x" ;;
  nan) echo "t=1 scene=Chasing pos=1.00,-nan,2.00 end=success bot=x" ;;
  inf) echo "t=1 scene=Chasing pos=1.00,0.50,2.00 speed=inf end=success bot=x" ;;
  fallen) echo "t=1 scene=Chasing pos=1.00,0.50,2.00 end=success"; echo "t=2 scene=Chasing pos=1.00,-35.20,2.00 end=- bot=x" ;;
  error) echo "t=1 scene=Chasing pos=1,0,1 end=success bot=x"; echo "error: something broke" >&2 ;;
  sanitizer) echo "t=1 scene=Chasing pos=1,0,1 end=success"; echo "==1==ERROR: AddressSanitizer: heap-use-after-free" >&2 ;;
  ubsan) echo "t=1 scene=Chasing pos=1,0,1 end=success"; echo "x.cpp:3:5: runtime error: signed integer overflow" >&2 ;;
  noend) echo "t=1 scene=Chasing pos=1,0,1 end=- bot=x" ;;
  status) echo "t=1 scene=Chasing pos=1,0,1 end=success bot=x"; exit 3 ;;
  frozen) echo "t=0.50 scene=Chasing pos=1,0,1 end=success panel=AmmoOutPannel bot=x" ;;
  silent) ;;
esac
FAKE
chmod +x "$fake"
for c in good nan inf fallen error sanitizer ubsan noend status frozen silent; do
  line=$(SOAK_CASE=$c "$soak" --binary "$fake" --modes chase --want-end --seconds 2 --out "$out")
  echo "$c: $(echo "$line" | cut -d' ' -f2-3)"
done
