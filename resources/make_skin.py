#!/usr/bin/python3
"""Draws the main window's skin pictures into this folder.

Run it again after a change: ./make_skin.py (needs Pillow and the DejaVu fonts). The window
is 828 x 554; the content area sits at (191, 76), 407 x 381; the hint box at (24, 253), 129 x 52.
"""
import os

from PIL import Image, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 828, 554
SS = 4  # supersampling factor for smooth edges
RADIUS = 18
TITLE_H = 66
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

NAVY = (24, 46, 92)
BLUE = (44, 96, 170)
ACCENT = (255, 149, 54)
TEAL = (38, 184, 176)


def lerp(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(len(a)))


def vertical_gradient(size, top, bottom):
    w, h = size
    img = Image.new("RGBA", size)
    draw = ImageDraw.Draw(img)
    for y in range(h):
        draw.line([(0, y), (w, y)], fill=lerp(top, bottom, y / max(1, h - 1)) + (255,))
    return img


def rounded_mask(size, box, radius):
    mask = Image.new("L", (size[0] * SS, size[1] * SS), 0)
    ImageDraw.Draw(mask).rounded_rectangle([c * SS for c in box], radius * SS, fill=255)
    return mask.resize(size, Image.LANCZOS)


def paste_rounded(base, box, radius, fill_img):
    x0, y0, x1, y1 = box
    mask = rounded_mask(base.size, box, radius)
    layer = Image.new("RGBA", base.size, (0, 0, 0, 0))
    layer.paste(fill_img, (x0, y0))
    base.paste(layer, (0, 0), Image.composite(mask, Image.new("L", base.size, 0), mask))


def drop_shadow(base, box, radius, strength=60, blur=8, offset=3):
    shadow = Image.new("RGBA", base.size, (0, 0, 0, 0))
    x0, y0, x1, y1 = box
    ImageDraw.Draw(shadow).rounded_rectangle([x0, y0 + offset, x1, y1 + offset], radius,
                                             fill=(20, 40, 80, strength))
    shadow = shadow.filter(ImageFilter.GaussianBlur(blur))
    base.alpha_composite(shadow)


def card(base, box, radius, top, bottom, outline=(205, 215, 230)):
    drop_shadow(base, box, radius)
    x0, y0, x1, y1 = box
    paste_rounded(base, box, radius, vertical_gradient((x1 - x0, y1 - y0), top, bottom))
    big = Image.new("RGBA", (base.size[0] * SS, base.size[1] * SS), (0, 0, 0, 0))
    ImageDraw.Draw(big).rounded_rectangle([c * SS for c in box], radius * SS,
                                          outline=outline + (255,), width=SS)
    base.alpha_composite(big.resize(base.size, Image.LANCZOS))


def logo_glyph(size):
    """The program's mark: a rounded tile with a stack of three icon squares."""
    s = size * SS
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    tile = vertical_gradient((s, s), (255, 176, 72), (236, 96, 40))
    mask = Image.new("L", (s, s), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, s - 1, s - 1], s // 4, fill=255)
    img.paste(tile, (0, 0), mask)
    d = ImageDraw.Draw(img)
    for i, (frac, alpha) in enumerate([(0.56, 110), (0.42, 170), (0.28, 255)]):
        side = int(s * frac)
        off = int(s * (0.14 + 0.08 * i))
        d.rounded_rectangle([off, off, off + side, off + side], side // 5,
                            fill=(255, 255, 255, alpha))
    return img.resize((size, size), Image.LANCZOS)


def text(draw, pos, string, size, fill, bold=False):
    draw.text(pos, string, font=ImageFont.truetype(FONT_BOLD if bold else FONT, size), fill=fill)


def make_background():
    img = vertical_gradient((W, H), (240, 244, 250), (222, 230, 241))
    title = vertical_gradient((W, TITLE_H), NAVY, BLUE)
    img.paste(title, (0, 0))
    d = ImageDraw.Draw(img)
    d.line([(0, TITLE_H), (W, TITLE_H)], fill=(255, 149, 54, 255), width=2)
    # Soft light band across the title strip.
    glow = Image.new("RGBA", (W, H), (0, 0, 0, 0))
    ImageDraw.Draw(glow).ellipse([-200, -120, 560, 60], fill=(255, 255, 255, 34))
    img.alpha_composite(glow.filter(ImageFilter.GaussianBlur(24)))
    img.alpha_composite(logo_glyph(40), (22, 13))
    d = ImageDraw.Draw(img)
    text(d, (74, 13), "Plorvane Pro", 22, (255, 255, 255, 255), bold=True)

    # Side column, content card and the sizes column on the right.
    card(img, (10, 76, 167, 540), 14, (250, 252, 255), (236, 242, 250))
    card(img, (186, 72, 603, 462), 12, (255, 255, 255), (250, 252, 255))
    card(img, (612, 76, 816, 540), 14, (250, 252, 255), (236, 242, 250))
    # The hint box's well.
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([18, 249, 159, 309], 8, fill=(232, 239, 249, 255), outline=(200, 213, 232, 255))
    # The footer under the content card (its texts are labels of the window, in the interface language).
    card(img, (186, 472, 603, 540), 12, (250, 252, 255), (236, 242, 250))
    # Icon tiles in growing sizes in the right column.
    y = 96
    for side in (16, 24, 32, 48, 64, 128):
        x = 714 - side // 2
        tile = logo_glyph(side)
        img.alpha_composite(tile, (x, y))
        label = f"{side} x {side}"
        tw = ImageDraw.Draw(img).textlength(label, font=ImageFont.truetype(FONT, 10))
        text(ImageDraw.Draw(img), (714 - tw / 2, y + side + 3), label, 10, (110, 126, 152, 255))
        y += side + 22
    return img


def make_window_mask():
    """Black inside the window's rounded shape, white outside."""
    shape = rounded_mask((W, H), (0, 0, W - 1, H - 1), RADIUS).point(lambda v: 0 if v >= 128 else 255)
    return shape.convert("1")


def make_drag_mask():
    """616 x 95: black where a press starts a drag (the title strip inside the shape)."""
    mask = Image.new("L", (616, 95), 255)
    shape = rounded_mask((W, H), (0, 0, W - 1, H - 1), RADIUS).crop((0, 0, 616, 95))
    strip = Image.new("L", (616, 95), 255)
    ImageDraw.Draw(strip).rectangle([0, 0, 615, TITLE_H - 1], fill=0)
    for y in range(95):
        for x in range(616):
            if strip.getpixel((x, y)) == 0 and shape.getpixel((x, y)) >= 128:
                mask.putpixel((x, y), 0)
    return mask.convert("1")


def title_button(kind, hover=False):
    s = 26 * SS
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    fill = (232, 72, 72, 255) if (hover and kind == "close") else (255, 255, 255, 60 if hover else 30)
    d.ellipse([0, 0, s - 1, s - 1], fill=fill)
    w = int(2.2 * SS)
    c = s // 2
    r = int(5.5 * SS)
    if kind == "close":
        d.line([(c - r, c - r), (c + r, c + r)], fill=(255, 255, 255, 255), width=w)
        d.line([(c - r, c + r), (c + r, c - r)], fill=(255, 255, 255, 255), width=w)
    else:
        d.line([(c - r, c + 2 * SS), (c + r, c + 2 * SS)], fill=(255, 255, 255, 255), width=w)
    return img.resize((26, 26), Image.LANCZOS)


def picture_button(kind):
    s = 48 * SS
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    tile = vertical_gradient((s, s), (84, 140, 220), BLUE) if kind == "web" else \
        vertical_gradient((s, s), (255, 176, 72), (236, 96, 40))
    mask = Image.new("L", (s, s), 0)
    ImageDraw.Draw(mask).rounded_rectangle([0, 0, s - 1, s - 1], s // 4, fill=255)
    img.paste(tile, (0, 0), mask)
    d = ImageDraw.Draw(img)
    white = (255, 255, 255, 255)
    if kind == "web":
        m = 10 * SS
        d.ellipse([m, m, s - m, s - m], outline=white, width=2 * SS)
        d.ellipse([s // 2 - 6 * SS, m, s // 2 + 6 * SS, s - m], outline=white, width=2 * SS)
        d.line([(m, s // 2), (s - m, s // 2)], fill=white, width=2 * SS)
    else:
        d.line([(12 * SS, 36 * SS), (30 * SS, 18 * SS)], fill=white, width=4 * SS)
        for cx, cy, r in ((34 * SS, 13 * SS, 4 * SS), (22 * SS, 10 * SS, 2 * SS), (38 * SS, 26 * SS, 2 * SS)):
            d.polygon([(cx, cy - r * 2), (cx + r // 2, cy - r // 2), (cx + r * 2, cy),
                       (cx + r // 2, cy + r // 2), (cx, cy + r * 2), (cx - r // 2, cy + r // 2),
                       (cx - r * 2, cy), (cx - r // 2, cy - r // 2)], fill=white)
    return img.resize((48, 48), Image.LANCZOS)


def about_picture():
    s = 30 * SS
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([0, 0, s - 1, s - 1], fill=BLUE + (255,))
    d.ellipse([s // 2 - 2 * SS, 7 * SS, s // 2 + 2 * SS, 11 * SS], fill=(255, 255, 255, 255))
    d.rounded_rectangle([s // 2 - 2 * SS, 13 * SS, s // 2 + 2 * SS, 23 * SS], SS, fill=(255, 255, 255, 255))
    return img.resize((30, 30), Image.LANCZOS)


def aspect_picture(linked):
    """The two states of the aspect-ratio picture: a closed chain (preserved) or a broken one."""
    w, h = 18 * SS, 40 * SS
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    colour = BLUE + (255,) if linked else (150, 160, 178, 255)
    d.line([(2 * SS, 4 * SS), (9 * SS, 4 * SS), (9 * SS, 12 * SS)], fill=colour, width=2 * SS)
    d.line([(2 * SS, 36 * SS), (9 * SS, 36 * SS), (9 * SS, 28 * SS)], fill=colour, width=2 * SS)
    if linked:
        d.rounded_rectangle([5 * SS, 13 * SS, 13 * SS, 27 * SS], 4 * SS, outline=colour, width=2 * SS)
    else:
        d.arc([5 * SS, 12 * SS, 13 * SS, 20 * SS], 180, 360, fill=colour, width=2 * SS)
        d.arc([5 * SS, 20 * SS, 13 * SS, 28 * SS], 0, 180, fill=colour, width=2 * SS)
    return img.resize((18, 40), Image.LANCZOS)


def corner_image_list():
    """Eight 24 x 24 images: chosen and unchosen for left top, right top, left bottom, right bottom."""
    strip = Image.new("RGBA", (24 * 8, 24), (0, 0, 0, 0))
    for corner in range(4):
        for chosen in (True, False):
            s = 24 * SS
            img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
            d = ImageDraw.Draw(img)
            frame = BLUE if chosen else (168, 178, 196)
            d.rounded_rectangle([SS, SS, s - SS, s - SS], 4 * SS, fill=(255, 255, 255, 255),
                                outline=frame + (255,), width=int(1.5 * SS))
            cx = 4 * SS if corner in (0, 2) else s - 12 * SS
            cy = 4 * SS if corner in (0, 1) else s - 12 * SS
            dot = ACCENT if chosen else (196, 204, 218)
            d.rounded_rectangle([cx, cy, cx + 8 * SS, cy + 8 * SS], 2 * SS, fill=dot + (255,))
            index = 2 * corner + (0 if chosen else 1)
            strip.alpha_composite(img.resize((24, 24), Image.LANCZOS), (24 * index, 0))
    return strip


def arrow(direction):
    """The small arrows of the spin edits and combo boxes."""
    w, h = 9 * SS, 6 * SS
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    points = [(0, h - SS), (w, h - SS), (w // 2, SS)] if direction == "up" else [(0, SS), (w, SS), (w // 2, h - SS)]
    ImageDraw.Draw(img).polygon(points, fill=(74, 96, 134, 255))
    return img.resize((9, 6), Image.LANCZOS)


def main():
    out = lambda name: os.path.join(HERE, name)
    make_background().convert("RGB").save(out("skin_background.png"), optimize=True)
    make_window_mask().save(out("skin_mask.png"), optimize=True)
    make_drag_mask().save(out("drag_mask.png"), optimize=True)
    logo_glyph(96).save(out("logo.png"), optimize=True)
    # The program's icon in the desktop menus: the build makes every size from this one.
    logo_glyph(256).save(os.path.join(HERE, "..", "packaging", "plorvane-256.png"), optimize=True)
    for kind in ("close", "minimize"):
        title_button(kind).save(out(f"button_{kind}.png"), optimize=True)
        title_button(kind, hover=True).save(out(f"button_{kind}_hover.png"), optimize=True)
    picture_button("wizard").save(out("button_wizard.png"), optimize=True)
    picture_button("web").save(out("button_web.png"), optimize=True)
    about_picture().save(out("about.png"), optimize=True)
    aspect_picture(True).save(out("aspect_linked.png"), optimize=True)
    aspect_picture(False).save(out("aspect_free.png"), optimize=True)
    corner_image_list().save(out("corner_images.png"), optimize=True)
    arrow("up").save(out("arrow_up.png"), optimize=True)
    arrow("down").save(out("arrow_down.png"), optimize=True)


if __name__ == "__main__":
    main()
