#include "FrmNumerisation.h"

#include "Habillage.h"
#include "ImagesBoutons.h"
#include "ListeDeroulante.h"
#include "Panneau3D.h"
#include "Pavonet.h"
#include "PolicesCouleurs.h"
#include "Reglages.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>

namespace {

constexpr qint64 kLargeur = 6420, kHauteur = 3660;

// The modes' usual names, in the program's language.
QString nomMode(const QString &mode)
{
    static const struct {
        const char *sane, *affiche;
    } noms[] = {{"Color", "Couleur"}, {"Gray", "Niveaux de gris"}, {"Lineart", "Noir et blanc"}, {"Halftone", "Tramé"}};
    for (const auto &n : noms)
        if (mode == QLatin1String(n.sane))
            return QString::fromUtf8(n.affiche);
    return mode;
}

QLabel *etiquette(QWidget *parent, const QString &texte, QWidget *pour)
{
    auto *l = new QLabel(texte, parent);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setBuddy(pour);
    return l;
}

QComboBox *liste(QWidget *parent, const char *nom, const QString &accessible)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(nom));
    c->setAccessibleName(accessible);
    c->setEnabled(false);
    BornerListeDeroulante(c);
    return c;
}

} // namespace

FrmNumerisation::FrmNumerisation(Numeriseur &numeriseur, const Reglages &reglages, QWidget *parent)
    : FenetreHabillee(QStringLiteral("FrmNumerisation"), kLargeur, kHauteur, parent), m_numeriseur(numeriseur),
      m_fenetreAttente(parent)
{
    setWindowTitle(QStringLiteral("Numériser une image"));
    preparerBoite(QColor(224, 224, 224));

    QWidget *centre = Fond(0);
    m_peripheriques = liste(centre, "Peripheriques", QStringLiteral("Scanner"));
    m_modes = liste(centre, "Modes", QStringLiteral("Mode"));
    m_resolutions = liste(centre, "Resolutions", QStringLiteral("Résolution"));
    ChoisirParNombre(m_resolutions);
    const struct {
        QComboBox *liste;
        const char *texte;
        qint64 largeur;
    } lignes[] = {
        {m_peripheriques, "Scanner :", 4380}, {m_modes, "Mode :", 2400}, {m_resolutions, "Résolution :", 2400}};
    qint64 haut = 240;
    for (const auto &l : lignes) {
        placer(etiquette(centre, QString::fromUtf8(l.texte), l.liste), 120, haut, 1320, 345);
        placer(l.liste, 1560, haut, l.largeur, 345);
        haut += 465;
    }
    m_etat = new QLabel(centre);
    m_etat->setObjectName(QStringLiteral("Etat"));
    m_etat->setTextFormat(Qt::PlainText);
    m_etat->setWordWrap(true);
    m_etat->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_etat->setAccessibleName(QStringLiteral("État"));
    placer(m_etat, 240, 1650, 5700, 540);
    m_progression = new QProgressBar(centre);
    m_progression->setObjectName(QStringLiteral("Progression"));
    m_progression->setAccessibleName(QStringLiteral("Progression de la numérisation"));
    m_progression->setRange(0, 1000);
    m_progression->setTextVisible(false);
    m_progression->hide();
    placer(m_progression, 240, 2250, 5700, 180);
    m_numeriser = new Tessaro::Pavonet(centre);
    m_numeriser->setObjectName(QStringLiteral("Numeriser"));
    placer(m_numeriser, 2580, 2580, 1560, 495);
    m_annuler = new Tessaro::Pavonet(centre);
    m_annuler->setObjectName(QStringLiteral("Annuler"));
    placer(m_annuler, 4380, 2580, 1560, 495);
    m_numeriser->setCaption(QStringLiteral("Numériser"));
    m_annuler->setCaption(QStringLiteral("Annuler"));

    connect(m_numeriser, &Tessaro::Pavonet::Click, this, &FrmNumerisation::Numeriser_Click);
    connect(m_annuler, &Tessaro::Pavonet::Click, this, &FrmNumerisation::Annuler_Click);
    connect(m_peripheriques, &QComboBox::currentIndexChanged, this, &FrmNumerisation::peripheriqueChoisi);
    connect(&m_numeriseur, &Numeriseur::peripheriquesListes, this, &FrmNumerisation::peripheriquesListes);
    connect(&m_numeriseur, &Numeriseur::optionsLues, this, &FrmNumerisation::optionsLues);
    connect(&m_numeriseur, &Numeriseur::numerisationTerminee, this, &FrmNumerisation::numerisationTerminee);
    connect(&m_numeriseur, &Numeriseur::progression, this, [this](int pourMille) {
        if (pourMille < 0) {
            m_progression->setRange(0, 0);
        } else {
            m_progression->setRange(0, 1000);
            m_progression->setValue(pourMille);
        }
    });

    Titre(1)->setCaption(QStringLiteral("  ") + windowTitle());
    mMain::PreparerFenetre(*this, reglages);
    mMain::HabillerFenetre(*this);
    for (Tessaro::Pavonet *b : {m_numeriser, m_annuler}) {
        QFont f = b->Font();
        f.setFamily(QStringLiteral("tahoma"));
        b->setFont(f);
    }
    DisposerBouton(m_numeriser, ImageOui());
    DisposerBouton(m_annuler, ImageNon());
    // Only once dressed: the button takes its text colour from the palette it had then.
    m_numeriser->setEnabled(false);

    direEtat(QStringLiteral("Recherche des scanners..."));
    m_numeriseur.listerPeripheriques();
}

FrmNumerisation::~FrmNumerisation()
{
    if (m_enCours && m_fenetreAttente)
        m_fenetreAttente->unsetCursor();
}

void FrmNumerisation::direEtat(const QString &texte)
{
    m_etat->setText(texte);
    m_etat->setAccessibleDescription(texte);
}

void FrmNumerisation::peripheriquesListes(const ResultatSane &resultat, const QList<PeripheriqueSane> &peripheriques)
{
    if (m_enCours || m_peripheriques->count() > 0)
        return;
    if (!resultat.ok()) {
        direEtat(QStringLiteral("Les scanners n'ont pas pu être recherchés : ") + resultat.raison);
        return;
    }
    if (peripheriques.isEmpty()) {
        direEtat(QStringLiteral("Aucun scanner n'a été trouvé. Vérifiez qu'il est branché et allumé, "
                                "puis choisissez à nouveau\u00a0«\u00a0Scanner\u00a0»."));
        return;
    }
    // By maker and model; two alike are told apart by their device names.
    QStringList noms;
    for (const PeripheriqueSane &p : peripheriques)
        noms << (p.fabricant + QLatin1Char(' ') + p.modele).trimmed();
    for (qsizetype i = 0; i < peripheriques.size(); ++i) {
        QString nom = noms.at(i);
        if (nom.isEmpty())
            nom = peripheriques.at(i).nom;
        else if (noms.count(nom) > 1)
            nom += QStringLiteral(" (%1)").arg(peripheriques.at(i).nom);
        m_peripheriques->addItem(nom, peripheriques.at(i).nom);
    }
    m_peripheriques->setEnabled(m_peripheriques->count() > 1);
    peripheriqueChoisi();
}

void FrmNumerisation::peripheriqueChoisi()
{
    if (m_enCours || m_peripheriques->currentIndex() < 0)
        return;
    m_numeriser->setEnabled(false);
    m_modes->clear();
    m_resolutions->clear();
    m_modes->setEnabled(false);
    m_resolutions->setEnabled(false);
    direEtat(QStringLiteral("Lecture des réglages du scanner..."));
    m_numeriseur.lireOptions(m_peripheriques->currentData().toString());
}

void FrmNumerisation::optionsLues(const QString &peripherique, const ResultatSane &resultat,
                                  const OptionsNumerisation &options)
{
    if (m_enCours || peripherique != m_peripheriques->currentData().toString())
        return;
    if (!resultat.ok()) {
        direEtat(QStringLiteral("Le scanner « %1 » ne peut pas être utilisé : %2")
                     .arg(m_peripheriques->currentText(), resultat.raison));
        return;
    }
    // A cover is best scanned in colour at 300 dpi when the device offers them.
    for (const QString &mode : options.modes)
        m_modes->addItem(nomMode(mode), mode);
    if (m_modes->count() == 0 && !options.mode.isEmpty())
        m_modes->addItem(nomMode(options.mode), QString());
    int choix = m_modes->findData(QStringLiteral("Color"));
    m_modes->setCurrentIndex(choix >= 0 ? choix : std::max(0, m_modes->findData(options.mode)));
    for (int ppp : options.resolutions)
        m_resolutions->addItem(QStringLiteral("%1 ppp").arg(ppp), ppp);
    m_resolutionParDefaut = options.resolution;
    if (m_resolutions->count() == 0 && options.resolution > 0)
        m_resolutions->addItem(QStringLiteral("%1 ppp").arg(options.resolution), 0);
    choix = m_resolutions->findData(300);
    m_resolutions->setCurrentIndex(choix >= 0 ? choix : std::max(0, m_resolutions->findData(options.resolution)));
    m_modes->setEnabled(options.modes.size() > 1);
    m_resolutions->setEnabled(options.resolutions.size() > 1);
    m_numeriser->setEnabled(true);
    direEtat(
        QStringLiteral("Posez le document sur la vitre du scanner, puis cliquez sur\u00a0«\u00a0Numériser\u00a0»."));
}

void FrmNumerisation::pendantNumerisation(bool oui)
{
    m_enCours = oui;
    m_annulationDemandee = false;
    for (QWidget *w : {static_cast<QWidget *>(m_peripheriques), static_cast<QWidget *>(m_modes),
                       static_cast<QWidget *>(m_resolutions)})
        w->setEnabled(!oui && static_cast<QComboBox *>(w)->count() > 1);
    m_numeriser->setEnabled(!oui);
    m_annuler->setEnabled(true);
    m_progression->setRange(0, 1000);
    m_progression->setValue(0);
    m_progression->setVisible(oui);
    if (m_fenetreAttente) {
        if (oui)
            m_fenetreAttente->setCursor(Qt::WaitCursor);
        else
            m_fenetreAttente->unsetCursor();
    }
}

void FrmNumerisation::Numeriser_Click()
{
    if (m_enCours || m_peripheriques->currentIndex() < 0)
        return;
    pendantNumerisation(true);
    m_resolution =
        m_resolutions->currentData().toInt() > 0 ? m_resolutions->currentData().toInt() : m_resolutionParDefaut;
    direEtat(QStringLiteral("Numérisation en cours..."));
    m_numeriseur.numeriser({m_peripheriques->currentData().toString(), m_modes->currentData().toString(),
                            m_resolutions->currentData().toInt()});
}

void FrmNumerisation::Annuler_Click() { reject(); }

void FrmNumerisation::reject()
{
    if (!m_enCours) {
        FenetreHabillee::reject();
        return;
    }
    // The device stops first: the window closes when it has.
    m_annulationDemandee = true;
    m_annuler->setEnabled(false);
    direEtat(QStringLiteral("Annulation en cours..."));
    m_numeriseur.annuler();
}

void FrmNumerisation::numerisationTerminee(const ResultatSane &resultat, const QImage &image)
{
    if (!m_enCours)
        return;
    const bool annulee = m_annulationDemandee;
    pendantNumerisation(false);
    if (annulee) {
        FenetreHabillee::reject();
        return;
    }
    if (!resultat.ok()) {
        direEtat(QStringLiteral("La numérisation a échoué : ") + resultat.raison);
        return;
    }
    m_image = image;
    // The picture says the resolution it was scanned at, so that a file made of it prints at
    // its real size.
    if (m_resolution > 0) {
        const int points = qRound(m_resolution / 0.0254);
        m_image.setDotsPerMeterX(points);
        m_image.setDotsPerMeterY(points);
    }
    emit imageAcquise(m_image);
    accept();
}
