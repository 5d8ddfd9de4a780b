#!/usr/bin/env python3
"""Turn the day signs' SVG pictures into C++ path data that cairo strokes.

Usage: sign_pictograms.py SIGNS_DIR OUTPUT.cpp

Each picture is a 100 x 100 box of stroked path, circle, line, polyline and rect elements
(a filled circle is a dot). Quadratic curves and arcs become cubic curves here, so the
drawing code knows only move, line, curve, close, ring and dot.
"""
import math
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
ALLOWED = {"path", "circle", "line", "polyline", "rect"}


def numbers(text):
    return [float(n) for n in re.findall(r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?", text)]


def arc_to_curves(x1, y1, rx, ry, phi_deg, large, sweep, x2, y2):
    """The endpoint arc of SVG as cubic curves, each spanning at most a quarter turn."""
    if rx == 0 or ry == 0:
        return [("line", x2, y2)]
    phi = math.radians(phi_deg)
    cp, sp = math.cos(phi), math.sin(phi)
    dx, dy = (x1 - x2) / 2, (y1 - y2) / 2
    x1p, y1p = cp * dx + sp * dy, -sp * dx + cp * dy
    rx, ry = abs(rx), abs(ry)
    scale = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry)
    if scale > 1:
        rx, ry = rx * math.sqrt(scale), ry * math.sqrt(scale)
    num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p
    den = rx * rx * y1p * y1p + ry * ry * x1p * x1p
    coef = math.sqrt(max(0.0, num / den)) if den else 0.0
    if large == sweep:
        coef = -coef
    cxp, cyp = coef * rx * y1p / ry, -coef * ry * x1p / rx
    cx = cp * cxp - sp * cyp + (x1 + x2) / 2
    cy = sp * cxp + cp * cyp + (y1 + y2) / 2

    def angle(ux, uy, vx, vy):
        a = math.atan2(ux * vy - uy * vx, ux * vx + uy * vy)
        return a

    t1 = angle(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry)
    dt = angle((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry)
    if not sweep and dt > 0:
        dt -= 2 * math.pi
    elif sweep and dt < 0:
        dt += 2 * math.pi
    pieces = max(1, math.ceil(abs(dt) / (math.pi / 2) - 1e-9))
    step = dt / pieces
    k = 4 / 3 * math.tan(step / 4)
    out = []

    def point(t):
        x, y = rx * math.cos(t), ry * math.sin(t)
        return cp * x - sp * y + cx, sp * x + cp * y + cy

    def tangent(t):
        x, y = -rx * math.sin(t), ry * math.cos(t)
        return cp * x - sp * y, sp * x + cp * y

    t = t1
    for _ in range(pieces):
        p0, p3 = point(t), point(t + step)
        d0, d3 = tangent(t), tangent(t + step)
        out.append(("curve", p0[0] + k * d0[0], p0[1] + k * d0[1],
                    p3[0] - k * d3[0], p3[1] - k * d3[1], p3[0], p3[1]))
        t += step
    return out


def path_commands(d):
    tokens = re.findall(r"[MmLlHhVvCcQqAaZz]|[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?", d)
    ops, i, cmd = [], 0, None
    x = y = sx = sy = 0.0

    def take(n):
        nonlocal i
        vals = [float(v) for v in tokens[i:i + n]]
        if len(vals) != n:
            raise ValueError(f"path data ends early: {d!r}")
        i += n
        return vals

    while i < len(tokens):
        if tokens[i].isalpha():
            cmd = tokens[i]
            i += 1
        if cmd is None:
            raise ValueError(f"path data does not start with a command: {d!r}")
        rel = cmd.islower()
        c = cmd.upper()
        ox, oy = (x, y) if rel else (0.0, 0.0)
        if c == "Z":
            ops.append(("close",))
            x, y = sx, sy
            cmd = None
            continue
        if c == "M":
            px, py = take(2)
            x, y = ox + px, oy + py
            sx, sy = x, y
            ops.append(("move", x, y))
            cmd = "l" if rel else "L"
        elif c == "L":
            px, py = take(2)
            x, y = ox + px, oy + py
            ops.append(("line", x, y))
        elif c == "H":
            (px,) = take(1)
            x = ox + px
            ops.append(("line", x, y))
        elif c == "V":
            (py,) = take(1)
            y = oy + py
            ops.append(("line", x, y))
        elif c == "C":
            a = take(6)
            pts = [a[0] + ox, a[1] + oy, a[2] + ox, a[3] + oy, a[4] + ox, a[5] + oy]
            ops.append(("curve", *pts))
            x, y = pts[4], pts[5]
        elif c == "Q":
            a = take(4)
            qx, qy, ex, ey = a[0] + ox, a[1] + oy, a[2] + ox, a[3] + oy
            ops.append(("curve", x + 2 / 3 * (qx - x), y + 2 / 3 * (qy - y),
                        ex + 2 / 3 * (qx - ex), ey + 2 / 3 * (qy - ey), ex, ey))
            x, y = ex, ey
        elif c == "A":
            rx, ry, phi, large, sweep, ex, ey = take(7)
            ex, ey = ex + ox, ey + oy
            ops.extend(arc_to_curves(x, y, rx, ry, phi, bool(large), bool(sweep), ex, ey))
            x, y = ex, ey
    return ops


def attr(el, name, default=None):
    if name in el.attrib:
        return el.attrib[name]
    style = el.attrib.get("style", "")
    for part in style.split(";"):
        if ":" in part:
            key, value = part.split(":", 1)
            if key.strip() == name:
                return value.strip()
    return default


def picture(path):
    root = ET.parse(path).getroot()
    ops = []
    for el in root.iter():
        tag = el.tag.replace(SVG, "")
        if tag in ("svg", "title", "desc", "g"):
            continue
        if tag not in ALLOWED:
            raise ValueError(f"{path.name}: element <{tag}> is not drawn")
        if tag == "path":
            ops.extend(path_commands(el.attrib["d"]))
        elif tag == "circle":
            cx, cy, r = (float(el.attrib[k]) for k in ("cx", "cy", "r"))
            filled = attr(el, "fill", "none") not in ("none", "")
            ops.append(("dot" if filled else "ring", cx, cy, r))
        elif tag == "line":
            x1, y1, x2, y2 = (float(el.attrib[k]) for k in ("x1", "y1", "x2", "y2"))
            ops += [("move", x1, y1), ("line", x2, y2)]
        elif tag == "polyline":
            pts = numbers(el.attrib["points"])
            ops.append(("move", pts[0], pts[1]))
            ops += [("line", pts[j], pts[j + 1]) for j in range(2, len(pts), 2)]
        elif tag == "rect":
            x, y, w, h = (float(el.attrib[k]) for k in ("x", "y", "width", "height"))
            ops += [("move", x, y), ("line", x + w, y), ("line", x + w, y + h),
                    ("line", x, y + h), ("close",)]
    return ops


def cxx(ops):
    kinds = {"move": "move", "line": "line", "curve": "curve", "close": "close",
             "ring": "ring", "dot": "dot"}
    rows = []
    for op in ops:
        args = [f"{v:.3f}f" for v in op[1:]] + ["0.0f"] * (6 - len(op) + 1)
        rows.append(f"    {{PictogramOp::{kinds[op[0]]}, {{{', '.join(args)}}}}},")
    return "\n".join(rows)


def main():
    signs_dir, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    files = sorted(signs_dir.glob("[0-2][0-9]-*.svg"))
    if [int(f.name[:2]) for f in files] != list(range(1, 21)):
        raise SystemExit(f"{signs_dir}: expected the twenty signs 01-*.svg to 20-*.svg")
    out = ["// Made by cmake/sign_pictograms.py from data/signs/*.svg; edit those instead.",
           '#include "print/sign_pictogram_data.hpp"', "", "namespace quelvandor {",
           "namespace {"]
    for n, f in enumerate(files, 1):
        out += [f"// {f.name}", f"constexpr PictogramStep sign_{n:02d}[] = {{",
                cxx(picture(f)), "};"]
    out += ["}  // namespace", "",
            "const std::array<std::span<const PictogramStep>, 20> sign_pictogram_steps{{"]
    out += [f"    sign_{n:02d}," for n in range(1, 21)]
    out += ["}};", "", "}  // namespace quelvandor", ""]
    text = "\n".join(out)
    if not output.exists() or output.read_text() != text:
        output.write_text(text)


if __name__ == "__main__":
    main()
