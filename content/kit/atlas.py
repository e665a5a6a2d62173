"""Writes rigs as skeleton and atlas files whose pictures share pages."""

import posixpath

from .packing import pack, paste_pages
from .skeleton_file import skeleton_json


class Atlas:
    """Used in a `with` block. The pages are `name`.png, `name`_2.png and so on; `scale` is pixels per skeleton unit."""

    def __init__(self, out, name, scale=1):
        self.out = out
        self.name = name
        self.scale = scale
        self.images = []
        self.index_by_pixels = {}
        self.rendered = {}
        self.users = {}

    def add(self, path, rig, scale=None, atlas_path=None):
        """Writes `path`.json and, when the block ends, `path`.atlas."""
        used = self.users.setdefault(atlas_path or path, set())

        def find_region(region):
            index, bounds = self.rasterise(region.picture, (scale or self.scale) * region.detail)
            used.add(index)
            return f"r{index}", bounds
        self.out.json(f"{path}.json", skeleton_json(rig, find_region))

    def rasterise(self, picture, scale):
        if (picture, scale) not in self.rendered:
            image, bounds = picture.trimmed(scale)
            index = self.index_by_pixels.setdefault((image.size, image.tobytes()), len(self.images))
            if index == len(self.images):
                self.images.append(image)
            self.rendered[picture, scale] = index, bounds
        return self.rendered[picture, scale]

    def __enter__(self):
        return self

    def __exit__(self, error, *_):
        if error:
            return
        places = pack([image.size for image in self.images])
        pages = paste_pages(self.images, places)
        for number, page in enumerate(pages):
            self.out.png(self.page_path(number), page)
        for path, used in self.users.items():
            self.out.text(f"{path}.atlas", self.describe(posixpath.dirname(path), sorted(used), places, pages))

    def page_path(self, number):
        return f"{self.name}_{number + 1}.png" if number else f"{self.name}.png"

    def describe(self, folder, used, places, pages):
        lines = []
        for number in sorted({places[index][0] for index in used}):
            lines += ["", posixpath.relpath(self.page_path(number), folder or "."),
                      "size: {},{}".format(*pages[number].size),
                      "format: RGBA8888", "filter: Linear,Linear", "repeat: none"]
            for index in used:
                page, x, y = places[index]
                size = "{}, {}".format(*self.images[index].size)
                if page == number:
                    lines += [f"r{index}", "  rotate: false", f"  xy: {x}, {y}", f"  size: {size}", f"  orig: {size}",
                              "  offset: 0, 0", "  index: -1"]
        return "\n".join(lines) + "\n"
