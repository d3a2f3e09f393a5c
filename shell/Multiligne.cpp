#include "Multiligne.h"

#include <QPlainTextEdit>

QPlainTextEdit *PreparerMultiligne(QPlainTextEdit *boite)
{
    boite->setTabChangesFocus(true);
    return boite;
}
