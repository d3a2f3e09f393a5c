#include "DispositionSaisie.h"

#include "Vb.h"

#include <QWidget>

namespace {

constexpr qint64 kDecalageOmbre = 10;
constexpr qint64 kRetraitSaisie = 2000;
constexpr qint64 kEcartBouton = 350;
constexpr qint64 kHautNombre = 20;
constexpr qint64 kBarreDefilement = 300;
constexpr qint64 kEcartFichier = 30;

} // namespace

CadreTwips CentrerChargement(const CadreTwips &chargement, qint64 largeurPage, qint64 hauteurPage)
{
    CadreTwips c = chargement;
    c.gauche = DivEntiere(double(largeurPage - chargement.largeur), 2);
    c.haut = DivEntiere(double(hauteurPage - chargement.hauteur), 2);
    return c;
}

Colonnes ColonnesEgales(qint64 largeurTotale, qint64 marge, int nombre)
{
    Colonnes c;
    c.marge = marge;
    if (nombre > 0)
        c.largeur = Positif(DivEntiere(double(largeurTotale - (nombre + 1) * marge), nombre));
    return c;
}

PlaceLigneFichier DisposerLigneFichier(qint64 largeurBoite, qint64 gaucheFichier, qint64 largeurSuppression)
{
    PlaceLigneFichier l;
    l.largeurFichier = Positif(largeurBoite - gaucheFichier - kBarreDefilement - largeurSuppression - kEcartFichier);
    l.gaucheSuppression = gaucheFichier + l.largeurFichier + kEcartFichier;
    return l;
}

CadreTwips OmbreListe(const CadreTwips &liste)
{
    return {liste.gauche + kDecalageOmbre, liste.haut + kDecalageOmbre, liste.largeur, liste.hauteur};
}

LigneRecherche DisposerRecherche(qint64 largeurListe)
{
    LigneRecherche l;
    l.largeurSaisie = Positif(largeurListe - kRetraitSaisie);
    l.gaucheBouton = l.largeurSaisie + kEcartBouton;
    return l;
}

TitreListe DisposerTitreListe(qint64 largeurListe, const CadreTwips &nombre)
{
    TitreListe t;
    t.largeur = largeurListe;
    t.nombre = nombre;
    t.nombre.haut = kHautNombre;
    t.nombre.gauche = largeurListe - nombre.largeur;
    return t;
}

qint64 LargeurColonneListe(qint64 largeurListe, bool deborde)
{
    return Positif(largeurListe - (deborde ? kBarreDefilement : 0));
}

void Placer(QWidget *controle, const CadreTwips &cadre)
{
    controle->setGeometry(PixelsDepuisTwips(cadre.gauche), PixelsDepuisTwips(cadre.haut),
                          PixelsDepuisTwips(Positif(cadre.largeur)), PixelsDepuisTwips(Positif(cadre.hauteur)));
}

CadreTwips CadreDe(const QWidget *controle)
{
    return {TwipsDepuisPixels(controle->x()), TwipsDepuisPixels(controle->y()), TwipsDepuisPixels(controle->width()),
            TwipsDepuisPixels(controle->height())};
}
