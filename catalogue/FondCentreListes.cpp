// The catalogue page's lists: the list switch, the click on an entry, the lower film list,
// the searches and the loan button.

#include "Base.h"
#include "BoutonRuban.h"
#include "CarteArtiste.h"
#include "CarteFilm.h"
#include "ChargementFiche.h"
#include "Commandes.h"
#include "FicheArtiste.h"
#include "FondCentre.h"
#include "ImagesCatalogue.h"
#include "LecteurListes.h"
#include "Libelles.h"
#include "ListesCatalogue.h"
#include "ModeleListe.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Sablier.h"
#include "Vb.h"
#include "VerrouFichier.h"
#include "VueListe.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>

namespace {

// The selected item's number in a list; nothing when the list is empty.
std::optional<qint64> numeroChoisi(VueListe *vue)
{
    if (vue->modele()->nombre() == 0)
        return std::nullopt;
    if (vue->ligneChoisie() < 0)
        vue->choisirLigne(0);
    return vue->modele()->element(vue->ligneChoisie())->numero;
}

} // namespace

void FondCentre::BoutonFC(int n)
{
    if (n < 0 || n > 5)
        return;
    m_boutons[size_t(n)]->setValue(true);
    Boutons_Click(n, true);
    RetaillerListe();
}

void FondCentre::Boutons_Click(int index, bool valeur)
{
    Q_UNUSED(valeur);
    if (index == m_boutonCourant)
        return;
    m_boutonCourant = index;
    if (!m_boutons[size_t(index)]->Value())
        return;
    for (int k = 0; k < 2; ++k)
        montrerResultats(k, false);
    m_listesRec[0]->setGeometry(m_listes[0]->geometry());
    const bool rechercheBas = index == kEntiteGenres || index == kEntiteTypesSupport;
    m_panneauRec2->setVisible(rechercheBas);
    m_panneauRec->setVisible(!rechercheBas);
    for (VueListe *v : m_listes)
        v->modele()->setEditionPermise(false);
    for (int i = 0; i < 6; ++i)
        m_listes[size_t(i)]->setVisible(i == index);
    m_programme.reglages().ecrire(QStringLiteral("Liste"), QStringLiteral("ListeIndex"), QString::number(index));
    m_titreListe->setCaption(titreListe(index));
    m_titreListe->setAccessibleName(titreListe(index).trimmed());

    switch (index) {
    case kEntiteFilms:
        m_pret->hide();
        montrerListeBas(false);
        m_artiste->Montrer(false, 0);
        m_carte->Montrer(true);
        break;
    case kEntiteActeurs:
    case kEntiteRealisateurs:
        m_artiste->Montrer(true, int(m_programme.reglages().lireEntier(QStringLiteral("Settings"),
                                                                       QStringLiteral("OngletA"), 0, 0, 1)));
        m_carte->Montrer(false);
        placerListeBas(0);
        break;
    default:
        placerListeBas(1);
        m_artiste->Montrer(false, 0);
        m_carte->Montrer(false);
        break;
    }
    compterListe(index);
    const RectTw &liste = m_disposition.listes[size_t(index == kEntiteMedias ? 4 : 0)];
    m_ombre->resize(PixelsDepuisTwips(m_disposition.listes[0].largeur + 10), PixelsDepuisTwips(liste.hauteur + 10));
    // A list still to come lists nothing yet, not none; its choice is made once it is there.
    const bool aVenir = Liste(index)->modele()->nombre() == 0 && m_lecteur->enAttente(index);
    m_basIllisible = aVenir;
    m_listeBas->modele()->Vider();
    if (Liste(index)->modele()->nombre() == 0) {
        if (aVenir)
            m_choixIllisible = true;
        return;
    }
    Liste_Click(index);
    if (m_saisie->isVisible())
        m_saisie->setFocus();
}

void FondCentre::remplirListe(int index, ElementsListe elements)
{
    VueListe *vue = m_listes[size_t(index)];
    // The entry chosen before the reload stays chosen when it is still there.
    const std::optional<qint64> avant =
        vue->ligneChoisie() >= 0 ? std::optional(vue->modele()->element(vue->ligneChoisie())->numero) : std::nullopt;
    vue->modele()->Remplir(std::move(elements));
    const int ligne = avant ? vue->modele()->LigneDeNumero(*avant) : -1;
    vue->choisirLigne(ligne >= 0 ? ligne : 0);
}

void FondCentre::ChargerListe(int index)
{
    Liste(index);
    Base base = Base::ouvrir(m_programme.catalogue());
    ListeLue lue = LireListeSuivie(base, index);
    if (lue.ok)
        appliquerListe(index, std::move(lue));
}

void FondCentre::ChargerListeFrmMain()
{
    Sablier sablier;
    m_pret->setEnabled(false);
    // Whatever the card showed may be gone: it is cleared until a film is chosen again.
    viderCarte();
    m_artiste->DesActiverInfoArtiste();
    m_lecteur->oublier();
    m_listesLues = true;
    const int n = listeIndex();
    // The list the user sees is read now, the others on the reader thread, the films first:
    // most commands on the other lists reach the film list too. When the catalogue cannot be
    // read now (another's lock), the list keeps what it shows and the reader reads it first,
    // once it can; a catalogue that cannot be read at all then empties the lists there.
    QList<int> aLire;
    {
        Base base = Base::ouvrir(m_programme.catalogue());
        m_marque = base.marque();
        ListeLue lue = base.estOuverte() ? LireListeSuivie(base, n) : ListeLue();
        if (lue.ok)
            appliquerListe(n, std::move(lue));
        else
            aLire << n;
        if (!base.estOuverte())
            lectureEchouee(texteIllisible(base));
        else if (!lue.ok && EchecDeVerrou(base))
            listesRetenues();
    }
    for (int i = 0; i < kNombreListes; ++i)
        if (i != n)
            aLire << i;
    m_lecteur->lancer(m_programme.catalogue(), aLire);
    // The shared current film stays only while it is still in the catalogue.
    bool ok = false;
    const qint64 courant = Partage::CleFilmCourant().toLongLong(&ok);
    if (ok && Liste(kEntiteFilms)->modele()->LigneDeNumero(courant) < 0 && !m_lecteur->enAttente(kEntiteFilms))
        oublierFilmCourant(courant);
    m_boutons[size_t(n)]->setValue(true);
    Boutons_Click(n, true);
    Liste_Click(n);
    compterListe(n);
}

void FondCentre::Liste_Click(int index)
{
    m_choixIllisible = false;
    VueListe *vue = Liste(index);
    const std::optional<qint64> numero = numeroChoisi(vue);
    if (!numero) {
        m_choixIllisible = m_lecteur->enAttente(index);
        return;
    }
    ChargerFilmsBis(index);
    m_pret->hide();
    Reglages &r = m_programme.reglages();
    switch (index) {
    case kEntiteFilms: {
        m_photosVisibles = true;
        // A film that could not be read is not the shared film: that stays the one last read.
        if (!afficherFilm(*numero))
            break;
        Partage::DefinirCleFilmCourant(QString::number(*numero));
        Partage::FicheFilm film;
        film.Titre = vue->modele()->element(vue->ligneChoisie())->texte;
        film.Realisateurs = m_carte->legende(QStringLiteral("Realis"));
        film.Acteurs = m_carte->legende(QStringLiteral("Acteurs"));
        film.Duree = m_carte->texte(QStringLiteral("Duree"));
        film.Genres = m_carte->legende(QStringLiteral("Genre"));
        film.Annee = m_carte->texte(QStringLiteral("Annee"));
        film.Pays = m_carte->legende(QStringLiteral("Pays"));
        film.Histoire = m_carte->texte(QStringLiteral("Hist"));
        film.Distributeurs = m_carte->legende(QStringLiteral("Distributeur"));
        film.Photo1 = m_carte->PhotoStockee(0);
        film.Photo2 = m_carte->PhotoStockee(1);
        Partage::DefinirFilmCourant(film);
        r.ecrire(QStringLiteral("Liste"), QStringLiteral("Position"), QStringLiteral("H"));
        m_carte->ChoisirOnglet(int(r.lireEntier(QStringLiteral("Settings"), QStringLiteral("Onglet"), 4, 0, 4)));
        m_carte->ActiverInfoFilm();
        m_carte->ActiverSupportFilm();
        break;
    }
    case kEntiteActeurs:
    case kEntiteRealisateurs: {
        const int ongletA = int(r.lireEntier(QStringLiteral("Settings"), QStringLiteral("OngletA"), 0, 0, 1));
        m_artiste->OngletA_Click(ongletA);
        r.ecrire(QStringLiteral("Liste"), QStringLiteral("Position"), QStringLiteral("B"));
        const int code = index == kEntiteActeurs ? kCodeActeur : kCodeRealisateur;
        m_artiste->ChargerInfosActeurReal(code, *numero);
        m_artiste->ChargerGalerieArtiste(*numero, code);
        m_carte->Montrer(false);
        m_artiste->Montrer(true, ongletA);
        m_artiste->ActiverInfoArtiste();
        break;
    }
    case kEntiteMedias: {
        m_pret->show();
        Base base = Base::ouvrir(m_programme.catalogue());
        m_pret->setEnabled(!LireEmprunteur(base, *numero).isEmpty());
        break;
    }
    default: break;
    }
    montrerResultats(1, false);
}

void FondCentre::ChargerFilmsBis(int index)
{
    const std::optional<qint64> numero = numeroChoisi(Liste(index));
    if (!numero)
        return;
    m_nFilmCourant = QString::number(*numero);
    if (index == kEntiteFilms)
        return;
    // ChargerListesBis: the films of the entry, read in one query.
    Sablier sablier;
    Base base = Base::ouvrir(m_programme.catalogue());
    bool ok = false;
    ElementsListe films = base.estOuverte() ? LireFilmsLies(base, index, *numero, &ok) : ElementsListe();
    // Films that could not be read are not counted as none.
    m_basIllisible = !ok;
    m_listeBas->modele()->Remplir(std::move(films));
    m_listeBas->choisirLigne(0);
    if (ok)
        lectureReussie();
    else
        choixIllisible(base);
}

void FondCentre::montrerListeBas(bool oui)
{
    m_titreListeBas->setVisible(oui);
    m_nombreBas->setVisible(oui);
    m_listeBas->setVisible(oui && !resultatsMontres(1));
}

void FondCentre::placerListeBas(int position)
{
    montrerListeBas(false);
    const TailleTwips t = TaillePage();
    PlacerListeBas(m_disposition, std::max(t.largeur, kLargeurMinimale), position);
    m_titreListeBas->setGeometry(EnPixels(m_disposition.titreListeBas));
    m_titreListeBas->setCaption(titreListe(0));
    m_nombreBas->setGeometry(EnPixels(m_disposition.nombreBas));
    m_listeBas->setGeometry(EnPixels(m_disposition.listeFilmsBas));
    m_listeBas->RetaillerListe();
    montrerListeBas(true);
    m_nombreBas->raise();
}

bool FondCentre::afficherFilm(qint64 numero)
{
    Sablier sablier;
    Base base = Base::ouvrir(m_programme.catalogue());
    bool ok = false;
    FicheAffichee fiche = ChargerFiche(base, numero, Lib(), &ok);
    if (ok) {
        m_carte->Afficher(fiche);
        lectureReussie();
        return true;
    }
    choixIllisible(base);
    // A table that cannot be read leaves its fields empty; a catalogue held by another's lock
    // leaves nothing to show, and nothing to edit.
    if (!base.estOuverte() || EchecDeVerrou(base)) {
        viderCarte();
        return false;
    }
    m_carte->Afficher(fiche);
    return true;
}

void FondCentre::ListeFilmsBas_Click()
{
    const std::optional<qint64> f = numeroChoisi(m_listeBas);
    if (!f)
        return;
    // Beside the genres, media and types the lower list only lists; below an artist it
    // shows the film on the card.
    if (m_listeBas->x() != m_listes[0]->x())
        return;
    m_nFilmCourant = QString::number(*f);
    const bool lu = afficherFilm(*f);
    m_artiste->Montrer(false, 0);
    m_carte->Montrer(true);
    m_carte->ChoisirOnglet(0);
    if (!lu)
        return;
    m_carte->ActiverInfoFilm();
    m_carte->ActiverSupportFilm();
}

void FondCentre::ListeFilmsBas_DblClick()
{
    const std::optional<qint64> f = numeroChoisi(m_listeBas);
    if (!f)
        return;
    // The film list comes as its view command brings it: the status text and the view kept
    // for the next start say it is the film list.
    executer(QStringLiteral("T:0"));
    const int ligne = Liste(kEntiteFilms)->modele()->LigneDeNumero(*f);
    if (ligne >= 0)
        m_listes[0]->choisirLigne(ligne);
    Liste_Click(kEntiteFilms);
    if (m_boutonCourant != kEntiteFilms) {
        m_boutons[0]->setValue(true);
        Boutons_Click(kEntiteFilms, true);
    }
    m_listes[0]->setFocus();
}

bool FondCentre::remplirResultats(int k, const ModeleListe &source, const QString &texte)
{
    VueListe *rec = m_listesRec[size_t(k)];
    const ElementsListe &elements = source.elements();
    ElementsListe trouves;
    for (const int i : Rechercher(elements, texte))
        trouves.push_back(elements[size_t(i)]);
    rec->modele()->setIcone(source.icone());
    rec->modele()->Remplir(std::move(trouves));
    if (rec->modele()->nombre() == 0) {
        montrerResultats(k, false);
        return false;
    }
    rec->choisirLigne(0);
    ListeRec_Click(k);
    montrerResultats(k, true);
    return true;
}

bool FondCentre::resultatsMontres(int k) const { return !m_listesRec[size_t(k)]->isHidden(); }

VueListe *FondCentre::listeCherchee(int k) { return k == 0 ? Liste(listeIndex()) : m_listeBas; }

void FondCentre::montrerResultats(int k, bool oui)
{
    VueListe *rec = m_listesRec[size_t(k)];
    VueListe *&cherchee = m_cherchees[size_t(k)];
    if (oui) {
        if (cherchee && cherchee != listeCherchee(k))
            montrerResultats(k, false);
        cherchee = listeCherchee(k);
        const bool clavier = cherchee->hasFocus();
        rec->show();
        rec->raise();
        cherchee->hide();
        if (clavier)
            rec->setFocus();
    } else if (resultatsMontres(k)) {
        const bool clavier = rec->hasFocus();
        rec->hide();
        // The list comes back as it was; the lower list only while it has its place.
        if (cherchee && (k == 0 || !m_titreListeBas->isHidden())) {
            cherchee->show();
            if (clavier)
                cherchee->setFocus();
        }
        cherchee = nullptr;
    }
    if (k == 0)
        compterNombre();
    else
        compterNombreBas();
}

void FondCentre::retirerDesResultats(int k, qint64 numero)
{
    VueListe *rec = m_listesRec[size_t(k)];
    const int ligne = rec->modele()->LigneDeNumero(numero);
    if (ligne < 0)
        return;
    supprimerDeListe(rec, ligne);
    if (rec->modele()->nombre() == 0)
        montrerResultats(k, false);
}

bool FondCentre::renommerResultat(int k, int ligne, const QString &texte)
{
    VueListe *rec = m_listesRec[size_t(k)];
    const ElementListe *element = rec->modele()->element(ligne);
    if (!element)
        return false;
    const qint64 numero = element->numero;
    if (!renommer(rec, k == 0 ? listeIndex() : -1, ligne, texte))
        return false;
    ModeleListe *cherchee = listeCherchee(k)->modele();
    cherchee->DefinirTexte(cherchee->LigneDeNumero(numero), texte);
    return true;
}

void FondCentre::B_Recherche_Click(int k)
{
    VueListe *rec = m_listesRec[size_t(k)];
    if (k == 0) {
        const int index = listeIndex();
        VueListe *liste = Liste(index);
        // Named for what it holds (set with the texts), described by the list searched.
        rec->setAccessibleDescription(titreListe(index).trimmed());
        remplirResultats(0, *liste->modele(), m_saisie->text());
        // No list counts as chosen now: the next switch runs in full and hides the results.
        m_boutons[size_t(index)]->setValue(false);
        m_boutonCourant = 99;
        rec->setGeometry(m_listes[0]->x(), m_listes[0]->y(), liste->width(), liste->height());
        RetaillerListe();
        m_saisie->setFocus();
        return;
    }
    rec->setGeometry(m_listeBas->geometry());
    remplirResultats(1, *m_listeBas->modele(), m_saisie2->text());
    RetaillerListe();
    m_saisie2->setFocus();
}

void FondCentre::ListeRec_Click(int k)
{
    VueListe *rec = m_listesRec[size_t(k)];
    const std::optional<qint64> numero = numeroChoisi(rec);
    if (!numero)
        return;
    VueListe *cible = k == 0 ? Liste(listeIndex()) : m_listeBas;
    const int ligne = cible->modele()->LigneDeNumero(*numero);
    if (ligne >= 0)
        cible->choisirLigne(ligne);
    if (k == 0)
        Liste_Click(listeIndex());
    else
        ListeFilmsBas_Click();
}

void FondCentre::B_Pret_Click()
{
    Reglages &r = m_programme.reglages();
    bool ok = false;
    const qint64 support = m_nFilmCourant.toLongLong(&ok);
    QString emprunteur;
    if (ok) {
        Base base = Base::ouvrir(m_programme.catalogue());
        emprunteur = LireEmprunteur(base, support);
    }
    if (!emprunteur.isEmpty())
        Partage::DefinirClePreselection(QStringLiteral("A- ") + QString(emprunteur).remove(QLatin1Char(' ')));
    if (Partage::ClePreselection().isEmpty())
        Liste_Click(kEntiteFilms);
    executer(QStringLiteral("PM:0"));
    r.ecrire(QStringLiteral("Tris"), QStringLiteral("Tri"), QStringLiteral("A:2"));
    r.ecrire(QStringLiteral("Liste"), QStringLiteral("ListeIndex"), QStringLiteral("4"));
    m_pret->setPicture(ImagePret(Lib().LibEchanges()[0], false));
    m_pret->setValue(false);
}
