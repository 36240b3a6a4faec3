# Shared by the end-to-end tests: waiting for what a test looks for by asking again and again, never
# for a fixed time, with room to spare for a machine that runs many of these tests side by side.

# Runs the command given a few times a second until it succeeds; status 1 once POLL_SECONDS (30
# unless set) have passed without that.
wait_until() {
    local deadline=$((SECONDS + ${POLL_SECONDS:-30}))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.2
    done
}
