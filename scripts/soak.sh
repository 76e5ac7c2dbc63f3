# The monkey on fresh seeds for a given time, sourced by ./test after the build. Each seed plays every scenario, one
# run to a process, as many side by side as there are jobs; a run that fails prints the line that repeats it.
#
# soak <minutes> <preset>
#   VALDRUNE_SOAK_JOBS    runs side by side (all cores)
#   VALDRUNE_SOAK_SEED    the first seed (a random one); the following seeds count up from it
#   VALDRUNE_SOAK_EVENTS  events in each run (2000)

soak_scenarios() {
    "$1" --gtest_list_tests --gtest_filter='Monkey/Careless.*' | sed -n 's/^  PlayLeavesTheGameWhole\/\([A-Za-z]*\).*/\1/p'
}

# soak_run <program> <folder> <seed> <scenario> <events> <repeat command>
soak_run() {
    local program=$1 folder=$2 seed=$3 scenario=$4 events=$5 repeat=$6
    local log=$folder/$seed-$scenario.log played status=0
    VALDRUNE_MONKEY_SEED=$seed VALDRUNE_MONKEY_EVENTS=$events \
        "$program" --gtest_filter="Monkey/Careless.*/$scenario" --gtest_brief=1 >"$log" 2>&1 || status=$?
    played=$(sed -n "s/^$scenario, seed $seed: \([0-9]*\) events.*/\1/p" "$log")
    echo "$seed $scenario ${played:-0} $status" >>"$folder/runs"
    ((status == 0)) && { rm -f "$log"; return; }
    # Without its own line the run ended before it could print one: the events it played are not known.
    local line
    line=$(sed -n 's/.*To repeat it: \(.*\) \.\/test -R .*/\1/p' "$log" | head -1)
    [[ $line ]] || line="VALDRUNE_MONKEY_SEED=$seed VALDRUNE_MONKEY_EVENTS=$events"
    printf 'FAILED %s (log %s)\n  %s %s -R %s\n' "$scenario" "$log" "$line" "$repeat" "$scenario"
}

soak() {
    local minutes=$1 preset=$2
    local program
    local jobs=${VALDRUNE_SOAK_JOBS:-$(nproc)}
    local events=${VALDRUNE_SOAK_EVENTS:-2000}
    local seed=${VALDRUNE_SOAK_SEED:-$((1000000 + SRANDOM % 1000000000))}
    local repeat=./test
    [[ $preset == release ]] || repeat="./test --sanitize"
    local folder
    folder=build/soak/$(date -u +%Y%m%d-%H%M%S)-$preset
    mkdir -p "$folder"
    # A copy, so that a build meanwhile changes nothing under the runs.
    program=$folder/monkey_tests
    cp "build/$preset/bin/monkey_tests" "$program"
    : >"$folder/runs"

    local scenarios first=$seed end=$((SECONDS + minutes * 60)) scenario
    mapfile -t scenarios < <(soak_scenarios "$program")
    # Cut short, it starts no more runs and waits for those under way, which ignore the interrupt.
    trap 'end=$SECONDS' INT TERM
    say "Soaking for $minutes min in $preset, $jobs at a time, ${#scenarios[@]} scenarios from seed $first," \
        "$events events each; logs in $folder"
    while ((SECONDS < end)); do
        for scenario in "${scenarios[@]}"; do
            ((SECONDS < end)) || break
            while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
            soak_run "$program" "$folder" "$seed" "$scenario" "$events" "$repeat" &
        done
        seed=$((seed + 1))
    done
    wait
    rm -f "$program"

    local last runs failed played
    read -r runs failed played last < <(awk '{ n++; f += ($4 != 0); e += $3; if ($1 > s) s = $1 } \
        END { print n + 0, f + 0, e + 0, s + 0 }' "$folder/runs")
    printf 'Soaked %d runs in %s on seeds %d to %d: %d events, %d failed\n' \
        "$runs" "$preset" "$first" "$last" "$played" "$failed"
    ((failed == 0))
}
