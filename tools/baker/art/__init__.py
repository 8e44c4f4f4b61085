"""The .art language: an outline of statements that describes pictures, skeletons and particle systems."""
