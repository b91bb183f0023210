"""Drawers of tools, musical instruments, sports gear and small objects.

Classes: anvil, baseball, baseball bat, belt, binoculars, boomerang, bottlecap, bracelet, broom,
cello, clarinet, compass, crayon, drill, drums, eraser, golf club, guitar, harp, helmet, hockey
puck, lipstick, marker, matches, megaphone, nail, paint can, paintbrush, passport, piano, pliers,
postcard, purse, rake, saxophone, screwdriver, shovel, snorkel, stethoscope, toothpaste, trombone,
trumpet, violin.
"""

# Filled in class by class; drawers.py merges this table into DRAWERS.
DRAWERS = {}
