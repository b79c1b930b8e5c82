#!/usr/bin/env bash
# Two copies of the console program in one folder talk through chat.txt: each answers the other's
# newest line in turn, and every line of the file is whole.
set -u
console=$1
rounds=${2:-12}
dir=$(mktemp -d)
trap 'kill -9 $(jobs -p) 2>/dev/null; rm -rf "$dir"' EXIT
cd "$dir" || exit 1

printf '\xcf\xe5\xf2\xff: \xcf\xf0\xe8\xe2\xe5\xf2!\r\n' > chat.txt   # "Петя: Привет!" in code page 1251

mkfifo in_a in_b
"$console" --manual --seed 11 < in_a > out_a 2>&1 &
pid_a=$!
"$console" --manual --seed 22 < in_b > out_b 2>&1 &
pid_b=$!
exec 3> in_a 4> in_b

# Sends a line to one copy and waits until that copy has answered everything before it.
step() {
  local fd=$1 out=$2 marker="sync-$RANDOM-$RANDOM"
  printf '%s\n/echo %s\n' "$3" "$marker" >&"$fd"
  for _ in $(seq 200); do grep -q "^$marker\$" "$out" && return 0; sleep 0.02; done
  echo "FAIL: no answer to: $3"
  exit 1
}

for setup in "/set HeroineName Маша" "/set ChatRandom 0" "/set samost 0" "/op chatClick"; do
  step 3 out_a "$setup"
done
for setup in "/set HeroineName Оля" "/set ChatRandom 0" "/set samost 0" "/op chatClick"; do
  step 4 out_b "$setup"
done

for _ in $(seq "$rounds"); do
  step 3 out_a "/tick ChatTimer"
  step 4 out_b "/tick ChatTimer"
done
printf '/quit\n' >&3
printf '/quit\n' >&4
exec 3>&- 4>&-
wait "$pid_a" "$pid_b"

status=0
# Every line ends with CR LF, and the file ends with one.
if [ "$(tail -c 2 chat.txt | od -An -c | tr -d ' ')" != '\r\n' ]; then
  echo "FAIL: chat.txt does not end with a line end"; status=1
fi
mapfile -t lines < <(iconv -f WINDOWS-1251 -t UTF-8 chat.txt | tr -d '\r')
expected=$((1 + 2 * rounds))
if [ "${#lines[@]}" -ne "$expected" ]; then
  echo "FAIL: chat.txt has ${#lines[@]} lines, expected $expected"; status=1
fi
for ((i = 1; i < ${#lines[@]}; i++)); do
  if [ $((i % 2)) -eq 1 ]; then want="Маша"; else want="Оля"; fi
  case "${lines[$i]}" in
    "$want: "*) ;;
    *) echo "FAIL: line $((i + 1)) should be said by $want: ${lines[$i]}"; status=1 ;;
  esac
done
if [ $status -ne 0 ]; then
  echo "--- chat.txt:"; printf '%s\n' "${lines[@]}"
fi
exit $status
