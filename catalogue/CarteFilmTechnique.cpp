// The film card's technical tab: the medium, its standard, the formats, the first file row,
// the audio tracks and the subtitles.

#include "AjustementPhoto.h"
#include "BoutonValeur.h"
#include "CarteFilm.h"
#include "ImagesCatalogue.h"
#include "Partage.h"
#include "Vb.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

// Builds the fixed widgets, file row 0 and one empty button for each list. These first elements
// must exist before any film is shown, because later rows and buttons copy their look from them.
void CarteFilm::construireTechnique()
{
    QWidget *p = m_contenuSS2;
    for (const char *e : {"LNom", "LCouleur", "LStandard", "LFVideo", "LFCinema", "LFichiers", "LF(0)"})
        etiquette(p, QLatin1String(e));
    champ(p, QStringLiteral("Nom"));
    for (const char *b : {"Couleur", "Standard", "FVideo", "FCinema", "Fichiers(0)", "SuppFic(0)"})
        bouton(p, QLatin1String(b));
    trouver<QLabel>(QStringLiteral("LF(0)"))->setText(QStringLiteral("1)"));
    auto *fichier = trouver<BoutonValeur>(QStringLiteral("Fichiers(0)"));
    fichier->setLegende(Partage::PointsVides());
    // The first file button stays disabled until ActiverSupportFilm; rows added meanwhile copy
    // that state.
    fichier->setEnabled(false);
    auto *supp = trouver<BoutonValeur>(QStringLiteral("SuppFic(0)"));
    supp->setIcone(ImageSuppression());
    supp->hide();
    m_lf = {trouver<QLabel>(QStringLiteral("LF(0)"))};
    m_fichiers = {fichier};
    m_suppFic = {supp};
    // Row 0 has to be in the three vectors by now, as the connection reads them by index.
    connecterLigneFichier(0);
    m_lPiste = new QLabel(p);
    m_lPiste->setObjectName(QStringLiteral("LPiste"));
    m_lSTitre = new QLabel(p);
    m_lSTitre->setObjectName(QStringLiteral("LSTitre"));
    for (QLabel *l : {m_lPiste, m_lSTitre}) {
        l->setTextFormat(Qt::PlainText);
        m_parNom.insert(l->objectName(), l);
    }
    definirBoutonsListe(m_pistes, "Piste", {});
    definirBoutonsListe(m_sousTitres, "STitre", {});
}

void CarteFilm::afficherSupport(const FicheAffichee &f)
{
    auto *nom = trouver<QLineEdit>(QStringLiteral("Nom"));
    nom->setText(f.nomSupport);
    // A name wider than the field then shows its beginning, not its end.
    nom->setCursorPosition(0);
    // The name the medium keeps when the user declines another medium's name.
    nom->setProperty("Tag", f.nomSupport);
    m_nomRetenu = false;
    ChargerFicFilm(f.fichiers);
    auto *standard = trouver<BoutonValeur>(QStringLiteral("Standard"));
    standard->setLegende(f.standard);
    // The caption holds the words, the tag the stored code.
    standard->setTag(f.standardCode);
    definirBoutonsListe(m_sousTitres, "STitre", f.sousTitres);
    definirBoutonsListe(m_pistes, "Piste", f.pistes);
    auto *format = trouver<BoutonValeur>(QStringLiteral("FCinema"));
    format->setLegende(f.formatCinema);
    format->setToolTip(f.formatCinema == Partage::PointsVides() ? QString() : f.formatCinema);
    // ChargerFicFilm has already placed everything once, but with the previous film's track and
    // subtitle buttons. Their number is final only here.
    disposerPistes();
}

// Resizes the list of buttons and rewrites all captions. Three captions give four buttons; if six
// were there, the last two go. A new button has no place until disposerPistes runs, so the caller
// must see to that.
void CarteFilm::definirBoutonsListe(std::vector<BoutonValeur *> &boutons, const char *nom, const QStringList &legendes)
{
    // One button per entry, then one empty button to add to the list; a single empty
    // button when there is none.
    const int voulus = legendes.isEmpty() ? 1 : int(legendes.size()) + 1;
    while (int(boutons.size()) > voulus)
        retirerBouton(boutons);
    while (int(boutons.size()) < voulus) {
        auto *b = new BoutonValeur(m_contenuSS2);
        b->setObjectName(NomIndice(nom, int(boutons.size())));
        // The size before push_back is the index this button will have. Buttons come and go only
        // at the end, so it stays right.
        connecterListe(b, QLatin1String(nom), int(boutons.size()));
        // The very first button has no model and keeps the defaults.
        if (!boutons.empty()) {
            b->setAccessibleName(boutons.front()->accessibleName());
            b->setEnabled(boutons.front()->isEnabled());
            b->setFont(boutons.front()->font());
            b->setPalette(boutons.front()->palette());
        }
        b->show();
        boutons.push_back(b);
    }
    for (int i = 0; i < voulus; ++i) {
        boutons[size_t(i)]->setLegende(i < legendes.size() ? legendes[i] : Partage::PointsVides());
        boutons[size_t(i)]->setValue(false);
    }
}

// Takes the last button off the list, which must not be empty; both callers stop while one is
// left.
void CarteFilm::retirerBouton(std::vector<BoutonValeur *> &boutons)
{
    // The button may be the one whose click rebuilt the list: it goes once its click is over.
    BoutonValeur *b = boutons.back();
    boutons.pop_back();
    b->hide();
    b->setObjectName(QString());
    b->deleteLater();
}

void CarteFilm::disposerPistes()
{
    // Without a known width nothing can be placed; the widgets wait for a later call.
    if (m_largeur <= 0)
        return;
    // The layout is computed from the three counts alone, then applied by index.
    const DispositionPistes p =
        DisposerPistes(m_disposition, int(m_pistes.size()), int(m_sousTitres.size()), int(m_fichiers.size()));
    for (size_t i = 0; i < m_fichiers.size(); ++i) {
        m_lf[i]->setGeometry(EnPixels(p.lf[i]));
        m_fichiers[i]->setGeometry(EnPixels(p.fichiers[i]));
        m_suppFic[i]->setGeometry(EnPixels(p.suppFic[i]));
    }
    m_lPiste->setGeometry(EnPixels(p.lPiste));
    m_lSTitre->setGeometry(EnPixels(p.lSTitre));
    for (size_t i = 0; i < m_pistes.size(); ++i)
        m_pistes[i]->setGeometry(EnPixels(p.pistes[i]));
    for (size_t i = 0; i < m_sousTitres.size(); ++i)
        m_sousTitres[i]->setGeometry(EnPixels(p.sousTitres[i]));
    // The content takes the height the layout worked out, so it grows and shrinks with the rows.
    m_contenuSS2->resize(PixelsDepuisTwips(m_largeur), PixelsDepuisTwips(p.hauteurDefilee));
}

// Enables the buttons that exist now; those added later copy the state of the first one. The
// delete buttons are left out, since their visibility follows the path of their row.
void CarteFilm::ActiverSupportFilm()
{
    for (const char *nom : {"Nom", "Couleur", "FVideo", "FCinema", "Standard"})
        trouver<QWidget>(QLatin1String(nom))->setEnabled(true);
    for (BoutonValeur *b : m_pistes)
        b->setEnabled(true);
    for (BoutonValeur *b : m_sousTitres)
        b->setEnabled(true);
    for (BoutonValeur *b : m_fichiers)
        b->setEnabled(true);
}

// Empties and disables the tab.
void CarteFilm::DesActiverSupportFilm()
{
    trouver<QLineEdit>(QStringLiteral("Nom"))->clear();
    trouver<QLineEdit>(QStringLiteral("Nom"))->setProperty("Tag", QString());
    m_nomRetenu = false;
    for (const char *nom : {"Couleur", "FVideo", "FCinema", "Standard"}) {
        auto *b = trouver<BoutonValeur>(QLatin1String(nom));
        b->setLegende(QString());
        b->setTag(QString());
        b->setToolTip(QString());
    }
    for (const char *nom : {"Nom", "Couleur", "FVideo", "FCinema", "Standard"})
        trouver<QWidget>(QLatin1String(nom))->setEnabled(false);
    // Only the first track and subtitle buttons stay, empty.
    for (auto *boutons : {&m_pistes, &m_sousTitres}) {
        while (boutons->size() > 1)
            retirerBouton(*boutons);
        boutons->front()->setLegende(QString());
        boutons->front()->setEnabled(false);
    }
    // This must come before DisposerFichiers, so that a row it adds copies the disabled state of
    // row 0.
    for (BoutonValeur *b : m_fichiers)
        b->setEnabled(false);
    m_lignesFichiers.clear();
    // It ends by placing the whole tab, which also settles the track and subtitle lists shortened
    // above.
    DisposerFichiers();
}
