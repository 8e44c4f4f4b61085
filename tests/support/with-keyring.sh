#!/usr/bin/env bash
# Runs a command in a throw-away desktop session that has an unlocked Secret Service.
set -eu
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
env -u DISPLAY HOME="$home" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home" POMBLE_TEST_KEYRING=1 \
    dbus-run-session -- bash -c '
        printf unlock | gnome-keyring-daemon --unlock --components=secrets >/dev/null
        exec "$@"' keyring "$@"
