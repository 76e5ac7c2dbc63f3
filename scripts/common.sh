# What ./play and ./test share: installing the packages, and building. Sourced from the top of the checkout.

say() { printf '%s\n' "$*" >&2; }

wanted_packages() { grep -Ev '^\s*(#|$)' scripts/packages.txt; }

missing_packages() {
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    wanted_packages | grep -Fxv -f <(printf '%s\n' "$installed") || true
}

# Without Debian's package manager, all that can be done is to name the programs and libraries that are absent.
check_without_apt() {
    local absent=() name
    for name in c++ cmake ninja pkg-config javac; do
        command -v "$name" >/dev/null || absent+=("$name")
    done
    for name in sdl2 SDL2_image SDL2_mixer pangocairo tinyxml libcrypto fmt CLI11 nlohmann_json gtest gmock benchmark; do
        pkg-config --exists "$name" 2>/dev/null || absent+=("$name")
    done
    ((${#absent[@]} == 0)) && return
    say "This system lacks: ${absent[*]}"
    say "scripts/packages.txt lists everything that is needed, by its Debian name."
    exit 1
}

install_packages() {
    command -v apt-get >/dev/null || { check_without_apt; return; }
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]} == 0)) && return
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { say "Please install, as root: ${missing[*]}"; exit 1; }
        as_root=(sudo)
    fi
    say "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <preset> [<target>...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "build/$preset" "$@"
}

# The game ends with this status when a changed setting, such as its language, takes a new start.
readonly restart_status=3

# Runs the game, and starts it again, with the same arguments and so in the same data folder, whenever it ends to take
# up a changed setting.
run_game() {
    local status
    while true; do
        status=0
        "$@" || status=$?
        ((status == restart_status)) || return "$status"
        say "Starting the game again, to take up the new language."
    done
}
