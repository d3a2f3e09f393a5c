#include "Disposition.h"

DispositionPages CalculerDisposition(const MesuresFenetre &m)
{
    DispositionPages d;
    d.T = m.haut + (m.afficherBarreOutils ? m.barreOutils : 0) + m.barreMenu + m.tube;
    d.S = m.afficherBarreEtat ? m.barreEtat : 0;
    d.TailleZone = QString::number(m.largeur) + QLatin1Char('-') + QString::number(m.hauteur - d.T - d.S);
    d.hautBarreEtat = (m.hauteur - m.bas) - m.barreEtat;
    d.A = m.hauteur - d.S;
    for (int page = 0; page < kNombrePages; ++page) {
        const int barre = SousBarreDePage(page);
        d.hauteurPage[size_t(page)] = d.A - d.T - (barre >= 0 ? m.sousBarres[size_t(barre)] : 0);
    }
    const qint64 basVideo = d.T + d.hauteurPage[0];
    for (int i = 2; i < 8; ++i)
        d.hautSousBarre[size_t(i)] = m.afficherBarreEtat ? basVideo - 80 : m.hauteur - m.bas - m.sousBarres[size_t(i)];
    return d;
}
