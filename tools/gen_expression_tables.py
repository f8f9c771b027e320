#!/usr/bin/env python3
"""Generate lib/Expression/ExpressionTables.cpp: the value tables of the
value expressions.

Usage: tools/gen_expression_tables.py [output-path]

Tables given as rules are built from their rules. The time and de-esser
frequency tables are fixed only at a few rows; between those rows they are
near-geometric series (log-linear interpolation rounded to three significant
digits, kept strictly ascending), so code and tests share one set of values.
"""
import math
import os
import sys

FEET_PER_METRE = 3.2808398950131
SOUND = 343.59


def sig3(x):
    if x < 1000:
        return int(round(x))
    e = int(math.floor(math.log10(x))) - 2
    return int(round(x / 10 ** e) * 10 ** e)


def series(head, anchors, count):
    """head: explicit leading rows; anchors: {row: value} for the rest."""
    rows = list(head)
    points = sorted(anchors.items())
    if rows:
        points = [(len(rows) - 1, rows[-1])] + [p for p in points if p[0] >= len(rows)]
    for (r0, v0), (r1, v1) in zip(points, points[1:]):
        for r in range(r0 + 1, r1 + 1):
            if r == r1:
                v = v1
            else:
                v = sig3(v0 * (v1 / v0) ** ((r - r0) / (r1 - r0)))
                v = max(v, rows[-1] + 1)
            assert v < v1 or r == r1, (r, v, v1)
            rows.append(v)
    assert len(rows) == count, (len(rows), count)
    for r, v in anchors.items():
        assert rows[r] == v, (r, rows[r], v)
    assert all(a < b for a, b in zip(rows, rows[1:]))
    return rows


def attack():
    return series(range(10, 38), {37: 50, 60: 100, 83: 200, 100: 333, 125: 704, 150: 1488, 175: 3148,
                                  200: 6656, 225: 14080, 250: 29770, 275: 62950, 283: 80000}, 284)


def release():
    return series([62], {25: 95, 28: 100, 50: 145, 69: 200, 100: 339, 123: 500, 150: 790, 200: 1840,
                         250: 4288, 275: 6545, 300: 9990}, 301)


def decay():
    return series([3340, 6680, 10000, 13400, 16700, 21600, 25000],
                  {25: 89200, 50: 256000, 75: 750000, 100: 2240000, 125: 6410000, 150: 19600000,
                   168: 42700000}, 169)


def hold():
    return series([20, 40, 70, 90, 110, 140, 160],
                  {25: 580, 50: 1670, 75: 4880, 100: 14600, 129: 50000, 145: 100000, 161: 200000,
                   200: 1110000, 213: 1960000}, 214)


def deesser():
    return series([8000, 8180, 8500, 8660, 9000, 9170, 9500, 9720, 10000, 10300],
                  {32: 20000, 64: 50000, 88: 100000, 104: 160000}, 105)


def down20(x):
    return min(int(x) // 20 * 20, 1000000)


def feet():
    t = [down20(5 * k / FEET_PER_METRE * 1000 / SOUND * 1000) for k in range(227)]
    t[-1] = 1000000
    return t


def metres():
    t = [down20(1000 * 2 * k / SOUND * 1000) for k in range(173)]
    t[-1] = 1000000
    return t


def frames(fps, count):
    return [min(int(math.floor(k * 1000000 / fps / 20 + 0.5)) * 20, 1000000) for k in range(count)]


def r40():
    base = [100, 106, 112, 118, 125, 132, 140, 150, 160, 170, 180, 190, 200, 212, 224, 236, 250, 265, 280, 300,
            315, 335, 355, 375, 400, 425, 450, 475, 500, 530, 560, 600, 630, 670, 710, 750, 800, 850, 900, 950]
    values = [b * 10 ** d for d in range(0, 4) for b in base] + [100000]
    t = [v * 2 for v in values if 100 <= v <= 100000]
    t = sorted(set(v for v in (b * 10 ** d for d in range(0, 5) for b in base) if 200 <= v <= 200000))
    assert len(t) == 121, len(t)
    return t


def fine_level():
    t = [-32768]
    t += list(range(-13800, -9600, 300))
    t += list(range(-9600, -7800, 100))
    t += list(range(-7800, -4000, 20))
    t += list(range(-4000, -2000, 10))
    t += list(range(-2000, 1001, 5))
    assert len(t) == 1024 and t[823] == 0, (len(t), t[823])
    return t


TABLES = [
    # name, C type, values
    ("kAnalogInputGainTable", "short", list(range(-600, 6601, 100))),
    ("kChannelGainTable", "short", list(range(-9600, 2401, 100))),
    ("kAutoMixerWeightTable", "short", [-10000] + list(range(-2950, 1501, 50))),
    ("kClassicRatioTable", "unsigned short",
     [100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210, 220, 230, 240, 250, 260, 270, 280, 290, 300, 310,
      320, 330, 340, 350, 360, 370, 380, 390, 400, 420, 440, 460, 480, 500, 540, 580, 620, 660, 700, 800, 900, 1000,
      1200, 1400, 1600, 1800, 2000, 2400, 2800, 3200, 3600, 4000, 5000, 6000, 7000, 9000, 15000, 30000, 65535]),
    ("kClassicFineRatioTable", "unsigned short",
     list(range(100, 401, 5)) +
     [410, 420, 430, 440, 450, 460, 470, 480, 490, 500, 520, 540, 560, 580, 600, 620, 640, 660, 680, 700, 750, 800,
      850, 900, 950, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000, 2300, 2400, 2600, 2800, 3000,
      3200, 3400, 3600, 3800, 4000, 4500, 5000, 5500, 6000, 6500, 7000, 8000, 9000, 10000, 15000, 20000, 30000,
      50000, 65535]),
    ("kQBRatioTable", "unsigned short", [10, 11, 13, 15, 17, 20, 25, 30, 35, 40, 50, 60, 80, 100, 200, 255]),
    ("kDeEsserQTable", "unsigned short",
     [50, 56, 63, 70, 80, 90, 100, 110, 120, 140, 160, 180, 200, 220, 250, 280, 320, 350, 400, 450, 500, 560, 630,
      700, 800, 900, 1000, 1100, 1250, 1400, 1600, 1800, 2000, 2200, 2500]),
    ("kAttackTable", "unsigned int", attack()),
    ("kReleaseTable", "unsigned short", release()),
    ("kDecayTable", "unsigned int", decay()),
    ("kHoldTable", "unsigned int", hold()),
    ("kDeEsserFrequencyTable", "unsigned int", deesser()),
    ("kRangeTable", "short", [-32768] + list(range(-7200, 1, 100))),
    ("kLevelTable", "short",
     [-32768, -13800, -12000, -10500, -9000, -7000, -6000, -5500, -5000, -4500, -4000, -3500, -3000] +
     list(range(-2800, -999, 200)) + list(range(-900, 1001, 100))),
    ("kFineLevelTable", "short", fine_level()),
    ("kPanTable", "int", [-63] + list(range(-60, 61, 5)) + [63]),
    ("kFinePanTable", "int", list(range(-63, 64))),
    ("kInputLevelTable", "short", [-9600] + list(range(-9500, 1, 500)) + [100, 500, 1000, 1500, 2000, 2400]),
    ("kFineInputLevelTable", "short", list(range(-9600, 2401, 100))),
    ("kQTable", "unsigned short",
     [100, 110, 125, 140, 160, 180, 200, 220, 250, 280, 320, 350, 400, 450, 500, 560, 630, 700, 800, 900, 1000, 1100,
      1250, 1400, 1600, 1800, 2000, 2200, 2500, 2800, 3200, 3500, 4000, 4500, 5000, 5600, 6300, 7000, 8000, 9000,
      10000, 11000, 12500, 14000, 16000]),
    ("kFrequencyTable", "unsigned int", r40()),
    ("kSlopeTable", "unsigned short", [6, 12, 18, 24]),
    ("kPatchPointTable", "unsigned short", list(range(10, 141, 10))),
    ("kFeetTable", "unsigned int", feet()),
    ("kMetreTable", "unsigned int", metres()),
    ("kFrame30Table", "unsigned int", frames(30.0, 31)),
    ("kFrame2997Table", "unsigned int", frames(29.97, 31)),
    ("kFrame25Table", "unsigned int", frames(25.0, 26)),
    ("kFrame24Table", "unsigned int", frames(24.0, 25)),
]

EXPECTED_COUNTS = {"kAnalogInputGainTable": 73, "kChannelGainTable": 121, "kAutoMixerWeightTable": 91,
                   "kClassicRatioTable": 61, "kClassicFineRatioTable": 121, "kQBRatioTable": 16,
                   "kDeEsserQTable": 35, "kRangeTable": 74, "kLevelTable": 43, "kPanTable": 27,
                   "kFinePanTable": 127, "kInputLevelTable": 27, "kFineInputLevelTable": 121, "kQTable": 45,
                   "kFeetTable": 227, "kMetreTable": 173, "kPatchPointTable": 14}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "lib", "Expression", "ExpressionTables.cpp")
    for name, _, values in TABLES:
        if name in EXPECTED_COUNTS:
            assert len(values) == EXPECTED_COUNTS[name], (name, len(values))
        assert all(a < b for a, b in zip(values, values[1:])), name
    lines = ["// Generated by tools/gen_expression_tables.py; do not edit.",
             '#include "Expression/ExpressionTables.h"', "", "namespace Expression {", ""]
    for name, ctype, values in TABLES:
        lines.append("const %s %s[%d] = {" % (ctype, name, len(values)))
        for i in range(0, len(values), 12):
            lines.append("    " + ", ".join(str(v) for v in values[i:i + 12]) + ",")
        lines.append("};")
        lines.append("")
    lines.append("}  // namespace Expression")
    with open(out, "w") as f:
        f.write("\n".join(lines) + "\n")
    header = ["// Value tables of the value expressions (ascending, constant).",
              "#ifndef EXPRESSION_EXPRESSIONTABLES_H", "#define EXPRESSION_EXPRESSIONTABLES_H", "",
              "namespace Expression {", ""]
    for name, ctype, values in TABLES:
        header.append("const unsigned %sCount = %d;" % (name, len(values)))
        header.append("extern const %s %s[%d];" % (ctype, name, len(values)))
    header += ["", "}  // namespace Expression", "", "#endif  // EXPRESSION_EXPRESSIONTABLES_H"]
    with open(os.path.join(os.path.dirname(out), "ExpressionTables.h"), "w") as f:
        f.write("\n".join(header) + "\n")


if __name__ == "__main__":
    main()
