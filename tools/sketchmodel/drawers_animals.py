"""Drawers of animals and creatures.

Classes: angel, animal migration, ant, bat, bear, bee, bird, camel, cow, crab, crocodile, dog,
dolphin, dragon, duck, elephant, feather, flamingo, frog, giraffe, hedgehog, horse, kangaroo, lion,
lobster, mermaid, monkey, mosquito, mouse, octopus, owl, panda, parrot, penguin, pig, rabbit,
raccoon, rhinoceros, scorpion, sea turtle, shark, sheep, snake, squirrel, swan, teddy bear, tiger,
whale, zebra.
"""

# Filled in class by class; drawers.py merges this table into DRAWERS.
DRAWERS = {}
