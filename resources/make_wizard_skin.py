#!/usr/bin/python3
"""Draws the icon wizard's skin pictures into this folder.

Run it again after a change: ./make_wizard_skin.py (needs Pillow and the DejaVu fonts). The
wizard is 625 x 386 with a visible body of 617 x 386; the title strip is 56 pixels high, the
left column holds the steps and the hint box at (24, 269), 129 x 52, and the pages sit at
(172, 62), 434 x 276, above the row of buttons.
"""
import os

from PIL import Image, ImageDraw, ImageFilter

from make_skin import BLUE, NAVY, card, picture_button, rounded_mask, vertical_gradient

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 625, 386
BODY_W = 617
RADIUS = 16
TITLE_H = 56


def make_background():
    img = vertical_gradient((BODY_W, H), (240, 244, 250), (222, 230, 241))
    img.paste(vertical_gradient((BODY_W, TITLE_H), NAVY, BLUE), (0, 0))
    d = ImageDraw.Draw(img)
    d.line([(0, TITLE_H), (BODY_W, TITLE_H)], fill=(255, 149, 54, 255), width=2)
    glow = Image.new("RGBA", img.size, (0, 0, 0, 0))
    ImageDraw.Draw(glow).ellipse([-160, -110, 420, 50], fill=(255, 255, 255, 34))
    img.alpha_composite(glow.filter(ImageFilter.GaussianBlur(20)))
    img.alpha_composite(picture_button("wizard").resize((40, 40), Image.LANCZOS), (16, 8))
    # The steps and hint column, and the card behind the pages.
    card(img, (10, 66, 160, 376), 14, (250, 252, 255), (236, 242, 250))
    card(img, (166, 60, 611, 340), 12, (255, 255, 255), (250, 252, 255))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([18, 265, 159, 325], 8, fill=(232, 239, 249, 255), outline=(200, 213, 232, 255))
    d.line([(22, 258), (148, 258)], fill=(214, 224, 238, 255), width=1)
    return img


def body_shape():
    return rounded_mask((W, H), (0, 0, BODY_W - 1, H - 1), RADIUS)


def make_window_mask():
    """Black inside the wizard's rounded body, white outside."""
    return body_shape().point(lambda v: 0 if v >= 128 else 255).convert("1")


def make_drag_mask():
    """616 x 95: black where a press starts a drag, which is the title strip inside the body."""
    shape = body_shape().crop((0, 0, 616, 95))
    mask = Image.new("L", (616, 95), 255)
    for y in range(TITLE_H):
        for x in range(616):
            if shape.getpixel((x, y)) >= 128:
                mask.putpixel((x, y), 0)
    return mask.convert("1")


def main():
    out = lambda name: os.path.join(HERE, name)
    make_background().convert("RGB").save(out("wizard_background.png"), optimize=True)
    make_window_mask().save(out("wizard_mask.png"), optimize=True)
    make_drag_mask().save(out("wizard_drag_mask.png"), optimize=True)


if __name__ == "__main__":
    main()
