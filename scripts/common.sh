# Shared by ./run, ./test and CI. Leaves the shell in the project's folder.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${JOBS:-$(nproc)}

# Installs those of the given Debian packages that are missing.
install_packages() {
    local installed missing=() sudo=()
    installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# Installs what the project needs and builds a preset: build <preset> [<target>...]
build() {
    local preset=$1 packages
    shift
    mapfile -t packages < <(grep -vE '^(#|$)' scripts/packages.txt)
    install_packages "${packages[@]}"
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >&2
    ninja -C "build/$preset" -j "$jobs" "$@" >&2
}
