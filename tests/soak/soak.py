#!/usr/bin/env python3
"""Plays the game by itself for many days and checks that it never gets stuck or grows.

    soak.py PROGRAM [--days N] [--seed S] [--config FILE]

The program runs headless in its demo mode (fixed 20 ms frames, a fixed seed). Each change of
level is logged as "level N at T s" (T: game time) and the end of each day as "day N is over".
The soak fails when a level lasts longer than its bound in game time, when no change comes for
a long stretch of wall time (a dead end), when the program ends early, or when the resident
memory at the end of the last day is more than a small margin above the end of the second day
(the first day warms every cache up). --config passes a settings file to the program (the
advertising demonstration, say: ads must never make a level that does not end).
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import threading
import time

LEVEL_BOUND_S = 240.0     # game seconds any one level may last under autoplay
STALL_WALL_S = 180.0      # wall seconds without a change of level: a dead end
GROWTH_MARGIN_KB = 8192   # resident memory the last day may add over the second


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("--days", type=int, default=10)
    parser.add_argument("--seed", type=int, default=42)
    parser.add_argument("--config")
    args = parser.parse_args()

    data = tempfile.mkdtemp(prefix="kg-soak-")
    command = [args.program, "--headless", "--autoplay", "--dt", "0.02", "--size", "320x180",
               "--seed", str(args.seed), "--data-dir", data]
    if args.config:
        command += ["--config", args.config]
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               text=True, errors="replace")
    lines = []
    last_change = [time.monotonic()]

    def read():
        for line in process.stderr:
            lines.append(line.rstrip("\n"))
            last_change[0] = time.monotonic()

    reader = threading.Thread(target=read, daemon=True)
    reader.start()

    failures = []
    memory = {}
    seen = 0
    previous_level = None
    day = 0
    try:
        while day < args.days:
            if process.poll() is not None and seen >= len(lines):
                failures.append(f"the program ended early with status {process.returncode}")
                break
            if time.monotonic() - last_change[0] > STALL_WALL_S:
                failures.append(f"nothing changed for {STALL_WALL_S:.0f} s of wall time "
                                f"(last: {lines[-1] if lines else 'no output'})")
                break
            while seen < len(lines):
                line = lines[seen]
                seen += 1
                level = re.search(r"game: level (\d+) at ([0-9.]+) s", line)
                if level:
                    at = float(level.group(2))
                    if previous_level is not None and at - previous_level[1] > LEVEL_BOUND_S:
                        failures.append(f"level {previous_level[0]} lasted "
                                        f"{at - previous_level[1]:.0f} s of game time")
                    previous_level = (int(level.group(1)), at)
                over = re.search(r"game: day (\d+) is over", line)
                if over:
                    day = int(over.group(1))
                    memory[day] = rss_kb(process.pid)
                    print(f"day {day} over at {previous_level[1] if previous_level else 0:.0f} s "
                          f"of game time, {memory[day] // 1024} MiB resident", flush=True)
            time.sleep(0.2)
    finally:
        process.kill()
        process.wait()

    if not failures and args.days >= 3:
        growth = memory.get(args.days, 0) - memory.get(2, 0)
        if growth > GROWTH_MARGIN_KB:
            failures.append(f"resident memory grew by {growth // 1024} MiB from day 2 to day "
                            f"{args.days}")
    for line in lines:
        if " error " in line:
            failures.append(f"logged: {line}")
    if failures:
        print("soak failed:\n  " + "\n  ".join(failures[:20]), file=sys.stderr)
        return 1
    print(f"{args.days} days played, no dead end, memory steady")
    return 0


if __name__ == "__main__":
    sys.exit(main())
