// The film's video files on the technical tab: one numbered row per file with its delete
// button, and the empty row that adds a file.

#include "Base.h"
#include "BoutonValeur.h"
#include "CarteFilm.h"
#include "FichiersEtLiens.h"
#include "ImagesCatalogue.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"
#include "Vb.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>

void CarteFilm::ChargerFicFilm(const LignesFichier &lignes)
{
    // The card keeps its own copy of the rows, which the click handlers then edit in place.
    m_lignesFichiers = lignes;
    if (m_lignesFichiers.empty())
        CompleterLignes(m_lignesFichiers);
    // Built and placed unseen: the rows are not drawn one by one.
    m_ss2->setUpdatesEnabled(false);
    DisposerFichiers();
    // Updates have to be turned on again on every path out of this method, or the tab would stay
    // frozen on screen.
    m_ss2->setUpdatesEnabled(true);
}

// Appends one row of widgets whose index is the current row count. Row 0 is the model for palette,
// font and enabled state, so it must exist first; construireTechnique makes it.
void CarteFilm::ajouterLigneFichier()
{
    const int i = int(m_fichiers.size());
    QWidget *p = m_contenuSS2;
    auto *lf = new QLabel(p);
    lf->setObjectName(NomIndice("LF", i));
    lf->setTextFormat(Qt::PlainText);
    lf->setPalette(m_lf.front()->palette());
    lf->setFont(m_lf.front()->font());
    auto *fichier = new BoutonValeur(p);
    fichier->setObjectName(NomIndice("Fichiers", i));
    fichier->setPalette(m_fichiers.front()->palette());
    fichier->setFont(m_fichiers.front()->font());
    fichier->setEnabled(m_fichiers.front()->isEnabled());
    auto *supp = new BoutonValeur(p);
    supp->setObjectName(NomIndice("SuppFic", i));
    supp->setIcone(ImageSuppression());
    supp->setAccessibleName(m_suppFic.front()->accessibleName());
    for (QWidget *w : std::initializer_list<QWidget *>{lf, fichier, supp})
        m_parNom.insert(w->objectName(), w);
    m_lf.push_back(lf);
    m_fichiers.push_back(fichier);
    m_suppFic.push_back(supp);
    // The row must already be in the vectors, since the connection looks its buttons up by index.
    connecterLigneFichier(i);
    // A child created after its parent is shown stays hidden until told otherwise. The delete
    // button is left hidden: DisposerFichiers shows it only for a row that has a path.
    lf->show();
    fichier->show();
}

// The handlers capture the index, not the button. That holds because rows are added and removed
// only at the end, so a living row never changes index.
void CarteFilm::connecterLigneFichier(int i)
{
    SurClicPresse(m_fichiers[size_t(i)], this, [this, i] { Fichiers_Click(i); });
    SurClicPresse(m_suppFic[size_t(i)], this, [this, i] { SuppFic_Click(i); });
}

// Makes the widgets match m_lignesFichiers: adds missing rows, drops surplus ones from the end,
// then rewrites every caption. With 2 rows on screen and 4 lines, two rows are added; back to 2
// lines, the last two go.
void CarteFilm::DisposerFichiers()
{
    CompleterLignes(m_lignesFichiers);
    const size_t n = m_lignesFichiers.size();
    while (m_fichiers.size() < n)
        ajouterLigneFichier();
    // Row 0 always stays; a row whose button is being clicked goes once its click is over.
    while (m_fichiers.size() > std::max<size_t>(1, n)) {
        for (QWidget *w : std::initializer_list<QWidget *>{m_lf.back(), m_fichiers.back(), m_suppFic.back()}) {
            // The map is keyed by object name, so the entry must go before the name is cleared
            // below.
            m_parNom.remove(w->objectName());
            w->hide();
            w->setObjectName(QString());
            w->deleteLater();
        }
        m_lf.pop_back();
        m_fichiers.pop_back();
        m_suppFic.pop_back();
    }
    const QString nomListe = m_fichiers.front()->accessibleName();
    for (size_t i = 0; i < n; ++i) {
        const LigneFichier &l = m_lignesFichiers[i];
        const bool plein = !l.chemin.isEmpty();
        m_lf[i]->setText(l.numero + QLatin1Char(')'));
        m_lf[i]->show();
        m_fichiers[i]->setLegende(plein ? l.chemin : Partage::PointsVides());
        m_fichiers[i]->setToolTip(plein ? l.chemin : QString());
        m_fichiers[i]->setValue(false);
        if (i > 0)
            m_fichiers[i]->setAccessibleName(nomListe);
        m_suppFic[i]->setVisible(plein);
        m_suppFic[i]->setValue(false);
    }
    // The number of file rows also decides where the tracks and subtitles sit, so everything is
    // placed again.
    disposerPistes();
}

void CarteFilm::enregistrerFichiers()
{
    // The write works on copies of the number and the rows, so it does not read the card's
    // members.
    const qint64 film = m_numero;
    const LignesFichier lignes = m_lignesFichiers;
    const bool ok = m_ecritures->ecrire(
        [film, lignes](Base &base, QString *erreur) { return EnregistrerFichiersFilm(base, film, lignes, erreur); });
    if (!ok) {
        // The list shows again what the catalogue holds; the refusal is told.
        Base base = Base::ouvrir(m_programme.catalogue());
        // The leading :: picks the free function that reads the base; inside the class the bare
        // name means the member that displays the rows.
        ChargerFicFilm(::ChargerFicFilm(base, m_numero));
    }
    Partage::DefinirPlaylistAMettreAJour(true);
}

void CarteFilm::Fichiers_Click(int i)
{
    if (!filmAffiche() || i < 0 || i >= int(m_lignesFichiers.size()))
        return;
    const QString chemin = ChoisirFichier(m_ss2->window(), FiltresVideos(), m_lignesFichiers[size_t(i)].chemin);
    // A blank answer leaves the row as it was.
    if (TrimVb(chemin).isEmpty())
        return;
    if (CheminTropLong(chemin)) {
        mMain::Informer(kMessageCheminTropLong);
        return;
    }
    m_lignesFichiers[size_t(i)].chemin = chemin;
    DisposerFichiers();
    enregistrerFichiers();
}

void CarteFilm::SuppFic_Click(int i)
{
    if (!filmAffiche() || i < 0 || i >= int(m_lignesFichiers.size()) || m_lignesFichiers[size_t(i)].chemin.isEmpty())
        return;
    ::SupprimerLigneFichier(m_lignesFichiers, i);
    // Saving comes first: after a refusal m_lignesFichiers holds the reloaded rows, and those are
    // what gets laid out.
    enregistrerFichiers();
    DisposerFichiers();
}
