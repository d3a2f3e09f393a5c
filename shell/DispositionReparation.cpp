#include "DispositionReparation.h"

#include "Vb.h"

#include <algorithm>

DispositionReparation DisposerReparation(qint64 largeur, qint64 hauteur, const ModeleReparation &m)
{
    DispositionReparation d;
    d.panel = {200, 200, Positif(largeur - 400), Positif(hauteur - 400 - m.hauteurBouton)};
    d.commentaire = {m.gaucheCommentaire, d.panel.hauteur - m.hauteurCommentaire - 30,
                     Positif(d.panel.largeur - 2 * m.gaucheCommentaire), m.hauteurCommentaire};
    const qint64 hautBouton = d.panel.haut + d.panel.hauteur + 100;
    d.bouton = {d.panel.gauche + DivEntiere(double(d.panel.largeur - m.largeurBouton), 2), hautBouton, m.largeurBouton,
                m.hauteurBouton};
    d.tout = {m.gaucheTout, hautBouton, m.largeurTout, m.hauteurBouton};

    const qint64 w = m.largeurCase, h = m.hauteurCase;
    const qint64 ecartH = DivEntiere(double(d.panel.largeur - 3 * w), 4);
    const qint64 ecartV = DivEntiere(double(d.panel.hauteur - 6 * h), 6);
    for (int i = 0; i < int(d.selections.size()); ++i) {
        const qint64 c = i / 6, r = i % 6;
        d.selections[size_t(i)] = {c * w + (c + 1) * ecartH, (r + 1) * ecartV, w, h};
    }
    return d;
}
