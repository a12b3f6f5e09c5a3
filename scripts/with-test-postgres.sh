#!/usr/bin/env bash
# Runs a command beside a throwaway PostgreSQL cluster: initdb in a temporary
# folder, the server on a unix socket in that folder (no TCP port), owned by an
# unprivileged user (nobody when run as root), removed again afterwards.
# The command finds it through $TREEDB_TEST_POSTGRES (a libpq connection string);
# $TREEDB_REQUIRE_POSTGRES=1 makes the PostgreSQL tests fail instead of skipping.
set -euo pipefail

bin=/usr/lib/postgresql/15/bin
if [ ! -x "$bin/initdb" ]; then
  echo "with-test-postgres: $bin/initdb is missing (Debian package postgresql)" >&2
  exit 1
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/treedb-pg-XXXXXX")
as=()
if [ "$(id -u)" -eq 0 ]; then
  chown nobody "$dir"
  as=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
run() { (cd "$dir" && "${as[@]}" "$@"); }

cleanup() {
  run "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$dir"
}
trap cleanup EXIT

run "$bin/initdb" -D "$dir/data" -U treedb -A trust -E UTF8 --locale=C >"$dir/initdb.log" 2>&1 ||
  { cat "$dir/initdb.log" >&2; exit 1; }
run "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
  -o "-k $dir -c listen_addresses='' -c max_connections=400 -c shared_buffers=64MB" start >/dev/null ||
  { cat "$dir/server.log" >&2; exit 1; }

export TREEDB_TEST_POSTGRES="host=$dir user=treedb dbname=postgres connect_timeout=5"
export TREEDB_REQUIRE_POSTGRES=1
status=0
"$@" || status=$?
exit $status
