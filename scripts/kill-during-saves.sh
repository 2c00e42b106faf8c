#!/usr/bin/env bash
# Kills a full-factory simulator run with SIGKILL at random moments, again and
# again on one save folder, and checks after each kill that no save was lost:
# the file passes SQLite's integrity check, nothing was kept aside as damaged,
# the record reads as JSON with save = 1 once a save has happened, and its play
# time never goes back (a lost save would bring back an older one).
#
# Usage: scripts/kill-during-saves.sh [KILLS] [SIM]
#   KILLS  how many runs to kill (default 1000)
#   SIM    the simulator (default build/release/app/sim/torqueworks-sim)
# Needs sqlite3 and jq. Prints one line per 100 kills and a summary; exit 1
# at the first lost save, with the folder kept for a look.
set -euo pipefail
kills=${1:-1000}
sim=${2:-"$(dirname "$0")/../build/release/app/sim/torqueworks-sim"}
folder=$(mktemp -d)
last_played=-1
saved_once=0

lost() {
    echo "kill-during-saves: after kill $1: $2 (folder kept: $folder)" >&2
    exit 1
}

check() {
    local kill=$1
    compgen -G "$folder/save.db.damaged-*" >/dev/null && lost "$kill" "a save file was kept aside"
    [ -e "$folder/save.db" ] || return 0
    [ "$(sqlite3 "$folder/save.db" 'PRAGMA integrity_check')" = ok ] || lost "$kill" "integrity check"
    [ -z "$(sqlite3 "$folder/save.db" "SELECT key FROM record WHERE key LIKE 'Dt_damaged%'")" ] ||
        lost "$kill" "the record was kept aside as damaged"
    local record
    record=$(sqlite3 "$folder/save.db" "SELECT json FROM record WHERE key = 'Dt'")
    if [ -z "$record" ]; then
        [ "$saved_once" -eq 0 ] || lost "$kill" "the record is gone"
        return 0
    fi
    jq -e '.save == 1' <<<"$record" >/dev/null || lost "$kill" "the record does not read"
    saved_once=1
    local played
    played=$(jq '.timePlayed' <<<"$record")
    [ "$played" -ge "$last_played" ] || lost "$kill" "play time went back from $last_played to $played"
    last_played=$played
}

for ((kill = 1; kill <= kills; kill++)); do
    "$sim" --save-dir "$folder" --preset full --hours 1000 >/dev/null 2>&1 &
    pid=$!
    # 20 ms to 1.5 s: from start-up (loading, the first save) to many saves in.
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.02 + r / 32767 * 1.48 }')"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    check "$kill"
    (( kill % 100 == 0 )) && echo "kill-during-saves: $kill kills, no save lost (play time $last_played s)"
done
echo "kill-during-saves: $kills kills, zero lost saves; last play time $last_played s"
rm -rf "$folder"
