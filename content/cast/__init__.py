"""The hero and his six partners, with their guns, costumes and skills. Other art starts from portraits.py."""
