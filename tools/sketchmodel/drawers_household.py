"""Drawers of furniture, appliances, electronics and things of the home.

Classes: backpack, basket, bathtub, calculator, ceiling fan, iphone, chair, chandelier, computer,
cooler, couch, dishwasher, dresser, fan, fireplace, floor lamp, frying pan, keyboard, lantern,
laptop, microwave, mug, cup of coffee, oven, picture frame, pillow, radio, remote control, sink,
sleeping bag, spreadsheet, stereo, stove, suitcase, teapot, telephone, toaster, toilet, vase,
washing machine, wristwatch, bottle of wine, flashlight, book, the mona lisa.
"""

# Filled in class by class; drawers.py merges this table into DRAWERS.
DRAWERS = {}
