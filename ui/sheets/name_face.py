"""Gives a cut-down Latin Modern Roman face a family name of its own, so that the program's
class sets are set in the face compiled in and never in a copy installed on the machine, which
would hold characters ours lacks. The PostScript name stays: a PDF names the face it embeds.

    name_face.py FACE.otf FAMILY
"""
import sys

from fontTools.ttLib import TTFont

path, family = sys.argv[1], sys.argv[2]
face = TTFont(path)
names = face["name"]
style = names.getDebugName(2)  # Regular, Bold, Italic
for record in names.names:
    if record.nameID in (1, 16):
        record.string = family
    elif record.nameID == 4:
        record.string = family + " " + style
    elif record.nameID == 17:
        record.string = style
face.save(path)
