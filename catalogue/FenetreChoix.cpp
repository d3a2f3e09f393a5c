/*
 * Builds what the chooser windows have in common and runs their typing, adding and renaming; a
 * derived class supplies the lists, the layout and the acceptance. The derived class creates its
 * titles and lists first, then calls terminer, which dresses, places and orders the controls it
 * finds. Typing or selecting goes through Txt_Saisie_Change, which decides which buttons are
 * offered, and a click goes through Boutons_Click. Each access to the catalogue opens its own Base
 * and closes it before a message is shown, so the file is not held while the user reads. The
 * answer leaves through Partage, set by repondre.
 */
#include "FenetreChoix.h"

#include "Apparence.h"
#include "Base.h"
#include "Comparaison.h"
#include "DeplacementFenetre.h"
#include "EntreesChoix.h"
#include "Habillage.h"
#include "ImagesBoutons.h"
#include "ImagesCatalogue.h"
#include "Libelles.h"
#include "MajElements.h"
#include "ModeleListe.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "PolicesCouleurs.h"
#include "Programme.h"
#include "Questions.h"
#include "Vb.h"
#include "VueListe.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include <algorithm>

// The layout is left to terminer: disposer is pure virtual and cannot be called while this
// constructor runs.
FenetreChoix::FenetreChoix(Programme &programme, const QString &nom, qint64 largeurTw, qint64 hauteurTw,
                           QWidget *parent)
    : FenetreHabillee(nom, largeurTw, hauteurTw, parent), m_programme(programme)
{
    setWindowTitle(DeclarationLibelles::TexteAffiche(DeclarationLibelles::Libelles()[58]));
    aligner(2, Haut);
    aligner(3, Droite);
    aligner(4, Gauche);
    aligner(8, Bas);
    const TableLibelles &lib = DeclarationLibelles::Libelles();
    m_saisie = new QLineEdit(Fond(0));
    m_saisie->setObjectName(QStringLiteral("Txt_Saisie(0)"));
    m_saisie->setAccessibleName(lib[57].trimmed());
    m_saisie->setMaxLength(kLongueurTexteCourt);
    // Each button's caption number in the label table, with its picture, in the order add, rename,
    // accept.
    const std::array<std::pair<int, QPixmap>, 3> boutons{{{59, ImageAjout()}, {60, ImageRenommer()}, {61, ImageOui()}}};
    for (int i = 0; i < 3; ++i) {
        m_boutons[size_t(i)] = creerBouton(QStringLiteral("Boutons(%1)").arg(i), lib[boutons[size_t(i)].first]);
        m_boutons[size_t(i)]->setPicture(boutons[size_t(i)].second);
        m_boutons[size_t(i)]->setEnabled(false);
        connect(m_boutons[size_t(i)], &Tessaro::Pavonet::Click, this, [this, i] { Boutons_Click(i); });
    }
    // textChanged also fires when the program sets the text, so a selection passes through the
    // same rule as typing.
    connect(m_saisie, &QLineEdit::textChanged, this, [this] { Txt_Saisie_Change(); });
    // The close button cancels; so does any other way of closing (the caller's preset).
    connect(this, &FenetreHabillee::fermetureDemandee, this, [] { Partage::DefinirCleChoisie(QStringLiteral("-1")); });
}

Panneau3D *FenetreChoix::creerTitre(const QString &nom)
{
    // Titre(0) is made by the frame's own ajouterTitre0; the other strips are plain panels placed
    // in the centre.
    Panneau3D *titre = nom == QLatin1String("Titre(0)") ? ajouterTitre0() : new Panneau3D(Fond(0));
    titre->setObjectName(nom);
    titre->setAlignementTexte(Qt::AlignLeft | Qt::AlignVCenter);
    titre->setPictureBackground(Apparence::ImageTube());
    if (auto *deplacement = findChild<DeplacementFenetre *>())
        deplacement->ajouterPoignee(titre);
    return titre;
}

VueListe *FenetreChoix::creerListe(const QString &nom, Panneau3D *titre, const QString &legende)
{
    auto *vue = new VueListe(Fond(0));
    vue->setObjectName(nom);
    vue->modele()->setPrefixeCle(QStringLiteral("A-"));
    titre->setCaption(QLatin1Char(' ') + legende);
    vue->setAccessibleName(legende.trimmed());
    return vue;
}

Tessaro::Pavonet *FenetreChoix::creerBouton(const QString &nom, const QString &legende)
{
    auto *b = new Tessaro::Pavonet(Fond(0));
    b->setObjectName(nom);
    b->setCaption(legende);
    return b;
}

// When the centre is too small for the layout, a computed size can fall below zero; it becomes 0.
void FenetreChoix::placerPx(QWidget *controle, int x, int y, int largeur, int hauteur)
{
    controle->setGeometry(x, y, std::max(0, largeur), std::max(0, hauteur));
}

// The order of the steps counts: the tab order reads the positions set by disposer, and the
// captions are centred from the final fonts and button widths. Controls created after this call
// get none of it.
void FenetreChoix::terminer()
{
    mMain::PreparerFenetre(*this, m_programme.reglages());
    Titre(1)->setCaption(QStringLiteral("  ") + DeclarationLibelles::TexteAffiche(DeclarationLibelles::Libelles()[58]));
    mMain::HabillerFenetre(*this);
    auto *deplacement = findChild<DeplacementFenetre *>();
    for (int i = 0; i < 9 && deplacement; ++i)
        deplacement->ajouterPoignee(Fond(i));
    mMain::AppliquerFontsFenetre(this, QStringLiteral("FONT"), m_programme.reglages());
    mMain::AppliquerFontsFenetre(this, QStringLiteral("COULEUR"), m_programme.reglages());
    // The input field in Verdana 8.25, drawn as every field of the program (a white-on-black
    // bar read as no field at all).
    QFont police(QStringLiteral("Verdana"));
    police.setPointSizeF(8.25);
    m_saisie->setFont(police);
    disposer(Fond(0)->size());
    // The keyboard goes through the controls in reading order.
    QList<QWidget *> ordre;
    for (QWidget *w : Fond(0)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w->focusPolicy() & Qt::TabFocus)
            ordre << w;
    // Sorted by top, then by left: a control at y 10, x 200 comes before one at y 40, x 8.
    // Controls meant as one row must therefore share the same y, since a single pixel puts them on
    // different rows.
    std::stable_sort(ordre.begin(), ordre.end(), [](const QWidget *a, const QWidget *b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    for (qsizetype i = 1; i < ordre.size(); ++i)
        setTabOrder(ordre[i - 1], ordre[i]);
    for (auto *b : findChildren<Tessaro::Pavonet *>()) {
        if (!b->Picture().isNull()) {
            DisposerBouton(b, b->Picture());
            continue;
        }
        // A caption alone stands in the middle.
        const QFontMetrics mesure(b->Font());
        // XTexte is counted in blanks, not pixels. A button 100 wide with a caption of 40 and
        // blanks of 4 gives 60 / 2 / 4 = 7. The minimum of 1 prevents a division by zero.
        const int blanc = std::max(1, mesure.horizontalAdvance(QLatin1Char(' ')));
        b->setXTexte(std::max(0, (b->width() - mesure.horizontalAdvance(b->Caption())) / 2 / blanc));
    }
    // Centred on its owner, kept on its screen.
    if (QWidget *proprietaire = parentWidget() ? parentWidget()->window() : nullptr) {
        QRect r = geometry();
        r.moveCenter(proprietaire->geometry().center());
        const QScreen *ecran = proprietaire->screen() ? proprietaire->screen() : QGuiApplication::primaryScreen();
        if (ecran) {
            const QRect zone = ecran->availableGeometry();
            // QRect::right() is the last pixel inside, hence the + 1: on a zone from 0 to 1919, a
            // window 400 wide can start at 1520 at most. The inner max keeps the bounds of clamp
            // in order when the window is wider than the zone; it then starts at the left edge.
            r.moveLeft(std::clamp(r.left(), zone.left(), std::max(zone.left(), zone.right() - r.width() + 1)));
            r.moveTop(std::clamp(r.top(), zone.top(), std::max(zone.top(), zone.bottom() - r.height() + 1)));
        }
        move(r.topLeft());
    }
}

// A failed read still returns a list, an empty one, so callers need no separate case for it.
ElementsListe FenetreChoix::lire(const QString &table)
{
    Base base = Base::ouvrir(m_programme.catalogue());
    bool ok = false;
    QString erreur;
    ElementsListe entrees = LireEntrees(base, table, &ok, &erreur);
    base.fermer();
    if (!ok)
        informer(QStringLiteral("La liste n'a pas pu être lue dans le catalogue.\n") + erreur);
    return entrees;
}

void FenetreChoix::retaillerListes()
{
    for (VueListe *v : findChildren<VueListe *>())
        v->RetaillerListe();
}

// The remembered text must be set before the field: setText calls Txt_Saisie_Change at once, and a
// comparison with the old text would offer the selected name as a new one.
void FenetreChoix::prendreTexte(const QString &texte)
{
    m_texteMemorise = texte;
    m_saisie->setText(texte);
    // Accept is offered from the first selection on, and nothing in this class takes it back.
    m_boutons[2]->setEnabled(true);
}

void FenetreChoix::Txt_Saisie_Change()
{
    // A blank name is never offered for writing.
    const QString texte = TrimVb(m_saisie->text());
    // Both sides are trimmed, so added blanks alone are no change, but letter case counts: "drame"
    // over "Drame" is new.
    const bool nouveau = !texte.isEmpty() && texte != TrimVb(m_texteMemorise);
    m_boutons[0]->setEnabled(nouveau);
    VueListe *vue = listeEcrite();
    // Renaming also needs a selected line, as modifier takes the entry's number from it.
    m_boutons[1]->setEnabled(nouveau && vue && vue->ligneChoisie() >= 0);
}

void FenetreChoix::Boutons_Click(int i)
{
    switch (i) {
    case 0: ajouter(); break;
    case 1: modifier(); break;
    case 2: Accepter(); break;
    default: break;
    }
}

void FenetreChoix::insererTrie(VueListe *vue, qint64 numero, const QString &texte)
{
    const ElementsListe &elements = vue->modele()->elements();
    const auto place =
        std::upper_bound(elements.begin(), elements.end(), texte,
                         [](const QString &t, const ElementListe &e) { return ComparerTextes(t, e.texte) < 0; });
    const int ligne = int(place - elements.begin());
    vue->modele()->Inserer({numero, texte}, ligne);
    vue->scrollTo(vue->modele()->index(ligne));
}

void FenetreChoix::ajouter()
{
    VueListe *vue = listeEcrite();
    // Boutons_Click is public and can be called without a real click, so the button's state is
    // tested again here.
    if (!vue || !m_boutons[0]->isEnabled())
        return;
    const QString nom = m_saisie->text();
    Base base = Base::ouvrir(m_programme.catalogue());
    QString erreur;
    const std::optional<qint64> numero = AjouterEntree(base, tableEcrite(), nom, &erreur);
    base.fermer();
    if (!numero) {
        informer(QStringLiteral("Le nom n'a pas pu être ajouté au catalogue.\n") + erreur);
        return;
    }
    // Recorded only once the write has succeeded, so entreesEcrites lists nothing that was
    // refused.
    m_ecrites.append({tableEcrite(), *numero});
    // Listed at its place; the user selects it to choose it.
    insererTrie(vue, *numero, TexteEntree(nom));
    // Both go off until the text changes again, so a second click does not add the same name
    // twice.
    m_boutons[0]->setEnabled(false);
    m_boutons[1]->setEnabled(false);
    vue->RetaillerListe();
}

void FenetreChoix::modifier()
{
    VueListe *vue = listeEcrite();
    if (!vue || !m_boutons[1]->isEnabled() || vue->ligneChoisie() < 0)
        return;
    const int ligne = vue->ligneChoisie();
    // The number is read before the write, while ligne still points at the selected entry.
    const qint64 numero = vue->modele()->element(ligne)->numero;
    const QString nom = m_saisie->text();
    Base base = Base::ouvrir(m_programme.catalogue());
    QString erreur;
    const bool ok = RenommerEntree(base, tableEcrite(), numero, nom, &erreur);
    base.fermer();
    if (!ok) {
        informer(QStringLiteral("Le nouveau nom n'a pas pu être enregistré.\n") + erreur);
        return;
    }
    m_ecrites.append({tableEcrite(), numero});
    vue->modele()->DefinirTexte(ligne, TexteEntree(nom));
    // The new name may belong elsewhere in French order. Replacer moves the item and returns its
    // new line, which is the one to scroll to; ligne may be out of date from here on.
    vue->scrollTo(vue->modele()->index(vue->modele()->Replacer(ligne)));
    // The new name becomes the reference, so typing it again does not count as a change.
    m_texteMemorise = nom;
    // The field's text has not changed, so no signal comes to turn the button off.
    m_boutons[1]->setEnabled(false);
}

// The key and the value are set before accept(), so they are in place when the window closes and
// its caller goes on.
void FenetreChoix::repondre(const QString &cle, const QString &valeur)
{
    Partage::DefinirCleChoisie(cle);
    Partage::DefinirValeurCourante(valeur);
    accept();
}

void FenetreChoix::informer(const QString &message) { mMain::Informer(message); }
