#!/usr/bin/env python3
"""bench_ratios.py PROGRAM REPORT: reads a benchmark program's JSON report
(five repetitions, aggregates only) and prints a line per ratio counter,
"PROGRAM: name median (sd spread)", and one per benchmark that stopped with
an error, "PROGRAM: name: error: message".
Exits 1 when a benchmark stopped with an error, 2 when the report holds no
benchmark at all."""
import json
import sys


def main(program, path):
    with open(path) as f:
        report = json.load(f)
    rows = {}
    errors = []
    benchmarks = report.get("benchmarks", [])
    for b in benchmarks:
        if b.get("error_occurred"):
            line = "%s: %s: error: %s" % (program, b.get("run_name", b.get("name")), b.get("error_message", ""))
            if line not in errors:
                errors.append(line)
        elif "ratio" in b and b.get("aggregate_name") in ("median", "stddev"):
            rows.setdefault(b["run_name"], {})[b["aggregate_name"]] = b["ratio"]
    for name, r in rows.items():
        if "median" in r:
            print("%s: %s %.2f (sd %.2f)" % (program, name, r["median"], r.get("stddev", 0.0)))
    if benchmarks and not rows and not errors:
        print("%s: no ratio counter" % program)
    for line in errors:
        print(line)
    if errors:
        return 1
    return 0 if benchmarks else 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
