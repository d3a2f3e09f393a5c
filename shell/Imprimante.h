#pragma once

class QPrinter;
class Reglages;

// The one printer of the program: set up by the printer command, used by every print.
QPrinter &ImprimanteProgramme();

// The printer chosen with "Configurer l'imprimante" (a printer of the system, or a PDF
// file) is kept in the settings and taken again at the next start.
void EnregistrerImprimante(Reglages &reglages, const QPrinter &imprimante);
// A printer that is no longer installed leaves the system's default.
void RestaurerImprimante(const Reglages &reglages, QPrinter &imprimante);
