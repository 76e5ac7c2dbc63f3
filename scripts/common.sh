# What ./play and ./test share: installing the packages, and building. Sourced from the top of the checkout.

say() { printf '%s\n' "$*" >&2; }

# The folder that the user stands in: ./play and ./test note it before they go to the top of the checkout.
here=${here:-$PWD}

# shown <path>: a path from the top of the checkout, as it works from where the user stands.
shown() {
    local top=${PWD%/} from=${here%/}
    if [[ $top == "$from" ]]; then
        printf '%s\n' "$1"
    elif [[ $top == "$from"/* ]]; then
        printf '%s\n' "${top#"$from"/}/$1"
    else
        printf '%s\n' "$top/$1"
    fi
}

# shown_command <program>: the same for a program at the top of the checkout, as it is typed to run it.
shown_command() {
    local path
    path=$(shown "$1")
    [[ $path == */* ]] || path=./$path
    printf '%s\n' "$path"
}

# nearest <word> <option>...: the option that the word most likely misspells, if one is close enough. A word without a
# dash is none, and what follows an "=" is no part of the comparison.
nearest() {
    [[ $1 == -* ]] || return 0
    printf '%s\n' "${@:2}" | awk -v word="$1" '
        function least(a, b) { return a < b ? a : b }
        # Letters put in, left out, changed or swapped, case aside.
        function distance(a, b,   i, j, d) {
            a = tolower(a); b = tolower(b)
            for (i = 0; i <= length(a); i++) d[i, 0] = i
            for (j = 0; j <= length(b); j++) d[0, j] = j
            for (i = 1; i <= length(a); i++)
                for (j = 1; j <= length(b); j++) {
                    d[i, j] = least(least(d[i - 1, j], d[i, j - 1]) + 1,
                                    d[i - 1, j - 1] + (substr(a, i, 1) != substr(b, j, 1)))
                    if (i > 1 && j > 1 && substr(a, i - 1, 2) == substr(b, j, 1) substr(b, j - 1, 1))
                        d[i, j] = least(d[i, j], d[i - 2, j - 2] + 1)
                }
            return d[length(a), length(b)]
        }
        BEGIN {
            sub(/=.*/, "", word)
            letters = word; sub(/^-+/, "", letters)
            allowed = length(letters) <= 2 ? 0 : length(letters) <= 5 ? 1 : 2
            best = allowed + 1
        }
        {
            name = $0; sub(/=.*/, "", name)
            found = distance(word, name)
            if (found < best) { best = found; option = $0 }
        }
        END { if (option != "") print option }'
}

# The lines of scripts/packages.txt: a Debian name, then what shows that it is there.
package_lines() { grep -Ev '^\s*(#|$)' scripts/packages.txt; }

wanted_packages() { package_lines | awk '{ print $1 }'; }

missing_packages() {
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    wanted_packages | grep -Fxv -f <(printf '%s\n' "$installed") || true
}

# By its .pc file alone, so that a library is not named for one that it requires.
has_module() {
    local folders folder
    IFS=: read -ra folders <<<"${PKG_CONFIG_PATH:+$PKG_CONFIG_PATH:}$(pkg-config --variable pc_path pkg-config)"
    for folder in "${folders[@]}"; do
        [[ -f $folder/$1.pc ]] && return
    done
    return 1
}

has_header() { [[ -f /usr/local/include/$1 || -f /usr/include/$1 ]]; }

has_shared_library() {
    local listed
    if listed=$(ldconfig -p 2>/dev/null || /sbin/ldconfig -p 2>/dev/null); then
        grep -q "^[[:space:]]*$1 " <<<"$listed"
    else
        [[ -n $(find /lib* /usr/lib* /usr/local/lib* -maxdepth 2 -name "$1" -print -quit 2>/dev/null) ]]
    fi
}

has_font() {
    local folders=(/usr/share/fonts /usr/local/share/fonts "${XDG_DATA_HOME:-$HOME/.local/share}/fonts" "$HOME/.fonts")
    [[ -n $(find "${folders[@]}" -name "$1" -print -quit 2>/dev/null) ]]
}

# has <kind> <what>...: whether a package line's check finds its package.
has() {
    local kind=$1
    shift
    case $kind in
    program) command -v "$1" >/dev/null ;;
    library)
        if command -v pkg-config >/dev/null; then has_module "$1"; else has_header "$2"; fi
        ;;
    header) has_header "$1" ;;
    shared) has_shared_library "$1" ;;
    file) compgen -G "$1" >/dev/null || { (($# > 1)) && has file "${@:2}"; } ;;
    font) has_font "$1" ;;
    *)
        say "$(shown scripts/packages.txt): cannot check a package by '$kind'"
        return 2
        ;;
    esac
}

# Without Debian's package manager, all that can be done is to name what is absent, each package once.
check_without_apt() {
    local absent=() name kind what
    while read -r name kind what; do
        # shellcheck disable=SC2086 # the words of the check are its arguments
        has "$kind" $what || absent+=("$name ($kind ${what%% *})")
    done < <(package_lines)
    ((${#absent[@]} == 0)) && return
    local list
    printf -v list '%s, ' "${absent[@]}"
    say "This system lacks: ${list%, }"
    say "$(shown scripts/packages.txt) lists everything that is needed, by its Debian name, with what shows that it" \
        "is there."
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
    # The installer's own lines, a thousand or more on a first run, go into a file; a failure names it.
    local log=build/packages.log
    mkdir -p build
    local count="${#missing[@]} packages"
    ((${#missing[@]} > 1)) || count="1 package"
    say "Installing $count (what the installer says goes to $(shown "$log"))"
    # A refusal (sudo's, for one) or a failure ends in a line of its own that names what to install.
    local install=(env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends)
    if ! { "${as_root[@]}" apt-get update -qq && "${as_root[@]}" "${install[@]}" "${missing[@]}"; } >"$log" 2>&1; then
        say "The installer's output is in $(shown "$log")."
        say "The packages could not be installed. Please install, as root: ${missing[*]}"
        exit 1
    fi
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
