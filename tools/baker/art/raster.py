"""Renders drawings, packs them on pages and encodes them."""

import io
import math
import subprocess

import numpy as np
from PIL import Image, PngImagePlugin

from .drawing import document

PAGE_SIZE = 2048
CANVAS_SIZE = 4096
BORDER = 2  # Round every picture on a page, so that filtering never reaches its neighbour.
BLEED = 2


def rasterise(svg):
    result = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True)
    if result.returncode:
        raise ValueError(result.stderr.decode().strip())
    return Image.open(io.BytesIO(result.stdout)).convert("RGBA")


def render(drawings):
    """An image for each (markup, box, density). They share a canvas, since starting the renderer is what costs."""
    sizes = [(max(1, round(box[2] * density)), max(1, round(box[3] * density))) for _, box, density in drawings]
    extents, places = pack(sizes, CANVAS_SIZE)
    bodies = [[] for _ in extents]
    for (markup, box, _), (canvas, x, y, width, height) in zip(drawings, places):
        bodies[canvas].append(
            f'<svg x="{x}" y="{y}" width="{width}" height="{height}" viewBox="{" ".join(map(str, box))}" '
            f'preserveAspectRatio="none">{markup}</svg>'
        )
    canvases = [rasterise(document("".join(body), *extent)) for body, extent in zip(bodies, extents)]
    return [canvases[canvas].crop((x, y, x + width, y + height)) for canvas, x, y, width, height in places]


def render_trimmed(drawings):
    """Like render(), cut down to what is visible and one clear pixel round it. Also gives the boxes that remain."""
    images, boxes = [], []
    for image, (_, (left, top, width, height), _) in zip(render(drawings), drawings):
        x0, y0, x1, y1 = image.getchannel("A").getbbox() or (0, 0, 1, 1)
        x0, y0, x1, y1 = x0 - 1, y0 - 1, x1 + 1, y1 + 1
        step_x, step_y = width / image.width, height / image.height
        images.append(image.crop((x0, y0, x1, y1)))
        boxes.append((left + x0 * step_x, top + y0 * step_y, (x1 - x0) * step_x, (y1 - y0) * step_y))
    return images, boxes


def pack(sizes, limit):
    """Lays rectangles in rows, tallest first. Gives each page's size and each one's (page, x, y, width, height)."""
    padded = [(width + 2 * BORDER, height + 2 * BORDER) for width, height in sizes]
    if any(max(size) > limit for size in padded):
        raise ValueError(f"a picture is larger than {limit} pixels; lower its density")
    area = sum(width * height for width, height in padded)
    page_width = min(limit, max([int(math.sqrt(area) * 1.25)] + [width for width, _ in padded]))
    extents, places, gaps = [], [None] * len(sizes), []
    for index in sorted(range(len(sizes)), key=lambda index: -padded[index][1]):
        width, height = padded[index]
        gap = next((gap for gap in gaps if width <= gap[3] and height <= gap[4]), None)
        if gap:
            gaps.remove(gap)
        else:
            if not extents or extents[-1][1] + height > limit:
                extents.append([0, 0])
            gap = (len(extents) - 1, 0, extents[-1][1], page_width, height)
            extents[-1][1] += height
        page, x, y, gap_width, gap_height = gap
        gaps += [(page, x, y + height, width, gap_height - height), (page, x + width, y, gap_width - width, gap_height)]
        extents[page][0] = max(extents[page][0], x + width)
        places[index] = (page, x + BORDER, y + BORDER, *sizes[index])
    return extents, places


def paste_on_pages(images):
    """Each image's edge is repeated into its border, so that tiles meet without a seam."""
    extents, places = pack([image.size for image in images], PAGE_SIZE)
    pages = [Image.new("RGBA", tuple(extent)) for extent in extents]
    for image, (page, x, y, _, _) in zip(images, places):
        extended = np.pad(np.asarray(image), ((1, 1), (1, 1), (0, 0)), mode="edge")
        pages[page].paste(Image.fromarray(extended), (x - 1, y - 1))
    return pages, places


def encode(image, file_name, density):
    data = io.BytesIO()
    if file_name.endswith(".jpg"):
        image.convert("RGB").save(data, "JPEG", quality=95, subsampling=0)
    else:
        notes = PngImagePlugin.PngInfo()
        notes.add_text("density", f"{density:g}")
        _bled(image).save(data, "PNG", pnginfo=notes, compress_level=2)
    return data.getvalue()


def _bled(image):
    """Gives clear pixels their neighbours' colour: filtering straight alpha would otherwise darken every edge."""
    pixels = np.array(image)
    colours = pixels.view(np.uint32)[..., 0]
    coloured = pixels[..., 3] > 0
    head, tail, whole = slice(None, -1), slice(1, None), slice(None)
    shifts = [((whole, head), (whole, tail)), ((head, whole), (tail, whole))]
    for target, source in (shifts + [shift[::-1] for shift in shifts]) * BLEED:
        taking = coloured[source] & ~coloured[target]
        colours[target][taking] = colours[source][taking]
        coloured[target] |= taking
    pixels[..., 3] = np.asarray(image.getchannel("A"))
    return Image.fromarray(pixels)
