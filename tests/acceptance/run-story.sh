#!/usr/bin/env bash
# Tells one user story to the console program in a fresh folder and compares what it answers.
#
# Story format, line by line:
#   ; ...        a comment
#   < COMMAND    a shell command run in the game folder before the program starts
#   > TEXT       a line typed into the program (">" alone types an empty line)
#   $ COMMAND    a shell command run in the game folder after the program ended; it must succeed
#   ---          the program ends (end of input) and starts again in the same folder
#   ...          any number of output lines
#   ""           an empty output line
#   other lines  expected output, in order
set -u
console=$1
story=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

failed=0
fail() { echo "FAIL: $*"; failed=1; }

run_session() {
  local -n in_lines=$1 want=$2 pre=$3 post=$4
  local s
  for s in "${pre[@]}"; do (cd "$dir" && bash -c "$s") || fail "setup failed: $s"; done
  local out
  out=$(cd "$dir" && { [ ${#in_lines[@]} -eq 0 ] || printf '%s\n' "${in_lines[@]}"; } |
        "$console" --manual --seed 1 --now "2026-12-15 09:05:00" 2>&1)
  local -a got=()
  [ -n "$out" ] && mapfile -t got <<< "$out"
  local i=0 wildcard=0 e
  for e in "${want[@]}"; do
    if [ "$e" = "..." ]; then wildcard=1; continue; fi
    if [ $wildcard -eq 1 ]; then
      while [ $i -lt ${#got[@]} ] && [ "${got[$i]}" != "$e" ]; do i=$((i + 1)); done
      [ $i -lt ${#got[@]} ] || { fail "expected line not found: $e"; break; }
    elif [ $i -ge ${#got[@]} ] || [ "${got[$i]}" != "$e" ]; then
      fail "line $((i + 1)): expected [$e], got [${got[$i]:-<end of output>}]"
      break
    fi
    wildcard=0
    i=$((i + 1))
  done
  if [ $failed -eq 0 ] && [ $wildcard -eq 0 ] && [ $i -lt ${#got[@]} ]; then
    fail "unexpected output from line $((i + 1)): ${got[$i]}"
  fi
  for s in "${post[@]}"; do (cd "$dir" && bash -c "$s") || fail "check failed: $s"; done
  if [ $failed -ne 0 ]; then
    echo "--- output of the program:"
    printf '%s\n' "${got[@]}"
  fi
}

input=(); expected=(); setup=(); checks=()
flush_session() {
  run_session input expected setup checks
  input=(); expected=(); setup=(); checks=()
}
while IFS= read -r line || [ -n "$line" ]; do
  case "$line" in
    ';'*|'') ;;
    '---') flush_session ;;
    '""') expected+=("") ;;
    '< '*) setup+=("${line#< }") ;;
    '>') input+=("") ;;
    '> '*) input+=("${line#> }") ;;
    '$ '*) checks+=("${line#\$ }") ;;
    *) expected+=("$line") ;;
  esac
  [ $failed -eq 0 ] || break
done < "$story"
[ $failed -eq 0 ] && flush_session
exit $failed
