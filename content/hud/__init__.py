"""What lies over a battle: the status panels, the item wheel, lessons, and the loading and pause pictures."""
