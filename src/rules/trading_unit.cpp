// Trading units: filled in with the unit rules.
