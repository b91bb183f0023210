"""Drawers of the body, food and clothes.

Classes: arm, asparagus, beard, birthday cake, blackberry, blueberry, brain, bread, broccoli, cake,
converse shoe, ear, elbow, finger, flip flops, foot, goatee, hand, hot dog, house plant, jacket,
knee, leg, moustache, nose, onion, peanut, peas, pineapple, potato, sandwich, shorts, skull, steak,
stitches, strawberry, string bean, sweater, toe, underwear, yoga pose.
"""

# Filled in class by class; drawers.py merges this table into DRAWERS.
DRAWERS = {}
