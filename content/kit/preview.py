"""Sheets for looking at work in progress."""

from .palette import INK
from .picture import Picture
from .shapes import bounds_of, corners, rect

BACKDROP = "#A9BFA0"
MARGIN = 6


def grid(pictures, columns=8, scale=1, labels=(), backdrop=BACKDROP):
    """The pictures in equal cells, with their origins at the same place in each."""
    left, bottom, right, top = (edge * scale for edge in bounds_of([c for p in pictures for c in corners(p.bounds)]))
    width, height = round(right - left) + MARGIN, round(top - bottom) + MARGIN
    rows = -(-len(pictures) // columns)
    sheet = Picture(width * columns, height * rows)
    sheet.fill(rect(*sheet.frame), backdrop)
    cells = [(index % columns * width, (rows - 1 - index // columns) * height) for index in range(len(pictures))]
    for picture, (x, y) in zip(pictures, cells):
        sheet.place(picture, (x + MARGIN / 2 - left, y + MARGIN / 2 - bottom), scale)
    for label, (x, y) in zip(labels, cells):
        if label:
            sheet.text(label, x + 3, y + height - 9, 14, INK, line=0, align="left")
    return sheet


def contact_sheet(rig, scale=1, frames=8, animations=None, **pose):
    """A row of frames for each animation. Other options go to `Rig.pose`."""
    moments = [(name, frame) for name in animations or rig.animations for frame in range(frames)]
    poses = [rig.pose(name, rig.animations[name].duration * frame / (frames - 1), **pose) for name, frame in moments]
    return grid(poses, frames, scale, [None if frame else name for name, frame in moments])
