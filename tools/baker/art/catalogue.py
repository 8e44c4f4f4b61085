"""Reads every .art file of the content folder."""

from dataclasses import dataclass, field
from pathlib import PurePosixPath

from .bounds import bounds_of
from .drawing import Painter, placed, rounded
from .outline import Scope, parse, value_of
from .skeleton import read_skeleton

DEFAULTS = {"folder": "UI", "density": "2", "origin": "centre"}


@dataclass
class Picture:
    name: str
    source: str
    path: str
    markup: str
    box: tuple
    density: float


@dataclass
class Sheet:
    source: str
    path: str
    density: float
    frames: list
    files: list  # Copies of loose pictures.


@dataclass
class ParticleSystem:
    name: str
    source: str
    settings: dict
    page: str
    drawing: tuple  # As a skeleton's slot has it; None when the settings name a picture file.


@dataclass
class Catalogue:
    pictures: list = field(default_factory=list)
    sheets: list = field(default_factory=list)
    skeletons: list = field(default_factory=list)
    particles: list = field(default_factory=list)
    places: dict = field(default_factory=dict)

    def claim(self, name, statement):
        if name in self.places:
            raise statement.error(f"{name} is also made at {self.places[name]}")
        self.places[name] = statement.where


def read(content):
    """Styles, macros and variables of the .inc files are known everywhere; those of an .art file only there."""
    catalogue, scope, painter = Catalogue(), Scope(), Painter()
    for path in sorted(content.rglob("*.inc")):
        _SourceReader(catalogue, str(path.relative_to(content)), painter).read(path, scope)
    for path in sorted(content.rglob("*.art")):
        _SourceReader(catalogue, str(path.relative_to(content)), Painter(painter.styles)).read(path, scope.inner())
    return catalogue


class _SourceReader:
    def __init__(self, catalogue, source, painter):
        self.catalogue = catalogue
        self.source = source
        self.painter = painter
        self.settings = {**DEFAULTS, "page": PurePosixPath(source).stem}

    def read(self, path, scope):
        readers = {
            "set": lambda statement: self.settings.update(statement.options),
            "style": self.painter.add_style,
            "picture": self._picture,
            "portrait": self._portrait,
            "sheet": self._sheet,
            "skeleton": self._skeleton,
            "particles": self._particles,
        }
        for statement in scope.expand(parse(path.read_text(encoding="utf-8"), self.source)):
            if statement.keyword not in readers:
                raise statement.error(f"expected one of {', '.join(readers)}, not '{statement.keyword}'")
            statement.read(readers[statement.keyword])

    def _picture(self, statement):
        self.catalogue.claim(statement.words[0], statement)
        self.catalogue.pictures.append(self._drawn(statement, self.settings))

    def _portrait(self, statement):
        options = statement.options
        skeleton = next((each for each in self.catalogue.skeletons if each.name == options.get("of")), None)
        if not skeleton:
            raise statement.error("'of' must name a skeleton above")
        self._picture(statement)
        figure = skeleton.posed({}, without=options.get("without", "").split(","))
        picture = self.catalogue.pictures[-1]
        picture.markup += placed(figure, options)
        if "corners" in options:
            picture.markup = rounded(picture.markup, picture.box, options["corners"])

    def _drawn(self, statement, settings):
        settings = {**settings, **statement.options}
        name, width, height = statement.words[0], float(statement.words[1]), float(statement.words[2])
        if not (width > 0 and height > 0):
            raise statement.error(f"{name} must be wider and higher than 0")
        corner = (0, 0) if settings["origin"] == "corner" else (-width / 2, -height / 2)
        # A JPEG file cannot carry its density.
        density = 1 if name.endswith(".jpg") else float(settings["density"])
        path = str(PurePosixPath(settings["folder"], name))
        markup = self.painter.markup(statement.children)
        return Picture(name, self.source, path, markup, (*corner, width, height), density)

    def _sheet(self, statement):
        settings = {**self.settings, **statement.options}
        self.catalogue.claim(statement.words[0], statement)
        frames, files = [], []
        for child in statement.children:
            picture = child.read(self._drawn, settings)
            if child.keyword == "file":
                self.catalogue.claim(picture.name, child)
                self.catalogue.pictures.append(picture)
            (files if child.keyword == "file" else frames).append(picture)
        path = str(PurePosixPath(settings["folder"], statement.words[0]))
        self.catalogue.sheets.append(Sheet(self.source, path, float(settings["density"]), frames, files))

    def _skeleton(self, statement):
        self.catalogue.claim(statement.words[0] + ".json", statement)
        settings = {**self.settings, **statement.options}
        self.catalogue.skeletons.append(read_skeleton(statement, self.source, settings, self.painter))

    def _particles(self, statement):
        self.catalogue.claim(statement.words[0], statement)
        options = {**self.settings, **statement.options}
        lines = [child for child in statement.children if "=" in child.keyword]
        settings = {key: value_of(word) for line in lines for key, word in line.options.items()}
        markup = self.painter.markup([child for child in statement.children if child not in lines])
        if bool(markup) == ("picture" in settings):
            raise statement.error("a particle system needs either a drawing or picture=FILE")
        drawing = (markup, bounds_of(markup), float(options["density"])) if markup else None
        system = ParticleSystem(statement.words[0], self.source, settings, options["page"], drawing)
        self.catalogue.particles.append(system)
