/*
 * Asks for an address and hands a message with a copy of the catalogue to the mail program. The
 * constructor places the controls, dresses the window, then widens it if the title needs room;
 * that order counts, because the width is measured on the finished title. Valider_Click checks,
 * copies and only then sends, and a step that fails informs the user and stops there. The outcome
 * arrives through a callback that ends on the status line or in a message. The address lives in
 * the settings, read at opening and written back by done.
 */
#include "FrmEnvoiMail.h"

#include "Apparence.h"
#include "Base.h"
#include "CataloguesAmis.h"
#include "Courrier.h"
#include "General.h"
#include "Habillage.h"
#include "ImagesBoutons.h"
#include "Libelles.h"
#include "Panneau3D.h"
#include "Pavonet.h"
#include "PolicesCouleurs.h"
#include "Programme.h"
#include "Questions.h"
#include "Vb.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace {

constexpr qint64 kLargeur = 3930, kHauteur = 2070;

// How the send ended: a sentence on the status line, or the message of a failure.
void AnnoncerEnvoi(const IssueCourrier &issue, const QString &adresse, const QString &piece)
{
    switch (issue.voie) {
    case IssueCourrier::Voie::ProgrammeCourrier:
        mMain::AnnoncerEtat(QStringLiteral("Le message pour %1 est ouvert dans le programme de courrier, avec la copie "
                                           "du catalogue %2 en pièce jointe.")
                                .arg(adresse, piece));
        return;
    case IssueCourrier::Voie::Lien:
        mMain::AnnoncerEtat(QStringLiteral("Le message pour %1 est ouvert sans pièce jointe : joignez-y la copie du "
                                           "catalogue %2.")
                                .arg(adresse, piece));
        return;
    case IssueCourrier::Voie::Aucune:
        mMain::Informer(QStringLiteral("Le catalogue n'a pas pu être envoyé. %1 La copie à joindre est %2.")
                            .arg(issue.raison, piece));
        return;
    }
}

} // namespace

QString FrmEnvoiMail::TexteEnvoi(const QString &cheminCatalogue)
{
    return QStringLiteral("P.S. : Attachez manuellement la pièce jointe '") +
           QDir::toNativeSeparators(cheminCatalogue) + QStringLiteral(" '");
}

FrmEnvoiMail::FrmEnvoiMail(Programme &programme, QWidget *parent)
    : FenetreHabillee(QStringLiteral("FrmEnvoiMail"), kLargeur, kHauteur, parent), m_programme(programme),
      m_lEmail(Bandeau(this, QStringLiteral("LEmail"))), m_email(new QLineEdit(this)),
      m_valider(new Tessaro::Pavonet(this))
{
    const TableLibelles &lib = DeclarationLibelles::Libelles();
    setWindowTitle(DeclarationLibelles::TexteAffiche(lib[8]));
    preparerBoite(Qt::white);

    // In twips, the controls share a right edge: 240 + 3450 and 1290 + 2400 both give 3690, which
    // leaves 240 to the window's edge at 3930. elargirPourLeTitre repeats these numbers, so a
    // change here must be made there too.
    placer(m_lEmail, 240, 570, 3450, 285);
    m_email->setObjectName(QStringLiteral("Email"));
    placer(m_email, 240, 855, 3450, 315);
    m_valider->setObjectName(QStringLiteral("Valider"));
    placer(m_valider, 1290, 1350, 2400, 495);

    // Load.
    mMain::PreparerFenetre(*this, programme.reglages());
    Titre(1)->setCaption(lib[8] + QStringLiteral("  "));
    m_lEmail->setCaption(lib[82] + QStringLiteral("  "));
    m_email->setAccessibleName(lib[82].trimmed());
    m_valider->setCaption(lib[85]);
    m_email->setText(
        programme.reglages().lire(QLatin1String(kSectionEmail), QLatin1String(kCleEmailCatalogue), QString()));
    mMain::HabillerFenetre(*this);
    mMain::AppliquerFontsFenetre(this, QStringLiteral("FONT"), programme.reglages());
    mMain::AppliquerFontsFenetre(this, QStringLiteral("COULEUR"), programme.reglages());
    // Measures the caption with the title's current font, so it has to come after the caption is
    // set and the settings' fonts are applied.
    elargirPourLeTitre();
    Fond(1)->hide();
    DisposerBouton(m_valider, ImageOui());
    m_lEmail->setPictureBackground(Apparence::ImageTube());
    // Each raise puts its widget above the earlier ones, so the corner, raised last, lies over the
    // controls.
    for (QWidget *w :
         {static_cast<QWidget *>(m_lEmail), static_cast<QWidget *>(m_email), static_cast<QWidget *>(m_valider)})
        w->raise();
    CoinHaut()->raise();

    // Only once dressed: the button takes its text colour from the palette it had then.
    auto suivre = [this] { m_valider->setEnabled(!m_email->text().trimmed().isEmpty()); };
    // The address was filled in before the connection below exists, so the button's first state
    // has to be set by this call. An address made only of blanks leaves it disabled.
    suivre();
    connect(m_email, &QLineEdit::textChanged, this, suivre);
    connect(m_valider, &Tessaro::Pavonet::Click, this, &FrmEnvoiMail::Valider_Click);
}

void FrmEnvoiMail::elargirPourLeTitre()
{
    // The title is read whole: the dialog widens for it, its controls with it, and stays centred.
    Panneau3D *titre = Titre(1);
    // In pixels, with 4 of margin on each side: a caption of 290 in a title 250 wide lacks 290 + 8
    // - 250 = 48. Zero or less means that it already fits.
    const int manque = titre->fontMetrics().horizontalAdvance(titre->Caption()) + 2 * 4 - titre->width();
    if (manque <= 0)
        return;
    const qint64 plus = TwipsDepuisPixels(manque) + 15;
    setFixedSize(PixelsDepuisTwips(kLargeur + plus), height());
    // The label and the box grow by plus while the button keeps its width and moves by plus, so
    // the three right edges still meet.
    placer(m_lEmail, 240, 570, 3450 + plus, 285);
    placer(m_email, 240, 855, 3450 + plus, 315);
    placer(m_valider, 1290 + plus, 1350, 2400, 495);
    mMain::HabillerFenetre(*this);
    // The window grew to the right only; moving it left by half the gain keeps its centre where it
    // was.
    move(x() - PixelsDepuisTwips(plus) / 2, y());
}

void FrmEnvoiMail::Valider_Click()
{
    const QString catalogue = m_programme.catalogue();
    // The mail program reads the file later: never while a write is under way.
    if (Base::transactionOuverteSur(catalogue)) {
        mMain::Informer(QStringLiteral("Le catalogue est en cours d'écriture : réessayez dans un instant."));
        return;
    }
    if (!QFileInfo(catalogue).isFile()) {
        mMain::Informer(QStringLiteral("Le catalogue %1 est introuvable.").arg(QDir::toNativeSeparators(catalogue)));
        return;
    }
    // The mail program gets a checked copy of its own, made as every copy of a database is:
    // the live file may change, or be found damaged, before the mail leaves.
    const QString dossier = m_programme.dossier().fichier(QLatin1String(kDossierEnvoi));
    // The copy keeps the catalogue's own file name, so that is the name the attachment carries.
    const QString copie = dossier + QLatin1Char('/') + QFileInfo(catalogue).fileName();
    QString erreur;
    if (!QDir().mkpath(dossier)) {
        mMain::Informer(QStringLiteral("Le dossier %1 ne peut pas être créé : la copie du catalogue à joindre n'a pas "
                                       "pu être faite.")
                            .arg(QDir::toNativeSeparators(dossier)));
        return;
    }
    if (!General::CopierBaseAPart(catalogue, copie, &erreur)) {
        mMain::Informer(erreur);
        return;
    }
    // Trimmed for sending only: done stores the text of the box as it stands.
    const QString adresse = m_email->text().trimmed();
    const QString piece = QDir::toNativeSeparators(copie);
    // The callback holds copies of its two texts and nothing of the dialog, so it can still run
    // after this method has returned or the dialog is gone.
    General::EnvoyerMail(adresse, adresse, DeclarationLibelles::Libelles()[8], copie, copie, TexteEnvoi(copie),
                         [adresse, piece](const IssueCourrier &issue) { AnnoncerEnvoi(issue, adresse, piece); });
}

void FrmEnvoiMail::done(int resultat)
{
    // QDialog's accept and reject both end in done, so the address is kept on a cancel as well. It
    // is saved before the base class ends the dialog.
    Reglages &reglages = m_programme.reglages();
    reglages.ecrire(QLatin1String(kSectionEmail), QLatin1String(kCleEmailCatalogue), m_email->text());
    reglages.enregistrer();
    FenetreHabillee::done(resultat);
}
