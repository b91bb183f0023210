"""Drawers of vehicles, buildings, places and the outdoors.

Classes: airplane, ambulance, barn, beach, bulldozer, bus, bush, camouflage, campfire, cannon,
canoe, castle, church, cruise ship, diving board, fire hydrant, firetruck, flying saucer, garden,
garden hose, grass, helicopter, hospital, hot tub, hurricane, jail, lighthouse, mailbox, map,
motorbike, ocean, palm tree, parachute, pickup truck, police car, pond, pool, river, roller coaster,
rollerskates, school bus, skateboard, skyscraper, speedboat, streetlight, submarine, swing set, the
eiffel tower, the great wall of china, tractor, train, truck, van, waterslide, windmill.
"""

# Filled in class by class; drawers.py merges this table into DRAWERS.
DRAWERS = {}
