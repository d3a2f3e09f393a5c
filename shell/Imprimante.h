#pragma once

class QPrinter;

// The one printer of the program: set up by the printer command, used by every print.
QPrinter &ImprimanteProgramme();
