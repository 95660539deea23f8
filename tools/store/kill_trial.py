#!/usr/bin/env python3
"""Kill-and-restart trial of the profile store.

Runs store_writer (saving in a loop), kills it with SIGKILL at a random moment, and checks
that settings.json holds the last acknowledged save or the one after it, that the previous
generation is there once there was one and parses, and that no files pile up. The next trial
restarts from what is on disk.

    tools/store/kill_trial.py build/release/kl_store_writer --trials 1000
"""
import argparse
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time

ALLOWED = {"settings.json", "settings.json.prev", "settings.lock"}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("writer")
    ap.add_argument("--trials", type=int, default=200)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    rng = random.Random(args.seed)
    torn = 0
    leftovers_seen = 0
    had_prev = False
    with tempfile.TemporaryDirectory(prefix="kl-kill-trial-") as data:
        for trial in range(args.trials):
            proc = subprocess.Popen([args.writer, data, "100000"], stdin=subprocess.PIPE,
                                    stdout=subprocess.PIPE, text=True, bufsize=1)
            start = proc.stdout.readline().split()
            # Leftovers of the previous kill are removed at start-up by the lock holder.
            stray = set(os.listdir(data)) - ALLOWED
            if stray and trial > 0:
                print(f"trial {trial}: files piled up: {sorted(stray)}", file=sys.stderr)
                return 1
            proc.stdin.write("go\n")
            proc.stdin.flush()
            time.sleep(rng.uniform(0.0, 0.05))
            proc.send_signal(signal.SIGKILL)
            acked = int(start[1])
            for line in proc.stdout:
                if line.startswith("acked "):
                    acked = int(line.split()[1])
            proc.wait()
            leftovers_seen += len(set(os.listdir(data)) - ALLOWED)
            try:
                with open(os.path.join(data, "settings.json")) as f:
                    n = json.load(f)["n"]
                ok = n in (acked, acked + 1)
                prev = os.path.join(data, "settings.json.prev")
                if os.path.exists(prev):
                    had_prev = True
                    with open(prev) as f:
                        json.load(f)
                elif had_prev:
                    print(f"trial {trial}: the previous generation is gone", file=sys.stderr)
                    ok = False
            except (OSError, ValueError, KeyError):
                ok = acked == 0 and not os.path.exists(os.path.join(data, "settings.json"))
            if not ok:
                torn += 1
                print(f"trial {trial}: acknowledged {acked}, file does not hold it",
                      file=sys.stderr)
    print(f"{args.trials} trials, {torn} torn, {leftovers_seen} leftover temporary files "
          f"seen right after a kill (all removed at the next start)")
    return 1 if torn else 0


if __name__ == "__main__":
    sys.exit(main())
