/*
 * Runs the page where a user picks a friend's film base, ticks films in it and mails a request for
 * them. ChargerBasesAmis lists the bases found in the program's folder and selects the first one.
 * BasesAmis_Click reads the selected base into the film model and fetches the address stored for
 * it. Each change of ticks then rebuilds the request text, which Valider_Click sends. Adding or
 * removing a base ends in a full reload, so the combo box and m_bases keep the same order and one
 * index serves both.
 */
#include "BaseAmis.h"

#include "Apparence.h"
#include "Courrier.h"
#include "DispositionBaseAmis.h"
#include "ImagesBoutons.h"
#include "Libelles.h"
#include "ListeACocher.h"
#include "ListeDeroulante.h"
#include "ModeleFilmsAmi.h"
#include "Multiligne.h"
#include "Panneau3D.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "Sablier.h"
#include "Vb.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace {

Tessaro::Pavonet *bouton(QWidget *parent, const char *nom)
{
    // The parent widget owns the button, so nothing here has to delete it.
    auto *b = new Tessaro::Pavonet(parent);
    b->setObjectName(QLatin1String(nom));
    return b;
}

// A reason as a sentence of its own: capital first, full stop last.
QString Phrase(QString raison)
{
    raison = raison.trimmed();
    // Leaves before raison[0], which must not be touched on an empty string. Otherwise " fichier
    // vide " becomes "Fichier vide.", and a reason that already ends in a full stop gets no second
    // one.
    if (raison.isEmpty())
        return raison;
    raison[0] = raison[0].toUpper();
    if (!raison.endsWith(QLatin1Char('.')))
        raison += QLatin1Char('.');
    return raison;
}

// The default for m_choixFichier. It returns an empty string when the user cancels, which
// AjouterAmis_Click takes as nothing to do.
QString ChoisirFichierSysteme(QWidget *parent, const QString &titre, const QString &filtre)
{
    return QFileDialog::getOpenFileName(parent, titre, QString(), filtre);
}

} // namespace

// Builds the controls and wires them, but loads no base: that waits for Afficher. The file chooser
// is kept as a callable member, so another function can stand in for the system dialog.
BaseAmis::BaseAmis(Programme &programme, QWidget *parent)
    : Page(programme, parent), m_bandeauBases(Bandeau(fondCentre(), QStringLiteral("Bases"))),
      m_titreListe(Bandeau(fondCentre(), QStringLiteral("TitreListe"))),
      m_messageBody(Bandeau(fondCentre(), QStringLiteral("MessageBody"))),
      m_lEmail(Bandeau(fondCentre(), QStringLiteral("LEmail"))), m_basesAmis(new QComboBox(fondCentre())),
      m_liste(new ListeACocher(fondCentre())), m_films(new ModeleFilmsAmi(this)),
      m_body(PreparerMultiligne(new QPlainTextEdit(fondCentre()))), m_email(new QLineEdit(fondCentre())),
      m_ajouterAmis(bouton(fondCentre(), "AjouterAmis")), m_retirerAmis(bouton(fondCentre(), "RetirerAmis")),
      m_valider(bouton(fondCentre(), "Valider")), m_choixFichier(ChoisirFichierSysteme)
{
    setObjectName(QStringLiteral("BaseAmis"));
    m_basesAmis->setObjectName(QStringLiteral("BasesAmis"));
    BornerListeDeroulante(m_basesAmis);
    m_liste->setObjectName(QStringLiteral("Liste(0)"));
    m_liste->setModel(m_films);
    m_body->setObjectName(QStringLiteral("Body"));
    m_body->setReadOnly(true);
    m_email->setObjectName(QStringLiteral("Email"));
    // Lets eventFilter see the field lose focus, which is when the address gets saved.
    m_email->installEventFilter(this);
    m_retirerAmis->setEnabled(false);
    m_valider->setEnabled(false);

    connect(m_basesAmis, &QComboBox::currentIndexChanged, this, &BaseAmis::BasesAmis_Click);
    // The request follows the ticks, whatever ticked them.
    connect(m_films, &ModeleFilmsAmi::cochesChangees, this, &BaseAmis::Liste_Click);
    connect(m_ajouterAmis, &Tessaro::Pavonet::Click, this, &BaseAmis::AjouterAmis_Click);
    connect(m_retirerAmis, &Tessaro::Pavonet::Click, this, &BaseAmis::RetirerAmis_Click);
    connect(m_valider, &Tessaro::Pavonet::Click, this, &BaseAmis::Valider_Click);

    ChargerLib();
    modifierSkins();
    RechargerFond();
}

void BaseAmis::ChargerLib()
{
    const QString deuxBlancs = QStringLiteral("  ");
    m_bandeauBases->setCaption(Lib().LibEchanges()[1] + deuxBlancs);
    m_titreListe->setCaption(Lib()[80] + deuxBlancs);
    m_messageBody->setCaption(Lib()[81] + deuxBlancs);
    m_lEmail->setCaption(Lib()[82] + deuxBlancs);
    m_basesAmis->setAccessibleName(Lib().LibEchanges()[1].trimmed());
    m_liste->setAccessibleName(Lib()[80].trimmed());
    m_body->setAccessibleName(Lib()[81].trimmed());
    m_email->setAccessibleName(Lib()[82].trimmed());
    m_ajouterAmis->setCaption(Lib()[83]);
    m_retirerAmis->setCaption(Lib()[84]);
    m_valider->setCaption(Lib()[85]);
    // Only the template changes here. A request already on display keeps its text until
    // Liste_Click next runs.
    m_modele = ModeleDemande(Lib()[331], Lib()[332]);
    disposerBoutons();
}

void BaseAmis::disposerBoutons()
{
    DisposerBouton(m_ajouterAmis, ImageRechercher());
    DisposerBouton(m_retirerAmis, ImageNon());
    DisposerBouton(m_valider, ImageOui());
}

void BaseAmis::modifierSkins()
{
    const QPixmap &tube = Apparence::ImageTube();
    for (Panneau3D *p : {m_titreListe, m_bandeauBases, m_messageBody, m_lEmail})
        p->setPictureBackground(tube);
}

void BaseAmis::Afficher()
{
    disposerBoutons(); // in the font the show applied
    ChargerBasesAmis();
    RetaillerListe();
}

void BaseAmis::Disposer()
{
    // The layout is computed in twips from the current size of the background, and each zone is
    // turned back into pixels when it is applied.
    const DispositionBaseAmis d =
        DisposerBaseAmis(TwipsDepuisPixels(fondCentre()->width()), TwipsDepuisPixels(fondCentre()->height()));
    const std::pair<QWidget *, ZoneTw> places[] = {{m_bandeauBases, d.bases},      {m_basesAmis, d.basesAmis},
                                                   {m_titreListe, d.titreListe},   {m_liste, d.liste},
                                                   {m_messageBody, d.messageBody}, {m_body, d.body},
                                                   {m_lEmail, d.lEmail},           {m_email, d.email},
                                                   {m_valider, d.valider},         {m_ajouterAmis, d.ajouterAmis},
                                                   {m_retirerAmis, d.retirerAmis}};
    for (const auto &[controle, zone] : places)
        controle->setGeometry(EnPixels(zone));
    disposerBoutons();
    RetaillerListe();
}

void BaseAmis::RetaillerListe() { m_liste->RetaillerListe(); }

QString BaseAmis::nomChoisi() const { return m_basesAmis->currentText(); }

// Rebuilds the page from the folder's contents. Ticks, request text and the previous choice are
// all lost, and the first base becomes the current one.
void BaseAmis::ChargerBasesAmis()
{
    m_films->vider();
    m_demande.clear();
    m_body->clear();
    m_valider->setEnabled(false);
    m_bases = ListerBasesAmis(m_programme.dossier());
    {
        // Clearing and refilling move the current index, and each move would run BasesAmis_Click
        // while the combo box is only partly filled.
        const QSignalBlocker bloque(m_basesAmis);
        m_basesAmis->clear();
        for (const BaseAmi &base : std::as_const(m_bases))
            m_basesAmis->addItem(base.nom);
    }
    m_retirerAmis->setEnabled(!m_bases.isEmpty());
    if (!m_bases.isEmpty()) {
        m_basesAmis->setCurrentIndex(0);
        // Called by hand because adding the first item already made index 0 current while signals
        // were blocked, so setCurrentIndex(0) changes nothing and emits nothing.
        BasesAmis_Click();
    }
}

void BaseAmis::BasesAmis_Click()
{
    // Clearing comes before any test, so an invalid index or an unreadable base leaves no films,
    // no request and Valider disabled.
    m_films->vider();
    m_demande.clear();
    m_body->clear();
    m_valider->setEnabled(false);
    const int i = m_basesAmis->currentIndex();
    // The index is -1 when the combo box has no current item.
    if (i < 0 || i >= m_bases.size())
        return;
    // A copy: the message box below lets events through.
    const BaseAmi base = m_bases[i];
    QList<FilmAmi> films;
    QString raison;
    bool lu = false;
    {
        // The braces end the Sablier before the message box below can open.
        const Sablier sablier;
        lu = LireFilmsAmi(base.chemin, films, &raison);
    }
    if (lu) {
        m_films->definir(std::move(films));
    } else {
        mMain::Informer(
            QStringLiteral("La base d'amis « %1 » ne peut pas être lue : ce n'est pas un catalogue lisible.\n%2")
                .arg(base.nom, Phrase(raison)));
    }
    m_liste->viewport()->update();
    RetaillerListe();
    // The key is the trimmed base name, the same one Email_LostFocus writes under; the two must
    // stay alike or saved addresses won't be found.
    m_email->setText(m_programme.reglages().lire(QLatin1String(kSectionEmail), base.nom.trimmed()));
}

void BaseAmis::Liste_Click()
{
    // Rebuilt whole from the ticked titles each time rather than edited, so unticking a film needs
    // no special case. With no tick left, Valider is disabled again.
    m_demande = TexteDemande(m_modele, nomChoisi(), m_films->titresCoches());
    m_body->setPlainText(m_demande);
    m_valider->setEnabled(m_films->nombreCoches() > 0);
}

void BaseAmis::Email_LostFocus()
{
    const QString nom = nomChoisi().trimmed();
    if (nom.isEmpty())
        return;
    Reglages &reglages = m_programme.reglages();
    // Stored as typed, even when empty, which is how an address is erased. Trimming is left to
    // Valider_Click.
    reglages.ecrire(QLatin1String(kSectionEmail), nom, m_email->text());
    reglages.enregistrer();
}

bool BaseAmis::eventFilter(QObject *objet, QEvent *evenement)
{
    // The event still goes on to the base class, so the field handles its own loss of focus as
    // usual.
    if (objet == m_email && evenement->type() == QEvent::FocusOut)
        Email_LostFocus();
    return Page::eventFilter(objet, evenement);
}

void BaseAmis::Valider_Click()
{
    const QString adresse = m_email->text().trimmed();
    if (adresse.isEmpty()) {
        mMain::Informer(Lib()[41]);
        m_email->setFocus();
        return;
    }
    // The body comes from m_demande, not from the read-only field that displays it.
    General::EnvoyerMail(nomChoisi(), adresse, Lib()[191], QString(), QString(), CorpsDemande(m_demande));
}

void BaseAmis::AjouterAmis_Click()
{
    // Three spellings of the extension, for systems where file patterns are case-sensitive.
    const QString filtre = Lib()[134] + QLatin1Char(' ') + Programme::titre() + QStringLiteral(" (*.Ctg *.ctg *.CTG)");
    const QString choisi = m_choixFichier(this, Lib()[270], filtre);
    if (choisi.isEmpty())
        return;
    QString raison;
    // The path as it may be shown: a line break in it would split the message.
    QString chemin = QDir::toNativeSeparators(choisi);
    // Only the displayed copy is altered: a name holding a line break, such as "a", break,
    // "b.ctg", shows as "a?b.ctg", while AjouterBaseAmi below receives the path as chosen.
    for (QChar &c : chemin)
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char('?');
    // Success and a file already in place are both silent; a refusal and a failure differ only in
    // their wording.
    switch (AjouterBaseAmi(m_programme.dossier(), choisi, &raison)) {
    case ResultatAjout::Ajoutee:
    case ResultatAjout::DejaEnPlace: break;
    case ResultatAjout::Refusee:
        mMain::Informer(
            QStringLiteral("Le fichier « %1 » n'a pas été ajouté aux bases d'amis.\n%2").arg(chemin, Phrase(raison)));
        break;
    case ResultatAjout::Echec:
        mMain::Informer(QStringLiteral("Le fichier « %1 » n'a pas pu être ajouté aux bases d'amis.\n%2")
                            .arg(chemin, Phrase(raison)));
        break;
    }
    // Runs after every outcome, including a refusal, so the selection goes back to the first base.
    ChargerBasesAmis();
}

void BaseAmis::RetirerAmis_Click()
{
    const int i = m_basesAmis->currentIndex();
    if (i < 0 || i >= m_bases.size())
        return;
    // Copied before the confirmation opens, so the base removed is the one that was selected at
    // the click, even if m_bases is reloaded meanwhile.
    const BaseAmi base = m_bases[i];
    if (!mMain::DemanderConfirmation(Lib()[42]))
        return;
    QString raison;
    if (!RetirerBaseAmi(base, &raison))
        mMain::Informer(
            QStringLiteral("La base d'amis « %1 » n'a pas pu être retirée.\n%2").arg(base.nom, Phrase(raison)));
    // Reloads after a failure too, so the list shows what the folder really holds.
    ChargerBasesAmis();
}
