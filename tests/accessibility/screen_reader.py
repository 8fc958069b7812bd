# SPDX-FileCopyrightText: 2026 De makers van Raadsloep
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's Orca, started as its own program would start it, but silent and on its own:
#   screen_reader.py DEBUG_FILE
# It logs what it would say ("SPEECH OUTPUT: ...") to DEBUG_FILE and has no synthesiser. Its
# own starter is not used: that one refuses to run beside another Orca of the same user, and
# its --replace kills every Orca of the user; this process is named python3, so neither an
# Orca of a desktop nor one of another test meets it. Settings come from XDG_DATA_HOME/orca.
import sys

from orca import debug, settings

debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", encoding="utf-8", buffering=1)  # line by line

# No speech server and no braille display: what it would say is only logged.
settings.speechServerFactory = "no_speech_server"
settings.speechFactoryModules = []
settings.enableBraille = False

from orca import orca  # noqa: E402 (after the settings it reads at import)

manager = orca.getSettingsManager()
manager.activate(None, {})
sys.path.insert(0, manager.getPrefsDir())
sys.exit(orca.main())
