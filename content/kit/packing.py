"""Places rectangles on pages."""

import math

import numpy
from PIL import Image

PAGE_LIMIT = 2048
GAP = 1


def pack(sizes):
    """Returns (page, x, y) for each (width, height), with y counted from the top."""
    if any(max(size) > PAGE_LIMIT for size in sizes):
        raise ValueError(f"a picture is larger than a page of {PAGE_LIMIT} pixels")
    area = sum((width + GAP) * (height + GAP) for width, height in sizes)
    page_width = min(PAGE_LIMIT, max([math.ceil(math.sqrt(area) * 1.1), *(width for width, _ in sizes)]))
    skylines, places = [], [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda index: (-sizes[index][1], -sizes[index][0])):
        width, height = sizes[index]
        for page in range(len(skylines) + 1):
            if page == len(skylines):
                skylines.append(numpy.zeros(page_width, numpy.int16))
            floors = numpy.lib.stride_tricks.sliding_window_view(skylines[page], width).max(axis=1)
            x = int(floors.argmin())
            y = int(floors[x])
            if y + height <= PAGE_LIMIT:
                covered = skylines[page][max(x - GAP, 0):x + width + GAP]
                covered[:] = numpy.maximum(covered, y + height + GAP)
                places[index] = page, x, y
                break
    return places


def paste_pages(images, places):
    """The pages as PIL images, each no larger than what it holds."""
    pages = []
    for number in range(1 + max((page for page, _, _ in places), default=-1)):
        held = [(image, x, y) for image, (page, x, y) in zip(images, places) if page == number]
        pages.append(Image.new("RGBA", (max(x + image.width for image, x, _ in held),
                                        max(y + image.height for image, _, y in held))))
        for image, x, y in held:
            pages[-1].paste(image, (x, y))
    return pages
