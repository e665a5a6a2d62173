"""The ground and the props of the six places, and the grid characters that stand for them."""
