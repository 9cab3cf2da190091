# shellcheck shell=bash
# Shared by ./play and ./check.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# What ./play builds, and so what an install after it holds.
play_targets=(fluffin fluffin-server models pictures sounds)

# Installs those of the given Debian packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        echo "Fluffin needs the equivalents of these Debian packages: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

set_up() {
    local packages
    mapfile -t packages < <(grep -vE '^(#|$)' "$root/scripts/packages.txt")
    install_packages "${packages[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 folder=$root/build
    shift
    [[ $preset == default ]] || folder+=/$preset
    [[ -f $folder/build.ninja ]] || (cd "$root" && cmake --preset "$preset" >/dev/null)
    # A compiler takes up to a gigabyte, so memory limits the jobs as well as the processors do.
    local jobs gigabytes
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1048576) }' /proc/meminfo)
    jobs=$(($(nproc) < gigabytes ? $(nproc) : gigabytes))
    ninja -C "$folder" -j "${FLUFFIN_JOBS:-$((jobs > 0 ? jobs : 1))}" "$@"
}
