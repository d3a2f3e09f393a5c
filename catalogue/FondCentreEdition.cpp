// Renaming and deleting from the catalogue page's lists, and what the card shows after.

#include "Base.h"
#include "CarteArtiste.h"
#include "CarteFilm.h"
#include "EditionListes.h"
#include "FondCentre.h"
#include "Libelles.h"
#include "ListesCatalogue.h"
#include "ModeleListe.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"
#include "Vb.h"
#include "VueListe.h"

#include <QPointer>
#include <QTimer>

namespace {

const QString kTexteInvalide = QStringLiteral("Veuillez saisir une information valide !");

QString texteEchec(const QString &debut, const QStringList &echecs)
{
    return debut + QStringLiteral("\n") + echecs.join(QLatin1Char('\n'));
}

} // namespace

void FondCentre::informerPlusTard(const QString &message)
{
    // Told once the label editor has closed: the box must not open inside its commit.
    QTimer::singleShot(0, this, [message] { mMain::Informer(message); });
}

void FondCentre::commencerRenommage(VueListe *vue)
{
    if (vue->modele()->nombre() == 0)
        return;
    if (vue->ligneChoisie() < 0)
        vue->choisirLigne(0);
    vue->modele()->setEditionPermise(true);
    vue->setFocus();
    vue->edit(vue->currentIndex());
}

void FondCentre::Modifier_Click()
{
    const int index = listeIndex();
    // The types of medium are never renamed: nothing would be stored.
    if (!ListeModifiable(index))
        return;
    // The name is typed where the entry is seen: in the results, when they lie over the list.
    commencerRenommage(resultatsMontres(0) ? m_listesRec[0] : Liste(index));
}

void FondCentre::Modifier2_Click() { commencerRenommage(resultatsMontres(1) ? m_listesRec[1] : m_listeBas); }

bool FondCentre::renommer(VueListe *vue, int index, int ligne, const QString &texte)
{
    ModeleListe *modele = vue->modele();
    const ElementListe *element = modele->element(ligne);
    if (!element || !modele->editionPermise())
        return false;
    modele->setEditionPermise(false);
    const qint64 numero = element->numero;
    m_nFilmCourant = QString::number(numero);
    if (TrimVb(texte).isEmpty()) {
        informerPlusTard(kTexteInvalide);
        return false;
    }
    Base base = Base::ouvrir(m_programme.catalogue());
    if (index == kEntiteMedias && AutreSupportNomme(base, numero, texte)) {
        // Asked once the label editor has closed; the medium keeps its name until a yes.
        base.fermer();
        QTimer::singleShot(0, this, [this, numero, texte] { renommerSupportHomonyme(numero, texte); });
        return false;
    }
    const ResultatEcriture r = Renommer(base, index < 0 ? kEntiteFilms : index, numero, texte);
    if (!r.ok) {
        // The old name stays on screen, as in the catalogue.
        informerPlusTard(texteEchec(QStringLiteral("Le nouveau nom n'a pas pu être enregistré."), r.echecs));
        return false;
    }
    // The item renamed goes to its place once its editor has its new text; a film renamed in
    // the lower list takes its new name and its place in the film list too.
    QTimer::singleShot(0, vue, [this, vue, numero] { replacer(vue, numero); });
    if (index <= kEntiteFilms) {
        if (index < 0) {
            ModeleListe *films = Liste(kEntiteFilms)->modele();
            films->DefinirTexte(films->LigneDeNumero(numero), texte);
            replacer(m_listes[kEntiteFilms], numero);
        }
        if (Partage::CleFilmCourant() == QString::number(numero)) {
            Partage::FicheFilm film = Partage::FilmCourant();
            film.Titre = texte;
            Partage::DefinirFilmCourant(film);
        }
    }
    return true;
}

void FondCentre::renommerSupportHomonyme(qint64 numero, const QString &texte)
{
    if (!mMain::DemanderConfirmation(QuestionSupportHomonyme(texte)))
        return;
    Base base = Base::ouvrir(m_programme.catalogue());
    const ResultatEcriture r = Renommer(base, kEntiteMedias, numero, texte);
    base.fermer();
    if (!r.ok) {
        mMain::Informer(texteEchec(QStringLiteral("Le nouveau nom n'a pas pu être enregistré."), r.echecs));
        return;
    }
    renommerDansListe(kEntiteMedias, numero, texte);
}

void FondCentre::renommerDansListe(int index, qint64 numero, const QString &texte)
{
    ModeleListe *liste = Liste(index)->modele();
    liste->DefinirTexte(liste->LigneDeNumero(numero), texte);
    replacer(m_listes[size_t(index)], numero);
    if (m_cherchees[0] == m_listes[size_t(index)]) {
        ModeleListe *resultats = m_listesRec[0]->modele();
        resultats->DefinirTexte(resultats->LigneDeNumero(numero), texte);
    }
}

void FondCentre::supprimerDeListe(VueListe *vue, int ligne)
{
    vue->modele()->Retirer(ligne);
    // The item that took its place is the one chosen now.
    if (vue->modele()->nombre() > 0)
        vue->choisirLigne(std::min(ligne, vue->modele()->nombre() - 1));
}

void FondCentre::oublierFilmCourant(qint64 numero)
{
    // The shared film never names a film that is no longer in the catalogue.
    if (Partage::CleFilmCourant() != QString::number(numero))
        return;
    Partage::DefinirCleFilmCourant(QString());
    Partage::DefinirFilmCourant({});
}

void FondCentre::viderCarte()
{
    m_carte->DesActiverInfoFilm();
    m_carte->DesActiverSupportFilm();
}

bool FondCentre::effacer(int index, qint64 numero)
{
    Base base = Base::ouvrir(m_programme.catalogue());
    const ResultatEcriture r = Supprimer(base, index, numero);
    // The table may give the rowids of the rows gone to the next ones added: the list
    // follows from the new last one.
    const std::optional<qint64> derniere = DerniereLigne(base, index);
    if (!derniere)
        m_suivies[size_t(index)] = false;
    else if (*derniere < m_dernieresLignes[size_t(index)])
        m_dernieresLignes[size_t(index)] = *derniere;
    base.fermer();
    if (r.rienEcrit)
        mMain::Informer(
            QStringLiteral("La suppression n'a pas pu être faite : %1.").arg(r.echecs.join(QStringLiteral(", "))));
    else if (!r.echecs.isEmpty())
        mMain::Informer(texteEchec(QStringLiteral("La suppression n'a pas pu être faite entièrement."), r.echecs));
    return r.ok;
}

void FondCentre::Supprimer_Click()
{
    const int index = listeIndex();
    VueListe *vue = Liste(index);
    // Nothing to delete, or nothing a delete would remove: no question.
    if (!ListeModifiable(index) || vue->modele()->nombre() == 0)
        return;
    // A label edit still open must not write to an entry about to go.
    vue->modele()->setEditionPermise(false);
    m_listesRec[0]->modele()->setEditionPermise(false);
    if (!mMain::DemanderConfirmation(DeclarationLibelles::Libelles()[205]))
        return;
    if (vue->ligneChoisie() < 0)
        vue->choisirLigne(0);
    const int ligne = vue->ligneChoisie();
    const qint64 numero = vue->modele()->element(ligne)->numero;
    m_nFilmCourant = QString::number(numero);
    if (!effacer(index, numero))
        return;
    supprimerDeListe(vue, ligne);
    if (index == kEntiteFilms)
        oublierFilmCourant(numero);
    retirerDesResultats(0, numero);
    if (index > kEntiteRealisateurs)
        return;
    if (vue->modele()->nombre() == 0) {
        if (index == kEntiteFilms)
            viderCarte();
        else
            carteArtiste()->DesActiverInfoArtiste();
        return;
    }
    // Over the list, the results say which entry takes the deleted one's place.
    if (resultatsMontres(0))
        ListeRec_Click(0);
    else
        Liste_Click(index);
}

void FondCentre::Supprimer2_Click()
{
    if (m_listeBas->modele()->nombre() == 0)
        return;
    m_listeBas->modele()->setEditionPermise(false);
    m_listesRec[1]->modele()->setEditionPermise(false);
    Liste(kEntiteFilms)->modele()->setEditionPermise(false);
    if (!mMain::DemanderConfirmation(DeclarationLibelles::Libelles()[205]))
        return;
    if (m_listeBas->ligneChoisie() < 0)
        m_listeBas->choisirLigne(0);
    const int ligne = m_listeBas->ligneChoisie();
    const qint64 numero = m_listeBas->modele()->element(ligne)->numero;
    if (!effacer(kEntiteFilms, numero))
        return;
    const int ligneFilms = m_listes[0]->modele()->LigneDeNumero(numero);
    if (ligneFilms >= 0)
        supprimerDeListe(m_listes[0], ligneFilms);
    supprimerDeListe(m_listeBas, ligne);
    retirerDesResultats(1, numero);
    oublierFilmCourant(numero);
    if (m_listeBas->modele()->nombre() == 0) {
        viderCarte();
        return;
    }
    if (m_carte->numero() != numero)
        return;
    // The card showed the deleted film: below an artist the next film of the list takes
    // its place; otherwise the card is cleared.
    if (m_listeBas->x() == m_listes[0]->x())
        ListeFilmsBas_Click();
    else
        viderCarte();
}
