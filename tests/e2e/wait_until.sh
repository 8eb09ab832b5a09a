# Shared by the end-to-end helpers. Source it after defining fail.
# wait_until DESCRIPTION TEST...: retries TEST for up to 10 seconds.
wait_until() {
  local what=$1
  shift
  for _ in $(seq 100); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  fail "timed out waiting for $what"
}
