#include "CadrePrincipal.h"

#include "AccessibiliteControles.h"
#include "Apparence.h"
#include "BoutonRuban.h"
#include "Panneau3D.h"
#include "Vb.h"

#include <QAccessibleWidget>

namespace mMain {

namespace {

int px(qint64 twips) { return PixelsDepuisTwips(twips); }

QAccessibleInterface *fabriqueAccessible(const QString &classe, QObject *objet)
{
    if (classe == QLatin1String("FrmMain") && objet && objet->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(objet), QAccessible::Window);
    return nullptr;
}

} // namespace

void HabillerCadre(QWidget &fenetre)
{
    const Apparence::PiecesCadre &c = Apparence::Cadre();
    auto panneau = [&fenetre](const char *nom) { return fenetre.findChild<Panneau3D *>(QLatin1String(nom)); };
    auto bouton = [&fenetre](const char *nom) { return fenetre.findChild<BoutonRuban *>(QLatin1String(nom)); };

    // Edges are tiled; corners and the button block are pictures at their top left.
    const std::pair<const char *, const QPixmap *> tuiles[] = {
        {"Haut", &c.haut}, {"Gauche", &c.gauche}, {"Droit", &c.droit}, {"Bas", &c.bas}};
    for (const auto &[nom, image] : tuiles)
        if (Panneau3D *p = panneau(nom))
            p->setPictureBackground(*image);
    const std::pair<const char *, const QPixmap *> images[] = {{"HautGauche", &c.hautGauche},
                                                               {"HautDroit", &c.hautDroit},
                                                               {"BasGauche", &c.basGauche},
                                                               {"BasDroit", &c.basDroit},
                                                               {"CoinHaut", &c.coinHaut}};
    for (const auto &[nom, image] : images)
        if (Panneau3D *p = panneau(nom))
            p->setPicture(*image);
    if (Panneau3D *haut = panneau("Haut"))
        haut->setFixedHeight(px(c.hauteurHaut));
    if (Panneau3D *titre = panneau("MeHaut")) {
        titre->setForeColor(c.couleurTitre);
        QFont police = titre->font();
        police.setBold(true);
        titre->setFont(police);
    }

    // Normal picture at rest, hover picture under the pointer, pressed picture while held.
    const struct {
        const char *nom;
        const Apparence::ImagesBouton *images;
        const QRect *place;
    } boutons[] = {{"Closed", &c.fermer, &c.fermerTw},
                   {"Maxi", &c.maximiser, &c.maximiserTw},
                   {"Mini", &c.minimiser, &c.minimiserTw}};
    for (const auto &b : boutons) {
        BoutonRuban *r = bouton(b.nom);
        if (!r)
            continue;
        r->setPicture(r->underMouse() ? b.images->survol : b.images->normal);
        r->setPictureDisabled(b.images->normal);
        r->setPictureDn(b.images->enfonce);
        r->setPictureDnDisabled(b.images->survol);
        r->setGeometry(PixelsDepuisTwips(*b.place));
    }
}

void ExposerFenetrePrincipale() { InstallerFabriqueUneFois(fabriqueAccessible); }

} // namespace mMain
