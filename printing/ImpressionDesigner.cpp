// The designer's part of the printing page: its set-up, its show, the film-title list and
// the print of covers and labels.

#include "Decalages.h"
#include "DesignerJaquettes.h"
#include "EtiquettesK7.h"
#include "Impression.h"
#include "Imprimante.h"
#include "JournalImpression.h"
#include "Programme.h"
#include "Questions.h"
#include "SousPageCouleurs.h"
#include "TirageImpression.h"
#include "TitresFilms.h"

#include <QApplication>
#include <QPrinter>
#include <QScopeGuard>

namespace {

const QString kTagInitial = QStringLiteral("Photo N° 02");

// What a render shows is the mock-up at rest: no focus frame, no hover face.
void auRepos(QWidget *controle)
{
    // Focus held outside the mock-up stays where it is, so a print does not take it from another
    // part of the window.
    if (QWidget *focus = QApplication::focusWidget(); focus && controle->isAncestorOf(focus))
        focus->clearFocus();
    // Styles take the hover face from this attribute, so it is cleared on the mock-up and, since
    // findChildren searches recursively, on each widget nested in it.
    controle->setAttribute(Qt::WA_UnderMouse, false);
    const QList<QWidget *> enfants = controle->findChildren<QWidget *>();
    for (QWidget *w : enfants)
        w->setAttribute(Qt::WA_UnderMouse, false);
}

} // namespace

void Impression::RemplirListeFilms()
{
    // Not before the first show: every title of a large catalogue takes a while to read,
    // and only the shown designer lists them.
    if (m_montree && m_k7->ListeFVide())
        ChargerListeF();
}

void Impression::ChargerListeF()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard gives the cursor back however the function is left.
    const auto normal = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    QStringList titres;
    QString erreur;
    // A failed read is only logged; the list is then loaded with whatever titres holds at that
    // point.
    if (!LireTitresFilms(m_programme.catalogue(), titres, &erreur))
        qCWarning(lcImpression) << "titres des films illisibles:" << erreur;
    m_k7->ChargerListeF(titres);
}

void Impression::InitialiserDesigner()
{
    m_jaquettes->DefinirTagImgRecto(kTagInitial);
    m_jaquettes->ImgRecto_Click();
    m_jaquettes->AfficherBoutonRectoVerso();
    m_jaquettes->AfficherBoutonDvdVhs();
}

void Impression::InitialiserCouleurs() { m_couleurs->Initialiser(); }

void Impression::InitialiserLignesEtiquette() { m_k7->InitialiserLignes(); }

void Impression::ParametrerCouleurJaquette()
{
    // One read serves all three parts, so they cannot end up with different styles.
    const StyleMaquettes style = LireStyleMaquettes(m_programme.reglages());
    m_jaquettes->AppliquerStyle(style);
    m_k7->AppliquerStyle(style);
    m_couleurs->AppliquerStyle(style);
}

void Impression::PreparerDesigner()
{
    m_jaquettes->AfficherBoutonRectoVerso();
    m_jaquettes->MontrerTextes();
}

void Impression::PreparerEtiquettesK7() { m_k7->Preparer(); }

void Impression::AfficherMaquettes()
{
    m_couleurs->Colorer(LireStyleMaquettes(m_programme.reglages()));
    ParametrerCouleurJaquette();
    m_jaquettes->Remplir();
}

// Turns a zone's name into a widget and a rectangle of it, then renders that rectangle at the
// zone's size on paper. The image of "tenue" is handed over as it is, without regard to ppp or the
// millimetres; an unknown name gives a null image.
QImage Impression::RendreZone(const ZonePlacee &zone, int ppp)
{
    if (zone.zone == QLatin1String("tenue"))
        return m_k7->Selection();
    QWidget *controle = nullptr;
    QRect rect;
    QWidget *vcd = m_jaquettes->Disque();
    // Looked up for each zone but "tenue", and used unchecked: the disc widget must keep a child
    // of this name. geometry() is relative to the child's parent, so the rectangle fits vcd only
    // while the circle sits directly in it.
    const QRect cercle = vcd->findChild<QWidget *>(QStringLiteral("cercle"))->geometry();
    if (zone.zone == QLatin1String("jaquette")) {
        controle = m_jaquettes->Jaquette();
        rect = controle->rect();
    } else if (zone.zone == QLatin1String("disque")) {
        controle = vcd;
        rect = cercle;
    } else if (zone.zone == QLatin1String("dos")) {
        controle = vcd;
        // The strip left of the circle's width, over the full height: a widget 500 wide with a
        // circle of 400 gives a strip of 100.
        rect = QRect(0, 0, vcd->width() - cercle.width(), vcd->height());
    } else if (zone.zone == QLatin1String("texte")) {
        controle = m_k7->PanneauSurface();
        rect = m_k7->RectSurface();
    }
    if (!controle)
        return {};
    auRepos(controle);
    constexpr double kMmParPouce = 25.4;
    // Millimetres to pixels: 120 mm at 300 ppp is 120 * 300 / 25.4, rounded to 1417. The floor of
    // 1 keeps a tiny zone from asking for an empty image.
    const QSize taille(std::max(1, qRound(zone.mm.width() * ppp / kMmParPouce)),
                       std::max(1, qRound(zone.mm.height() * ppp / kMmParPouce)));
    const QImage image = RendreControle(controle, rect, taille);
    if (!image.isNull())
        EcrireImageSel(m_programme.dossier(), image);
    return image;
}

void Impression::Imprimer()
{
    Reglages &r = m_programme.reglages();
    ChoixImpression choix;
    choix.reference = r.lire(QStringLiteral("Settings"), QStringLiteral("ChoixPaper"));
    // The modes depend on the paper, so the reference has to be read first.
    choix.modes = LireModesPapier(r, m_catalogue.reference(choix.reference));
    choix.vhs = m_vhs;
    choix.etiquetteBas = m_jaquettes->EtiquetteBas();
    choix.jaquetteBas = m_jaquettes->JaquetteBas();
    choix.emplacement = int(r.lireEntier(QStringLiteral("Etiquettes"), QStringLiteral("NumEtiquette"), 0, 0, 11));
    choix.decalageX = LireDecalage(r.lire(QStringLiteral("PrintMarge"), QStringLiteral("MargeLeft")));
    choix.decalageY = LireDecalage(r.lire(QStringLiteral("PrintMarge"), QStringLiteral("MargeTop")));
    const std::optional<PlacementImpression> placement = PlacerImpression(m_catalogue, choix);
    if (!placement) {
        mMain::Informer(QStringLiteral("Cette feuille ne peut pas être imprimée : le catalogue des papiers ne dit pas "
                                       "où l'imprimer."));
        return;
    }
    // Checked before the print starts, because RendreZone would return this same null selection in
    // the middle of it.
    for (const ZonePlacee &zone : placement->zones)
        if (zone.zone == QLatin1String("tenue") && m_k7->Selection().isNull()) {
            mMain::Informer(QStringLiteral("Aucune image n'est choisie pour cette étiquette : tracez d'abord un "
                                           "cadre sur la photo."));
            return;
        }
    // Has to come before Tirer, whose callback renders the label panel as it stands at that
    // moment.
    if (m_catalogue.genre(choix.reference) == GenrePapier::EtiquettesK7 && !choix.modes.etiquetteImage)
        m_k7->QuitterLignes();

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Zones are rendered on request, at the resolution Tirer passes, so nothing here has to know
    // the printer's.
    const ResultatTirage resultat = Tirer(ImprimanteProgramme(), *placement,
                                          [this](const ZonePlacee &zone, int ppp) { return RendreZone(zone, ppp); });
    // Restored by hand rather than by a guard at the end of the scope, so that the message below
    // does not appear under the wait cursor.
    QGuiApplication::restoreOverrideCursor();
    mMain::Informer(resultat.ok ? QStringLiteral("Impression terminée !") : resultat.erreur);
}
