#include "DispositionFacile.h"

#include "Vb.h"

#include <QtMath>

namespace {

constexpr qint64 kSousListeFichiers = 200; // the files' caption below the found files
constexpr qint64 kSousFichiers = 400;      // taken off the scroll box's third
constexpr qint64 kSousSS = 50;             // the analysis button below the scroll box
constexpr qint64 kApresEditer = 100;       // the analysis status after the button
constexpr qint64 kDroiteStatut = 200;      // the status's right margin
constexpr qint64 kEcartSupport = 150;      // the medium box after its caption
constexpr qint64 kSousListe1 = 150;        // the sheet option below the result list
constexpr qint64 kMargeListe1 = 200;

} // namespace

DispositionFacile DisposerFacile(qint64 largeur, qint64 hauteur, const ModeleFacile &m)
{
    DispositionFacile d;
    const Colonnes colonnes = DeuxColonnes(largeur, m.marge);
    const qint64 c = colonnes.largeur;
    d.colonne = c;

    d.chargement = CentrerChargement(m.chargement, largeur, hauteur);

    d.listeDrive = m.listeDrive;
    d.listeDrive.gauche = m.marge;
    d.boutonDossier = m.boutonDossier;
    d.boutonDossier.gauche = m.marge + c - m.boutonDossier.largeur;
    d.boutonDossier.haut = d.listeDrive.haut;

    d.panelDroit = {colonnes.gauche(1), d.listeDrive.haut, c,
                    Positif(hauteur - 2 * d.listeDrive.haut - qRound64(1.5 * double(m.editer.hauteur)) + 150)};
    d.sousPanel = m.sousPanel;
    d.sousPanel.largeur = d.panelDroit.largeur;
    d.sh = {0, 0, d.sousPanel.largeur, d.sousPanel.hauteur};

    const double reste = double(d.panelDroit.hauteur - m.listeDrive.hauteur);
    d.listeA = {m.marge, d.listeDrive.bas(), c, Positif(qRound64(reste * 2 / 3))};
    d.titreFichiers = {m.marge, d.listeA.bas() + kSousListeFichiers, c, m.titreFichiers.hauteur};
    d.ss = {m.marge, d.titreFichiers.bas(), c, Positif(qRound64(reste / 3) - kSousFichiers)};
    d.editer = m.editer;
    d.editer.gauche = m.marge;
    d.editer.haut = d.ss.bas() + kSousSS;
    d.ficTrouve.hauteur = d.editer.hauteur;
    d.ficTrouve.haut = d.editer.haut;
    d.ficTrouve.gauche = d.editer.droite() + kApresEditer;
    d.ficTrouve.largeur = Positif(largeur - d.ficTrouve.gauche - kDroiteStatut);

    d.support = m.support;
    d.listeMedias = m.listeMedias;
    d.listeMedias.gauche = m.support.droite() + kEcartSupport;
    d.listeMedias.largeur = Positif(d.panelDroit.largeur - d.listeMedias.gauche);

    d.liste1 = m.liste1;
    d.liste1.largeur = c;
    d.liste1.hauteur = Positif(d.panelDroit.hauteur - m.liste1.haut - m.choixFiches.hauteur - m.sousPanel2.hauteur -
                               m.boutonRecherche.hauteur - kMargeListe1);
    const TitreListe titre = DisposerTitreListe(c, m.nombre);
    d.titreListe = m.titreListe;
    d.titreListe.largeur = titre.largeur;
    d.nombre = titre.nombre;
    d.ombre = OmbreListe(d.liste1);
    const LigneRecherche recherche = DisposerRecherche(d.liste1.largeur);
    d.saisieRecherche = m.saisieRecherche;
    d.saisieRecherche.largeur = recherche.largeurSaisie;
    d.boutonRecherche = m.boutonRecherche;
    d.boutonRecherche.gauche = recherche.gaucheBouton;

    d.boutonExporter = m.boutonExporter;
    d.boutonExporter.haut = d.panelDroit.hauteur - m.boutonExporter.hauteur;
    d.boutonExporter.gauche = DivEntiere(double(d.panelDroit.largeur - m.boutonExporter.largeur), 2);

    d.choixFiches = m.choixFiches;
    d.choixFiches.haut = d.liste1.bas() + kSousListe1;
    d.nomFic = m.nomFic;
    d.nomFic.largeur = d.saisieRecherche.largeur;
    d.boutonParcourir = m.boutonParcourir;
    d.boutonParcourir.gauche = d.boutonRecherche.gauche;
    d.sousPanel2 = m.sousPanel2;
    d.sousPanel2.largeur = d.sousPanel.largeur;
    d.sousPanel2.gauche = d.sousPanel.gauche;
    d.sousPanel2.haut = d.choixFiches.bas();
    d.sb = {0, 0, d.sousPanel2.largeur, d.sousPanel2.hauteur};

    d.listeDrive.largeur = Positif(c - m.boutonDossier.largeur);
    return d;
}
