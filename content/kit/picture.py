"""A vector picture in the house look, which can be placed in other pictures and rendered at any scale."""

import math
from contextlib import contextmanager

import cairo
from PIL import Image, ImageFilter

from . import palette
from .palette import INK, WHITE, alpha, as_pattern, radial
from .shapes import bounds_of, circle, clip_to, corners, ellipse, padded, stroke, text_shape, transform

GRADIENT_SHADE = alpha(INK, 0.2)
GRADIENT_LIGHT = alpha(WHITE, 0.35)


def to_image(surface):
    size = surface.get_width(), surface.get_height()
    return Image.frombuffer("RGBA", size, bytes(surface.get_data()), "raw", "BGRa", surface.get_stride(), 1)


def to_surface(image):
    data = bytearray(image.convert("RGBA").convert("RGBa").tobytes("raw", "BGRa"))
    return cairo.ImageSurface.create_for_data(data, cairo.FORMAT_ARGB32, *image.size)


def shaded_side(shape, depth):
    return shape - shape.moved(-0.65 * depth, depth)


def highlight(shape, depth):
    """A crescent just inside the upper left edge."""
    width, height = shape.size
    inner = shape.scaled((1 - 1.1 * depth / width, 1 - 1.1 * depth / height))
    return (inner - inner.grown(0.42 * depth).moved(0.62 * depth, -0.78 * depth)) & shape


class Picture:
    """`Picture(w, h)` has a fixed frame with the origin at its bottom left; `Picture()` is as large as what it shows.

    `line` is the width of its outlines. Every drawing call returns the picture, so calls can be chained.
    """

    def __init__(self, width=None, height=None, line=2):
        self.frame = (0, 0, width, height) if width else None
        self.line_width = line
        self.steps = []
        self.extent = None

    @property
    def bounds(self):
        return self.frame or self.extent or (0, 0, 0, 0)

    def custom(self, paint, bounds):
        """Adds `paint(cairo context)`, which stays within (left, bottom, right, top)."""
        self.steps.append(paint)
        self.extent = bounds_of(corners(bounds) + corners(self.extent or bounds))
        return self

    def fill(self, shape, fill, grow=0):
        """Flat colour or gradient, and nothing else."""
        return self.custom(lambda context: shape.paint(context, as_pattern(fill), grow),
                           padded(shape.bounds, max(grow, 0)))

    def draw(self, shape, fill, shade=True, light=True, line=None, ink=INK, depth=None, marks=()):
        """The house look: outline, colour, one shade, one highlight.

        `shade` and `light` may be False or a colour; `line` is the outline's width, 0 for none; `depth` is how far the
        shade reaches in; `marks` are (shape, colour) patches that lie on the surface and are shaded with it.
        """
        line = self.line_width if line is None else line
        depth = min(shape.size) * 0.15 if depth is None else depth
        plain = isinstance(fill, str)
        if line:
            see_through = plain and palette.rgba(fill)[3] < 1
            self.fill(shape.grown(line) - shape if see_through else shape.grown(line), ink)
        self.fill(shape, fill)
        if light and depth:
            automatic = palette.light(fill) if plain else GRADIENT_LIGHT
            self.fill(highlight(shape, min(depth, min(shape.size) / 3)), automatic if light is True else light)
        for mark, colour in marks:
            self.fill(shape & mark, colour)
        if shade and depth:
            side = shaded_side(shape, depth)
            automatic = palette.shade(fill) if plain else GRADIENT_SHADE
            self.fill(side, automatic if shade is True else shade)
            for mark, colour in marks:
                self.fill(side & mark, palette.shade(colour))
        return self

    def flat(self, shape, fill, line=None, ink=INK, marks=()):
        """Outline and colour, for things too small to shade."""
        return self.draw(shape, fill, False, False, line, ink, marks=marks)

    def line(self, points, colour=INK, width=None, smooth=True):
        """A pen line through the points. Several widths make it taper."""
        return self.fill(stroke(points, width or self.line_width, smooth), colour)

    def ring(self, shape, colour=INK, width=None):
        """Only the outline of a shape."""
        return self.fill(shape.grown(width or self.line_width) - shape, colour)

    def text(self, text, x, y, size, fill=WHITE, line=None, ink=INK, align="centre", spacing=0, fit=None):
        """One outlined line whose middle height is at y, shrunk if need be to the width `fit`."""
        shape = text_shape(text, x, y, size, align, spacing)
        if fit and shape.size[0] > fit:
            shape = shape.scaled(fit / shape.size[0], (x, y))
        return self.flat(shape, fill, line, ink)

    def shadow(self, x, y, rx, ry=None, opacity=0.3):
        """The soft patch on the ground under something that stands."""
        patch = radial((0, 0), 1, (0.65, alpha(INK, opacity)), (1, alpha(INK, 0)))
        return self.place(Picture().fill(circle(0, 0, 1), patch), (x, y), (rx, ry or rx * 0.36))

    def glow(self, x, y, radius, colour):
        halfway = alpha(colour, palette.rgba(colour)[3] * 0.4)
        return self.fill(circle(x, y, radius), radial((x, y), radius, colour, halfway, alpha(colour, 0)))

    def gloss(self, x, y, radius, turn=35, opacity=0.85):
        """A white glint."""
        return self.fill(ellipse(x, y, radius, radius * 0.55, turn), alpha(WHITE, opacity))

    def blur(self, source, radius, colour=INK):
        """A blurred shape in one colour, or a blurred picture: drop shadows, halos, distance."""
        source = source if isinstance(source, Picture) else Picture().fill(source, colour)
        scale = min(1, 4 / radius)
        bounds = snapped(padded(source.bounds, radius * 2.5), scale)
        image = source.render(scale, bounds).convert("RGBa").filter(ImageFilter.GaussianBlur(radius * scale))
        return self.image(image.convert("RGBA"), bounds[:2], 1 / scale)

    def image(self, image, at=(0, 0), scale=1):
        """A PIL image, by its bottom left corner."""
        surface = to_surface(image)
        right, top = at[0] + image.width * scale, at[1] + image.height * scale

        def paint(context):
            context.transform(transform((at[0], top), (scale, -scale)))
            context.set_source_surface(surface)
            context.paint()
        return self.custom(paint, (*at, right, top))

    def place(self, other, at=(0, 0), scale=1, rotate=0, opacity=1, tint=None, additive=False, about=(0, 0),
              matrix=None):
        """Draws another picture, scaled and turned about `about`, then moved by `at`. Scale (-1, 1) mirrors it."""
        matrix = matrix or transform(at, scale, rotate, about)
        if not other.steps or abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx) < 1e-7:
            return self

        def paint(context):
            context.transform(matrix)
            if opacity == 1 and not tint and not additive:
                return other.paint(context)
            group = other.as_group(context)
            context.set_source(tinted(context, group, tint) if tint else group)
            context.set_operator(cairo.OPERATOR_ADD if additive else cairo.OPERATOR_OVER)
            context.paint_with_alpha(opacity)
        return self.custom(paint, bounds_of([matrix.transform_point(*corner) for corner in corners(other.bounds)]))

    def fit(self, other, x, y, width, height, **options):
        """Draws another picture as large as fits a box centred on (x, y)."""
        left, bottom, right, top = other.visible_bounds()
        middle = (left + right) / 2, (bottom + top) / 2
        scale = min(width / (right - left), height / (top - bottom))
        return self.place(other, (x - middle[0], y - middle[1]), scale, about=middle, **options)

    def silhouette(self, colour=INK, grow=0):
        """A new picture: this one's outline filled with one colour and grown all round, as for a sticker's rim."""
        def paint(context):
            clip_to(context, padded(self.bounds, grow))
            group = self.as_group(context, grow)
            context.set_source(as_pattern(colour))
            for step in range(16 if grow else 1):
                context.save()
                context.translate(grow * math.cos(step * math.tau / 16), grow * math.sin(step * math.tau / 16))
                context.mask(group)
                context.restore()
        return Picture(line=self.line_width).custom(paint, padded(self.bounds, grow))

    @contextmanager
    def clip(self, shape):
        """What is drawn inside the `with` block shows only within the shape."""
        inner = Picture(line=self.line_width)
        steps, extent = self.steps, self.extent
        self.steps = inner.steps
        yield self
        self.steps, self.extent = steps, extent

        def paint(context):
            clip_to(context, shape.bounds)
            context.push_group()
            inner.paint(context)
            shape.paint(context, context.pop_group())
        self.custom(paint, shape.bounds)

    def erase(self, shape):
        def paint(context):
            context.set_operator(cairo.OPERATOR_DEST_OUT)
            shape.paint(context, as_pattern(INK))
        self.steps.append(paint)
        return self

    def paint(self, context):
        if self.frame:
            context.rectangle(*self.frame)
            context.clip()
        for step in self.steps:
            context.save()
            step(context)
            context.restore()

    def as_group(self, context, margin=0):
        clip_to(context, padded(self.bounds, margin))
        context.push_group()
        self.paint(context)
        return context.pop_group()

    def visible_bounds(self):
        """The bounds of the pixels that show, which may be tighter than `bounds`."""
        scale = 200 / max(self.bounds[2] - self.bounds[0], self.bounds[3] - self.bounds[1])
        return self.trimmed(scale, border=0)[1]

    def trimmed(self, scale, border=1):
        """The rendered picture cut to what shows, with a clear border, and the bounds that this image covers."""
        bounds = snapped(padded(self.bounds, (border + 1) / scale), scale)
        image = self.render(scale, bounds)
        left, top, right, bottom = padded(image.getchannel("A").getbbox() or (1, 1, 2, 2), border)
        covered = bounds[0] + left / scale, bounds[3] - bottom / scale, bounds[0] + right / scale, bounds[3] - top / scale
        return image.crop((left, top, right, bottom)), covered

    def render(self, scale=1, bounds=None):
        """A PIL image with straight alpha."""
        left, bottom, right, top = bounds or self.frame or snapped(self.bounds, scale)
        size = max(1, round((right - left) * scale)), max(1, round((top - bottom) * scale))
        surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
        context = cairo.Context(surface)
        context.set_line_join(cairo.LINE_JOIN_ROUND)
        context.set_line_cap(cairo.LINE_CAP_ROUND)
        context.scale(scale, -scale)
        context.translate(-left, -top)
        self.paint(context)
        surface.flush()
        return to_image(surface)

    def save(self, path, scale=1):
        self.render(scale).save(path)


def snapped(bounds, scale):
    """The bounds widened to whole pixels."""
    return tuple(snap(edge * scale) / scale
                 for snap, edge in zip((math.floor, math.floor, math.ceil, math.ceil), bounds))


def tinted(context, group, tint):
    """The group multiplied by a colour."""
    context.push_group()
    context.set_source(group)
    context.paint()
    context.set_operator(cairo.OPERATOR_MULTIPLY)
    context.set_source_rgb(*palette.rgba(tint)[:3])
    context.paint()
    context.set_operator(cairo.OPERATOR_DEST_IN)
    context.set_source(group)
    context.paint()
    return context.pop_group()
