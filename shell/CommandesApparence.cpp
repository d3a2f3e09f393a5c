#include "CommandesApparence.h"

#include "ClesRejouees.h"

#include "Aiguillage.h"
#include "Apparence.h"
#include "BarreCommandes.h"
#include "CadrePrincipal.h"
#include "Commandes.h"
#include "DossierProgramme.h"
#include "FrmMain.h"
#include "GestionSkins.h"
#include "Libelles.h"
#include "Page.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "PolicesCouleurs.h"
#include "Programme.h"
#include "Questions.h"
#include "StylesMenus.h"
#include "Vb.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QMenu>
#include <QPointer>

namespace {

const QString kPrefixeCouleur = QStringLiteral("FORECOLOUR:");

mMain::ChoixPolice &choixPolice()
{
    static mMain::ChoixPolice choix;
    return choix;
}

mMain::ChoixCouleur &choixCouleur()
{
    static mMain::ChoixCouleur choix;
    return choix;
}

// The number of a look command: the value of what follows its prefix ("Skins: 2" -> 2).
int numeroCommande(const QString &cle, const QString &prefixe) { return int(Val(cle.mid(prefixe.size()))); }

// The menus of every drop-down and pop-up bar.
QList<QMenu *> menus(Commandes &commandes)
{
    QList<QMenu *> liste;
    const QList<Commande *> toutes = commandes.toutes();
    for (Commande *c : toutes)
        if (!c->BarreDeroulante().isEmpty())
            if (QMenu *m = commandes.menu(c->BarreDeroulante()); m && !liste.contains(m))
                liste << m;
    return liste;
}

void langue(FrmMain &f, Commande &c)
{
    const DossierProgramme &dossier = f.programme().dossier();
    Reglages &r = f.programme().reglages();
    QString erreur;
    if (!DeclarationLibelles::CopierLangue(dossier, c.Caption(), &erreur)) {
        // The language in force keeps its mark, and the user hears why.
        c.setChecked(false);
        if (Commande *avant = f.commandes().commande(r.lire(QStringLiteral("Langues"), QStringLiteral("Langue"))))
            avant->setChecked(true);
        mMain::Informer(erreur);
        return;
    }
    r.ecrire(QStringLiteral("Langues"), QStringLiteral("Langue"), c.Key());
    DeclarationLibelles::ChargerLibelles(dossier);
    mMain::TraduireTout(f);
}

// Qt gives a widget whose style sheet is replaced the application's font: each
// control keeps the font it had.
void changerFeuille(QWidget *racine, const QString &feuille)
{
    QList<QPair<QPointer<QWidget>, QFont>> polices{{racine, racine->font()}};
    const QList<QWidget *> controles = racine->findChildren<QWidget *>();
    for (QWidget *c : controles)
        polices.append({c, c->font()});
    racine->setStyleSheet(feuille);
    for (const auto &[controle, police] : std::as_const(polices))
        if (controle && controle->font() != police)
            controle->setFont(police);
}

void styleMenus(FrmMain &f, const QString &cle)
{
    const int style = StylesMenus::NumeroStyle(cle);
    const QString feuille = StylesMenus::FeuilleStyle(style);
    for (int i = 0; i < 8; ++i)
        if (BarreCommandes *barre = f.cmdBar(i))
            changerFeuille(barre, feuille);
    for (QMenu *m : menus(f.commandes()))
        changerFeuille(m, feuille);
    f.SB()->setPictureBackground(StylesMenus::ImageBarreEtat(style));
    const QPixmap bande = StylesMenus::ImageBande(style);
    f.Trait()->setPictureBackground(bande);
    f.Tube()->setPictureBackground(bande);
    Apparence::DefinirImageTube(bande);
    f.programme().reglages().ecrire(QStringLiteral("Style"), QStringLiteral("Style"), cle);
    if (Commande *automatique = f.commandes().commande(QStringLiteral("FORECOLOUR:AUTOMATIC")))
        automatique->setColourValue(cle == QLatin1String("STYLE:Money") ? 0xFFFFFF : 0);
    GestionSkins::ModifierSkinsPages(f);
    // The bars' heights follow their style.
    f.Form_Resize();
}

void policeDesMenus(FrmMain &f)
{
    const QString nom = LirePoliceInterface(f.programme().reglages()).nom;
    for (QMenu *m : menus(f.commandes())) {
        QFont police = m->font();
        police.setFamily(nom);
        m->setFont(police);
    }
}

bool police(FrmMain &f)
{
    Reglages &r = f.programme().reglages();
    QFont initiale = f.font();
    initiale.setFamily(r.lire(QStringLiteral("Fonts"), QStringLiteral("Font"), f.font().family()));
    if (r.existe(QStringLiteral("Fonts"), QStringLiteral("FontSize")))
        initiale.setPointSizeF(LirePoliceInterface(r).taille);
    std::optional<QFont> choisie;
    if (choixPolice()) {
        choisie = choixPolice()(&f, initiale);
    } else {
        bool ok = false;
        const QFont p = QFontDialog::getFont(&ok, initiale, &f, DeclarationLibelles::TexteAffiche(Lib()[27]));
        if (ok)
            choisie = p;
    }
    // A cancelled dialog, or the same font chosen again, changes nothing.
    if (!choisie || (choisie->family() == initiale.family() && choisie->pointSizeF() == initiale.pointSizeF()))
        return false;
    r.ecrire(QStringLiteral("Fonts"), QStringLiteral("Font"), choisie->family());
    r.ecrire(QStringLiteral("Fonts"), QStringLiteral("FontSize"), QString::number(choisie->pointSizeF()));
    mMain::AppliquerFontsFenetre(&f, QStringLiteral("FONT"), r);
    policeDesMenus(f);
    return true;
}

void barres(FrmMain &f, Commande &c)
{
    const bool visible = c.isChecked();
    const bool outils = c.Key() == QLatin1String("STANDARD");
    QWidget *barre = outils ? static_cast<QWidget *>(f.cmdBar(0)) : static_cast<QWidget *>(f.SB());
    barre->setVisible(visible);
    f.programme().reglages().ecrire(QStringLiteral("Style"),
                                    outils ? QStringLiteral("Toolbar") : QStringLiteral("Statusbar"),
                                    visible ? QStringLiteral("True") : QStringLiteral("False"));
    f.Form_Resize();
}

// Only the colour in force carries a mark.
void marquerCouleur(Commandes &commandes, const QString &cle)
{
    const QList<Commande *> toutes = commandes.toutes();
    for (Commande *c : toutes)
        if (c->Key().startsWith(kPrefixeCouleur) && c->Style() != StyleCommande::Separateur)
            c->setChecked(c->Key().compare(cle, Qt::CaseInsensitive) == 0);
}

// The text colour on the main window's controls; the title keeps the skin's colour,
// which reads on its bar.
void couleurFenetre(FrmMain &f)
{
    mMain::AppliquerFontsFenetre(&f, QStringLiteral("COULEUR"), f.programme().reglages());
    mMain::HabillerCadre(f);
}

QString cleCouleurEnregistree(const Reglages &r)
{
    return r.lire(QStringLiteral("Couleur"), QStringLiteral("Couleur"), QStringLiteral("FORECOLOUR:AUTOMATIC"));
}

bool couleur(FrmMain &f, Commande &c)
{
    Reglages &r = f.programme().reglages();
    const QString cle = c.Key();
    QString perso;
    if (cle == QLatin1String("FORECOLOUR:CUSTOM") && !Partage::ChargementEnCours()) {
        const QString avant = r.lire(QStringLiteral("Couleur"), QStringLiteral("Custom"));
        const QColor initiale =
            avant.isEmpty() ? QColor(Qt::black)
                            : CouleurDepuisValeur(avant.mid(kPrefixeCouleur.size() + 1).toLongLong(nullptr, 16));
        std::optional<QColor> choisie;
        if (choixCouleur()) {
            choisie = choixCouleur()(&f, initiale);
        } else {
            const QColor p = QColorDialog::getColor(initiale, &f, DeclarationLibelles::TexteAffiche(Lib()[23]));
            if (p.isValid())
                choisie = p;
        }
        if (!choisie) {
            marquerCouleur(f.commandes(), cleCouleurEnregistree(r));
            return false;
        }
        perso = kPrefixeCouleur + QLatin1Char('&') + QString::number(ValeurCouleur(*choisie), 16).toUpper();
    }
    marquerCouleur(f.commandes(), cle);
    r.ecrire(QStringLiteral("Couleur"), QStringLiteral("Custom"), perso);
    r.ecrire(QStringLiteral("Couleur"), QStringLiteral("Couleur"), cle);
    couleurFenetre(f);
    return true;
}

void modeleWeb(FrmMain &f, Commande &c)
{
    const QString nom = GestionSkins::ModeleWebConnu(c.Caption());
    if (nom.isEmpty())
        return;
    Reglages &r = f.programme().reglages();
    r.ecrire(QStringLiteral("SKINS"), QStringLiteral("INTERFACEWEB"), nom);
    r.ecrire(QStringLiteral("SKINS"), QStringLiteral("INTERFACEWEBIndex"), c.Key());
    c.setChecked(true);
    Partage::DefinirNomInterfaceWeb(nom);
    f.texteEtat([nom] {
        return Lib()[33] + QStringLiteral(" - ") + Lib()[53] + QStringLiteral(" : ") +
               DeclarationLibelles::EsperluettesLitterales(nom);
    });
    // The page is made again only by its refresh command.
    mMain::Informer(Lib()[74] + QLatin1Char(' ') + DeclarationLibelles::TexteAffiche(Lib()[52]) + QLatin1Char(' ') +
                    Lib()[75]);
}

} // namespace

namespace GestionSkins {

void AppliquerSkin(FrmMain &f)
{
    // The window is kept from painting while it is dressed rather than hidden: a
    // hidden frameless window may come back elsewhere.
    f.setUpdatesEnabled(false);
    f.CacherCmdBar();
    Apparence::PiecesCadre cadre = Apparence::Cadre();
    if (ChargerSkin(f.programme().dossier(), Partage::NumSkin(), cadre))
        Apparence::DefinirCadre(cadre);
    mMain::HabillerCadre(f);
    f.Form_Resize();
    Partage::DefinirChargementEnCours(true);
    if (!f.ExecuterCommande(VueARejouer(f.programme().reglages())))
        f.ExecuterCommande(QStringLiteral("A:0"));
    Partage::DefinirChargementEnCours(false);
    f.setUpdatesEnabled(true);
    f.show();
}

void RechargerFonds(FrmMain &f)
{
    for (int n = 0; n < kNombrePages; ++n)
        if (Page *p = f.page(n))
            p->RechargerFond();
}

void ModifierSkinsPages(FrmMain &f)
{
    for (int n : {0, 12, 11, 2, 4, 8})
        if (Page *p = f.page(n))
            p->modifierSkins();
}

QString ModeleWebChoisi(const QString &enregistre)
{
    if (enregistre.isEmpty())
        return {};
    const QString connu = ModeleWebConnu(enregistre);
    return connu.isEmpty() ? QStringLiteral("01") : connu;
}

} // namespace GestionSkins

namespace mMain {

ListesApparence ListerApparence(const DossierProgramme &dossier)
{
    ListesApparence l;
    l.MaxSkin = GestionSkins::CompterSkins(dossier);
    l.NomsFonds = GestionSkins::ListerFonds(dossier);
    l.MaxFond = int(l.NomsFonds.size()) - 1;
    l.NomsOnglets = GestionSkins::ListerOnglets(dossier);
    l.MaxOnglet = int(l.NomsOnglets.size()) - 1;
    l.ModelesWeb = GestionSkins::ListerModelesWeb(dossier);
    l.Langues = DeclarationLibelles::NomsLangues(dossier);
    return l;
}

bool CommandeApparence(FrmMain &f, Commande &c)
{
    const QString cle = c.Key();
    const DossierProgramme &dossier = f.programme().dossier();
    Reglages &r = f.programme().reglages();
    if (c.Style() == StyleCommande::Separateur)
        return false;
    if (cle.startsWith(QLatin1String("VERSION:"))) {
        langue(f, c);
    } else if (StylesMenus::NumeroStyle(cle) >= 0) {
        styleMenus(f, cle);
    } else if (cle == QLatin1String("FONT")) {
        return police(f);
    } else if (cle == QLatin1String("STANDARD") || cle == QLatin1String("STATUSBAR")) {
        barres(f, c);
    } else if (cle.startsWith(kPrefixeCouleur)) {
        return couleur(f, c);
    } else if (cle.startsWith(QLatin1String("Skins:"))) {
        r.ecrire(QStringLiteral("SKINS"), QStringLiteral("Skins"), cle);
        Partage::DefinirNumSkin(numeroCommande(cle, QStringLiteral("Skins:")) + 1);
        GestionSkins::AppliquerSkin(f);
    } else if (cle.startsWith(QLatin1String("Fonds:"))) {
        r.ecrire(QStringLiteral("SKINS"), QStringLiteral("Fond"), cle);
        Partage::DefinirNumFond(numeroCommande(cle, QStringLiteral("Fonds:")) + 1);
        GestionSkins::ChargerFond(dossier, Partage::NumFond());
        GestionSkins::RechargerFonds(f);
    } else if (cle.startsWith(QLatin1String("Onglet:"))) {
        r.ecrire(QStringLiteral("SKINS"), QStringLiteral("Onglet"), cle);
        Partage::DefinirNumSkinOnglet(numeroCommande(cle, QStringLiteral("Onglet:")) + 1);
        for (int n : {0, 13})
            if (Page *p = f.page(n))
                p->ChargerOnglets(Partage::NumSkinOnglet());
    } else if (cle.startsWith(QLatin1String("INTERFACEWEB:"))) {
        modeleWeb(f, c);
    }
    return false;
}

void TraduireTout(FrmMain &f)
{
    for (int n = 0; n < kNombrePages; ++n)
        if (Page *p = f.page(n))
            p->ChargerLib();
    DeclarationLibelles::TraduireCommandes(Lib(), [&f](const QString &cle, const QString &legende) {
        Commande *c = f.commandes().commande(cle);
        if (!c)
            return;
        // A tooltip made of the caption follows it.
        const bool infobulleDeLaLegende = c->toolTip() == DeclarationLibelles::SansEsperluettes(c->Caption());
        c->setCaption(legende);
        if (infobulleDeLaLegende)
            c->setToolTip(DeclarationLibelles::SansEsperluettes(legende));
    });
    // The two text colours that are not swatches read in the new language too.
    const std::pair<const char *, int> couleurs[] = {{"FORECOLOUR:AUTOMATIC", 18}, {"FORECOLOUR:CUSTOM", 22}};
    for (const auto &[cle, index] : couleurs)
        if (Commande *c = f.commandes().commande(QLatin1String(cle)))
            c->setCaption(Lib()[index]);
    f.Traduire();
    // The controls that make their own texts (the rows of a list of files) take them anew.
    QEvent changement(QEvent::LanguageChange);
    const QList<QWidget *> controles = f.findChildren<QWidget *>();
    for (QWidget *w : controles)
        QCoreApplication::sendEvent(w, &changement);
}

void RestaurerApparence(FrmMain &f)
{
    Reglages &r = f.programme().reglages();
    Commandes &commandes = f.commandes();
    marquerCouleur(commandes, cleCouleurEnregistree(r));
    // Only a choice the user made is put on the window.
    if (r.existe(QStringLiteral("Fonts"), QStringLiteral("Font"))) {
        AppliquerFontsFenetre(&f, QStringLiteral("FONT"), r);
        policeDesMenus(f);
    }
    if (r.existe(QStringLiteral("Couleur"), QStringLiteral("Couleur")))
        couleurFenetre(f);
    for (const char *deroulante : {"SKINS", "FOND", "ONGLET", "VERSIONS"}) {
        const Barre *barre = commandes.barre(QLatin1String(deroulante));
        if (Commande *c = commandes.commande(QLatin1String(deroulante)))
            c->setEnabled(barre && !barre->commandes.isEmpty());
    }
}

void DefinirChoixPolice(ChoixPolice choix) { choixPolice() = std::move(choix); }

void DefinirChoixCouleur(ChoixCouleur choix) { choixCouleur() = std::move(choix); }

} // namespace mMain
