#!/usr/bin/env python3
"""The day signs' SVG sources: drawn in the one box, with the allowed elements and one stroke
width, and the path data compiled into the program made from them as they are now.

Usage: sign_sources_test.py SIGNS_DIR GENERATOR COMPILED_DATA.cpp
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"
DRAWN = {"path", "circle", "line", "polyline", "rect"}
SIGNS_DIR, GENERATOR, COMPILED = (pathlib.Path(a) for a in sys.argv[1:4])


def pictures():
    return sorted(SIGNS_DIR.glob("*.svg"))


def coordinates(el):
    if el.tag == SVG + "path":
        d = el.attrib["d"]
        # The arcs' radii and flags are no points, so only paths without arcs are checked.
        return [] if re.search("[Aa]", d) else [float(v) for v in re.findall(r"-?[\d.]+", d)]
    keys = {"circle": ("cx", "cy"), "line": ("x1", "y1", "x2", "y2"),
            "rect": ("x", "y", "width", "height")}.get(el.tag.replace(SVG, ""))
    if keys:
        return [float(el.attrib[k]) for k in keys]
    return [float(v) for v in re.findall(r"-?[\d.]+", el.attrib.get("points", ""))]


class SignSources(unittest.TestCase):
    def test_twenty_pictures_numbered_in_the_count_order(self):
        self.assertEqual([p.name[:3] for p in pictures()], [f"{n:02}-" for n in range(1, 21)])

    def test_only_strokes_in_one_width_with_round_ends(self):
        for picture in pictures():
            with self.subTest(picture.name):
                root = ET.parse(picture).getroot()
                self.assertEqual(root.tag, SVG + "svg")
                self.assertEqual(root.attrib["viewBox"], "0 0 100 100")
                self.assertEqual(root.attrib.get("fill"), "none")
                self.assertEqual(root.attrib.get("stroke-width"), "6")
                self.assertEqual(root.attrib.get("stroke-linecap"), "round")
                self.assertEqual(root.attrib.get("stroke-linejoin"), "round")
                for el in root:
                    tag = el.tag.replace(SVG, "")
                    if tag == "title":
                        continue
                    self.assertIn(tag, DRAWN)
                    self.assertNotIn("style", el.attrib)
                    self.assertNotIn("transform", el.attrib)
                    self.assertNotIn("stroke-width", el.attrib)
                    self.assertEqual(list(el), [])
                    if "fill" in el.attrib:
                        # Only small dots are filled, and they carry no stroke.
                        self.assertEqual(tag, "circle")
                        self.assertLessEqual(float(el.attrib["r"]), 5)
                        self.assertEqual(el.attrib.get("stroke"), "none")
                    for v in coordinates(el):
                        self.assertTrue(0 <= v <= 100, f"{tag} reaches {v}")

    def test_compiled_data_is_made_from_the_sources_as_they_are(self):
        with tempfile.TemporaryDirectory() as folder:
            fresh = pathlib.Path(folder) / "data.cpp"
            subprocess.run([sys.executable, GENERATOR, SIGNS_DIR, fresh], check=True)
            self.assertEqual(fresh.read_text(), COMPILED.read_text())

    def test_elements_that_cannot_be_drawn_are_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            signs = pathlib.Path(folder)
            for picture in pictures():
                (signs / picture.name).write_text(picture.read_text())
            first = signs / pictures()[0].name
            first.write_text(first.read_text().replace(
                "</svg>", '<ellipse cx="50" cy="50" rx="5" ry="3"/></svg>'))
            run = subprocess.run([sys.executable, GENERATOR, signs, signs / "data.cpp"],
                                 capture_output=True, text=True)
            self.assertNotEqual(run.returncode, 0)
            self.assertIn("ellipse", run.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
