// Loaded and released by the checker binding, never called: it only has to be present.
