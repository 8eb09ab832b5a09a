# Shared by the end-to-end helpers. Source it after defining fail.
# wait_until DESCRIPTION TEST...: retries TEST for up to 10 seconds.
wait_until() { wait_long 10 "$@"; }

# wait_long SECONDS DESCRIPTION TEST...: the same with a longer deadline,
# for work that takes the program seconds.
wait_long() {
  local seconds=$1 what=$2
  shift 2
  for _ in $(seq $((seconds * 10))); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  fail "timed out after ${seconds}s waiting for $what"
}
