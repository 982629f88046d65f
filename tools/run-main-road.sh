#!/usr/bin/env bash
# The player's main road: builds the sample content with the content tool, serves it with nginx on
# 127.0.0.1 (a free ephemeral port, a configuration and prefix generated in a temporary folder, no
# system-wide service), runs `dravik` in its plain mode against it, then stops the server.
# The data folder is kept between runs, so a second run finds everything current.
#
#   tools/run-main-road.sh BUILD_DIR [player options...]
# DRAVIK_RUN_DIR names another folder for the built content and the data (default BUILD_DIR/run);
# DRAVIK_CONTENT_SRC another content source (default content/); DRAVIK_LIMIT_RATE an nginx
# limit_rate ("1m") that makes every download slow, for tests that stop the player mid-update.
set -euo pipefail

BUILD_DIR=${1:?usage: run-main-road.sh BUILD_DIR [player options]}
shift
ROOT=$(cd "$(dirname "$0")/.." && pwd)
case "$BUILD_DIR" in /*) BUILD="$BUILD_DIR" ;; *) BUILD="$ROOT/$BUILD_DIR" ;; esac
RUN_DIR=${DRAVIK_RUN_DIR:-$BUILD/run}
OUT="$RUN_DIR/content"
DATA="$RUN_DIR/data"
NGINX=$(command -v nginx || echo /usr/sbin/nginx)
[[ -x "$NGINX" ]] || { echo "run: nginx is not installed (tools/install-deps.sh installs it)" >&2; exit 1; }

PREFIX=$(mktemp -d "${TMPDIR:-/tmp}/dravik-nginx-XXXXXX")
NGINX_PID=""
stop_server() {
  if [[ -n "$NGINX_PID" ]]; then
    kill "$NGINX_PID" 2>/dev/null || true
    wait "$NGINX_PID" 2>/dev/null || true
  fi
  rm -rf "$PREFIX"
}
trap stop_server EXIT

accepts() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

mkdir -p "$OUT/server" "$DATA" "$PREFIX/tmp"
# Ports of the system's ephemeral range; one that another program holds makes nginx exit, and the
# next is tried.
for attempt in 1 2 3 4 5 6 7 8; do
  PORT=$((32768 + (RANDOM * 32768 + RANDOM) % 28000))
  accepts "$PORT" && continue
  cat > "$PREFIX/nginx.conf" <<CONF
daemon off;
master_process off;
worker_processes 1;
pid $PREFIX/nginx.pid;
error_log $PREFIX/error.log warn;
events { worker_connections 1024; }
http {
  log_format witness '\$request_method \$request_uri \$status';
  access_log $PREFIX/access.log witness;
  client_body_temp_path $PREFIX/tmp/body;
  proxy_temp_path $PREFIX/tmp/proxy;
  fastcgi_temp_path $PREFIX/tmp/fastcgi;
  uwsgi_temp_path $PREFIX/tmp/uwsgi;
  scgi_temp_path $PREFIX/tmp/scgi;
  types { text/plain txt; application/xml xml; image/png png; }
  default_type application/octet-stream;
  keepalive_requests 100000;
  server { listen 127.0.0.1:$PORT; root $OUT/server; location / { ${DRAVIK_LIMIT_RATE:+limit_rate $DRAVIK_LIMIT_RATE;} } }
}
CONF
  "$NGINX" -p "$PREFIX" -c "$PREFIX/nginx.conf" -e "$PREFIX/error.log" &
  NGINX_PID=$!
  # Ready once the port accepts (each probe is a connect attempt); an nginx that ended lost the port.
  for _ in $(seq 1 5000); do
    accepts "$PORT" && break
    kill -0 "$NGINX_PID" 2>/dev/null || break
  done
  if accepts "$PORT"; then break; fi
  wait "$NGINX_PID" 2>/dev/null || true
  NGINX_PID=""
done
[[ -n "$NGINX_PID" ]] || { echo "run: nginx did not start:" >&2; cat "$PREFIX/error.log" >&2; exit 1; }
echo "run: content server http://127.0.0.1:$PORT/ (nginx, pid $NGINX_PID)"

"$BUILD/src/content/dravik-content" build "${DRAVIK_CONTENT_SRC:-$ROOT/content}" "$OUT" --url "http://127.0.0.1:$PORT/" \
  --ship none
# The sample web images (avatars) that scripts show through the sprite manager, under "web/".
mkdir -p "$OUT/server/web"
cp "$ROOT"/content/web/*.png "$OUT/server/web/"
echo "run: sample images at http://127.0.0.1:$PORT/web/"
status=0
"$BUILD/src/player/dravik" --data "$DATA" --cache "$RUN_DIR/cache" --packaged "$OUT/packaged" \
  --resources "$OUT/builtin" "$@" || status=$?
echo "run: the content server answered $(wc -l < "$PREFIX/access.log") requests:"
sed 's/^/run:   /' "$PREFIX/access.log"
exit $status
