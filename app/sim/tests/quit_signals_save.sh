#!/bin/sh
# Usage: quit_signals_save.sh SIM. Each of HUP, INT and TERM stops a kept game
# early with its quit save (exit 0), and a second program on the same folder
# meanwhile is refused (exit 1) without touching the save.
set -u
sim=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
for signal in HUP INT TERM; do
    rm -rf "$folder/$signal"
    "$sim" --save-dir "$folder/$signal" --preset full --hours 100 >"$folder/out" 2>&1 &
    pid=$!
    # Wait for the store to exist, then for a save-worthy moment.
    for _ in $(seq 1 100); do [ -e "$folder/$signal/save.db" ] && break; sleep 0.05; done
    sleep 0.5
    if "$sim" --save-dir "$folder/$signal" --hours 0.001 >/dev/null 2>"$folder/second"; then
        echo "$signal: a second program ran on the same folder"; exit 1
    fi
    grep -q "in use by another" "$folder/second" || { cat "$folder/second"; exit 1; }
    kill -s "$signal" "$pid"
    wait "$pid"; code=$?
    [ "$code" -eq 0 ] || { echo "$signal: exit code $code"; cat "$folder/out"; exit 1; }
    grep -q "^money" "$folder/out" || { echo "$signal: no summary"; cat "$folder/out"; exit 1; }
    # The quit save happened: the record is there (a full factory saves at once).
    "$sim" --save-dir "$folder/$signal" --hours 0.001 >"$folder/again" 2>&1 || { cat "$folder/again"; exit 1; }
done
echo "every quit signal saved"
