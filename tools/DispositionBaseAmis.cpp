#include "DispositionBaseAmis.h"

#include <algorithm>

DispositionBaseAmis DisposerBaseAmis(qint64 largeur, qint64 hauteur)
{
    DispositionBaseAmis d;
    const qint64 gauche = kGaucheListeAmis;
    const qint64 largeurListe = (largeur - 3 * gauche) / 2;
    d.liste = {gauche, kHautListeAmis, largeurListe, hauteur - kHautListeAmis - 350};
    d.bases = {gauche, kHautBases, largeurListe, kHauteurBandeauAmis};
    d.basesAmis = {gauche, kHautBasesAmis, largeurListe, kHauteurBasesAmis};
    d.titreListe = {gauche, kHautTitreListe, largeurListe, kHauteurBandeauAmis};
    d.messageBody = {largeurListe + 2 * gauche, d.titreListe.haut, largeurListe, kHauteurBandeauAmis};
    d.body = {d.messageBody.gauche, d.messageBody.bas(), largeurListe,
              d.liste.hauteur - 2 * kHauteurBandeauAmis - kHauteurEmail};
    d.lEmail = {d.messageBody.gauche, d.body.bas() + d.titreListe.hauteur - 50, kLargeurEmail, kHauteurBandeauAmis};
    // The send button stands right of the address, within the column: a narrow window narrows
    // the address, never pushes the button out of the page.
    const qint64 largeurEmail = std::clamp<qint64>(largeurListe - 100 - kLargeurBoutonAmis, 0, kLargeurEmail);
    d.lEmail.largeur = largeurEmail;
    d.email = {d.messageBody.gauche, d.lEmail.bas(), largeurEmail, kHauteurEmail};
    d.valider = {d.email.droite() + 100, d.lEmail.haut + 20, kLargeurBoutonAmis, kHauteurBoutonAmis};
    d.ajouterAmis = {d.lEmail.gauche, d.bases.haut, kLargeurBoutonAmis, kHauteurBoutonAmis};
    d.retirerAmis = {d.ajouterAmis.droite() + 100, d.bases.haut, kLargeurBoutonAmis, kHauteurBoutonAmis};
    return d;
}
