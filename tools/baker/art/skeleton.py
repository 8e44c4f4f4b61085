"""Reads a skeleton statement: parts, which are bones with a drawing, and animations.

Sources have y down, as SVG has; the game's files have y up.
"""

from dataclasses import dataclass, field
from fnmatch import fnmatchcase

from .animation import read_animation
from .bounds import bounds_of

PART_OPTIONS = {"in", "rot", "scale", "alpha", "density", "z"}
INVISIBLE = 0.01


@dataclass
class Bone:
    name: str
    parent: "Bone" = None
    pivot: tuple = (0, 0)  # In the coordinates of the whole figure.
    rotation: float = 0
    scale: tuple = (1, 1)
    alpha: float = 1
    shift: tuple = (0, 0)  # Moves the bone with all that hangs on it.

    @property
    def offset(self):
        origin = self.parent.pivot if self.parent else (0, 0)
        return self.pivot[0] - origin[0] + self.shift[0], self.pivot[1] - origin[1] + self.shift[1]

    def placed(self, timelines, progress):
        """Its SVG transform in the figure and its alpha, at a moment of an animation."""

        def value(channel, rest):
            timeline = timelines.get((self.name, channel))
            return timeline.value_at(progress) if timeline else rest

        outer, alpha = self.parent.placed(timelines, progress) if self.parent else ("", 1)
        x, y = self.offset[0] + value("x", 0), self.offset[1] + value("y", 0)
        scale_x, scale_y = self.scale[0] * value("scaleX", 1), self.scale[1] * value("scaleY", 1)
        if abs(scale_x * scale_y) < INVISIBLE**2:
            alpha = 0
        own = f"translate({x:.2f},{y:.2f}) rotate({self.rotation + value('rotation', 0):.2f})"
        return f"{outer} {own} scale({scale_x:.3f},{scale_y:.3f})", alpha * value("alpha", self.alpha)

    def to_json(self):
        x, y = self.offset
        pose = {"x": round(x, 2), "y": round(-y, 2), "rotation": self.rotation, "alpha": self.alpha}
        parent = {"parent": self.parent.name} if self.parent else {}
        return {"name": self.name, **parent, **pose, "scaleX": self.scale[0], "scaleY": self.scale[1]}


@dataclass
class Slot:
    bone: Bone
    drawing: tuple  # (markup, a box round it, density)
    origin: tuple  # The point of the drawing that lies on the bone.
    z: float

    def to_json(self, box):
        left, top, width, height = box
        rect = [left - self.origin[0], self.origin[1] - top - height, width, height]
        return {"bone": self.bone.name, "region": self.bone.name, "rect": [round(value, 2) for value in rect]}


@dataclass
class Skeleton:
    name: str
    source: str
    page: str
    bones: dict = field(default_factory=dict)
    slots: list = field(default_factory=list)
    animations: dict = field(default_factory=dict)

    def posed(self, timelines, progress=0, without=()):
        """The figure as SVG markup, less the parts whose names match a pattern of `without`."""
        markup = ""
        for slot in self.slots:
            transform, alpha = slot.bone.placed(timelines, progress)
            if alpha > INVISIBLE and not any(fnmatchcase(slot.bone.name, pattern) for pattern in without):
                origin = f"translate({-slot.origin[0]},{-slot.origin[1]})"
                markup += f'<g opacity="{alpha:.2f}" transform="{transform} {origin}">{slot.drawing[0]}</g>'
        return markup

    def to_json(self, box_of):
        return {
            "bones": [bone.to_json() for bone in self.bones.values()],
            "slots": [slot.to_json(box_of[slot.drawing]) for slot in self.slots],
            "animations": {name: animation.to_json() for name, animation in self.animations.items()},
        }


def read_skeleton(statement, source, settings, painter):
    skeleton = Skeleton(statement.words[0], source, settings["page"])
    # The root places and sizes the whole figure; "all" is left free for animations to move it.
    skeleton.bones["root"] = Bone("root", shift=_pair(settings.get("at", "0")), scale=_pair(settings.get("scale", "1")))
    skeleton.bones["all"] = Bone("all", skeleton.bones["root"])
    animations = [child for child in statement.children if child.keyword == "anim"]
    for child in statement.children:
        if child.keyword != "anim":
            child.read(_read_part, skeleton, painter, {"in": "all", "density": settings["density"]})
    skeleton.slots.sort(key=lambda slot: slot.z)
    for child in animations:
        animation = child.read(read_animation, list(skeleton.bones))
        skeleton.animations.update(dict.fromkeys(child.words[0].split(","), animation))
    return skeleton


def _read_part(statement, skeleton, painter, inherited):
    if unknown := statement.options.keys() - PART_OPTIONS:
        raise statement.error(f"a part has no option '{min(unknown)}'")
    options = {**inherited, **statement.options}
    if statement.keyword == "group":
        for child in statement.children:
            child.read(_read_part, skeleton, painter, options)
        return
    if statement.keyword not in ("part", "piece"):
        raise statement.error(f"expected part, piece or anim, not '{statement.keyword}'")
    name, *place = statement.words
    if name in skeleton.bones:
        raise statement.error(f"there is a bone '{name}' already")
    if options["in"] not in skeleton.bones:
        raise statement.error(f"no bone above is called '{options['in']}'")
    parent = skeleton.bones[options["in"]]
    pivot = (float(place[0]), float(place[1])) if place else parent.pivot
    pose = float(options.get("rot", 0)), _pair(options.get("scale", "1")), float(options.get("alpha", 1))
    bone = skeleton.bones[name] = Bone(name, parent, pivot, *pose)
    if statement.children:
        markup = painter.markup(statement.children)
        drawing = markup, bounds_of(markup), float(options["density"])
        origin = pivot if statement.keyword == "part" else (0, 0)
        skeleton.slots.append(Slot(bone, drawing, origin, float(options.get("z", 0))))


def _pair(text):
    numbers = [float(word) for word in text.split(",")]
    return numbers[0], numbers[-1]
