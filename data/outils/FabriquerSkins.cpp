// Build tool: fills the skins database with the pictures painted by PeintureSkins.
// Usage: cinelarix-fabrique-skins VIDE.z SORTIE.z
// VIDE.z holds the empty tables; SORTIE.z appears whole or not at all.

#include "Base.h"
#include "PeintureSkins.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

QByteArray bitmap(const QImage &image)
{
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "BMP");
    return octets;
}

bool remplir(Base &base)
{
    const QList<QList<PieceSkin>> skins = PeindreSkins();
    for (qsizetype n = 0; n < skins.size(); ++n)
        for (const PieceSkin &p : skins[n])
            if (!base.executer(QStringLiteral("INSERT INTO skins VALUES (?, ?, ?, ?, ?, ?, ?)"),
                               {qint64(n + 1), p.nom, p.haut, p.gauche, p.largeur, p.hauteur, bitmap(p.image)}))
                return false;
    const QList<FondPeint> fonds = PeindreFonds();
    for (qsizetype n = 0; n < fonds.size(); ++n) {
        const FondPeint &f = fonds[n];
        if (!base.executer(QStringLiteral("INSERT INTO Fond VALUES (?, ?, ?, ?, ?, ?)"),
                           {qint64(n + 1), f.nom, bitmap(f.tuile), f.rouge, f.vert, f.bleu}))
            return false;
    }
    // A tab style's number is its rank in the order of names.
    const QList<OngletPeint> onglets = PeindreOnglets();
    for (qsizetype n = 0; n < onglets.size(); ++n) {
        const OngletPeint &o = onglets[n];
        const std::pair<const char *, const QImage *> images[] = {
            {"Normal", &o.normal}, {"Survol", &o.survol}, {"Down", &o.down}};
        for (const auto &[type, image] : images)
            if (!base.executer(QStringLiteral("INSERT INTO Onglet VALUES (?, ?, ?, ?)"),
                               {qint64(n + 1), o.nom, QString::fromLatin1(type), bitmap(*image)}))
                return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: " << args.value(0) << " VIDE.z SORTIE.z\n";
        return 2;
    }
    const QString sortie = args[2];
    const QString provisoire = sortie + QStringLiteral(".tmp");
    QFile::remove(provisoire);
    if (!QFile::copy(args[1], provisoire)) {
        err << "cannot copy " << args[1] << "\n";
        return 1;
    }
    QFile::setPermissions(provisoire, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    {
        Base base = Base::ouvrir(provisoire);
        if (!base.estOuverte()) {
            err << base.erreur() << "\n";
            return 1;
        }
        Transaction transaction(base);
        if (!remplir(base) || !transaction.valider()) {
            err << "cannot fill " << provisoire << ": " << base.derniereErreur() << "\n";
            return 1;
        }
    }
    QFile::remove(sortie);
    if (!QFile::rename(provisoire, sortie)) {
        err << "cannot write " << sortie << "\n";
        return 1;
    }
    return 0;
}
