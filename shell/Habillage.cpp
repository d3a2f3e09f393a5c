#include "Habillage.h"

#include "ClesRejouees.h"

#include "BoutonRuban.h"
#include "FenetreHabillee.h"
#include "Libelles.h"
#include "Panneau3D.h"
#include "PolicesCouleurs.h"
#include "Reglages.h"
#include "Vb.h"

#include <QGuiApplication>
#include <QScreen>

GeometrieHabillage CalculerHabillage(qint64 W, qint64 H, const Apparence::PiecesCadre &c, const AlignementsHabillage &a,
                                     qint64 gaucheTitre)
{
    GeometrieHabillage g;
    const qint64 haut = c.hauteurHaut;
    // Edges aligned to their side span it; a free edge keeps the length it was drawn with.
    g.fond[2] = QRect(0, 0, int(W), int(haut));
    g.fond[8] = QRect(0, int(H - c.hauteurBas), int(W), int(c.hauteurBas));
    const qint64 hautCotes = a.haut2 ? haut : 0;
    const qint64 basCotes = a.bas8 ? H - c.hauteurBas : H;
    g.fond[4] = QRect(0, int(hautCotes), int(c.largeurGauche), int(basCotes - hautCotes));
    g.fond[3] = QRect(int(W - c.largeurDroit), int(hautCotes), int(c.largeurDroit), int(basCotes - hautCotes));
    g.fond[1] = QRect(0, 0, c.hautGaucheTw.width(), int(haut));
    g.fond[7] = QRect(0, int(H - c.basGaucheTw.height()), c.basGaucheTw.width(), c.basGaucheTw.height());
    g.fond[6] = QRect(int(W - c.basDroitTw.width()), int(H - c.basDroitTw.height()), c.basDroitTw.width(),
                      c.basDroitTw.height());
    g.fond[5] = QRect(int(W - c.hautDroitTw.width()), 0, c.hautDroitTw.width(), int(haut));
    g.coinHaut = QRect(int(W - c.coinHautTw.width()), 0, c.coinHautTw.width(), int(haut));
    g.titre1 = QRect(int(gaucheTitre), 0, int(g.coinHaut.left() - gaucheTitre), int(haut));
    g.fermer = c.fermerTw;
    // The centre fills the inside of the frame.
    const qint64 gauche = g.fond[4].width();
    const qint64 dessus = g.fond[2].height();
    g.fond[0] = QRect(int(gauche), int(dessus), int(g.fond[3].left() - gauche), int(g.fond[8].top() - dessus));
    return g;
}

QPoint PositionDialogue(const QString &nom, QPoint p, QSize taille, QSize ecran)
{
    if (nom != QLatin1String("FrmStats") && nom != QLatin1String("FrmQuestion") && nom != QLatin1String("FrmWorking"))
        p = QPoint((ecran.width() - taille.width()) / 2, (ecran.height() - taille.height()) / 2);
    if (p.x() > ecran.width())
        p.setX(ecran.width() - taille.width());
    if (p.x() < 0)
        p.setX(0);
    if (p.y() > ecran.height())
        p.setY(ecran.height() - taille.height());
    if (p.y() < 0)
        p.setY(0);
    return p;
}

namespace mMain {

void HabillerFenetre(FenetreHabillee &f)
{
    const Apparence::PiecesCadre &c = Apparence::Cadre();
    AlignementsHabillage a;
    a.haut2 = f.alignement(2) == FenetreHabillee::Haut;
    a.droite3 = f.alignement(3) == FenetreHabillee::Droite;
    a.gauche4 = f.alignement(4) == FenetreHabillee::Gauche;
    a.bas8 = f.alignement(8) == FenetreHabillee::Bas;
    const GeometrieHabillage g =
        CalculerHabillage(f.largeurTw(), f.hauteurTw(), c, a, TwipsDepuisPixels(f.Titre(1)->x()));

    f.Fond(0)->setPictureBackground(Apparence::FondCourant());
    f.Fond(1)->setPicture(c.hautGauche);
    f.Fond(2)->setPictureBackground(c.haut);
    f.Fond(4)->setPictureBackground(c.gauche);
    f.Fond(7)->setPicture(c.basGauche);
    f.Fond(8)->setPictureBackground(c.bas);
    f.Fond(6)->setPicture(c.basDroit);
    f.Fond(3)->setPictureBackground(c.droit);
    f.Fond(5)->setPicture(c.hautDroit);
    f.CoinHaut()->setPicture(c.coinHaut);
    for (int i = 0; i < 9; ++i)
        f.Fond(i)->setGeometry(PixelsDepuisTwips(g.fond[size_t(i)]));
    f.CoinHaut()->setGeometry(PixelsDepuisTwips(g.coinHaut));
    f.Titre(1)->setGeometry(PixelsDepuisTwips(g.titre1));
    f.Titre(1)->setForeColor(c.couleurTitre);
    BoutonRuban *fermer = f.Im_Commande();
    fermer->setPicture(c.fermer.normal);
    fermer->setPictureDisabled(c.fermer.normal);
    fermer->setPictureDn(c.fermer.enfonce);
    fermer->setPictureDnDisabled(c.fermer.survol);
    fermer->setProperty("normal", c.fermer.normal);
    fermer->setProperty("survol", c.fermer.survol);
    fermer->setGeometry(PixelsDepuisTwips(g.fermer));
    // The close button reads like the main window's.
    const QString fermerTexte = DeclarationLibelles::TexteAffiche(DeclarationLibelles::Libelles()[76]);
    fermer->setToolTip(fermerTexte);
    fermer->setAccessibleName(fermerTexte);
    // Stacking: the corners above the edges, the corner block and title above all.
    f.Fond(0)->lower();
    for (int i : {1, 8, 5})
        f.Fond(i)->raise();
    f.CoinHaut()->raise();
    f.Titre(1)->raise();
}

void PreparerFenetre(FenetreHabillee &f, const Reglages &reglages)
{
    const QScreen *ecran = f.screen() ? f.screen() : QGuiApplication::primaryScreen();
    if (ecran) {
        const QSize taille(int(f.largeurTw()), int(f.hauteurTw()));
        const QSize ecranTw(int(TwipsDepuisPixels(ecran->geometry().width())),
                            int(TwipsDepuisPixels(ecran->geometry().height())));
        const QPoint actuelle(int(TwipsDepuisPixels(f.x())), int(TwipsDepuisPixels(f.y())));
        const QPoint p = PositionDialogue(f.objectName(), actuelle, taille, ecranTw);
        f.move(ecran->geometry().topLeft() + QPoint(PixelsDepuisTwips(p.x()), PixelsDepuisTwips(p.y())));
    }
    const QString style = ApparenceARejouer(reglages, GenreApparence::Style);
    const QString styles[] = {QStringLiteral("STYLE:OfficeXP"), QStringLiteral("STYLE:Office2003"),
                              QStringLiteral("STYLE:Money"), QStringLiteral("STYLE:System")};
    for (int i = 0; i < 4; ++i)
        if (style == styles[i])
            f.PP()->setPictureBackground(f.Ic(i)->PictureBackground());
    AppliquerFontsFenetre(&f, QStringLiteral("FONT"), reglages);
    AppliquerFontsFenetre(&f, QStringLiteral("COULEUR"), reglages);
}

} // namespace mMain
