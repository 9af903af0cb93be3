# What ./play and ./test share. They set $root to the top of the checkout and source this.

install_packages() {
    command -v dpkg-query >/dev/null || return 0  # Not Debian: CMake names what is missing.
    local missing
    mapfile -t missing < <(comm -23 \
        <(grep -Ev '^(#|$)' "$root/tools/packages.txt" | sort -u) \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update >&2
    "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]. It reports on standard error, which leaves the output to the game.
build() (
    cd "$root"
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1" --target "${2:-all}"
) >&2
