"""The baker runs what is out of date, and leaves nothing stale behind."""

import json
import plistlib
import tempfile
import unittest
from pathlib import Path

from PIL import Image

from baker.bake import bake
from baker.job import SourceError
from baker.kinds import artwork, copies

DOT = "picture dot.png 20 10 density=3: circle #ff0000 0 0 3\n"


class BakeTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.content, self.res = Path(folder.name, "content"), Path(folder.name, "res")

    def bake(self, sources):
        """Writes the sources, or removes those that are None, and bakes."""
        for name, text in sources.items():
            path = self.content / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.unlink() if text is None else path.write_text(text)
        bake(self.content, self.res, [artwork, copies])

    def baked(self):
        files = (path for path in self.res.rglob("*") if path.is_file())
        return {str(path.relative_to(self.res)): path.stat().st_mtime_ns for path in files}

    def test_redoes_only_what_changed_and_removes_what_is_stale(self):
        self.bake({"dot.art": DOT, "tables/A.json": "1", "layouts/home/B.json": "2", "layouts/C/C.json": "3"})
        before = self.baked()
        self.assertEqual(set(before), {"UI/dot.png", "config/A.json", "UI/B.json", "UI/C/C.json"})

        (self.res / "UI/B.json").unlink()
        self.bake({"tables/A.json": "5", "layouts/C/C.json": None, "scripts/D.txt": "a\nb\n"})
        self.assertEqual(set(self.baked()), {"UI/dot.png", "config/A.json", "UI/B.json", "D.txt"})
        self.assertEqual(self.baked()["UI/dot.png"], before["UI/dot.png"])
        self.assertEqual((self.res / "config/A.json").read_text(), "5")
        self.assertEqual((self.res / "D.txt").read_bytes(), b"a\r\nb\r\n")

    def test_a_picture_carries_its_density_and_bleeds_into_its_edge(self):
        self.bake({"dot.art": DOT})
        with Image.open(self.res / "UI/dot.png") as image:
            self.assertEqual((image.size, image.info["density"]), ((60, 30), "3"))
            self.assertEqual(image.getpixel((30, 15)), (255, 0, 0, 255))
            self.assertEqual(image.getpixel((40, 15)), (255, 0, 0, 0))

    def test_a_family_of_frames_lands_where_its_sheet_says(self):
        self.bake(
            {
                "tiles.art": """
define tile paint size=8: rect {paint} {-size} {-size} {2*size} {2*size}
sheet tiles.plist density=1
  each
    | name colour  width
    | red  #ff0000 16
    | blue #0000ff 10
    picture {name}.png {width} 12: tile {colour}
"""
            }
        )
        sheet = plistlib.loads((self.res / "UI/tiles.plist").read_bytes())
        with Image.open(self.res / "UI" / sheet["texture"]) as page:
            for name, area, colour in (("red.png", 192, (255, 0, 0, 255)), ("blue.png", 120, (0, 0, 255, 255))):
                x, y, width, height = map(int, sheet["frames"][name].split())
                self.assertEqual(page.crop((x, y, x + width, y + height)).getcolors(), [(area, colour)])

    def test_a_skeleton_is_turned_upright_and_shares_equal_drawings(self):
        self.bake(
            {
                "arm.art": """
skeleton Arm density=1
  part body 10 20: rect #fff 0 0 30 8
  each i in 0..1: piece dot{i} 15 50 in=body: circle #fff 0 0 4
  anim Wave 2
    @dot* stagger=.25 from=.5: y 0 out -6 1:0
"""
            }
        )
        skeleton = json.loads((self.res / "artresource/Arm.json").read_text())
        bones = {bone["name"]: (bone["x"], bone["y"]) for bone in skeleton["bones"]}
        self.assertEqual((bones["body"], bones["dot1"]), ((10, -20), (5, -30)))
        self.assertEqual(skeleton["slots"][0]["rect"], [-11, 11, 32, 10])
        timeline = skeleton["animations"]["Wave"]["timelines"][1]
        self.assertEqual(timeline["phase"], 0.25)
        self.assertEqual(timeline["keys"], [[0.5, 0, "smooth"], [0.75, 6, "out"], [1, 0, "out"]])
        regions = json.loads((self.res / "artresource/Arm.atlas").read_text())["regions"]
        self.assertEqual(regions["dot0"], regions["dot1"])

    def test_a_bad_source_is_named_with_the_reason(self):
        cases = [
            ("a.art", "picture a.png 8 8\n  circel #fff 0 0 3", "a.art:2: 'circel'"),
            ("a.art", "picture a.png 8 8: circle golden 0 0 3", "a.art:1: 'golden'"),
            ("a.art", "picture a.png 8 8: circle #fff 0 {size} 3", "a.art:1: .*size"),
            ("a.art", "picture a.png 8", "a.art:1: cannot read"),
            ("a.art", "picture a.png 8 -8", "a.art:1: a.png must be wider and higher than 0"),
            ("a.art", "skeleton A\n  anim B 0", "a.art:2: an animation must last longer than 0"),
            ("a.art", "picture a.png 8 8\n  <g>", "a.art:2: bad SVG"),
            ("a.art", "skeleton A\n  anim B 1\n    @leg: x 0 1", "a.art:3: no bone"),
            ("a.art", "skeleton A\n  part leg: path #fff M0 0l5", "a.art:2: .*needs 2 numbers"),
            ("a.art", DOT + DOT, "a.art:2: dot.png is also made at a.art:1"),
            ("tables/A.json", "{", "tables/A.json: Expecting"),
            ("tables/B.json", "1", "B.json is also made by"),
        ]
        self.bake({"layouts/B.json": "1"})
        for name, text, message in cases:
            with self.subTest(text):
                with self.assertRaisesRegex(SourceError, message):
                    self.bake({name: text})
                self.bake({name: None})
                self.assertEqual(set(self.baked()), {"UI/B.json"})
