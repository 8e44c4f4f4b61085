# What ./run and ./check share. Sourced from the project's root.

announce() { printf '\n== %s\n' "$*"; }

# install_packages run|check: installs what is missing of packages.txt; "run" stops at its "[check]" line.
install_packages() {
    local last='$' missing=() package
    [ "$1" = run ] && last='/\[check\]/'
    for package in $(sed -n "1,${last}p" packages.txt | grep -v '^#'); do
        [ "$(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | head -n 1)" = installed ] ||
            missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    announce "Installing ${#missing[@]} Debian packages: ${missing[*]}"
    local as_root=()
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || { echo "Install those packages as root, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures the first time, then builds.
build() {
    local preset=$1 folder=build
    shift
    [ "$preset" = release ] || folder=build/$preset
    announce "Building ($preset)"
    if [ ! -f "$folder/build.ninja" ] || grep -q '^CMAKE_BUILD_TYPE:STRING=Debug' "$folder/CMakeCache.txt"; then
        cmake --preset "$preset" --log-level=WARNING >/dev/null
    fi
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
