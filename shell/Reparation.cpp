#include "Reparation.h"

#include "Base.h"
#include "FichierBase.h"
#include "FichiersCatalogue.h"
#include "General.h"
#include "ImagesBoutons.h"
#include "Libelles.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "ReconstructionCatalogue.h"
#include "ReparationCatalogue.h"
#include "TravailAPart.h"
#include "Vb.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QPointer>

namespace {

enum Libelle : int {
    kValider = 117,
    kToutSelectionner = 118,
    kPrudence = 199,
    kReparationEnCours = 200,
    kSauvegarderBase = 202,
    kRestaurerBase = 204,
    kTousLesFichiers = 337,
};

void Placer(QWidget *controle, const CadreReparation &c)
{
    controle->setGeometry(PixelsDepuisTwips(c.gauche), PixelsDepuisTwips(c.haut), PixelsDepuisTwips(c.largeur),
                          PixelsDepuisTwips(c.hauteur));
}

} // namespace

// While a repair, a backup or a restore runs, the page takes no second one and nothing else
// writes into the catalogue; the progress line stays readable. Nested, the inner one does
// nothing.
class Reparation::Occupation {
public:
    // sablier: the wait pointer, unless a window of its own shows the wait.
    explicit Occupation(Reparation &page, bool sablier = true)
        : m_page(page), m_actif(!page.m_occupee), m_sablier(sablier && m_actif)
    {
        if (!m_actif)
            return;
        m_page.m_occupee = true;
        basculer(false);
        if (m_sablier)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        emit m_page.occupationChangee(true);
    }
    ~Occupation()
    {
        if (!m_actif)
            return;
        emit m_page.occupationChangee(false);
        if (m_sablier)
            QApplication::restoreOverrideCursor();
        basculer(true);
        m_page.m_occupee = false;
    }

private:
    void basculer(bool actif)
    {
        for (QCheckBox *c : m_page.m_selections)
            c->setEnabled(actif);
        m_page.m_tout->setEnabled(actif);
        m_page.m_bouton->setEnabled(actif);
    }
    Reparation &m_page;
    bool m_actif;
    bool m_sablier;
};

Reparation::Reparation(Programme &programme, QWidget *parent) : PageReparation(programme, parent)
{
    setObjectName(QStringLiteral("Reparation"));
    QWidget *fond = fondCentre();
    m_panel = new QFrame(fond);
    m_panel->setObjectName(QStringLiteral("Panel"));
    m_panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    for (size_t i = 0; i < m_selections.size(); ++i) {
        m_selections[i] = new QCheckBox(m_panel);
        m_selections[i]->setObjectName(QStringLiteral("Selections(%1)").arg(i));
        m_selections[i]->setProperty("Tag", QLatin1String(kRubriques[i]));
    }
    m_commentaire = new Panneau3D(m_panel);
    m_commentaire->setObjectName(QStringLiteral("Commentaire"));
    m_commentaire->setAlignementTexte(Qt::AlignLeft | Qt::AlignVCenter);

    m_tout = new QCheckBox(fond);
    m_tout->setObjectName(QStringLiteral("STout"));
    connect(m_tout, &QCheckBox::toggled, this, [this](bool coche) {
        for (QCheckBox *c : m_selections)
            c->setChecked(coche);
    });
    m_bouton = new Tessaro::Pavonet(fond);
    m_bouton->setObjectName(QStringLiteral("Boutons"));
    connect(m_bouton, &Tessaro::Pavonet::Click, this, &Reparation::Valider);
    setTabOrder(m_selections.back(), m_tout);
    setTabOrder(m_tout, m_bouton);

    ChargerLib();
    Disposer();
}

void Reparation::ChargerLib()
{
    const TableLibelles &lib = Lib();
    const std::array<QString, 18> rubriques = lib.LibRubriques();
    for (size_t i = 0; i < m_selections.size(); ++i) {
        m_selections[i]->setText(DeclarationLibelles::EsperluettesLitterales(rubriques[i]));
        // A language file without this caption still leaves the box a name to be read by.
        m_selections[i]->setAccessibleName(rubriques[i].trimmed().isEmpty() ? QLatin1String(kRubriques[i]) : QString());
    }
    m_tout->setText(DeclarationLibelles::EsperluettesLitterales(lib[kToutSelectionner]));
    m_bouton->setCaption(lib[kValider]);
    DisposerBouton(m_bouton, ImageOui());
}

void Reparation::Disposer()
{
    const TailleTwips page = TaillePage();
    const DispositionReparation d = DisposerReparation(page.largeur, page.hauteur, m_modele);
    Placer(m_panel, d.panel);
    Placer(m_commentaire, d.commentaire);
    Placer(m_bouton, d.bouton);
    Placer(m_tout, d.tout);
    for (size_t i = 0; i < m_selections.size(); ++i)
        Placer(m_selections[i], d.selections[i]);
    DisposerBouton(m_bouton, ImageOui());
}

QString Reparation::choisirFichier(const QString &titre, bool enregistrer)
{
    const QString filtre = General::FiltreCatalogues(Lib()[kTousLesFichiers]);
    if (m_choixFichier)
        return m_choixFichier(this, titre, filtre, enregistrer);
    // The replacement question is asked on the name the copy really takes (".Ctg" added).
    return enregistrer ? QFileDialog::getSaveFileName(this, titre, QDir::homePath(), filtre, nullptr,
                                                      QFileDialog::DontConfirmOverwrite)
                       : QFileDialog::getOpenFileName(this, titre, QDir::homePath(), filtre);
}

void Reparation::Sauvegarder() { SauvegarderCatalogue(); }

Reparation::IssueSauvegarde Reparation::SauvegarderCatalogue()
{
    if (m_occupee)
        return IssueSauvegarde::Echouee;
    const QString choisi = choisirFichier(DeclarationLibelles::TexteAffiche(Lib()[kSauvegarderBase]), true);
    if (choisi.isEmpty())
        return IssueSauvegarde::Annulee;
    bool refusee = false;
    const QString cible = General::CibleCopieCatalogue(m_programme.dossier(), choisi, &refusee);
    if (cible.isEmpty())
        return refusee ? IssueSauvegarde::Echouee : IssueSauvegarde::Annulee;
    QString erreur;
    bool copie = false;
    {
        // A large catalogue takes a while to copy: the window keeps running meanwhile.
        Occupation occupation(*this);
        copie = General::CopierBaseAPart(m_programme.catalogue(), cible, &erreur);
    }
    if (!copie) {
        mMain::Informer(erreur);
        return IssueSauvegarde::Echouee;
    }
    mMain::AnnoncerEtat(QStringLiteral("Catalogue sauvegardé dans %1.").arg(QDir::toNativeSeparators(cible)));
    return IssueSauvegarde::Faite;
}

bool Reparation::Restaurer()
{
    if (m_occupee)
        return false;
    const QString choisi = choisirFichier(DeclarationLibelles::TexteAffiche(Lib()[kRestaurerBase]), false);
    if (choisi.isEmpty())
        return false;
    QString erreur;
    bool restauree = false;
    {
        Occupation occupation(*this);
        restauree = General::RestaurerCatalogue(m_programme.dossier(), choisi, &erreur);
    }
    if (!restauree) {
        mMain::Informer(erreur);
        return false;
    }
    mMain::AnnoncerEtat(QStringLiteral("Catalogue restauré depuis %1 ; le catalogue remplacé est gardé sous le nom %2.")
                            .arg(QDir::toNativeSeparators(choisi), QLatin1String(General::kNomAvantRestauration)));
    return true;
}

void Reparation::Valider()
{
    if (m_occupee)
        return;
    if (aucuneCase()) {
        // Nothing to repair: the advice and the backup all the same.
        if (mMain::DemanderConfirmation(Lib()[kPrudence]))
            SauvegarderCatalogue();
        return;
    }
    // A damaged file goes straight to the offer of a rebuild: a backup of it would fail, and
    // the rebuild keeps it anyway.
    const ExamenFichierBase examen = examinerCatalogue();
    if (!reparable(examen))
        return;
    // A backup the user wanted and did not get stops the repair; a cancelled one does not.
    if (mMain::DemanderConfirmation(Lib()[kPrudence]) && SauvegarderCatalogue() == IssueSauvegarde::Echouee)
        return;
    reparer();
}

void Reparation::afficherCommentaire(const QString &texte)
{
    m_commentaire->setCaption(texte);
    m_commentaire->repaint();
}

bool Reparation::aucuneCase() const
{
    return std::none_of(m_selections.begin(), m_selections.end(), [](QCheckBox *c) { return c->isChecked(); });
}

ExamenFichierBase Reparation::examinerCatalogue()
{
    Occupation occupation(*this);
    const QString catalogue = m_programme.catalogue();
    afficherCommentaire(QStringLiteral("Vérification du catalogue en cours, veuillez patienter ..."));
    const ExamenFichierBase examen =
        ExecuterAPart([&catalogue] { return ExaminerFichierBase(catalogue, Verification::Complete); });
    afficherCommentaire(QString());
    return examen;
}

bool Reparation::reparable(const ExamenFichierBase &examen)
{
    // Rows are only repaired in a sound file: in a damaged one, a repair could spread the damage.
    if (examen.etat == EtatFichierBase::Endommagee) {
        reconstruireEndommage(examen.raison);
        return false;
    }
    if (examen.etat != EtatFichierBase::Saine || examen.lectureSeule) {
        mMain::Informer(
            QStringLiteral("Le catalogue ne peut pas être réparé : %1.")
                .arg(examen.lectureSeule ? QStringLiteral("le fichier est en lecture seule") : examen.raison));
        return false;
    }
    return true;
}

void Reparation::ReparerDatabase()
{
    if (m_occupee || aucuneCase())
        return;
    if (reparable(examinerCatalogue()))
        reparer();
}

void Reparation::reparer()
{
    Occupation occupation(*this);
    const QStringList reparees = reparerTables();
    if (reparees.isEmpty())
        return;
    // Entries were merged or removed: no page keeps keys it read before.
    Partage::ToutARecharger();
    afficherCommentaire(QStringLiteral("Reconstruction du catalogue en cours, veuillez patienter ..."));
    QString erreur;
    const bool reconstruit = General::ReconstruireCatalogue(m_programme.dossier(), QString(), &erreur);
    afficherCommentaire(QString());
    if (!reconstruit) {
        mMain::Informer(QStringLiteral("Les tables ont été réparées, mais le fichier n'a pas pu être réécrit.\n") +
                        erreur);
        return;
    }
    mMain::AnnoncerEtat(
        QStringLiteral("Réparation du catalogue terminée : %1.").arg(reparees.join(QStringLiteral(", "))));
}

QStringList Reparation::reparerTables()
{
    // The films first, then the other tables in box order.
    std::vector<int> cases;
    if (m_selections[kRubriqueFilm]->isChecked())
        cases.push_back(kRubriqueFilm);
    for (int i = 0; i < kNombreRubriques; ++i)
        if (i != kRubriqueFilm && m_selections[size_t(i)]->isChecked())
            cases.push_back(i);
    const std::array<QString, 18> rubriques = Lib().LibRubriques();
    const QString catalogue = m_programme.catalogue();
    QPointer<Reparation> page(this);
    // A whole table is one long statement: it runs on a thread of its own, the window painting
    // and answering meanwhile (what would write into the catalogue is disabled).
    QString erreurOuverture;
    QStringList echecs, reparees;
    ExecuterAPart([&cases, &rubriques, &catalogue, &erreurOuverture, &echecs, &reparees, page] {
        Base base = Base::ouvrirAPart(catalogue);
        if (!base.estOuverte()) {
            erreurOuverture = base.erreur();
            return 0;
        }
        for (const int i : cases) {
            const QString texte = DeclarationLibelles::RemplacerValeur(Lib()[kReparationEnCours], rubriques[size_t(i)]);
            QMetaObject::invokeMethod(
                page, [page, texte] { page->afficherCommentaire(texte); }, Qt::QueuedConnection);
            const bool ok = i == kRubriqueFilm ? ReparerDatabaseFilms(base)
                                               : ReparerDatabaseTotal(base, QLatin1String(kRubriques[size_t(i)]));
            if (ok)
                reparees << rubriques[size_t(i)].trimmed();
            else
                echecs << rubriques[size_t(i)].trimmed() + QStringLiteral(" (") + base.derniereErreur() +
                              QLatin1Char(')');
        }
        return 0;
    });
    afficherCommentaire(QString());
    if (!erreurOuverture.isEmpty()) {
        mMain::Informer(QStringLiteral("Le catalogue ne peut pas être réparé : %1").arg(erreurOuverture));
        return {};
    }
    if (!echecs.isEmpty())
        mMain::Informer(
            QStringLiteral("Ces tables n'ont pas pu être réparées : %1.").arg(echecs.join(QStringLiteral(", "))));
    return reparees;
}

void Reparation::reconstruireEndommage(const QString &raison)
{
    const QString inchange = QStringLiteral("\nLe catalogue est resté tel qu'il était.");
    mMain::IssueReconstruction issue;
    {
        // The rebuild shows its own wait; meanwhile nothing else writes into the catalogue.
        Occupation occupation(*this, false);
        issue = mMain::ProposerReconstruction(
            m_programme.dossier(), m_programme.reglages(), window(),
            QStringLiteral("Le catalogue ne peut pas être réparé sans risque : %1.").arg(raison));
    }
    switch (issue.genre) {
    case mMain::IssueReconstruction::Genre::Refusee: return;
    case mMain::IssueReconstruction::Genre::Echec: mMain::Informer(issue.erreur + inchange); return;
    case mMain::IssueReconstruction::Genre::Remplace: break;
    }
    Partage::ToutARecharger();
    mMain::Informer(QStringLiteral("Le catalogue a été reconstruit : il contient %1 film(s).\nL'original endommagé "
                                   "est conservé sous le nom %2.")
                        .arg(issue.films)
                        .arg(QFileInfo(issue.garde).fileName()));
}
