"""A contact sheet: many pictures with their names, for looking at."""

from PIL import Image, ImageDraw

WIDTH = 1600
LARGEST = (780, 440)


def write_contact_sheet(files, path):
    cells = []
    x = y = row_height = 0
    for name, file in files.items():
        image = Image.open(file).convert("RGBA")
        image.thumbnail(LARGEST, Image.LANCZOS)
        label = name.rpartition("/")[2].removesuffix(".png")[-24:]
        width = max(image.width, 6 * len(label)) + 8
        if x + width > WIDTH:
            x, y, row_height = 0, y + row_height, 0
        cells.append((image, label, x + 4, y + 4))
        x += width
        row_height = max(row_height, image.height + 22)
    sheet = Image.new("RGBA", (WIDTH, max(1, y + row_height)), "#7c8ca0")
    draw = ImageDraw.Draw(sheet)
    for image, label, x, y in cells:
        sheet.alpha_composite(image, (x, y))
        draw.text((x, y + image.height + 2), label, fill="white")
    sheet.save(path)
