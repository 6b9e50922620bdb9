# Prints every cell of an Excel 97 workbook, read with xlrd, one line each:
# sheet, row, column, "red" or "black" (the cell font's colour), the text.
# Given several workbooks, each one's cells follow a line "=== FILE".
# With --streams FILE NAME...: the length and MD5 of named compound-file streams.
import hashlib
import sys

import xlrd

if sys.argv[1] == "--streams":
    # The length and MD5 of each named stream of a compound file.
    from xlrd import compdoc
    with open(sys.argv[2], "rb") as f:
        doc = compdoc.CompDoc(f.read(), logfile=sys.stderr)
    for name in sys.argv[3:]:
        data = doc.get_named_stream(name)
        print("%s %d %s" % (name, len(data), hashlib.md5(data).hexdigest()))
    sys.exit(0)

out = []
for name in sys.argv[1:]:
    if len(sys.argv) > 2:
        out.append("=== " + name)
    book = xlrd.open_workbook(name, formatting_info=True)
    for sheet in book.sheets():
        for r in range(sheet.nrows):
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                if cell.ctype == xlrd.XL_CELL_EMPTY:
                    continue
                font = book.font_list[book.xf_list[cell.xf_index].font_index]
                red = book.colour_map.get(font.colour_index) == (255, 0, 0)
                out.append("%s\t%d\t%d\t%s\t%s" % (sheet.name, r, c, "red" if red else "black", cell.value))
sys.stdout.buffer.write(("\n".join(out) + "\n").encode("utf-8"))
