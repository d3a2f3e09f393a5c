// How the catalogue page's lists come from the catalogue: the shown list read at once and
// the others on the reader thread, then the rows the entry pages add taken in place.

#include "CarteArtiste.h"
#include "FondCentre.h"
#include "LecteurListes.h"
#include "ModeleListe.h"
#include "Programme.h"
#include "Questions.h"
#include "VerrouFichier.h"
#include "VueListe.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <unordered_set>
#include <utility>

namespace {

// Beyond this many added films the lower list is read again whole.
constexpr qsizetype kFilmsLiesParLot = 500;

} // namespace

VueListe *FondCentre::Liste(int i)
{
    // A list the reader cannot read for another's lock keeps what it shows.
    if (std::optional<ListeLue> lue = m_lecteur->prendre(i))
        appliquerListe(i, std::move(*lue));
    else if (m_lecteur->enAttente(i) && m_lecteur->retenu())
        listesRetenues();
    return m_listes[size_t(i)];
}

void FondCentre::annoncer(const QString &texte)
{
    // Said once the action is over, after the command's own status text; the last word of an
    // action is the one said.
    const bool prevue = !m_annonce.isEmpty();
    m_annonce = texte;
    if (!prevue)
        QTimer::singleShot(0, this, [this] { mMain::AnnoncerEtat(std::exchange(m_annonce, QString())); });
}

void FondCentre::lectureEchouee(const QString &texte)
{
    m_lectureEchouee = true;
    annoncer(texte);
}

void FondCentre::lectureReussie()
{
    if (!m_lectureEchouee)
        return;
    m_lectureEchouee = false;
    annoncer(QStringLiteral("Le catalogue est de nouveau lisible."));
}

void FondCentre::choixIllisible(const Base &base)
{
    m_choixIllisible = true;
    lectureEchouee(texteIllisible(base));
    if (!base.estOuverte() || EchecDeVerrou(base))
        m_lecteur->guetter(m_programme.catalogue(), [this] { catalogueLibre(); });
}

void FondCentre::catalogueLibre()
{
    lectureReussie();
    // The choice is read again, unless a dialog is open over the page.
    if (!m_choixIllisible || QApplication::activeModalWidget())
        return;
    m_choixIllisible = false;
    Liste_Click(listeIndex());
}

void FondCentre::listesRetenues()
{
    lectureEchouee(
        QStringLiteral("Le catalogue ne peut pas être lu : %1 ; les listes seront lues dès qu'il sera libre.")
            .arg(TexteVerrou(m_programme.catalogue())));
}

QString FondCentre::texteIllisible(const Base &base) const
{
    // A file that did not open says so itself, with its reason.
    if (!base.estOuverte())
        return base.erreur();
    return QStringLiteral("Le catalogue ne peut pas être lu : %1.").arg(base.derniereErreur());
}

void FondCentre::appliquerListe(int index, ListeLue lue)
{
    if (!lue.ok) {
        m_lecteur->oublier();
        m_listesLues = false;
        m_suivies.fill(false);
        for (int i = 0; i < kNombreListes; ++i)
            remplirListe(i, {});
        m_listeBas->modele()->Vider();
        viderCarte();
        m_artiste->DesActiverInfoArtiste();
        majNombre(m_nombre, 0);
        return;
    }
    remplirListe(index, std::move(lue.elements));
    m_dernieresLignes[size_t(index)] = lue.derniereLigne;
    m_suivies[size_t(index)] = lue.suivie;
}

void FondCentre::listeLivree(int index)
{
    if (std::optional<ListeLue> lue = m_lecteur->prendre(index)) {
        const bool lu = lue->ok;
        appliquerListe(index, std::move(*lue));
        if (lu)
            catalogueLibre();
    }
}

void FondCentre::insererALaPlace(ModeleListe *modele, ElementListe element)
{
    const int place = PlaceFrancaise(modele->elements(), element);
    const int existante = modele->LigneDeNumero(element.numero);
    if (existante >= 0) {
        // One item per number, the first in French order, as a whole read gives it.
        if (existante < place)
            return;
        modele->Retirer(existante);
    }
    modele->Inserer(std::move(element), place);
}

void FondCentre::prendreEntree(int index, qint64 numero)
{
    if (index < 0 || index >= kNombreListes)
        return;
    VueListe *vue = Liste(index);
    // A list still being read gets the entry from its reading.
    if (m_lecteur->enAttente(index))
        return;
    Base base = Base::ouvrir(m_programme.catalogue());
    bool ok = false;
    ElementsListe lues = base.estOuverte() ? LireEntree(base, index, numero, &ok) : ElementsListe();
    if (!ok) {
        lectureEchouee(texteIllisible(base));
        return;
    }
    ModeleListe *modele = vue->modele();
    const ElementListe *choisi = modele->element(vue->ligneChoisie());
    const bool aChoisi = choisi != nullptr;
    const qint64 avant = choisi ? choisi->numero : 0;
    if (const int ligne = modele->LigneDeNumero(numero); ligne >= 0)
        modele->Retirer(ligne);
    for (ElementListe &e : lues)
        insererALaPlace(modele, std::move(e));
    // The entry chosen stays chosen.
    if (aChoisi && vue->ligneChoisie() != modele->LigneDeNumero(avant))
        vue->choisirLigne(modele->LigneDeNumero(avant));
}

void FondCentre::replacer(VueListe *vue, qint64 numero)
{
    ModeleListe *modele = vue->modele();
    const int ligne = modele->Replacer(modele->LigneDeNumero(numero));
    if (ligne >= 0)
        vue->scrollTo(modele->index(ligne));
}

bool FondCentre::prendreAjouts()
{
    if (!m_listesLues)
        return false;
    // Lists still being read are taken first: what they hold may predate the additions.
    for (int i = 0; i < kNombreListes; ++i)
        Liste(i);
    if (!m_listesLues)
        return false;
    for (const bool suivie : m_suivies)
        if (!suivie)
            return false;
    Base base = Base::ouvrir(m_programme.catalogue());
    if (!base.estOuverte() || !(base.marque() == m_marque))
        return false;
    std::array<ListeLue, kNombreListes> ajouts;
    for (int i = 0; i < kNombreListes; ++i) {
        ajouts[size_t(i)] = LireAjouts(base, i, m_dernieresLignes[size_t(i)]);
        if (!ajouts[size_t(i)].ok)
            return false;
    }
    QList<qint64> films;
    for (const ElementListe &e : ajouts[kEntiteFilms].elements)
        films << e.numero;
    for (int i = 0; i < kNombreListes; ++i) {
        ModeleListe *modele = m_listes[size_t(i)]->modele();
        // A new number goes straight to its place; only a number the list may hold already
        // is looked for in it (a search there rebuilds its index of numbers).
        std::unordered_set<qint64> nouveaux;
        for (ElementListe &e : ajouts[size_t(i)].elements) {
            if (nouveaux.insert(e.numero).second && !NumeroPresent(base, i, e.numero, m_dernieresLignes[size_t(i)]))
                modele->Inserer(e, PlaceFrancaise(modele->elements(), e));
            else
                insererALaPlace(modele, std::move(e));
        }
        m_dernieresLignes[size_t(i)] = ajouts[size_t(i)].derniereLigne;
    }

    // The lower list takes the new films of the entry it lists.
    const int index = listeIndex();
    VueListe *liste = m_listes[size_t(index)];
    const ElementListe *entree = liste->modele()->element(liste->ligneChoisie());
    if (index != kEntiteFilms && entree && !films.isEmpty()) {
        bool ok = false;
        if (films.size() > kFilmsLiesParLot) {
            const ElementsListe lies = LireFilmsLies(base, index, entree->numero, &ok);
            if (ok) {
                m_basIllisible = false;
                m_listeBas->modele()->Remplir(lies);
            }
        } else {
            const ElementsListe lies = LireFilmsLiesParmi(base, index, entree->numero, films, &ok);
            for (const ElementListe &e : lies)
                insererALaPlace(m_listeBas->modele(), e);
        }
    }
    // The counts follow the models' own signals.
    return true;
}
