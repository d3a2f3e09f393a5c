#include "Imprimante.h"

#include <QPrinter>

QPrinter &ImprimanteProgramme()
{
    static QPrinter imprimante(QPrinter::HighResolution);
    return imprimante;
}
