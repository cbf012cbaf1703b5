#!/usr/bin/env bash
# Runs the screen-reader tests on a virtual display with a private session
# bus and the accessibility bus on it, as a desktop with a screen reader has.
set -euo pipefail
for tool in dbus-run-session xvfb-run /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is missing" >&2; exit 77; }
done
if [ "${1:-}" != --inside ]; then
  runtime=$(mktemp -d /tmp/trix-a11y.XXXXXX)
  trap 'rm -rf "$runtime"' EXIT
  export XDG_RUNTIME_DIR=$runtime
  dbus-run-session -- "$0" --inside "$@"
  exit
fi
shift
binary=$1
shift
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill "$launcher" 2>/dev/null || true' EXIT
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
xvfb-run -a -s "-screen 0 1600x1000x24" "$binary" "$@"
