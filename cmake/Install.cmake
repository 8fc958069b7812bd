# Installing the game: filled in by the install rules.
