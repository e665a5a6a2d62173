"""What stands or lies on a battle map and takes part in the fight."""
