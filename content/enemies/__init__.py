"""The ten walking foods, and the marks that appear on and around them."""
