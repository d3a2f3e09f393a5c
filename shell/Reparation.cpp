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
    explicit Occupation(Reparation &page) : m_page(page), m_actif(!page.m_occupee)
    {
        if (!m_actif)
            return;
        m_page.m_occupee = true;
        basculer(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        emit m_page.occupationChangee(true);
    }
    ~Occupation()
    {
        if (!m_actif)
            return;
        emit m_page.occupationChangee(false);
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
    if (!restauree)
        mMain::Informer(erreur);
    return restauree;
}

void Reparation::Valider()
{
    if (m_occupee)
        return;
    // A backup the user wanted and did not get stops the repair; a cancelled one does not.
    if (mMain::DemanderConfirmation(Lib()[kPrudence]) && SauvegarderCatalogue() == IssueSauvegarde::Echouee)
        return;
    ReparerDatabase();
}

void Reparation::afficherCommentaire(const QString &texte)
{
    m_commentaire->setCaption(texte);
    m_commentaire->repaint();
}

void Reparation::ReparerDatabase()
{
    if (m_occupee)
        return;
    bool rien = true;
    for (QCheckBox *c : m_selections)
        rien = rien && !c->isChecked();
    if (rien)
        return;
    Occupation occupation(*this);
    const QString catalogue = m_programme.catalogue();

    // Rows are only repaired in a sound file: in a damaged one, a repair could spread the damage.
    afficherCommentaire(QStringLiteral("Vérification du catalogue en cours, veuillez patienter ..."));
    const ExamenFichierBase examen =
        ExecuterAPart([&catalogue] { return ExaminerFichierBase(catalogue, Verification::Complete); });
    afficherCommentaire(QString());
    if (examen.etat == EtatFichierBase::Endommagee)
        return reconstruireEndommage();
    if (examen.etat != EtatFichierBase::Saine || examen.lectureSeule) {
        mMain::Informer(
            QStringLiteral("Le catalogue ne peut pas être réparé : %1.")
                .arg(examen.lectureSeule ? QStringLiteral("le fichier est en lecture seule") : examen.raison));
        return;
    }
    if (!reparerTables())
        return;
    // Entries were merged or removed: no page keeps keys it read before.
    Partage::ToutARecharger();
    afficherCommentaire(QStringLiteral("Reconstruction du catalogue en cours, veuillez patienter ..."));
    QString erreur;
    const bool reconstruit = General::ReconstruireCatalogue(m_programme.dossier(), QString(), &erreur);
    afficherCommentaire(QString());
    if (!reconstruit)
        mMain::Informer(QStringLiteral("Les tables ont été réparées, mais le fichier n'a pas pu être réécrit.\n") +
                        erreur);
}

bool Reparation::reparerTables()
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
    const QStringList echecs = ExecuterAPart([&cases, &rubriques, &catalogue, &erreurOuverture, page] {
        QStringList tables;
        Base base = Base::ouvrirAPart(catalogue);
        if (!base.estOuverte()) {
            erreurOuverture = base.erreur();
            return tables;
        }
        for (const int i : cases) {
            const QString texte = DeclarationLibelles::RemplacerValeur(Lib()[kReparationEnCours], rubriques[size_t(i)]);
            QMetaObject::invokeMethod(
                page, [page, texte] { page->afficherCommentaire(texte); }, Qt::QueuedConnection);
            const bool ok = i == kRubriqueFilm ? ReparerDatabaseFilms(base)
                                               : ReparerDatabaseTotal(base, QLatin1String(kRubriques[size_t(i)]));
            if (!ok)
                tables << rubriques[size_t(i)].trimmed() + QStringLiteral(" (") + base.derniereErreur() +
                              QLatin1Char(')');
        }
        return tables;
    });
    afficherCommentaire(QString());
    if (!erreurOuverture.isEmpty()) {
        mMain::Informer(QStringLiteral("Le catalogue ne peut pas être réparé : %1").arg(erreurOuverture));
        return false;
    }
    if (!echecs.isEmpty())
        mMain::Informer(
            QStringLiteral("Ces tables n'ont pas pu être réparées : %1.").arg(echecs.join(QStringLiteral(", "))));
    return echecs.size() < qsizetype(cases.size());
}

void Reparation::reconstruireEndommage()
{
    const QString endommage =
        QStringLiteral("Le catalogue est endommagé : ses tables ne peuvent pas être réparées sans risque.");
    const QString inchange = QStringLiteral("\nLe catalogue est resté tel qu'il était.");
    // SQLite's recovery reads what it still can into a new file; the user sees what it holds
    // before anything replaces the catalogue.
    afficherCommentaire(QStringLiteral("Reconstruction du catalogue en cours, veuillez patienter ..."));
    QString erreur;
    const General::CatalogueRecupere recupere = General::RecupererCatalogue(m_programme.dossier(), &erreur);
    afficherCommentaire(QString());
    if (recupere.chemin.isEmpty()) {
        mMain::Informer(endommage + QLatin1Char('\n') + erreur + inchange);
        return;
    }
    if (!mMain::DemanderConfirmation(endommage + QStringLiteral("\nSa reconstruction retrouve %1 film(s) : la mettre "
                                                                "à sa place ? L'original est gardé à côté.")
                                                     .arg(recupere.films))) {
        General::AbandonnerCatalogueRecupere(recupere);
        return;
    }
    const QString garde = General::NomCatalogueEndommage(m_programme.dossier());
    if (!General::RemplacerCatalogue(m_programme.dossier(), recupere.chemin, garde, &erreur)) {
        mMain::Informer(erreur + inchange);
        return;
    }
    Partage::ToutARecharger();
    mMain::Informer(QStringLiteral("Le catalogue a été reconstruit : il contient %1 film(s).\nL'original endommagé "
                                   "est conservé sous le nom %2.")
                        .arg(recupere.films)
                        .arg(QFileInfo(garde).fileName()));
}
