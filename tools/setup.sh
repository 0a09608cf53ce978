# Shared by ./play and ./test: installs missing Debian packages and builds a preset.

game_packages=(
    clang-19 cmake ninja-build mold ccache pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libgl1 libegl1 libgl1-mesa-dri
    libglm-dev libfmt-dev nlohmann-json3-dev libpugixml-dev libcli11-dev
    libcurl4-openssl-dev libsodium-dev libmd-dev ca-certificates
    libgtest-dev libgmock-dev libbenchmark-dev
    libfreetype-dev libharfbuzz-dev fonts-league-spartan fonts-lato
)
check_packages=(clang-format-19 clang-tidy-19 libclang-rt-19-dev llvm-19 python3 openssl xvfb xfonts-base x11-utils)

install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. You need the likes of: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# How many jobs the build, the lint and the tests run at once: CMAKE_BUILD_PARALLEL_LEVEL, or one for each core.
build_jobs() {
    local jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
    if [[ ! $jobs =~ ^[1-9][0-9]*$ ]]; then
        echo "CMAKE_BUILD_PARALLEL_LEVEL should be a number of jobs, not '$jobs'" >&2
        return 1
    fi
    echo "$jobs"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 jobs
    shift
    jobs=$(build_jobs)
    # The linker takes the same cap, so a link does not spread over every core either.
    if [[ ! -f build/$preset/build.ninja ]] ||
        ! grep -qx "CASTLE_LINK_THREADS:STRING=$jobs" "build/$preset/CMakeCache.txt"; then
        cmake --preset "$preset" -DCASTLE_LINK_THREADS="$jobs"
    fi
    ninja -C "build/$preset" -j "$jobs" "$@"
}
