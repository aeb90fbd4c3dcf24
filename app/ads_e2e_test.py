#!/usr/bin/env python3
"""The program and the reference server from the build tree, end to end, in both advertising
profiles: the shipped defaults (kids mode) against the kids data set report no ad at all; the
demonstration file (resources/Vemu/ads-demo.json) against the data set outside kids mode reports
every showing once, native ones without a creative id and with their rule's id; offline the
demonstration plays on the stored scenarios.

    ads_e2e_test.py PROGRAM REFSERVER SOURCE_DIR WORK_DIR
"""
import json
import os
import subprocess
import sys

FRAMES = "6000"  # 120 s of play at 20 ms


def run_program(program, work, name, config):
    data = os.path.join(work, name + "-data")
    command = [program, "--headless", "--autoplay", "--dt", "0.02", "--frames", FRAMES,
               "--size", "320x180", "--seed", "3", "--data-dir", data]
    if config is not None:
        path = os.path.join(work, name + ".json")
        with open(path, "w") as out:
            json.dump(config, out)
        command += ["--config", path]
    done = subprocess.run(command, capture_output=True, text=True, errors="replace", timeout=300)
    if done.returncode != 0:
        sys.exit(f"{name}: the program exited with {done.returncode}:\n{done.stderr[-3000:]}")
    return done.stderr


def with_server(refserver, data, record, run):
    server = subprocess.Popen([refserver, "--port", "0", "--data", data, "--record", record,
                               "--quiet", "--exit-after", "600"],
                              stdout=subprocess.PIPE, text=True)
    try:
        first = server.stdout.readline().strip()  # "refserver: listening on http://127.0.0.1:N"
        base = first.rsplit(" ", 1)[-1]
        if not base.startswith("http://"):
            sys.exit(f"the reference server did not start: {first}")
        port = base.rsplit(":", 1)[-1]
        return run({"_URL_QURATOR": base, "_URL_QURATOR_RESERVE": base, "_URL_SESSION": base,
                    "_URL_EVENT": base, "_URL_CRASH_REPORT": base,
                    "_URL_EVENTS": f"http://evNN.localhost:{port}",
                    "m_rodoZorAccountId": "acc-e2e", "m_rodoZorToken": "tok-e2e",
                    "m_allowLoopbackHttp": True})
    finally:
        server.terminate()
        server.wait(timeout=30)


def recorded(record):
    requests = []
    if os.path.exists(record):
        with open(record) as lines:
            for line in lines:
                r = json.loads(line)
                r["named"] = {f["name"]: f["value"] for f in r.get("fields", [])}
                r["names"] = [f["name"] for f in r.get("fields", [])]
                requests.append(r)
    return requests


def main():
    program, refserver, source, work = sys.argv[1:5]
    os.makedirs(work, exist_ok=True)
    failures = []
    with open(os.path.join(source, "resources", "Vemu", "ads-demo.json")) as demo_file:
        demo = json.load(demo_file)

    # The defaults: kids mode, only the game top in use; the kids-mode data set.
    record = os.path.join(work, "kids.jsonl")
    if os.path.exists(record):
        os.remove(record)
    with_server(refserver, os.path.join(source, "tools", "refserver", "data"), record,
                lambda urls: run_program(program, work, "kids", urls))
    kids = recorded(record)
    if not any(r["path"] == "/api/init" for r in kids):
        failures.append("defaults: no init request reached the server")
    for r in kids:
        # The game top (3) and its list (4) report their own events; no other ad is in use.
        if r["path"].startswith("/api/ET") and r["named"].get("AdTypeId") not in ("3", "4"):
            failures.append(f"defaults: an ad event {r['path']} was sent")

    # The demonstration outside kids mode.
    record = os.path.join(work, "nonkids.jsonl")
    if os.path.exists(record):
        os.remove(record)
    log = with_server(refserver, os.path.join(source, "tools", "refserver", "data-nonkids"),
                      record, lambda urls: run_program(program, work, "nonkids", {**demo, **urls}))
    events = [r for r in recorded(record) if r["path"].startswith("/api/ET")]
    shows = [r for r in events if r["path"] == "/api/ETShow"]
    by_type = {t: [r for r in shows if r["named"].get("AdTypeId") == t] for t in ("0", "1", "2")}
    if len(by_type["0"]) < 2:
        failures.append(f"demo: {len(by_type['0'])} banner showings reported in 120 s (rotation)")
    changes = log.count("Reclama")
    if not 1 <= len(by_type["1"]) <= changes:
        failures.append(f"demo: {len(by_type['1'])} interstitial showings for {changes} changes")
    banner_rules = {}
    for r in shows:
        if r["named"].get("AdNetworkId") != "3":
            continue
        if "VemuAdId" in r["named"]:
            failures.append("demo: a native showing carries VemuAdId")
        rule = r["named"].get("RuleId")
        if r["named"].get("AdTypeId") == "0":
            banner_rules[rule] = banner_rules.get(rule, 0) + 1
        elif r["named"].get("AdTypeId") == "1" and rule != "1201":
            failures.append(f"demo: interstitial showing with RuleId {rule}, not 1201")
    for rule, count in banner_rules.items():
        if rule not in ("1101", "1102", "2101") or (rule != "2101" and count > 2):
            failures.append(f"demo: banner rule {rule} reported {count} times")
    if any(r["path"] == "/api/ETShowError" for r in events):
        failures.append("demo: a show error was reported")

    # The demonstration offline: the stored scenarios, nothing sent.
    log = run_program(program, work, "offline", demo)
    if "Reclama" not in log:
        failures.append("offline demo: no change of level")

    for f in failures:
        print(f)
    print(f"kids: {len(kids)} requests, no ad event; demo: {len(shows)} showings reported "
          f"({', '.join(f'{t}: {len(v)}' for t, v in by_type.items())})")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
