# The monkey on fresh seeds for a given time, sourced by ./test after the build. Each seed plays every scenario, one
# run to a process, as many side by side as there are jobs; a run that fails prints the line that repeats it, and its
# log is all that stays in the soak's folder.
#
# soak <minutes> <preset>
#   VALDRUNE_SOAK_JOBS    runs side by side (all cores)
#   VALDRUNE_SOAK_SEED    the first seed (a random one); the following seeds count up from it
#   VALDRUNE_SOAK_EVENTS  events in each run (2000)
#
# Each run is a session of its own, so that the terminal's interrupt reaches none of its processes, and it has a
# temporary folder of its own, which goes when it ends. Cut short by a first interrupt, the soak starts no more runs and
# lets those under way finish. A second interrupt, a termination or a hang-up ends them instead: they count for
# nothing and leave nothing.

# What a log keeps of its start, and of its end; the middle of a longer one is left out.
readonly soak_log_part=$((2 * 1024 * 1024))

soak_scenarios() {
    "$1" --gtest_list_tests --gtest_filter='Monkey/Careless.*' | sed -n 's/^  PlayLeavesTheGameWhole\/\([A-Za-z]*\).*/\1/p'
}

# keep_ends <log>: writes what it reads into the log, all of it or its two ends.
keep_ends() {
    local end=$1.end
    head -c "$soak_log_part" >"$1"
    # One byte more than is kept tells whether anything was left out.
    tail -c "$((soak_log_part + 1))" >"$end"
    if (($(wc -c <"$end") > soak_log_part)); then
        printf '\n[... the middle of this log is left out; its last %d MiB follow ...]\n' $((soak_log_part >> 20)) >>"$1"
        tail -c "$soak_log_part" "$end" >>"$1"
    else
        cat "$end" >>"$1"
    fi
    rm -f -- "$end"
}

# soak_end <session>: ends a run's processes, the stand-ins with them, and waits until none is left.
soak_end() {
    local session=$1 tries=0
    kill -TERM -- "-$session" 2>/dev/null || true
    while kill -0 -- "-$session" 2>/dev/null && ((++tries <= 100)); do
        ((tries != 50)) || kill -KILL -- "-$session" 2>/dev/null || true
        sleep 0.1
    done
    wait "$session" 2>/dev/null || true
}

# soak_run <program> <folder> <scratch> <seed> <scenario> <events> <repeat command>
soak_run() {
    local program=$1 folder=$2 scratch=$3 seed=$4 scenario=$5 events=$6 repeat=$7
    local log=$folder/$seed-$scenario.log temporary=$scratch/$seed-$scenario session reader played status=0 ended=''
    # The soak alone decides when a run ends, and tells it so with a termination; one that comes while the run starts
    # is heeded once it has started.
    trap '' INT HUP
    trap 'ended=1' TERM
    mkdir "$temporary"
    mkfifo "$temporary/output"
    keep_ends "$log" <"$temporary/output" &
    reader=$!
    TMPDIR=$temporary VALDRUNE_MONKEY_SEED=$seed VALDRUNE_MONKEY_EVENTS=$events setsid "$program" \
        --gtest_filter="Monkey/Careless.*/$scenario" --gtest_brief=1 >"$temporary/output" 2>&1 &
    session=$!
    trap 'soak_end "$session"; ended=1' TERM
    [[ -n $ended ]] && soak_end "$session"
    wait "$session" || status=$?
    # Ended, it counts for nothing and leaves nothing.
    if [[ -n $ended ]]; then
        wait "$reader" || true
        rm -rf -- "$temporary" "$log"
        echo "$seed $scenario" >>"$scratch/ended"
        return
    fi
    # Over, the run counts.
    trap '' TERM
    wait "$reader"
    rm -rf -- "$temporary"
    played=$(sed -n "s/^$scenario, seed $seed: \([0-9]*\) events.*/\1/p" "$log")
    echo "$seed $scenario ${played:-0} $status" >>"$scratch/runs"
    ((status == 0)) && { rm -f -- "$log"; return; }
    # Without its own line the run ended before it could print one: the events it played are not known.
    local line
    line=$(sed -n 's/.*To repeat it: \(.*\) \.\/test -R .*/\1/p' "$log" | head -1)
    [[ $line ]] || line="VALDRUNE_MONKEY_SEED=$seed VALDRUNE_MONKEY_EVENTS=$events"
    printf 'FAILED %s (log %s)\n  %s %s -R %s\n' "$scenario" "$(shown "$log")" "$line" "$repeat" "$scenario"
}

# What soak_interrupted and soak_clean_up work on.
soak_folder='' soak_scratch='' soak_program='' soak_signal='' soak_end_time=0

# soak_interrupted <signal>
soak_interrupted() {
    soak_end_time=0
    if [[ $1 == INT && -z $soak_signal ]]; then
        local under_way
        under_way=$(jobs -rp | wc -l)
        if ((under_way == 1)); then
            say "Cut short: the run under way finishes first, and no more start; interrupt again to end it."
        elif ((under_way > 1)); then
            say "Cut short: $under_way runs under way finish first, and no more start; interrupt again to end them."
        fi
    else
        soak_stop_runs
    fi
    [[ -n $soak_signal ]] || soak_signal=$1
}

soak_stop_runs() {
    local runs
    runs=$(jobs -rp)
    # shellcheck disable=SC2086 # one process id a word
    [[ -z $runs ]] || kill -TERM $runs 2>/dev/null || true
}

soak_wait_for_runs() {
    while [[ -n $(jobs -rp) ]]; do wait -n 2>/dev/null || true; done
}

# Whatever way the soak ends, it leaves no run, no temporary folder and no copy of the program behind.
soak_clean_up() {
    soak_stop_runs
    soak_wait_for_runs
    [[ -z $soak_program ]] || rm -f -- "$soak_program"
    [[ -z $soak_scratch ]] || rm -rf -- "$soak_scratch"
    [[ -z $soak_folder ]] || rmdir -- "$soak_folder" 2>/dev/null || true
}

soak() {
    local minutes=$1 preset=$2
    local jobs=${VALDRUNE_SOAK_JOBS:-$(nproc)}
    local events=${VALDRUNE_SOAK_EVENTS:-2000}
    local seed=${VALDRUNE_SOAK_SEED:-$((1000000 + SRANDOM % 1000000000))}
    local repeat
    repeat=$(shown_command test)
    [[ $preset == release ]] || repeat+=" --sanitize"
    soak_end_time=$((SECONDS + minutes * 60))
    trap 'soak_interrupted INT' INT
    trap 'soak_interrupted TERM' TERM
    trap 'soak_interrupted HUP' HUP
    trap soak_clean_up EXIT
    soak_folder=build/soak/$(date -u +%Y%m%d-%H%M%S)-$preset
    mkdir -p "$soak_folder"
    soak_scratch=$(mktemp -d -t valdrune-soak-XXXXXX) || {
        say "soak: cannot make a temporary folder in ${TMPDIR:-/tmp}"
        return 1
    }
    : >"$soak_scratch/runs"
    : >"$soak_scratch/ended"
    # A copy, so that a build meanwhile changes nothing under the runs.
    soak_program=$soak_folder/monkey_tests
    cp "build/$preset/bin/monkey_tests" "$soak_program"

    local scenarios first=$seed scenario
    mapfile -t scenarios < <(soak_scenarios "$soak_program")
    say "Soaking for $minutes min in $preset, $jobs at a time, ${#scenarios[@]} scenarios from seed $first," \
        "$events events each; the logs of failures go to $(shown "$soak_folder")"
    while ((SECONDS < soak_end_time)); do
        for scenario in "${scenarios[@]}"; do
            ((SECONDS < soak_end_time)) || break
            while (($(jobs -rp | wc -l) >= jobs)); do wait -n 2>/dev/null || true; done
            ((SECONDS < soak_end_time)) || break
            soak_run "$soak_program" "$soak_folder" "$soak_scratch" "$seed" "$scenario" "$events" "$repeat" &
        done
        seed=$((seed + 1))
    done
    soak_wait_for_runs

    local last runs failed played ended
    read -r runs failed played last < <(awk '{ n++; f += ($4 != 0); e += $3; if ($1 > s) s = $1 } \
        END { print n + 0, f + 0, e + 0, s + 0 }' "$soak_scratch/runs")
    ended=$(wc -l <"$soak_scratch/ended")
    local seeds="on seeds $first to $last"
    ((runs > 0)) || seeds="from seed $first"
    printf 'Soaked %d runs in %s %s: %d events, %d failed\n' "$runs" "$preset" "$seeds" "$played" "$failed"
    if ((ended > 0)); then
        local were="runs under way were ended, and count"
        ((ended > 1)) || were="run under way was ended, and counts"
        printf 'Cut short: %d %s for nothing\n' "$ended" "$were"
    elif [[ -n $soak_signal ]]; then
        printf 'Cut short, once the runs under way had finished\n'
    fi
    trap - EXIT
    soak_clean_up
    ((failed == 0)) || return 1
    # Cut short, ./test ends as the signal would have ended it, so that whoever called it knows.
    if [[ -n $soak_signal ]]; then
        trap - "$soak_signal"
        kill -"$soak_signal" $$
    fi
}
