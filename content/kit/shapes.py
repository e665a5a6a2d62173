"""Shapes without colour. y points up and angles are degrees counter-clockwise.

`a | b` is the union, `a - b` the difference and `a & b` the overlap; each is drawn with a single outline.
"""

import math
import re

import cairo

FONT = "Smiley Sans"
CURVE_STEPS = 10
ROUND_STEPS = 56


def transform(at=(0, 0), scale=1, rotate=0, about=(0, 0)):
    """Scales and turns about a point, then moves by `at`. A scale is a number or an (x, y) pair."""
    matrix = cairo.Matrix(x0=at[0] + about[0], y0=at[1] + about[1])
    matrix.rotate(math.radians(rotate))
    matrix.scale(*pair(scale))
    matrix.translate(-about[0], -about[1])
    return matrix


def pair(value):
    return tuple(value) if isinstance(value, (tuple, list)) else (value, value)


def polar(radius, degrees, centre=(0, 0)):
    return centre[0] + radius * math.cos(math.radians(degrees)), centre[1] + radius * math.sin(math.radians(degrees))


def bounds_of(points):
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def corners(bounds):
    left, bottom, right, top = bounds
    return [(left, bottom), (right, bottom), (right, top), (left, top)]


def padded(bounds, margin):
    return bounds[0] - margin, bounds[1] - margin, bounds[2] + margin, bounds[3] + margin


def clip_to(context, bounds):
    """Limits drawing to the whole pixels that cover the bounds, which keeps groups small."""
    left, bottom, right, top = bounds_of([context.user_to_device(*corner) for corner in corners(bounds)])
    matrix = context.get_matrix()
    context.identity_matrix()
    context.rectangle(math.floor(left) - 1, math.floor(bottom) - 1, math.ceil(right - left) + 3,
                      math.ceil(top - bottom) + 3)
    context.clip()
    context.set_matrix(matrix)


class Shape:
    """`bounds` is (left, bottom, right, top)."""

    def __or__(self, other):
        return Combined(cairo.OPERATOR_OVER, [self, other])

    def __sub__(self, other):
        return Combined(cairo.OPERATOR_DEST_OUT, [self, other])

    def __and__(self, other):
        return Combined(cairo.OPERATOR_DEST_IN, [self, other])

    @property
    def centre(self):
        return (self.bounds[0] + self.bounds[2]) / 2, (self.bounds[1] + self.bounds[3]) / 2

    @property
    def size(self):
        return self.bounds[2] - self.bounds[0], self.bounds[3] - self.bounds[1]

    def moved(self, x, y):
        return self.mapped(transform((x, y)))

    def turned(self, degrees, about=None):
        return self.mapped(transform(rotate=degrees, about=about or self.centre))

    def scaled(self, scale, about=None):
        return self.mapped(transform(scale=scale, about=about or self.centre))

    def mirrored(self, x=0):
        return self.scaled((-1, 1), (x, 0))

    def twinned(self, x=0):
        """The shape together with its mirror image."""
        return self | self.mirrored(x)

    def mask(self, context, grow=0):
        context.push_group_with_content(cairo.CONTENT_ALPHA)
        context.set_operator(cairo.OPERATOR_OVER)
        context.set_source_rgb(0, 0, 0)
        self.cover(context, grow)
        return context.pop_group()

    def paint(self, context, pattern, grow=0):
        """Fills the shape, grown all round by `grow`."""
        context.save()
        clip_to(context, padded(self.bounds, max(grow, 0)))
        mask = self.mask(context, grow)
        context.set_source(pattern)
        context.mask(mask)
        context.restore()


class Contours(Shape):
    def __init__(self, contours, swell=0):
        self.contours = contours
        self.swell = swell
        self.bounds = padded(bounds_of([point for contour in contours for point in contour] or [(0, 0)]), max(swell, 0))

    def mapped(self, matrix):
        contours = [[matrix.transform_point(*point) for point in contour] for contour in self.contours]
        return Contours(contours, self.swell * math.sqrt(abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx)))

    def grown(self, margin):
        """Wider all round, with rounded corners; narrower for a negative margin."""
        return Contours(self.contours, self.swell + margin)

    def trace(self, context):
        for contour in self.contours:
            context.new_sub_path()
            for point in contour:
                context.line_to(*point)
            context.close_path()

    def cover(self, context, grow):
        grow += self.swell
        self.trace(context)
        context.fill_preserve()
        if grow:
            context.set_operator(cairo.OPERATOR_OVER if grow > 0 else cairo.OPERATOR_CLEAR)
            context.set_line_width(abs(grow) * 2)
            context.stroke()
        context.new_path()

    def paint(self, context, pattern, grow=0):
        if grow or self.swell:
            return super().paint(context, pattern, grow)
        context.set_source(pattern)
        self.trace(context)
        context.fill()


class Combined(Shape):
    def __init__(self, operator, members):
        self.operator = operator
        self.members = members
        counted = members if operator == cairo.OPERATOR_OVER else members[:1]
        self.bounds = bounds_of([corner for member in counted for corner in corners(member.bounds)])

    def mapped(self, matrix):
        return Combined(self.operator, [member.mapped(matrix) for member in self.members])

    def margins(self, margin):
        later = -margin if self.operator == cairo.OPERATOR_DEST_OUT else margin
        return [margin] + [later] * (len(self.members) - 1)

    def grown(self, margin):
        return Combined(self.operator, [member.grown(by) for member, by in zip(self.members, self.margins(margin))])

    def cover(self, context, grow):
        for index, (member, by) in enumerate(zip(self.members, self.margins(grow))):
            context.save()
            if self.operator == cairo.OPERATOR_OVER:
                clip_to(context, padded(member.bounds, max(by, 0)))
            context.set_source(member.mask(context, by))
            context.set_operator(self.operator if index else cairo.OPERATOR_OVER)
            context.paint()
            context.restore()


def union(*shapes):
    """Takes shapes, or one iterable of them."""
    return Combined(cairo.OPERATOR_OVER, list(shapes if isinstance(shapes[0], Shape) else shapes[0]))


def bezier(start, first, second, end, steps=CURVE_STEPS):
    """The points of a cubic curve after its start."""
    def at(t):
        a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        return tuple(a * p + b * q + c * r + d * s for p, q, r, s in zip(start, first, second, end))
    return [at(step / steps) for step in range(1, steps + 1)]


def spline(points, closed=False):
    """Many points on a smooth curve through a few. A point written (x, y, 0) is a sharp corner."""
    count = len(points)

    def handle(index, towards):
        x, y, *sharp = points[index % count]
        before, after = (points[i % count if closed else max(0, min(count - 1, i))] for i in (index - 1, index + 1))
        across = math.dist(before[:2], after[:2])
        if sharp or not across:
            return x, y
        reach = 0.36 * towards * math.dist((x, y), (after if towards > 0 else before)[:2]) / across
        return x + (after[0] - before[0]) * reach, y + (after[1] - before[1]) * reach

    curve = [tuple(points[0][:2])]
    for index in range(count if closed else count - 1):
        curve += bezier(points[index][:2], handle(index, 1), handle(index + 1, -1), points[(index + 1) % count][:2])
    return curve


def blob(*points):
    """A smooth closed shape through the points; (x, y, 0) is a sharp corner."""
    return Contours([spline(points, closed=True)])


def polygon(*points, round=0):
    """Straight sides; `round` is how far from each corner the rounding starts."""
    if not round:
        return Contours([list(points)])

    def towards(corner, other, distance):
        length = math.dist(corner, other) or 1
        share = min(round, length / 2) * distance / length
        return corner[0] + (other[0] - corner[0]) * share, corner[1] + (other[1] - corner[1]) * share

    contour = []
    for before, corner, after in zip(points[-1:] + points[:-1], points, points[1:] + points[:1]):
        start = towards(corner, before, 1)
        contour += [start, *bezier(start, towards(corner, before, 0.45), towards(corner, after, 0.45),
                                   towards(corner, after, 1))]
    return Contours([contour])


def arc(x, y, radius, start, end):
    """Points along part of a circle, or of an ellipse when the radius is a pair: for `stroke`, `line` or `polygon`."""
    rx, ry = pair(radius)
    steps = max(4, round(abs(end - start) / 360 * max(ROUND_STEPS, min(max(rx, ry), 240))))
    units = (polar(1, start + (end - start) * step / steps) for step in range(steps + 1))
    return [(x + rx * u, y + ry * v) for u, v in units]


def ellipse(x, y, rx, ry, turn=0):
    shape = Contours([arc(x, y, (rx, ry), 0, 360)[:-1]])
    return shape.turned(turn) if turn else shape


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def rect(left, bottom, width, height, round=0):
    return polygon(*corners((left, bottom, left + width, bottom + height)), round=round)


def box(x, y, width, height, round=0):
    """A rectangle by its centre."""
    return rect(x - width / 2, y - height / 2, width, height, round)


def stroke(points, width, smooth=True):
    """A band with round ends along a curve: a limb, a tail, a rope. Several widths are spread along it."""
    if not smooth and len(points) > 2:
        return Contours([[*points, *points[-2:0:-1]]], swell=width / 2)
    curve = spline(points) if 2 < len(points) < 12 else [point[:2] for point in points]
    widths = pair(width)
    if len(curve) == 2 and len(widths) > 2:
        curve = spline(curve)
    last = len(curve) - 1
    radii, headings = [], []
    for index in range(last + 1):
        along = index / last * (len(widths) - 1)
        lower = min(int(along), len(widths) - 2)
        radii.append((widths[lower] + (widths[lower + 1] - widths[lower]) * (along - lower)) / 2)
        before, after = curve[max(index - 1, 0)], curve[min(index + 1, last)]
        headings.append(math.degrees(math.atan2(after[1] - before[1], after[0] - before[0])))
    right, left = ([polar(r, heading + side, point) for point, r, heading in zip(curve, radii, headings)]
                   for side in (-90, 90))
    tip = arc(*curve[-1], radii[-1], headings[-1] - 90, headings[-1] + 90)
    root = arc(*curve[0], radii[0], headings[0] + 90, headings[0] + 270)
    return Contours([right + tip + left[::-1] + root])


def capsule(start, end, width):
    return stroke([start, end], width)


def star(x, y, radius, inner=None, points=5, turn=0, round=0):
    radii = (radius, radius / 2 if inner is None else inner)
    return polygon(*(polar(radii[i % 2], 90 + turn + 180 * i / points, (x, y)) for i in range(points * 2)), round=round)


def heart(x, y, radius):
    unit = path("M0 -1 C-.5 -.6 -1.1 -.2 -1.1 .35 C-1.1 1 -.25 1.15 0 .5 C.25 1.15 1.1 1 1.1 .35 C1.1 -.2 .5 -.6 0 -1")
    return unit.mapped(transform((x, y), radius))


def path(description):
    """A shape from SVG-like commands M L H V Q C Z; lower case is relative. y points up."""
    contours, here = [], (0, 0)
    for command, arguments in re.findall(r"([MLHVQCZ])([^MLHVQCZ]*)", description, re.I):
        numbers = [float(number) for number in re.findall(r"-?(?:\d+\.?\d*|\.\d+)", arguments)]
        kind = command.upper()
        taken = {"H": 1, "V": 1, "Q": 4, "C": 6}.get(kind, 2)
        for first in range(0, len(numbers), taken):
            values = numbers[first:first + taken]
            x, y = here if command.islower() else (0, 0)
            points = [(x + dx, y + dy) for dx, dy in zip(values[::2], values[1::2])]
            if kind in "HV":
                points = [(x + values[0], here[1]) if kind == "H" else (here[0], y + values[0])]
            elif kind == "Q":
                handles = [tuple((e + 2 * c) / 3 for e, c in zip(end, points[0])) for end in (here, points[1])]
                points = bezier(here, *handles, points[1], 16)
            elif kind == "C":
                points = bezier(here, *points, 16)
            if kind == "M" and not first:
                contours.append([])
            contours[-1] += points
            here = points[-1]
    return Contours(contours)


def text_context(size, font=FONT):
    # The surface has no edges, because cairo leaves out letters that lie far beyond them.
    context = cairo.Context(cairo.RecordingSurface(cairo.CONTENT_ALPHA, None))
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    context.set_font_options(options)
    context.select_font_face(font)
    context.set_font_size(size)
    context.set_tolerance(0.02)
    return context


def text_shape(text, x, y, size, align="centre", spacing=0, font=FONT):
    """One line of text whose middle height is at y; `align` is "left", "centre" or "right"."""
    context = text_context(size, font)
    context.move_to(0, 0)
    for character in text:
        context.text_path(character)
        context.rel_move_to(spacing, 0)
    left = x - (context.get_current_point()[0] - spacing) * {"left": 0, "centre": 0.5, "right": 1}[align]
    contours = []
    for kind, point in context.copy_path_flat():
        if kind == cairo.PATH_MOVE_TO:
            contours.append([])
        if point:
            contours[-1].append((left + point[0], y - 0.38 * size - point[1]))
    return Contours([contour for contour in contours if len(contour) > 2])
