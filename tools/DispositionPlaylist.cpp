#include "DispositionPlaylist.h"

#include "Vb.h"

QRect EnPixels(const ZoneTw &zone)
{
    return QRect(PixelsDepuisTwips(zone.gauche), PixelsDepuisTwips(zone.haut), PixelsDepuisTwips(Positif(zone.largeur)),
                 PixelsDepuisTwips(Positif(zone.hauteur)));
}

qint64 HauteurCadre(qint64 largeur) { return Positif(largeur) * kHauteurCadreDessin / kLargeurCadreDessin; }

DispositionPlaylist DisposerPlaylist(qint64 largeur, qint64 hauteur)
{
    DispositionPlaylist d;
    const qint64 m = kMargePlaylist;
    const qint64 colonne = Positif(DivEntiere(double(largeur - 3 * m), 5) * 2);
    const qint64 hauteurCadre = HauteurCadre(colonne);
    d.cadre = {m, hauteur - m - hauteurCadre, colonne, hauteurCadre};
    d.liste = {m, m, colonne, Positif(hauteur - hauteurCadre - 3 * m)};

    d.titrePlaylist = {m, d.liste.haut - kHauteurTitres, colonne, kHauteurTitres};
    const qint64 gaucheFichiers = 2 * d.titrePlaylist.gauche + d.titrePlaylist.largeur;
    const qint64 largeurFichiers = Positif(largeur - 3 * d.titrePlaylist.gauche - d.titrePlaylist.largeur);
    d.titreFichiers = {gaucheFichiers, d.titrePlaylist.haut, largeurFichiers, kHauteurTitres};
    d.ss = {gaucheFichiers, d.titreFichiers.bas(), largeurFichiers, d.liste.hauteur};
    d.frameVideo = {gaucheFichiers, d.cadre.haut, largeurFichiers, d.cadre.hauteur};
    d.listeDrive = {gaucheFichiers, d.frameVideo.bas() + 10, std::min(kLargeurListeDrive, largeurFichiers),
                    kHauteurListeDrive};
    d.drive1 = {d.listeDrive.droite(), d.listeDrive.haut - 10, Positif(largeurFichiers - d.listeDrive.largeur),
                kHauteurDrive1};

    const qint64 fw = d.frameVideo.largeur, fh = d.frameVideo.hauteur;
    d.videoTop = {0, 0, fw, kHauteurVideoTop};
    d.videoBottom = {0, fh - kHauteurVideoBottom, fw, kHauteurVideoBottom};
    d.videoLeft = {0, 0, kLargeurVideoCote, fh};
    d.videoRight = {fw - kLargeurVideoCote, 0, kLargeurVideoCote, fh};
    d.videoMedia = {d.videoLeft.droite(), d.videoTop.bas(), Positif(d.videoRight.gauche - d.videoLeft.droite()),
                    Positif(d.videoBottom.haut - d.videoTop.bas())};
    d.maxim = {DivEntiere(double(fw - kLargeurMaxim), 2), d.videoBottom.haut, kLargeurMaxim, kHauteurMaxim};
    return d;
}

FichiersPlaces PlacerFichiers(int nombre, qint64 largeurSS)
{
    FichiersPlaces places;
    const qint64 largeurBouton = Positif(largeurSS - kGaucheFichier - 300);
    qint64 haut = 100;
    for (int i = 0; i < std::max(nombre, 1); ++i) {
        if (i > 0)
            haut += kHauteurLF + 100;
        places.lignes.append(LigneFichierPlaylist{{kGaucheLF, haut, kLargeurLF, kHauteurLF},
                                                  {kGaucheFichier, haut - 20, largeurBouton, kHauteurFichier}});
    }
    const ZoneTw &dernier = places.lignes.constLast().bouton;
    places.hauteurDefilee = dernier.bas() + 100;
    return places;
}
