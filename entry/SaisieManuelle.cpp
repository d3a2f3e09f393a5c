/*
 * Builds and runs a page on which one film is typed by hand, then turns its controls into a film
 * record for the catalogue. The constructor creates the widgets first, because the filling,
 * captioning and layout steps all dereference them, and fills the lists before it applies saved
 * positions. Each time the page is shown, the catalogue's names are read again without losing the
 * choices made. Validation takes one snapshot of the controls, checks it, creates the film from it
 * and copies that same record to the personal base if asked. A table of six rows ties each lookup
 * list to its caption, label number and settings key.
 */
#include "SaisieManuelle.h"

#include "Apparence.h"
#include "BasePerso.h"
#include "ImagesBoutons.h"
#include "Libelles.h"
#include "LignesFichiers.h"
#include "ListeDeroulante.h"
#include "Multiligne.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Programme.h"
#include "Questions.h"
#include "Vb.h"
#include "VueColonne.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

namespace {

// ChargerPositions reads from this section and SauvegarderPosition writes to it, so the two must
// go on sharing it.
const QString kSectionPositions = QStringLiteral("Settings");

// The tooltips of the title boxes and of the medium's list, in the language in force.
QString BulleTitre()
{
    return QStringLiteral("  ") + DeclarationLibelles::TextePropre(u"La longueur maximale est de 50 caractères !") +
           QStringLiteral("  ");
}
QString BulleSupport()
{
    return QStringLiteral("  ") +
           DeclarationLibelles::TextePropre(u"Un média est un support qui peut contenir de 1 à plusieurs vidéos") +
           QStringLiteral("  ");
}

// The lists Liste(3) to Liste(8): their caption (object name and label) and the key of
// their saved position; the subtitle list opens on its blank item whatever was saved.
struct ListeChoix {
    const char *legende;
    int libelle;
    const char *cle;
    // False means the position is still written by SauvegarderPosition but skipped by
    // ChargerPositions.
    bool restauree;
};
// Row k describes m_listes[3 + k], and the same k indexes m_legendes and the layout's listes and
// legendes. Row 2, for example, is Liste(5), captioned by Label(2). Reordering the rows would
// therefore move captions, positions and settings keys to other lists.
constexpr std::array<ListeChoix, 6> kListesChoix{{
    {"Label(7)", 153, "Genre", true},
    {"Label(8)", 162, "Langue", true},
    {"Label(2)", 160, "STitre", false},
    {"Label(9)", 123, "Pays", true},
    {"Label(10)", 164, "Version", true},
    {"Label(11)", 165, "SVideo", true},
}};
constexpr int kPremiereListeChoix = 3;
// This is the number in m_listes, not the row in kListesChoix: 5 is row 2 there.
constexpr int kListeSousTitre = 5;
// The year list opens on the current year, the 11th item from its end.
constexpr int kAnneesApres = 10;

QLabel *Etiquette(QWidget *parent, const QString &nom)
{
    auto *l = new QLabel(parent);
    l->setObjectName(nom);
    // Plain text keeps a caption that contains markup characters from being rendered as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The list's text, or nothing when it has no choice.
QString Choix(const QComboBox *liste) { return liste->currentIndex() < 0 ? QString() : liste->currentText(); }

} // namespace

// The order matters: ChargerPositions skips an empty list and bounds a saved position by the item
// count, so every list it restores must be filled before it runs.
SaisieManuelle::SaisieManuelle(Programme &programme, QWidget *parent) : Page(programme, parent)
{
    setObjectName(QStringLiteral("SaisieManuelle"));
    creerControles();

    // Durations, years and standards do not come from the catalogue, so they are filled once here
    // and ChargerListes leaves them alone.
    remplir(m_listes[1], ItemsDuree());
    m_listes[1]->setCurrentIndex(0);
    remplir(m_listes[2], ItemsAnnees(QDate::currentDate().year()));
    // Counts back from the last item: with 100 items the index is 100 - 1 - 10 = 89, which leaves
    // ten later years below it.
    m_listes[2]->setCurrentIndex(m_listes[2]->count() - 1 - kAnneesApres);
    remplir(m_listes[8], ItemsStandards());
    ChargerListes();
    ChargerPositions();

    ChargerLib();
    RechargerFond();
    Disposer();
}

// Nothing is deleted by hand: the widgets and the button group have Qt parents, which destroy
// them.
SaisieManuelle::~SaisieManuelle() = default;

// Several widget pointers have no initial value in the class, so this must run before any other
// method touches them.
void SaisieManuelle::creerControles()
{
    QWidget *fond = fondCentre();
    // The frames come first because they are the parents of most controls: 0 titles, 1 format and
    // colour, 2 medium, duration and year, 3 cinema formats, 4 story, 5 extra information, 6 the
    // lookup lists with the button and the personal base box.
    for (size_t i = 0; i < m_frames.size(); ++i) {
        m_frames[i] = new QGroupBox(fond);
        m_frames[i]->setObjectName(QStringLiteral("Frames(%1)").arg(i));
        Placer(m_frames[i], m_modele.frames[i]);
    }
    const ModeleSaisieManuelle &m = m_modele;

    // Titles.
    m_label1 = Etiquette(m_frames[0], QStringLiteral("Label(1)"));
    m_label0 = Etiquette(m_frames[0], QStringLiteral("Label(0)"));
    Placer(m_label1, m.label1);
    Placer(m_label0, m.label0);
    for (size_t i = 0; i < m_saisie.size(); ++i) {
        m_saisie[i] = new QLineEdit(m_frames[0]);
        m_saisie[i]->setObjectName(QStringLiteral("Saisie(%1)").arg(i));
        Placer(m_saisie[i], i == 0 ? m.saisie0 : m.saisie1);
    }
    m_label1->setBuddy(m_saisie[0]);
    m_label0->setBuddy(m_saisie[1]);

    // Video format and colour.
    m_label14 = Etiquette(m_frames[1], QStringLiteral("Label(14)"));
    Placer(m_label14, m.label14);
    // The page owns the group, so no member needs to keep it.
    auto *formats = new QButtonGroup(this);
    for (size_t i = 0; i < m_fVideo.size(); ++i) {
        m_fVideo[i] = new QRadioButton(m_frames[1]);
        m_fVideo[i]->setObjectName(QStringLiteral("FVideo(%1)").arg(i));
        formats->addButton(m_fVideo[i]);
        Placer(m_fVideo[i], m.fVideo[i]);
    }
    // What the film record holds when "4/3" is not chosen.
    m_fVideo[1]->setChecked(true);
    m_label6 = Etiquette(m_frames[1], QStringLiteral("Label(6)"));
    Placer(m_label6, m.label6);
    for (size_t i = 0; i < m_couleur.size(); ++i) {
        m_couleur[i] = new QCheckBox(m_frames[1]);
        m_couleur[i]->setObjectName(QStringLiteral("Couleur(%1)").arg(i));
        Placer(m_couleur[i], m.couleur[i]);
    }

    // Medium, duration and year.
    const std::array<CadreTwips, 3> cadresLabels{m.labelListe0, m.labelListe1, m.labelListe2};
    for (size_t i = 0; i < m_labelListe.size(); ++i) {
        m_labelListe[i] = Etiquette(m_frames[2], QStringLiteral("LabelListe(%1)").arg(i));
        Placer(m_labelListe[i], cadresLabels[i]);
    }
    for (int i = 0; i < 3; ++i) {
        m_listes[size_t(i)] = new QComboBox(m_frames[2]);
        m_listes[size_t(i)]->setObjectName(QStringLiteral("Liste(%1)").arg(i));
        m_labelListe[size_t(i)]->setBuddy(m_listes[size_t(i)]);
        BornerListeDeroulante(m_listes[size_t(i)]);
    }
    // An editable list lets a medium be typed that is not among its items; filmSaisi takes the
    // text, not the index.
    m_listes[0]->setEditable(true);
    // Without this policy, pressing Enter would add the typed text to the list's items.
    m_listes[0]->setInsertPolicy(QComboBox::NoInsert);
    Placer(m_listes[0], m.liste0);
    Placer(m_listes[1], m.liste1);
    Placer(m_listes[2], m.liste2);

    // Cinema formats.
    m_formatCinema = new ListeElements(m_frames[3]);
    m_formatCinema->setObjectName(QStringLiteral("FormatCinema"));
    m_formatCinema->setSelectionMode(QAbstractItemView::SingleSelection);
    Placer(m_formatCinema, m.formatCinema);

    // Must follow the creation of lists 0 to 2, since creerListes also sets up the search of lists
    // 1 and 2.
    creerListes(m_frames[6]);

    // Story and extra information, as typed (never read as markup).
    m_histoire = PreparerMultiligne(new QPlainTextEdit(m_frames[4]));
    m_histoire->setObjectName(QStringLiteral("Histoire"));
    m_infos = PreparerMultiligne(new QPlainTextEdit(m_frames[5]));
    m_infos->setObjectName(QStringLiteral("Infos"));
    for (QPlainTextEdit *t : {m_histoire, m_infos}) {
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Both boxes take the same rectangle without overlapping, because each is placed inside
        // its own frame.
        Placer(t, m.histoire);
    }

    // Video files.
    m_label3 = Etiquette(fond, QStringLiteral("Label(3)"));
    m_ss = new LignesFichiers(LignesFichiers::Mode::Choix, fond);
    m_label3->setBuddy(m_ss);
}

// Creates lists 3 to 8 and their captions without placing them; Disposer gives them their
// rectangles.
void SaisieManuelle::creerListes(QWidget *cadre)
{
    for (size_t k = 0; k < kListesChoix.size(); ++k) {
        // Row 0 gives Liste(3) and row 5 gives Liste(8).
        const int i = kPremiereListeChoix + int(k);
        m_legendes[k] = Etiquette(cadre, QLatin1String(kListesChoix[k].legende));
        QComboBox *liste = new QComboBox(cadre);
        liste->setObjectName(QStringLiteral("Liste(%1)").arg(i));
        BornerListeDeroulante(liste);
        m_legendes[k]->setBuddy(liste);
        m_listes[size_t(i)] = liste;
    }
    // The duration and year items begin with a blank: typing "95" or "1999" finds them.
    for (int i = 1; i < int(m_listes.size()); ++i)
        ChercherSansBlancs(m_listes[size_t(i)]);
    // A number typed is the number chosen, whatever the list showed before.
    for (const int i : {1, 2})
        ChoisirParNombre(m_listes[size_t(i)]);

    m_valider = new Tessaro::Pavonet(cadre);
    m_valider->setObjectName(QStringLiteral("Valider"));
    connect(m_valider, &Tessaro::Pavonet::Click, this, &SaisieManuelle::Valider_Click);
    Placer(m_valider, m_modele.valider);

    m_ajoutPerso = new QCheckBox(cadre);
    m_ajoutPerso->setObjectName(QStringLiteral("AjoutPerso"));
    Placer(m_ajoutPerso, m_modele.ajoutPerso);
    // The box is itself the setting: each change is written and saved at once, without waiting for
    // Valider. Code that only wants to show the stored state must block this signal, as Afficher
    // does.
    connect(m_ajoutPerso, &QCheckBox::toggled, this, [this](bool coche) {
        Reglages &r = m_programme.reglages();
        r.ecrire(kSectionBases, kCleBasePerso, coche ? QStringLiteral("-1") : QStringLiteral("0"));
        r.enregistrer();
    });
}

void SaisieManuelle::remplir(QComboBox *liste, const QStringList &items)
{
    // Clearing and refilling would otherwise announce passing index changes. The block ends on
    // return, so the index a caller sets afterwards is announced normally.
    const QSignalBlocker bloque(liste);
    liste->clear();
    liste->addItems(items);
}

// The catalogue is read in full before any control is touched, so a failed read returns with the
// lists and choices as they were. Choices are kept by name, not by index, since names added to the
// catalogue can shift the positions.
bool SaisieManuelle::ChargerListes(QString *erreur)
{
    const auto listes = LireListesCatalogue(m_programme.dossier(), erreur);
    if (!listes)
        return false;
    // Audio track (4), subtitle (5) and country (6) all draw on the catalogue's country names.
    const std::array<std::pair<int, const QStringList *>, 5> sources{
        {{3, &listes->genres}, {4, &listes->pays}, {5, &listes->pays}, {6, &listes->pays}, {7, &listes->typesSon}}};
    for (const auto &[i, noms] : sources) {
        QComboBox *liste = m_listes[size_t(i)];
        // Must be read before remplir clears the list.
        const QString avant = Choix(liste);
        // A copy, because the blank added for the subtitle list must not reach the country list,
        // which is filled from the same source on the next turn.
        QStringList items = *noms;
        if (i == kListeSousTitre)
            items.prepend(QStringLiteral(" "));
        remplir(liste, items);
        // The choice stays when its name is still there; otherwise the list's first item.
        const int index = avant.isEmpty() ? -1 : int(items.indexOf(avant));
        // If two names now come before a choice that stood at 4, it is selected again at 6. A
        // vanished name gives 0, and an empty list gives -1. On the first filling there is no
        // earlier choice, so the subtitle list lands on its blank.
        liste->setCurrentIndex(index >= 0 ? index : (items.isEmpty() ? -1 : 0));
    }

    const QListWidgetItem *courant = m_formatCinema->currentItem();
    // The text is copied out now because clear() deletes the item that courant points to. A
    // current item that is not selected does not count as a choice, the same rule as in filmSaisi.
    const QString formatAvant = courant && courant->isSelected() ? courant->text() : QString();
    m_formatCinema->clear();
    m_formatCinema->addItems(listes->formatsCinema);
    const int ligne = formatAvant.isEmpty() ? -1 : int(listes->formatsCinema.indexOf(formatAvant));
    if (m_formatCinema->count() > 0)
        m_formatCinema->setCurrentRow(ligne >= 0 ? ligne : 0);
    return true;
}

// Called only at construction; later refills rely on ChargerListes, which keeps the choice in hand
// instead of going back to the saved one.
void SaisieManuelle::ChargerPositions()
{
    const Reglages &r = m_programme.reglages();
    for (size_t k = 0; k < kListesChoix.size(); ++k) {
        QComboBox *liste = m_listes[size_t(kPremiereListeChoix) + k];
        if (!kListesChoix[k].restauree || liste->count() == 0)
            continue;
        // A saved position that is not one of the list's gives its first item.
        liste->setCurrentIndex(
            int(r.lireEntier(kSectionPositions, QLatin1String(kListesChoix[k].cle), 0, 0, liste->count() - 1)));
    }
}

// Called only once a film has been created, so choices from an abandoned entry are not remembered.
// A list with no choice writes -1, which is outside the range accepted on reading and so comes
// back as the first item.
void SaisieManuelle::SauvegarderPosition()
{
    Reglages &r = m_programme.reglages();
    for (size_t k = 0; k < kListesChoix.size(); ++k)
        r.ecrire(kSectionPositions, QLatin1String(kListesChoix[k].cle),
                 QString::number(m_listes[size_t(kPremiereListeChoix) + k]->currentIndex()));
    r.enregistrer();
}

// Can be run again to change the language: it replaces texts only and leaves the film being typed
// alone. The accessible names are copied from the captions, so they must be set after them.
void SaisieManuelle::ChargerLib()
{
    const TableLibelles &lib = Lib();
    m_label1->setText(Affiche(121));
    m_label0->setText(Affiche(122));
    m_label14->setText(Affiche(166));
    m_fVideo[0]->setText(lib[167]);
    m_fVideo[1]->setText(lib[168]);
    m_label6->setText(Affiche(161));
    m_couleur[0]->setText(lib[161]);
    m_couleur[1]->setText(lib[169]);
    m_couleur[2]->setText(lib[170]);
    for (size_t i = 0; i < m_labelListe.size(); ++i)
        m_labelListe[i]->setText(Affiche(std::array{88, 172, 173}[i]));
    for (size_t k = 0; k < kListesChoix.size(); ++k)
        m_legendes[k]->setText(Affiche(kListesChoix[k].libelle));
    m_frames[3]->setTitle(lib[129]);
    m_frames[4]->setTitle(lib[175]);
    m_frames[5]->setTitle(lib[176]);
    m_label3->setText(Affiche(101));
    for (QLineEdit *saisie : m_saisie)
        saisie->setToolTip(BulleTitre());
    m_labelListe[0]->setToolTip(BulleSupport());
    m_listes[0]->setToolTip(BulleSupport());
    m_valider->setCaption(lib[117]);
    m_ajoutPerso->setText(lib[137]);

    // Fields tell accessibility tools what they hold.
    m_saisie[0]->setAccessibleName(m_label1->text());
    m_saisie[1]->setAccessibleName(TrimVb(m_label0->text()));
    for (size_t i = 0; i < m_labelListe.size(); ++i)
        m_listes[i]->setAccessibleName(m_labelListe[i]->text());
    // The box typed into inside the medium's list reads under the same name.
    if (QLineEdit *saisie = m_listes[0]->lineEdit())
        saisie->setAccessibleName(m_labelListe[0]->text());
    for (size_t k = 0; k < kListesChoix.size(); ++k)
        m_listes[size_t(kPremiereListeChoix) + k]->setAccessibleName(m_legendes[k]->text());
    // These three controls have no label of their own, so their names use the numbers of their
    // frames' titles: 129, 175 and 176.
    m_formatCinema->setAccessibleName(Affiche(129));
    m_histoire->setAccessibleName(Affiche(175));
    m_infos->setAccessibleName(Affiche(176));
    m_ss->setAccessibleName(m_label3->text());
    // The button's caption has just changed, so the button is laid out again.
    DisposerBoutons();
}

void SaisieManuelle::ModifierFonts2(const QString &genre)
{
    Page::ModifierFonts2(genre);
    DisposerBoutons();
}

// The base class goes first, so that the file lines are given the background in force after the
// reload.
void SaisieManuelle::RechargerFond()
{
    Page::RechargerFond();
    m_ss->definirFond(Apparence::FondCourant());
}

// The one place that sets the button's image and layout, shared by the caption, font and page
// layout changes.
void SaisieManuelle::DisposerBoutons() { DisposerBouton(m_valider, ImageOui()); }

// The rectangles are computed afresh from the page size and the unchanged model, so repeated
// resizing does not accumulate rounding or drift.
void SaisieManuelle::Disposer()
{
    const TailleTwips page = TaillePage();
    const DispositionSaisieManuelle d = DisposerSaisieManuelle(page.largeur, page.hauteur, m_modele);
    for (size_t i = 0; i < m_frames.size(); ++i)
        Placer(m_frames[i], d.frames[i]);
    for (QLineEdit *s : m_saisie) {
        // Only the width follows the page; the box's position and height are kept from its current
        // frame.
        CadreTwips c = CadreDe(s);
        c.largeur = d.largeurTitres;
        Placer(s, c);
    }
    // Works on a copy, so that the model keeps its original width for the next layout.
    CadreTwips format = m_modele.formatCinema;
    format.largeur = d.largeurFormatCinema;
    Placer(m_formatCinema, format);
    Placer(m_listes[0], d.liste0);
    Placer(m_listes[1], d.liste1);
    Placer(m_labelListe[2], d.labelListe2);
    Placer(m_listes[2], d.liste2);
    for (size_t k = 0; k < kListesChoix.size(); ++k) {
        Placer(m_listes[size_t(kPremiereListeChoix) + k], d.listes[k]);
        Placer(m_legendes[k], d.legendes[k]);
    }
    Placer(m_histoire, d.histoire);
    Placer(m_infos, d.histoire);
    Placer(m_label3, d.label3);
    Placer(m_ss, d.ss);
    DisposerBoutons();
}

void SaisieManuelle::Afficher()
{
    {
        // Without the block, setChecked would fire the toggled handler and write back to the
        // settings the value just read from them.
        const QSignalBlocker lecture(m_ajoutPerso);
        m_ajoutPerso->setChecked(m_programme.reglages().lireDeuxEtats(kSectionBases, kCleBasePerso, false));
    }
    // Names added to the catalogue since the lists were filled are offered too.
    QString erreur;
    // The message is put off until control returns to the event loop, so that it does not
    // interrupt the showing of the page. The text is captured by copy because the local variable
    // will be gone by then, and the timer is dropped if the page is destroyed first.
    if (!ChargerListes(&erreur))
        QTimer::singleShot(0, this, [erreur] {
            mMain::Informer(
                QStringLiteral("Les listes de la page n'ont pas pu être lues dans le catalogue : %1").arg(erreur));
        });
}

// Reads the controls without changing them, so it can be called at any time; checking the values
// is left to VerifierSaisie.
FilmSaisi SaisieManuelle::filmSaisi() const
{
    FilmSaisi f;
    f.titre = m_saisie[0]->text();
    f.titreOriginal = m_saisie[1]->text();
    f.format43 = m_fVideo[0]->isChecked();
    for (size_t i = 0; i < m_couleur.size(); ++i)
        f.couleurs[i] = m_couleur[i]->isChecked();
    // The text is read directly, not through Choix, which would return nothing for a typed medium
    // that matches no item.
    f.support = m_listes[0]->currentText();
    // The position in the list is the duration itself: item 95 means 95 minutes. No choice is
    // index -1, which is raised to 0.
    f.minutes = std::max(0, m_listes[1]->currentIndex());
    f.annee = int(Val(Choix(m_listes[2])));
    f.genre = Choix(m_listes[3]);
    f.audio = Choix(m_listes[4]);
    f.sousTitre = Choix(m_listes[5]);
    f.pays = Choix(m_listes[6]);
    f.typeSon = Choix(m_listes[7]);
    f.standard = Choix(m_listes[8]);
    // Being current is not enough, since a row can keep the focus after it has been deselected;
    // the format is then left unset.
    if (const QListWidgetItem *format = m_formatCinema->currentItem(); format && format->isSelected())
        f.formatCinema = format->text();
    f.histoire = m_histoire->toPlainText();
    f.infos = m_infos->toPlainText();
    f.fichiers = m_ss->fichiers();
    return f;
}

// The flag stops a second click from starting another creation while a message is still on screen,
// so every return after it is set must clear it. The controls are not emptied on any path, so a
// refused entry can be corrected and validated again.
void SaisieManuelle::Valider_Click()
{
    if (m_occupe)
        return;
    m_occupe = true;
    // Taken once, so that the record checked, the one created and the one copied are identical.
    const FilmSaisi film = filmSaisi();
    const DefautSaisie defaut = VerifierSaisie(film);
    if (defaut != DefautSaisie::Aucun) {
        mMain::Informer(MessageDefaut(defaut));
        // The focus goes to the control at fault; any defect other than the title or the medium
        // leads to the first colour box.
        QWidget *fautif = defaut == DefautSaisie::Titre     ? static_cast<QWidget *>(m_saisie[0])
                          : defaut == DefautSaisie::Support ? static_cast<QWidget *>(m_listes[0])
                                                            : static_cast<QWidget *>(m_couleur[0]);
        fautif->setFocus();
        m_occupe = false;
        return;
    }

    // On failure the method stops here: no personal copy is made, no page is marked for reloading
    // and no position is saved.
    const ResultatImport creation = CreationFilm(m_programme.dossier(), film);
    if (!creation.reussi) {
        mMain::Informer(creation.message);
        m_saisie[0]->setFocus();
        m_occupe = false;
        return;
    }
    // The personal copy comes after the creation and cannot undo it. If it fails, its error
    // becomes a second paragraph under the creation message, and the steps below still run.
    QStringList message{creation.message};
    if (m_ajoutPerso->isChecked())
        if (const ResultatCopie copie = AjouterBasePerso(m_programme.dossier(), film); !copie.reussi)
            message << copie.erreur;
    mMain::Informer(message.join(QStringLiteral("\n\n")));

    // The film is in the catalogue: the pages that list films read it when next shown.
    Partage::DefinirListeARecharger(QStringLiteral("1"));
    Partage::DefinirStatsARecharger(true);
    Partage::DefinirPretsARecharger(true);
    SauvegarderPosition();
    m_occupe = false;
}
