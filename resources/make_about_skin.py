#!/usr/bin/python3
"""Draws the about window's skin pictures and the contact page's pictures into this folder.

Run it again after a change: ./make_about_skin.py (needs Pillow; shares the drawing helpers of
make_skin.py). The about window is 500 x 273 with a title strip of 70 pixels.
"""
import os

from PIL import Image, ImageDraw

from make_skin import BLUE, HERE, NAVY, SS, card, logo_glyph, rounded_mask, vertical_gradient

AW, AH = 500, 273
RADIUS = 16
STRIP_H = 70


def out(name):
    return os.path.join(HERE, name)


def about_background():
    img = vertical_gradient((AW, AH), (244, 247, 252), (226, 233, 243))
    img.paste(vertical_gradient((AW, STRIP_H), NAVY, BLUE), (0, 0))
    d = ImageDraw.Draw(img)
    d.line([(0, STRIP_H), (AW, STRIP_H)], fill=(255, 149, 54, 255), width=2)
    card(img, (14, 84, AW - 15, 218), 10, (255, 255, 255), (250, 252, 255))
    return img


def about_mask():
    """Black inside the window's rounded shape, white outside."""
    shape = rounded_mask((AW, AH), (0, 0, AW - 1, AH - 1), RADIUS).point(lambda v: 0 if v >= 128 else 255)
    return shape.convert("1")


def about_drag_mask():
    """616 x 95: black where a press starts a drag (the title strip inside the shape)."""
    shape = rounded_mask((AW, AH), (0, 0, AW - 1, AH - 1), RADIUS)
    mask = Image.new("L", (616, 95), 255)
    for y in range(min(95, STRIP_H)):
        for x in range(AW):
            if shape.getpixel((x, y)) >= 128:
                mask.putpixel((x, y), 0)
    return mask.convert("1")


def contact_picture(kind):
    s = 48 * SS
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    tile = vertical_gradient((s, s), (84, 140, 220), BLUE) if kind == "home" else \
        vertical_gradient((s, s), (255, 176, 72), (236, 96, 40))
    mask = Image.new("L", (s, s), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, s - 1, s - 1], s // 4, fill=255)
    img.paste(tile, (0, 0), mask)
    d = ImageDraw.Draw(img)
    white = (255, 255, 255, 255)
    w = 3 * SS
    if kind == "mail":
        d.rectangle([10 * SS, 15 * SS, 38 * SS, 34 * SS], outline=white, width=w)
        d.line([(10 * SS, 15 * SS), (24 * SS, 26 * SS), (38 * SS, 15 * SS)], fill=white, width=w)
    else:
        d.polygon([(24 * SS, 10 * SS), (39 * SS, 24 * SS), (9 * SS, 24 * SS)], fill=white)
        d.rectangle([14 * SS, 24 * SS, 34 * SS, 38 * SS], fill=white)
        d.rectangle([21 * SS, 29 * SS, 27 * SS, 38 * SS], fill=(84, 140, 220, 255))
    return img.resize((48, 48), Image.LANCZOS)


def main():
    about_background().convert("RGB").save(out("about_background.png"), optimize=True)
    about_mask().save(out("about_mask.png"), optimize=True)
    about_drag_mask().save(out("about_drag_mask.png"), optimize=True)
    logo_glyph(48).save(out("about_logo.png"), optimize=True)
    contact_picture("mail").save(out("contact_mail.png"), optimize=True)
    contact_picture("home").save(out("contact_home.png"), optimize=True)


if __name__ == "__main__":
    main()
