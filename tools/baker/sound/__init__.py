"""Music and effects, synthesised from text scores."""
