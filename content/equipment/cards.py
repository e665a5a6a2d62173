"""What the pictures on cards, in slots and on row selectors have in common."""

from kit import *
from kit.palette import CREAM, GOLD, MINT
from menus.style import DUSK, caption, lettering, plate, sticker, sunburst, symbol

CARD = 200, 200
SLOT = 200, 100


def card_window():
    return box(100, 103, 164, 158, 20)


def slot_window():
    return box(100, 52, 178, 72, 14)


def cut_out(picture, width, height, turn=0, rim=3):
    """A sticker of the picture that fits a box about the origin."""
    return sticker(Picture().fit(Picture().place(picture, rotate=turn), 0, 0, width, height), rim)


def card(colour):
    """Fills the window of a card frame."""
    return sunburst(Picture(*CARD), card_window(), (100, 108), colour)


def action_card(chinese, english, colour, subject):
    """A button of a sub-menu. Its words are at the top, since a price tag may cover the bottom."""
    p = card(colour)
    p.fill(card_window() & rect(0, 128, 200, 72), shade(colour, 1.6))
    return caption(p.place(cut_out(subject, 136, 74), (100, 87)), chinese, english, 100, 155, 29, fit=148)


def raised(subject):
    """The subject with the arrow that means an upgrade."""
    p = Picture().fit(subject, -16, 0, 84, 80)
    arrow = polygon((48, 30), (72, 2), (58, 2), (58, -28), (38, -28), (38, 2), (24, 2), round=3)
    return plate(p, arrow, MINT, lip=3, line=2.5, shine=False)


def filled_slot(colour):
    return sunburst(Picture(*SLOT), slot_window(), (60, 52), colour)


def empty_slot(chinese, english):
    p = symbol(Picture(*SLOT), "plus", 46, 53, 32, light(DUSK, 0.45))
    return caption(p, chinese, english, 128, 53, 27, CREAM, fit=104)


def row_title(chinese, english, subject, row, rows, width):
    """The name of a row of cards, and a lamp for each row with its own lit."""
    p = Picture(width, 44).fit(subject, 23, 22, 44, 38)
    middle = (width + 32) / 2
    lettering(p, chinese, middle, 30, 22, fit=width - 76)
    p.text(english, middle, 9, 14, GOLD, 0, spacing=0.6, fit=width - 72)
    for lamp in range(rows):
        y = 22 + ((rows - 1) / 2 - lamp) * 8
        p.fill(circle(width - 6, y, 3.8 if lamp == row else 2.4), GOLD if lamp == row else alpha(WHITE, 0.4))
    return p
