class ContentError(Exception):
    """A fault in the content's sources. The builder reports it with the recipe that met it."""
