"""Pictures, sheets, skeletons and particle systems, from the .art files."""

import json
import plistlib
from collections import defaultdict
from pathlib import PurePosixPath

from ..art import catalogue, raster
from ..job import Job

SKELETON_FOLDER = "artresource"
PARTICLE_FOLDER = "particle"


def plan(content):
    art = catalogue.read(content)
    for source, pictures in _grouped(art.pictures, lambda picture: picture.source).items():
        yield Job(source, _bake_pictures, (pictures,))
    for sheet in art.sheets:
        yield Job(f"{sheet.source} ({sheet.path})", _bake_sheet, (sheet,))
    skeletons, particles = (_grouped(items, lambda item: item.page) for items in (art.skeletons, art.particles))
    for page in {**skeletons, **particles}:
        yield Job(f"page {page}", _bake_page, (page, skeletons[page], particles[page]))


def _grouped(items, key):
    groups = defaultdict(list)
    for item in items:
        groups[key(item)].append(item)
    return groups


def _bake_pictures(pictures):
    images = raster.render([(picture.markup, picture.box, picture.density) for picture in pictures])
    return {
        picture.path: raster.encode(image, picture.path, picture.density) for picture, image in zip(pictures, images)
    }


def _bake_sheet(sheet):
    images = raster.render([(frame.markup, frame.box, sheet.density) for frame in sheet.frames + sheet.files])
    pages, places = raster.paste_on_pages(images)
    if len(pages) != 1:
        raise ValueError(f"the frames need {len(pages)} pages, and a sheet has one")
    path = PurePosixPath(sheet.path)
    texture = path.with_name(f"{path.stem}_sheet.png")
    rects = ("{} {} {} {}".format(*place[1:]) for place in places)
    contents = {"texture": texture.name, "frames": {frame.name: next(rects) for frame in sheet.frames}}
    if sheet.files:
        contents["files"] = {file.name: next(rects) for file in sheet.files}
    return {
        sheet.path: plistlib.dumps(contents),
        str(texture): raster.encode(pages[0], texture.name, sheet.density),
    }


def _bake_page(page_name, skeletons, particles):
    # Equal drawings share one region, within a skeleton and between skeletons.
    users = [slot for skeleton in skeletons for slot in skeleton.slots] + particles
    drawings = list(dict.fromkeys(user.drawing for user in users if user.drawing))
    images, boxes = raster.render_trimmed(drawings)
    pages, places = raster.paste_on_pages(images)
    page_files = [f"{page_name}_page{number + 1}.png" for number in range(len(pages))]
    outputs = {f"{SKELETON_FOLDER}/{file}": raster.encode(page, file, 1) for file, page in zip(page_files, pages)}
    box_of, place_of = dict(zip(drawings, boxes)), dict(zip(drawings, places))
    for skeleton in skeletons:
        base = f"{SKELETON_FOLDER}/{skeleton.name}"
        outputs[f"{base}.json"] = _compact(skeleton.to_json(box_of))
        outputs[f"{base}.atlas"] = _compact(_atlas(skeleton, place_of, page_files))
    for system in particles:
        outputs[f"{PARTICLE_FOLDER}/{system.name}"] = _particle_plist(system, place_of, page_files)
    return outputs


def _atlas(skeleton, place_of, page_files):
    regions = {}
    for slot in skeleton.slots:
        page, *rect = place_of[slot.drawing]
        regions[slot.bone.name] = {"page": page_files[page], "rect": rect}
    return {"regions": regions}


def _compact(value):
    return json.dumps(value, separators=(",", ":")).encode()


def _particle_plist(system, place_of, page_files):
    settings = dict(system.settings)
    if system.drawing:
        page, *rect = place_of[system.drawing]
        settings.update(zip(("areaX", "areaY", "areaWidth", "areaHeight"), rect), picture=page_files[page])
    return plistlib.dumps(settings)
