#include "GestionSkins.h"

#include "Base.h"
#include "DossierProgramme.h"
#include "Partage.h"

#include <QFileInfo>
#include <QImage>

namespace GestionSkins {

namespace {

QStringList &modelesWeb()
{
    static QStringList modeles;
    return modeles;
}

// The program only reads the file: a read-only program folder serves as well.
Base ouvrir(const DossierProgramme &dossier)
{
    const QString chemin = dossier.fichier(QLatin1String(kFichierSkins));
    if (!QFileInfo(chemin).isFile())
        return {};
    return Base::ouvrir(chemin, ModeOuverture::LectureSeule);
}

QStringList premiereColonne(const DossierProgramme &dossier, const QString &sql)
{
    QStringList valeurs;
    Base data = ouvrir(dossier);
    if (!data.estOuverte())
        return valeurs;
    Requete r = data.requete(sql);
    while (r.suivant())
        valeurs << r.valeur(0).toString();
    return valeurs;
}

QPixmap image(const QVariant &valeur)
{
    QImage i;
    i.loadFromData(valeur.toByteArray());
    return QPixmap::fromImage(i);
}

// Title text that reads on the title bar: dark on a light bar, white on a dark one.
QColor couleurTitre(const QPixmap &barre)
{
    const QImage i = barre.toImage();
    qint64 somme = 0, n = 0;
    for (int y = 0; y < i.height(); ++y)
        for (int x = 0; x < i.width(); ++x, ++n)
            somme += qGray(i.pixel(x, y));
    return n && somme / n > 150 ? QColor(0x1E, 0x24, 0x2C) : QColor(Qt::white);
}

QSize taille(const PieceSkin &p) { return QSize(int(p.largeur), int(p.hauteur)); }
QRect place(const PieceSkin &p) { return QRect(int(p.gauche), int(p.haut), int(p.largeur), int(p.hauteur)); }

} // namespace

int CompterSkins(const DossierProgramme &dossier)
{
    return int(premiereColonne(dossier, QStringLiteral("SELECT DISTINCT Num FROM skins ORDER BY Num")).size()) - 1;
}

QStringList ListerFonds(const DossierProgramme &dossier)
{
    return premiereColonne(dossier, QStringLiteral("SELECT Nom FROM Fond ORDER BY Num ASC, Nom COLLATE FRANCAIS ASC"));
}

QStringList ListerOnglets(const DossierProgramme &dossier)
{
    return premiereColonne(
        dossier, QStringLiteral("SELECT DISTINCT Nom COLLATE FRANCAIS FROM Onglet ORDER BY 1 COLLATE FRANCAIS"));
}

QStringList ListerModelesWeb(const DossierProgramme &dossier)
{
    QStringList noms;
    for (const QString &fichier : dossier.lister(QStringLiteral("templates"), QStringLiteral("htm"))) {
        // The page the HTML catalogue generates is no template.
        if (fichier.compare(QLatin1String("temp.htm"), Qt::CaseInsensitive) != 0)
            noms << fichier.left(fichier.size() - 4);
    }
    modelesWeb() = noms;
    return noms;
}

QStringList ModelesWeb() { return modelesWeb(); }

QString ModeleWebConnu(const QString &nom)
{
    for (const QString &m : std::as_const(modelesWeb()))
        if (m.compare(nom, Qt::CaseInsensitive) == 0)
            return m;
    return {};
}

std::optional<PieceSkin> ChargerPieceSkin(Base &data, int numero, const QString &nom)
{
    Requete r = data.requete(
        QStringLiteral("SELECT * FROM skins WHERE Num = ? AND Nom = ? COLLATE FRANCAIS ORDER BY Nom COLLATE FRANCAIS"),
        {numero, nom});
    if (!r.suivant())
        return std::nullopt;
    PieceSkin p{r.valeur(2).toLongLong(), r.valeur(3).toLongLong(), r.valeur(4).toLongLong(), r.valeur(5).toLongLong(),
                image(r.valeur(6))};
    // A picture that does not decode counts as a missing piece.
    if (p.image.isNull())
        return std::nullopt;
    return p;
}

bool ChargerSkin(const DossierProgramme &dossier, int numero, Apparence::PiecesCadre &c)
{
    Base data = ouvrir(dossier);
    if (!data.estOuverte())
        return false;
    bool charge = false;
    auto lire = [&](const char *nom) {
        std::optional<PieceSkin> p = ChargerPieceSkin(data, numero, QLatin1String(nom));
        charge = charge || p.has_value();
        return p;
    };
    // Corners and the button block: a picture and its size.
    const struct {
        const char *nom;
        QPixmap *image;
        QSize *taille;
    } coins[] = {{"HG", &c.hautGauche, &c.hautGaucheTw},
                 {"BG", &c.basGauche, &c.basGaucheTw},
                 {"BD", &c.basDroit, &c.basDroitTw},
                 {"HD", &c.hautDroit, &c.hautDroitTw},
                 {"CoinHaut", &c.coinHaut, &c.coinHautTw}};
    for (const auto &coin : coins)
        if (auto p = lire(coin.nom)) {
            *coin.image = p->image;
            *coin.taille = taille(*p);
        }
    // Edges: a tile; the top and bottom ones also give their height.
    if (auto p = lire("H")) {
        c.haut = p->image;
        c.hauteurHaut = p->hauteur;
        c.couleurTitre = couleurTitre(p->image);
    }
    if (auto p = lire("B")) {
        c.bas = p->image;
        c.hauteurBas = p->hauteur;
    }
    if (auto p = lire("G"))
        c.gauche = p->image;
    if (auto p = lire("D"))
        c.droit = p->image;
    const struct {
        const char *prefixe;
        Apparence::ImagesBouton *images;
        QRect *place;
    } boutons[] = {{"Close", &c.fermer, &c.fermerTw},
                   {"Max", &c.maximiser, &c.maximiserTw},
                   {"Min", &c.minimiser, &c.minimiserTw}};
    for (const auto &b : boutons) {
        const QByteArray prefixe(b.prefixe);
        if (auto p = lire(prefixe + "Normal")) {
            b.images->normal = p->image;
            *b.place = place(*p);
        }
        if (auto p = lire(prefixe + "Down")) {
            b.images->enfonce = p->image;
            *b.place = place(*p);
        }
        if (auto p = lire(prefixe + "Move")) {
            b.images->survol = p->image;
            *b.place = place(*p);
        }
    }
    return charge;
}

bool ChargerImagesOnglet(const DossierProgramme &dossier, int numero, ImagesOnglet &images)
{
    if (numero <= 0)
        return false;
    Base data = ouvrir(dossier);
    if (!data.estOuverte())
        return false;
    Requete r = data.requete(QStringLiteral("SELECT * FROM Onglet WHERE Num = ? ORDER BY TypeO"), {numero});
    bool charge = false;
    while (r.suivant()) {
        const QString type = r.valeur(2).toString();
        QPixmap *cible = type.compare(QLatin1String("Normal"), Qt::CaseInsensitive) == 0   ? &images.normal
                         : type.compare(QLatin1String("Survol"), Qt::CaseInsensitive) == 0 ? &images.survol
                         : type.compare(QLatin1String("Down"), Qt::CaseInsensitive) == 0   ? &images.down
                                                                                           : nullptr;
        const QPixmap p = cible ? image(r.valeur(3)) : QPixmap();
        if (!p.isNull()) {
            *cible = p;
            charge = true;
        }
    }
    return charge;
}

bool ChargerFond(const DossierProgramme &dossier, int numero)
{
    Base data = ouvrir(dossier);
    if (!data.estOuverte())
        return false;
    Requete r =
        data.requete(QStringLiteral("SELECT * FROM Fond WHERE Num = ? ORDER BY Nom COLLATE FRANCAIS"), {numero});
    if (!r.suivant())
        return false;
    const QPixmap tuile = image(r.valeur(2));
    if (!tuile.isNull())
        Apparence::DefinirFondCourant(tuile);
    bool ok[3] = {};
    const qint64 rouge = r.valeur(3).toString().toLongLong(&ok[0]);
    const qint64 vert = r.valeur(4).toString().toLongLong(&ok[1]);
    const qint64 bleu = r.valeur(5).toString().toLongLong(&ok[2]);
    auto composante = [](qint64 v) { return v >= 0 && v <= 255; };
    if (ok[0] && ok[1] && ok[2] && composante(rouge) && composante(vert) && composante(bleu))
        Partage::DefinirCouleurFondPages(rouge + 256 * vert + 65536 * bleu);
    return true;
}

} // namespace GestionSkins
